/*
 * Ties the sprite names written in content to SpriteAsset's members and answers lookups in them.
 * Two tables pair a field name with a pointer to member; Register declares fields from them and
 * Configure fills the members from the same tables, so a new sprite member needs one table row and
 * no further code in either method. The digit sets are the exception and are handled by hand in
 * both. Getters reach the one live instance through Get, which resolves the handle passed to
 * LoadRegistry in Init, so Init has to come before them.
 */
#include "content/sprite_asset.h"

#include <array>
#include <string_view>

#include "content/asset_fields.h"
#include "content/registry_loader.h"
#include "engine/fields.h"

namespace game {
namespace {

using Sprites = SpriteAsset::Sprites;

// The member pointer is not bound to an object, so one compile-time table serves whichever
// instance Configure runs on.
struct ListField {
  std::string_view name;
  Sprites SpriteAsset::*member;
};
// Same pairing for a member that is one sprite pointer instead of a list. The separate type lets
// Register and Configure treat the two shapes differently.
struct SingleField {
  std::string_view name;
  const engine::Sprite* SpriteAsset::*member;
};

// In the order the fields are declared; content writes them under these names.
constexpr std::array<ListField, 33> kLists = {{
    {"field_item", &SpriteAsset::field_item},
    {"ui_item", &SpriteAsset::ui_item},
    {"ui_item_red", &SpriteAsset::ui_item_red},
    {"ui_heart", &SpriteAsset::ui_heart},
    {"ui_b_menu", &SpriteAsset::ui_b_menu},
    {"ui_b_toggle", &SpriteAsset::ui_b_toggle},
    {"ui_b_form", &SpriteAsset::ui_b_form},
    {"common_form", &SpriteAsset::common_form},
    {"title", &SpriteAsset::title},
    {"progress_icon", &SpriteAsset::progress_icon},
    {"ui_reward_b", &SpriteAsset::ui_reward_b},
    {"ui_heart_color", &SpriteAsset::ui_heart_color},
    {"submarine_parts", &SpriteAsset::submarine_parts},
    {"submarine_part_icons", &SpriteAsset::submarine_part_icons},
    {"CultureMedium", &SpriteAsset::CultureMedium},
    {"ui_serif_ch", &SpriteAsset::ui_serif_ch},
    {"alchemy_icon", &SpriteAsset::alchemy_icon},
    {"sword_type", &SpriteAsset::sword_type},
    {"ui_diff_arrow", &SpriteAsset::ui_diff_arrow},
    {"ui_diff_mark", &SpriteAsset::ui_diff_mark},
    {"ui_reward_icon", &SpriteAsset::ui_reward_icon},
    {"ui_minimap_icon", &SpriteAsset::ui_minimap_icon},
    {"ui_transfer_icon", &SpriteAsset::ui_transfer_icon},
    {"ring_icon", &SpriteAsset::ring_icon},
    {"number_per", &SpriteAsset::number_per},
    {"number_point", &SpriteAsset::number_point},
    {"goddess", &SpriteAsset::goddess},
    {"battle_enemy", &SpriteAsset::battle_enemy},
    {"ui_battle_rank", &SpriteAsset::ui_battle_rank},
    {"ui_minimap", &SpriteAsset::ui_minimap},
    {"ui_recommend", &SpriteAsset::ui_recommend},
    {"ui_recommend_pellowin", &SpriteAsset::ui_recommend_pellowin},
    {"ui_recommend_pellowin_title", &SpriteAsset::ui_recommend_pellowin_title},
}};

// The size is written out, so change it together with the rows: a row too many does not compile,
// while a row too few leaves an entry with an empty name and a null member pointer, which
// Configure would then dereference.
constexpr std::array<SingleField, 7> kSingles = {{
    {"ui_mini_coin", &SpriteAsset::ui_mini_coin},
    {"ui_heart_half_simple", &SpriteAsset::ui_heart_half_simple},
    {"lv_label", &SpriteAsset::lv_label},
    {"lv_label_red", &SpriteAsset::lv_label_red},
    {"path_error", &SpriteAsset::path_error},
    {"pre_death", &SpriteAsset::pre_death},
    {"elevator", &SpriteAsset::elevator},
}};

// Each item of the digit sets names a frame set of the ten digits.
constexpr std::string_view kNumberField = "ui_number";

template <class E>
int At(E e) {
  return engine::ToInt(e);
}

}  // namespace

// Declares the same names that Configure reads. The list fields and the digit sets pass an extra
// true that the single sprites leave out.
void SpriteAsset::Register(engine::Registry& registry) {
  std::vector<engine::FieldSpec> fields;
  for (const ListField& f : kLists) fields.push_back({std::string(f.name), engine::FieldKind::Sprite, true});
  for (const SingleField& f : kSingles) fields.push_back({std::string(f.name), engine::FieldKind::Sprite});
  // Declared as text, since an item here is the name of a frame set and not a sprite; Configure
  // turns the names into frames.
  fields.push_back({std::string(kNumberField), engine::FieldKind::Text, true});
  registry.Add<SpriteAsset>("SpriteAsset", std::move(fields));
}

// Runs on the instance being set up, so it writes through `this` and not through Get.
void SpriteAsset::Configure(const engine::Fields& fields) {
  const AssetFields read(fields, object());
  // The present list is moved in and the result is stored back in the same member. Between the two
  // the member's content is unspecified, so nothing may read it there.
  for (const ListField& f : kLists) this->*f.member = read.Sprites(f.name, std::move(this->*f.member));
  for (const SingleField& f : kSingles) this->*f.member = read.Sprite(f.name, this->*f.member);
  // Without the field the initial groups stay, one empty group per digit set. GetNumber then finds
  // the set but fails on the digit.
  if (fields.Has(kNumberField)) {
    // The list already holds one empty group per set. Appending without clearing would put the
    // first real set at index 3, behind three empty ones.
    ui_number.clear();
    // Position is the only link to the enum, so content must list the sets in the order of
    // SpriteNumber: Bold, Mini, MiniRed.
    for (auto& frames : read.FrameSets(kNumberField)) ui_number.push_back({std::move(frames)});
  }
}

void SpriteAsset::Init() { LoadRegistry(instance_, "Prefab/SpriteAsset"); }

SpriteAsset& SpriteAsset::Get() { return LiveRegistry(instance_, "SpriteAsset"); }

// The member pointer picks the list, so the three item getters share one rule for None. None is
// answered before Get is called and so needs no live instance. Other items use their own enum
// value as index, without a shift for None.
const engine::Sprite* SpriteAsset::ItemIcon(const Sprites SpriteAsset::*list, ItemType item) {
  if (item == ItemType::None) return nullptr;
  return CheckedAt(Get().*list, At(item), "item icon");
}

const engine::Sprite* SpriteAsset::GetFieldItem(ItemType item) { return ItemIcon(&SpriteAsset::field_item, item); }
const engine::Sprite* SpriteAsset::GetUIItem(ItemType item) { return ItemIcon(&SpriteAsset::ui_item, item); }
const engine::Sprite* SpriteAsset::GetUIRedItem(ItemType item) { return ItemIcon(&SpriteAsset::ui_item_red, item); }
// Two checked steps: the set first, then the frame inside it. `num` is a single digit, not a whole
// number: to draw 42, ask for 4 and then for 2.
const engine::Sprite* SpriteAsset::GetNumber(Number type, int num) {
  return CheckedAt(CheckedAt(Get().ui_number, At(type), "ui_number").sprites, num, "ui_number digit");
}
const engine::Sprite* SpriteAsset::GetHeart(UIHeartForm form) {
  return CheckedAt(Get().ui_heart, At(form), "ui_heart");
}
// Single sprites have no index to check. They start as null, and the getter passes on whatever the
// member holds.
const engine::Sprite* SpriteAsset::GetMiniCoin() { return Get().ui_mini_coin; }
const engine::Sprite* SpriteAsset::GetHeartHalfSimple() { return Get().ui_heart_half_simple; }
const engine::Sprite* SpriteAsset::GetMenuButton(int onoff) { return CheckedAt(Get().ui_b_menu, onoff, "ui_b_menu"); }
const engine::Sprite* SpriteAsset::GetToggleButton(int onoff) {
  return CheckedAt(Get().ui_b_toggle, onoff, "ui_b_toggle");
}
// This list and `common_form` start empty, unlike those created with a fixed size, so every id is
// out of range until Configure has filled them.
const engine::Sprite* SpriteAsset::GetButtonForm(int id) { return CheckedAt(Get().ui_b_form, id, "ui_b_form"); }
const engine::Sprite* SpriteAsset::GetCommonForm(int id) { return CheckedAt(Get().common_form, id, "common_form"); }
const engine::Sprite* SpriteAsset::GetLvLabel(bool error) { return error ? Get().lv_label_red : Get().lv_label; }
// Slot 1 is the Japanese title and slot 0 the other, so the two entries in content must keep that
// order.
const engine::Sprite* SpriteAsset::GetTitle(Lang lang) {
  return CheckedAt(Get().title, lang == Lang::Ja ? 1 : 0, "title");
}
const engine::Sprite* SpriteAsset::GetPathError() { return Get().path_error; }
const engine::Sprite* SpriteAsset::GetProgressIcon(UIProgressCategory index) {
  return CheckedAt(Get().progress_icon, At(index), "progress_icon");
}
const engine::Sprite* SpriteAsset::GetRewardButton(UIRewardType index) {
  return CheckedAt(Get().ui_reward_b, At(index), "ui_reward_b");
}
const engine::Sprite* SpriteAsset::GetUIHeartColor(UIHeartColor index) {
  return CheckedAt(Get().ui_heart_color, At(index), "ui_heart_color");
}
// The list starts with 110 null slots. The check covers the index, not the sprite: 109 passes and
// gives null while its slot is unfilled, 110 throws.
const engine::Sprite* SpriteAsset::GetSubmarineParts(int index) {
  return CheckedAt(Get().submarine_parts, index, "submarine_parts");
}
const engine::Sprite* SpriteAsset::GetSubmarinePartIcon(int index) {
  return CheckedAt(Get().submarine_part_icons, index, "submarine_part_icons");
}
const engine::Sprite* SpriteAsset::GetCultureMediumColor(int index) {
  return CheckedAt(Get().CultureMedium, index, "CultureMedium");
}
const engine::Sprite* SpriteAsset::GetUISerifCh(int index) {
  return CheckedAt(Get().ui_serif_ch, index, "ui_serif_ch");
}
const engine::Sprite* SpriteAsset::GetAlchemyIcon(int index) {
  return CheckedAt(Get().alchemy_icon, index, "alchemy_icon");
}
const engine::Sprite* SpriteAsset::GetSwordType(int index) { return CheckedAt(Get().sword_type, index, "sword_type"); }
const engine::Sprite* SpriteAsset::GetDiffArrow(int index) {
  return CheckedAt(Get().ui_diff_arrow, index, "ui_diff_arrow");
}
const engine::Sprite* SpriteAsset::GetDiffMark(int index) {
  return CheckedAt(Get().ui_diff_mark, index, "ui_diff_mark");
}
const engine::Sprite* SpriteAsset::GetRewardIcon(int index) {
  return CheckedAt(Get().ui_reward_icon, index, "ui_reward_icon");
}
const engine::Sprite* SpriteAsset::GetMiniMapIcon(int index) {
  return CheckedAt(Get().ui_minimap_icon, index, "ui_minimap_icon");
}
const engine::Sprite* SpriteAsset::GetUITransferIcon(int index) {
  return CheckedAt(Get().ui_transfer_icon, index, "ui_transfer_icon");
}
const engine::Sprite* SpriteAsset::GetRingIcon(int index) { return CheckedAt(Get().ring_icon, index, "ring_icon"); }
const engine::Sprite* SpriteAsset::GetNumberPer(int index) { return CheckedAt(Get().number_per, index, "number_per"); }
const engine::Sprite* SpriteAsset::GetNumberPoint(int index) {
  return CheckedAt(Get().number_point, index, "number_point");
}
// Reads the field `pre_death`; content must use that spelling, not the getter's.
const engine::Sprite* SpriteAsset::GetPredDeath() { return Get().pre_death; }
const engine::Sprite* SpriteAsset::Getgoddess(int index) { return CheckedAt(Get().goddess, index, "goddess"); }
const engine::Sprite* SpriteAsset::GetBattleEnemy(int index) {
  return CheckedAt(Get().battle_enemy, index, "battle_enemy");
}
const engine::Sprite* SpriteAsset::GetBattleRank(int index) {
  return CheckedAt(Get().ui_battle_rank, index, "ui_battle_rank");
}
const engine::Sprite* SpriteAsset::GetMinimap(int index) { return CheckedAt(Get().ui_minimap, index, "ui_minimap"); }
const engine::Sprite* SpriteAsset::GetElevator() { return Get().elevator; }
// The caller chooses the slot here. GetTitle maps a Lang itself, but this getter and the two after
// the next lookup style take a plain index, so a raw Lang value is not a substitute.
const engine::Sprite* SpriteAsset::GetUIRecommend(int index) {
  return CheckedAt(Get().ui_recommend, index, "ui_recommend");
}
const engine::Sprite* SpriteAsset::GetUIRecommendPellowin(int index) {
  return CheckedAt(Get().ui_recommend_pellowin, index, "ui_recommend_pellowin");
}
const engine::Sprite* SpriteAsset::GetUIRecommendPellowinTitle(int index) {
  return CheckedAt(Get().ui_recommend_pellowin_title, index, "ui_recommend_pellowin_title");
}

}  // namespace game
