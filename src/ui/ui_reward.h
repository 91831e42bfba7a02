#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/item.h"
#include "story/help_cursor.h"
#include "story/help_type.h"
#include "ui/ui_reward_type.h"

namespace engine {
class Animator;
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class TouchEvent;

/// The rewarded-video offer. Its HUD button slides in after ten minutes of play when a video is ready and
/// offers coins or a list of items, favouring what the player has gathered most and holds least of; other
/// screens open the same dialog for a faster recovery drink, a cleared transfer wait or a hint. OK plays the
/// video through the advert scheduler and pays on its end; a video that did not finish brings a notice instead.
class UIReward : public Updater {
 public:
  using Type = UIRewardType;
  using ItemType = ::game::ItemType;
  using Action = std::function<void()>;

  /// The most items one offer lists.
  static constexpr std::size_t kListMax = 8;
  /// An item's amount is its lifetime total over this, at least 1.
  static constexpr int kTotalShare = 5;
  /// Seconds of play between two offers of the HUD button.
  static constexpr float RewardTimeLimit = 600;
  /// The HUD button's local x when shown and when hidden past the screen's right edge.
  static constexpr float RewardShowPos = -28;
  static constexpr float RewardHidePos = 60;
  static constexpr float kSlideResolution = 10;
  /// The button offers nothing below this heart maximum, in points.
  static constexpr int kMinHeartPoints = 9;
  /// In the camp and the dungeon a coin offer pays at most this.
  static constexpr int kDungeonCoinCap = 1000;
  /// Items from this many on take the two-row layouts.
  static constexpr std::size_t kTwoRows = 5;
  static constexpr engine::Vec2 kHintShadow{3.7f, -2};
  /// The dialog layout of each language: 0 for the languages set in the CJK face, 1 for the others.
  static constexpr std::array<int, 16> ContentsPattern{1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  /// The coin amount of an offer: five digits from the left, the clip "prices" centring them.
  class PriceInfo {
   public:
    explicit PriceInfo(engine::Object* t);
    void Show(int coin);
    void Hide();
    engine::Handle<engine::Object> root;
    engine::Handle<engine::Animator> anim;
    std::array<engine::Handle<engine::SpriteRenderer>, 5> num_sr;
  };
  /// One cell of the item list: the icon and a count of up to two digits.
  class Item {
   public:
    explicit Item(engine::Object* t);
    engine::Handle<engine::SpriteRenderer> sr;
    std::array<engine::Handle<engine::SpriteRenderer>, 2> num_sr;
  };
  /// The item list: eight cells, the clip "ui_reward_items" showing as many as the list holds.
  class ItemInfo {
   public:
    explicit ItemInfo(engine::Object* t);
    void Show(const std::vector<Data::Item>& list);
    void Hide();
    engine::Handle<engine::Object> root;
    engine::Handle<engine::Animator> anim;
    std::vector<Item> items;
  };

  static void Register(engine::Registry& registry);

  // ---- The offer's rules --------------------------------------------------------------------------------------
  static bool IsItems(Type type);
  /// The offer the button makes next, by the player's progress and the count of offers made so far.
  static Type GetRewardType(const Data& data);
  /// The items an offer of that kind draws from, in the order they are taken.
  static const std::vector<ItemType>& GetList(Type type);
  /// The most of an item one offer gives, by area, the dungeon's enemy level and the first boss.
  static int GetMax(const Data& data, ItemType item);
  /// The list of an item offer: up to eight of the drawn items the player has ever had, the least held first
  /// in the set's order, each with its amount.
  static std::vector<Data::Item> SetRewardList(const Data& data, Type type);
  /// The coins the HUD button's offer pays at the player's heart level: the reward column of the area's price
  /// list, at most 1000 in the camp and the dungeon.
  static int ButtonCoins(const Data& data);

  // ---- The dialog and the button ------------------------------------------------------------------------------
  /// Takes the `UIReward` of the UI root's child "reward" as the scene's and sets it up.
  static void Init(engine::Object* t);
  static UIReward* Instance() { return instance.get(); }
  /// Opens the dialog for an offer; `coin` matters for coin offers only.
  static void Show(Type type, int coin, Action ok_callback, Action cancel_callback);
  /// Plays a video for another screen, without the dialog.
  static void PlayVideo(Action ok_callback, Action cancel_callback);
  /// Slides the HUD button in (with a new offer) or out.
  static void SetReward(bool enabled);
  /// Shows or hides the HUD button's object, as the menu bar comes and goes.
  static void SetActive(bool enabled);
  /// The HUD button takes taps now.
  static bool IsActive();
  static bool IsActiveMenu() { return static_cast<bool>(instance); }
  static void BackClose();
  static void InitAdTime() { elapsed_time = 0; }
  /// The same as `InitAdTime`: the button's timer starts again; the two shares are not used.
  static void SetElapsedTime(float min_coef, float max_coef);
  /// A boss fight in the sense of the offer: the laboratory's last battle, or a battle countdown under way in the
  /// underground or the camp. (The button's own timer asks the enemy manager instead.)
  bool IsBossBattle() const;
  /// Puts the hand of hint `help` on the HUD button, unless it already has one.
  void SetHelpCursor(HelpType help);

  void _Init();
  void _Update() override;
  void OnReward();
  void OnOK();
  void OnCancel();
  void OnFailure();
  void OnVideoAdPlayed();
  void OnVideoAdFailedToPlay();
  bool IsClosing() const { return closing; }

  void Configure(const engine::Fields& fields) override;

  static inline engine::Handle<UIReward> instance;
  /// The HUD button's timer: it lives for the whole run and is never saved.
  static inline float elapsed_time = 0;

  Data* data = nullptr;
  engine::Handle<engine::Object> contents;
  Type type = Type::None;
  int coin = 0;
  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> b_cancel;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  Action ok_callback;
  Action cancel_callback;
  std::unique_ptr<PriceInfo> price_info;
  std::unique_ptr<ItemInfo> item_info;
  engine::Handle<engine::SpriteRenderer> b_reward_sr;
  engine::Handle<TouchEvent> b_reward;
  engine::Handle<engine::SpriteRenderer> film;
  engine::Handle<engine::Object> failure;
  engine::Handle<TouchEvent> b_failure;
  engine::Handle<CustomText> text;
  engine::Handle<CustomText> failure_text;
  engine::Handle<engine::Animator> anim;
  std::vector<Data::Item> reward_items;
  HelpCursor help_cursor;
  engine::Vec2 help_cursor_offset;
  engine::Handle<engine::Object> rest;
  engine::Handle<CustomText> rest_text;
  engine::Handle<engine::SpriteRenderer> icon;
  engine::Handle<engine::Object> time;
  engine::Handle<engine::Object> hint;

 private:
  void _Show(Type type, int coin);
  void SetIcon(Type type);
  void SetPlayVideo();
  void Close();
  void OnHideCompleted();
  void GiveBackPlay();
  void Slide(float from_x, float to_x, bool enable);
  void BlockPlay();

  /// Set from the first answer of an open dialog until it has gone: a second tap does nothing.
  bool closing = false;
};

}  // namespace game
