#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/updater.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "savedata/item.h"

namespace engine {
class Animator;
class Object;
class Registry;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CustomText;
class Data;
class Manager;
class TouchEvent;

/// The engineer's workshop, where the submarine is built one part at a time. It shows the next part, how far the
/// boat has come out of 110, the materials the part takes against those held, and its price in coins. OK pays,
/// raises the build level and sends the part to the crane; a material ball may stand in for the materials. Every
/// closing also brings the camp's alchemist and pots as the boat grows and reports the build achievements. Once
/// it starts to close it takes no more answers.
class UIDevelop : public Updater {
 public:
  using Action = std::function<void()>;

  /// Material rows at most.
  static constexpr int PARTS_MAX = 4;
  static constexpr int kPriceCells = 5;
  static constexpr std::string_view kClip = "ui_develop";
  static constexpr std::string_view kPriceClip = "ui_submarine_price";
  /// The layout clip holds one pose a quarter of its length apart for each row count.
  static constexpr float kPosePerRow = 0.25f;
  /// The next part's picture is centred this high above the dialog's origin.
  static constexpr float kPartsY = 48;
  /// The engineer's words stand over the dialog at this height.
  static constexpr float kSerifY = 200;
  /// The alchemist and the first pot come a moment after the first closing.
  static constexpr float kAlchemistDelay = 0.2f;

  /// One material row: the icon, the count held (three digits, right-aligned) and the count needed (two).
  class Parts {
   public:
    static constexpr int kOwnedCells = 3;
    static constexpr int kNeededCells = 2;
    /// The owned digits stand 4 apart on this line and end at this x.
    static constexpr float kDigitsY = 1;
    static constexpr float kDigitsRight = 16;
    static constexpr float kDigitStep = 4;

    Parts(engine::Object* row, const Data::Item& requirement);
    /// The icon and its place, and the digit cells.
    void Init();
    /// Draws the counts; `is_first` tells a material never obtained. True when enough is held.
    bool Post(bool& is_first);
    /// Right-aligns the owned digits; a count other than one to three moves nothing.
    void SetDigitsPos(int digit);

    engine::Handle<engine::Object> obj;
    const Data::Item& dev_item;
    engine::Handle<engine::SpriteRenderer> item;
    std::array<engine::Handle<engine::SpriteRenderer>, kOwnedCells> left_num;
    std::array<engine::Handle<engine::SpriteRenderer>, kNeededCells> right_num;
  };

  static void Register(engine::Registry& registry);

  /// Opens a fresh dialog under the UI root; null without its template or a root.
  static UIDevelop* Show(Action ok_callback, Action cancel_callback);
  static UIDevelop* Init();
  /// Where a material's icon sits in its row.
  static engine::Vec2 IconPos(ItemType type);
  static bool IsActive() { return static_cast<bool>(instance); }

  void _init();
  /// The requirement in slot `j` of the part to be built; null for an empty slot.
  const Data::Item* SetDevelopItemList(int j) const;
  int GetPrice() const;
  /// Every row, up to the first empty one, has the count it needs.
  bool IsEnoughItems() const;
  std::string TitleText() const;
  std::string PartsNumberText() const;
  void SetPartsPos();
  void ShowLevelUpItem(bool onoff, int count);
  void OnCompleted(bool enabled);
  void OnOK(bool use_item);
  void OnLevelUP();
  void OnCancel();
  void Close();
  void OnHideCompleted();
  /// Brings the pots that the build level has reached.
  void SetAlchemyPlus();
  void CheckDevAchievement();
  bool IsClosing() const { return closing; }
  bool IsCompletable() const { return completable; }

  static inline engine::Handle<UIDevelop> instance;

  engine::Handle<Manager> m;
  Data* data = nullptr;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Animator> anim_coin;
  engine::Handle<engine::SpriteRenderer> b_ok;
  engine::Handle<engine::SpriteRenderer> b_cancel;
  engine::Handle<TouchEvent> touch_ok;
  engine::Handle<TouchEvent> touch_cancel;
  Action ok_callback;
  Action cancel_callback;
  std::array<engine::Handle<engine::SpriteRenderer>, kPriceCells> num_sr;
  engine::Handle<engine::SpriteRenderer> comma_sr;
  engine::Handle<CustomText> title;
  engine::Handle<engine::SpriteRenderer> next_parts;
  engine::Handle<CustomText> parts_number;
  std::array<std::unique_ptr<Parts>, PARTS_MAX> parts;
  int need_coin = 0;

 private:
  void _Show();
  int Level() const;

  bool completable = false;
  /// From the start of the closing on, no button of the dialog or its material-ball panel acts.
  bool closing = false;
};

}  // namespace game
