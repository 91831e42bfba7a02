// What every alchemy product is made of, how many alchemy books open it, and how long one unit brews.

#include "savedata/alchemy_data.h"
#include "ui/ui_alchemy.h"

namespace game {
namespace {

using I = ItemType;
using M = UIAlchemy::Material;

}  // namespace

// Recipes are found by position: row i here pairs with entry i of Level_Solid, so a recipe moved
// or inserted must move in both. Slots a row doesn't name stay nullopt. Row 3 fills two of its
// four slots, 3 Iron and 1 Coal per unit, so five units take 15 Iron and 5 Coal.
const UIAlchemy::RecipeList& UIAlchemy::MaterialSolidList() {
  static const RecipeList list{{
      {M{I::Wood, 4}},
      {M{I::Rock, 4}},
      {M{I::Wood, 2}, M{I::Ivy, 2}},
      {M{I::Iron, 3}, M{I::Coal, 1}},
      {M{I::Sand, 2}, M{I::Coal, 1}},
      {M{I::Silver, 3}, M{I::Mithril, 3}},
      {M{I::Copper, 2}, M{I::Thread, 2}},
      {M{I::Rock, 4}, M{I::Stalactites, 4}, M{I::ShellFossils, 2}, M{I::FossilizedBone, 2}},
      {M{I::Steel, 2}, M{I::GlassPlate, 1}, M{I::FairyItem, 4}, M{I::Iron, 8}},
      {M{I::SteelPlus, 1}, M{I::CopperWire, 1}, M{I::StoneBlock, 2}, M{I::Copper, 8}},
      {M{I::SteelPlus, 1}, M{I::PureSilver, 4}, M{I::StoneBlock, 2}, M{I::WhitePearl, 5}},
  }};
  return list;
}

// Pairs row by row with Level_Liquid. A row too many fails to compile, but a row too few compiles
// and leaves the last recipe empty, so count the rows after an edit.
const UIAlchemy::RecipeList& UIAlchemy::MaterialLiquidList() {
  static const RecipeList list{{
      {M{I::Bone_0, 3}, M{I::Bone_1, 3}, M{I::Bone_2, 3}},
      {M{I::MonsterEssence, 1}, M{I::PureSilver, 4}},
      {M{I::MonsterEssence, 1}, M{I::FairyItem, 4}, M{I::Copper, 4}},
      {M{I::MonsterEssence, 1}, M{I::Ruby, 4}},
      {M{I::MonsterEssence, 1}, M{I::Thread, 2}, M{I::Aquamarine, 5}},
      {M{I::MonsterEssence, 1}, M{I::Sand, 2}, M{I::Ivy, 5}},
      {M{I::EssenceRed, 1}, M{I::EssenceBlue, 1}, M{I::BlackPearl, 5}},
      {M{I::EssenceRed, 1}, M{I::EssenceGreen, 1}, M{I::WhitePearl, 3}},
      {M{I::MonsterEssence, 2}, M{I::Bone_3, 3}, M{I::ShellFossils, 3}, M{I::FossilizedBone, 3}},
      {M{I::MonsterEssencePlus, 1}, M{I::EssenceYellow, 1}, M{I::EssenceSilver, 1}, M{I::Aquamarine, 5}},
      {M{I::MonsterEssencePlus, 1}, M{I::EssenceRed, 1}, M{I::EssenceRainbow, 1}, M{I::BlackPearl, 5}},
  }};
  return list;
}

// The index is the product's place among all 22 alchemy products, not its row on a sheet;
// ProductionSeconds does that lookup. The time is per unit: 20 units of the product at index 7
// take 20 * 30 = 600 seconds.
const std::array<int, 22>& UIAlchemy::PRODUCTION_TIMER() {
  // By the order of all alchemy products: the silver part at 11 brews faster than the four before it.
  static constexpr std::array<int, 22> seconds{10, 10, 10, 10, 10, 10, 10, 30, 30, 30, 30,
                                               20, 20, 20, 20, 20, 20, 30, 30, 30, 30, 30};
  return seconds;
}

// The number of books rises down the sheet: two books open rows 0 to 6, and the last two rows wait
// for the seventh.
const std::array<int, UIAlchemy::kRecipes>& UIAlchemy::Level_Solid() {
  static constexpr std::array<int, kRecipes> books{1, 1, 1, 1, 1, 2, 2, 5, 5, 7, 7};
  return books;
}

// No row asks for fewer than three books, so with one or two the whole sheet stays locked; four
// open rows 0 to 5.
const std::array<int, UIAlchemy::kRecipes>& UIAlchemy::Level_Liquid() {
  static constexpr std::array<int, kRecipes> books{3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 6};
  return books;
}

// Lists just the materials whose picture needs its own place; Wood, for one, is absent and takes
// kDefaultIconPos. The map is const, so look up with find: at() throws for an absent material.
const std::map<ItemType, engine::Vec2>& UIAlchemy::Icon_Pos() {
  static const std::map<ItemType, engine::Vec2> map{
      {I::Ruby, {7, 8}},
      {I::Aquamarine, {6.4f, 8}},
      {I::ShellFossils, {3.4f, 7}},
      {I::SteelPlus, {2.8f, 5.8f}},
      {I::SilverPlus, {2.8f, 5.8f}},
      {I::CopperPlus, {2.8f, 5.8f}},
      {I::MonsterEssence, {4, 6.8f}},
      {I::EssenceRed, {4, 6.8f}},
      {I::EssenceBlue, {4, 6.8f}},
      {I::EssenceGreen, {4, 6.8f}},
      {I::EssenceYellow, {4, 6.8f}},
      {I::EssencePurple, {4, 6.8f}},
      {I::EssenceSilver, {4, 6.8f}},
      {I::EssenceRainbow, {4, 6.8f}},
      {I::MonsterEssencePlus, {4, 5.6f}},
      {I::EssenceDeepRed, {4, 5.6f}},
      {I::EssenceGold, {4, 5.6f}},
      {I::GlassPlate, {3.2f, 6.8f}},
      {I::Steel, {3.8f, 8}},
      {I::FairyItem, {5.8f, 8}},
      {I::StoneBlock, {4.6f, 6.4f}},
  };
  return map;
}

int UIAlchemy::ProductionSeconds(ItemType product) {
  const int index = Data::AlchemyData::GetIndexAlchemyList(product);
  // Both ends are checked before the table is read: index 11 gives 20 seconds, while -1 or 22
  // gives 0. A caller that divides by the result has to handle that 0 first.
  if (index < 0 || index >= static_cast<int>(PRODUCTION_TIMER().size())) return 0;
  return PRODUCTION_TIMER()[index];
}

}  // namespace game
