#pragma once

#include <vector>

#include "content/sprite_number.h"
#include "core/my_mono.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "savedata/item_type.h"
#include "savedata/lang.h"
#include "ui/ui_heart_color.h"
#include "ui/ui_heart_form.h"
#include "ui/ui_progress_category.h"
#include "ui/ui_reward_type.h"

namespace engine {
class Registry;
struct Sprite;
}  // namespace engine

namespace game {

/// The sprites code draws: item icons, digit sets, hearts, buttons and badges, read through static getters. One
/// lives per run, built from the template `SpriteAsset`, whose fields name the sprites in index order. Getters
/// check the index and throw std::out_of_range outside the list; only the item icons take None and give no
/// sprite.
class SpriteAsset : public MyMono {
 public:
  using Number = SpriteNumber;
  using Sprites = std::vector<const engine::Sprite*>;
  struct SpriteGroup {
    Sprites sprites;
  };

  static void Register(engine::Registry& registry);
  static void Init();
  static const engine::Handle<SpriteAsset>& instance() { return instance_; }

  static const engine::Sprite* GetFieldItem(ItemType item);
  static const engine::Sprite* GetUIItem(ItemType item);
  static const engine::Sprite* GetUIRedItem(ItemType item);
  static const engine::Sprite* GetNumber(Number type, int num);
  static const engine::Sprite* GetHeart(UIHeartForm form);
  static const engine::Sprite* GetMiniCoin();
  static const engine::Sprite* GetHeartHalfSimple();
  /// 0 while the menu bar is open, 1 once it has closed.
  static const engine::Sprite* GetMenuButton(int onoff);
  static const engine::Sprite* GetToggleButton(int onoff);
  static const engine::Sprite* GetButtonForm(int id);
  static const engine::Sprite* GetCommonForm(int id);
  static const engine::Sprite* GetLvLabel(bool error);
  /// The Japanese title for Japanese, the other for every other language.
  static const engine::Sprite* GetTitle(Lang lang);
  static const engine::Sprite* GetPathError();
  static const engine::Sprite* GetProgressIcon(UIProgressCategory index);
  static const engine::Sprite* GetRewardButton(UIRewardType index);
  static const engine::Sprite* GetUIHeartColor(UIHeartColor index);
  static const engine::Sprite* GetSubmarineParts(int index);
  /// The picture of part `index`'s kind, as the engineer's workshop shows the part to be built.
  static const engine::Sprite* GetSubmarinePartIcon(int index);
  static const engine::Sprite* GetCultureMediumColor(int index);
  static const engine::Sprite* GetUISerifCh(int index);
  static const engine::Sprite* GetAlchemyIcon(int index);
  static const engine::Sprite* GetSwordType(int index);
  static const engine::Sprite* GetDiffArrow(int index);
  static const engine::Sprite* GetDiffMark(int index);
  static const engine::Sprite* GetRewardIcon(int index);
  static const engine::Sprite* GetMiniMapIcon(int index);
  static const engine::Sprite* GetUITransferIcon(int index);
  static const engine::Sprite* GetRingIcon(int index);
  static const engine::Sprite* GetNumberPer(int index);
  static const engine::Sprite* GetNumberPoint(int index);
  static const engine::Sprite* GetPredDeath();
  static const engine::Sprite* Getgoddess(int index);
  static const engine::Sprite* GetBattleEnemy(int index);
  static const engine::Sprite* GetBattleRank(int index);
  static const engine::Sprite* GetMinimap(int index);
  static const engine::Sprite* GetElevator();
  /// The promotion banner's pictures: 0 English, 1 Japanese.
  static const engine::Sprite* GetUIRecommend(int index);
  static const engine::Sprite* GetUIRecommendPellowin(int index);
  static const engine::Sprite* GetUIRecommendPellowinTitle(int index);

  void Configure(const engine::Fields& fields) override;

  Sprites field_item = Sprites(engine::kCount<ItemType>);
  Sprites ui_item = Sprites(engine::kCount<ItemType>);
  Sprites ui_item_red = Sprites(engine::kCount<ItemType>);
  std::vector<SpriteGroup> ui_number = std::vector<SpriteGroup>(engine::kCount<Number>);
  Sprites ui_heart = Sprites(engine::kCount<UIHeartForm>);
  const engine::Sprite* ui_mini_coin = nullptr;
  const engine::Sprite* ui_heart_half_simple = nullptr;
  Sprites ui_b_menu = Sprites(2);
  Sprites ui_b_toggle = Sprites(2);
  Sprites ui_b_form;
  Sprites common_form;
  const engine::Sprite* lv_label = nullptr;
  const engine::Sprite* lv_label_red = nullptr;
  Sprites title = Sprites(2);
  const engine::Sprite* path_error = nullptr;
  Sprites progress_icon;
  Sprites ui_reward_b;
  Sprites ui_heart_color = Sprites(engine::kCount<UIHeartColor>);
  Sprites submarine_parts = Sprites(110);
  Sprites submarine_part_icons = Sprites(110);
  Sprites CultureMedium = Sprites(3);
  Sprites ui_serif_ch = Sprites(11);
  Sprites alchemy_icon;
  Sprites sword_type = Sprites(6);
  Sprites ui_diff_arrow = Sprites(2);
  Sprites ui_diff_mark = Sprites(2);
  Sprites ui_reward_icon = Sprites(3);
  Sprites ui_minimap_icon = Sprites(2);
  Sprites ui_transfer_icon = Sprites(2);
  Sprites ring_icon = Sprites(5);
  Sprites number_per = Sprites(2);
  Sprites number_point = Sprites(2);
  const engine::Sprite* pre_death = nullptr;
  Sprites goddess = Sprites(3);
  Sprites battle_enemy = Sprites(3);
  Sprites ui_battle_rank = Sprites(3);
  Sprites ui_minimap = Sprites(25);
  const engine::Sprite* elevator = nullptr;
  Sprites ui_recommend = Sprites(2);
  Sprites ui_recommend_pellowin = Sprites(2);
  Sprites ui_recommend_pellowin_title = Sprites(2);

 private:
  static const engine::Sprite* ItemIcon(const Sprites SpriteAsset::*list, ItemType item);
  static SpriteAsset& Get();
  static inline engine::Handle<SpriteAsset> instance_;
};

}  // namespace game
