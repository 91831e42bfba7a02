/*
 * Holds the fixed item tables: prices, display and worth orders, level caps, reward limits and
 * drop weights. Each table is a function-local static, built on the first call and then handed out
 * by reference. All are constant except the buy prices, which Init works out from the selling
 * prices. The reward tables are put together by Amounts from shared groups of types, so a change
 * to one group reaches every table that uses it.
 */
#include "savedata/item.h"

namespace game {

using Type = Data::Item::Type;

Data::Item::Item(Type item_type) : type(item_type) {}

Data::Item::Item(Type item_type, int item_count, int item_level, int item_level_release)
    : type(item_type), count(item_count), level(item_level), level_release(item_level_release) {}

// An action without a tool gives Type::None, so callers need no separate lookup test.
Type Data::Item::GetActionItem(CharacterState action) {
  const auto& map = ActionToItemMap();
  const auto found = map.find(action);
  return found == map.end() ? Type::None : found->second;
}

// Buy prices are five times the selling price: Wood 3 becomes 15, Mithril 35 becomes 175. They are
// worked out from CashFor and not from their own old values, so a second run gives the same
// numbers. A type sold but not listed in BuyFor, such as Ivy, gets no buy price.
void Data::Item::Init() {
  static constexpr int kBuyFactor = 5;
  PriceList& buy = BuyFor();
  for (const auto& [item, price] : CashFor()) {
    for (auto& entry : buy) {
      if (entry.first == item) entry.second = price * kBuyFactor;
    }
  }
}

const std::map<CharacterState, Type>& Data::Item::ActionToItemMap() {
  static const std::map<CharacterState, Type> map{{CharacterState::Attack, Type::Sword},
                                                  {CharacterState::Dig, Type::Shovel},
                                                  {CharacterState::Axe, Type::Axe},
                                                  {CharacterState::Mining, Type::Pickaxe}};
  return map;
}

// Shares no type with Order1; the sequence of the entries is the content here.
const std::vector<Type>& Data::Item::Order() {
  static const std::vector<Type> order{Type::Sword,     Type::Shovel,     Type::Axe,    Type::Pickaxe,    Type::Wood,
                                       Type::Rock,      Type::Iron,       Type::Silver, Type::Bone_0,     Type::Bone_1,
                                       Type::Bone_2,    Type::Mithril,    Type::Boots,  Type::Protection, Type::Ivy,
                                       Type::FairyItem, Type::LevelupItem};
  return order;
}

const std::vector<Type>& Data::Item::Order1() {
  static const std::vector<Type> order{Type::Ring,           Type::DirtyRing,     Type::AlchemyBook, Type::IDCard,
                                       Type::Copper,         Type::ShellFossils,  Type::Bone_3,      Type::Stalactites,
                                       Type::Ruby,           Type::Aquamarine,    Type::WhitePearl,  Type::BlackPearl,
                                       Type::FossilizedBone, Type::RecoveryDrink, Type::Map};
  return order;
}

// Changing a price here also changes the buy price for the types in BuyFor. A type that is not
// listed has no price, which is not the same as a price of 0.
const Data::Item::PriceList& Data::Item::CashFor() {
  static const PriceList list{{Type::Wood, 3},       {Type::Rock, 3},           {Type::Iron, 5},
                              {Type::Silver, 10},    {Type::Bone_0, 15},        {Type::Bone_1, 20},
                              {Type::Bone_2, 30},    {Type::Mithril, 35},       {Type::Ivy, 3},
                              {Type::FairyItem, 5},  {Type::Copper, 5},         {Type::ShellFossils, 5},
                              {Type::Bone_3, 30},    {Type::Ruby, 5},           {Type::WhitePearl, 5},
                              {Type::Aquamarine, 5}, {Type::FossilizedBone, 5}, {Type::Stalactites, 5},
                              {Type::BlackPearl, 5}, {Type::LevelupItem, 100}};
  return list;
}

// Lists the same types as CashFor, at prices that are lower or equal: Mithril falls from 35 to 2,
// while FairyItem stays at 5. A type added to one table needs a look at the other.
const Data::Item::PriceList& Data::Item::CashForDangeon() {
  static const PriceList list{{Type::Wood, 1},       {Type::Rock, 1},           {Type::Iron, 2},
                              {Type::Silver, 2},     {Type::Bone_0, 1},         {Type::Bone_1, 2},
                              {Type::Bone_2, 2},     {Type::Mithril, 2},        {Type::Ivy, 1},
                              {Type::FairyItem, 5},  {Type::Copper, 2},         {Type::ShellFossils, 3},
                              {Type::Bone_3, 3},     {Type::Ruby, 2},           {Type::WhitePearl, 3},
                              {Type::Aquamarine, 3}, {Type::FossilizedBone, 5}, {Type::Stalactites, 2},
                              {Type::BlackPearl, 3}, {Type::LevelupItem, 100}};
  return list;
}

// No type here appears in CashFor, so a lookup has to pick the right table.
const Data::Item::PriceList& Data::Item::CashForAlchemy() {
  static const PriceList list{{Type::Coal, 5},
                              {Type::Sand, 5},
                              {Type::Thread, 12},
                              {Type::Steel, 18},
                              {Type::GlassPlate, 20},
                              {Type::PureSilver, 15},
                              {Type::CopperWire, 35},
                              {Type::StoneBlock, 35},
                              {Type::SteelPlus, 112},
                              {Type::CopperPlus, 168},
                              {Type::SilverPlus, 176},
                              {Type::EssenceSilver, 90},
                              {Type::EssenceRainbow, 50},
                              {Type::EssenceRed, 25},
                              {Type::EssenceBlue, 55},
                              {Type::EssenceGreen, 34},
                              {Type::EssencePurple, 112},
                              {Type::EssenceYellow, 85},
                              {Type::EssenceGold, 320},
                              {Type::EssenceDeepRed, 230}};
  return list;
}

// The one table that can be written to. Each price reads -1 until Init has run, so prices must not
// be used before that.
Data::Item::PriceList& Data::Item::BuyFor() {
  static PriceList list{{Type::Wood, -1},   {Type::Rock, -1},   {Type::Iron, -1},   {Type::Silver, -1},
                        {Type::Bone_0, -1}, {Type::Bone_1, -1}, {Type::Bone_2, -1}, {Type::Mithril, -1}};
  return list;
}

// Takes in every type of HasLevel and adds Tent, Anvil, Tent_underground, IDCard and Map, which
// have no level.
const std::set<Type>& Data::Item::Unique() {
  static const std::set<Type> set{Type::Sword,      Type::Shovel, Type::Axe,   Type::Pickaxe,
                                  Type::Tent,       Type::Anvil,  Type::Boots, Type::Tent_underground,
                                  Type::Protection, Type::IDCard, Type::Map};
  return set;
}

// Narrower than Unique: Boots, Protection, IDCard and Map are left out.
const std::set<Type>& Data::Item::NotUseLvUpItem() {
  static const std::set<Type> set{Type::Sword, Type::Shovel,          Type::Axe, Type::Pickaxe, Type::Tent,
                                  Type::Anvil, Type::Tent_underground};
  return set;
}

// These caps are the same constants as the first column of ItemLevelMax.
const std::map<Type, int>& Data::Item::HasLevel() {
  static const std::map<Type, int> map{{Type::Sword, SwordLevelMax}, {Type::Shovel, ShovelLevelMax},
                                       {Type::Axe, AxeLevelMax},     {Type::Pickaxe, PickaxeLevelMax},
                                       {Type::Boots, BootsLevelMax}, {Type::Protection, ProtectionLevelMax}};
  return map;
}

// Rows go by type and columns by release stage, with the unreleased cap first. Types that get no
// row below keep zeros, so their cap reads 0 at every stage.
const std::array<std::array<int, Data::Item::kStages>, Data::Item::kTypes>& Data::Item::ItemLevelMax() {
  static const auto table = [] {
    std::array<std::array<int, kStages>, kTypes> rows{};
    rows[engine::Index(Type::Sword)] = {SwordLevelMax, SwordLevelMaxRelease1, SwordLevelMaxRelease2};
    // The shovel's cap does not rise at the first release, only at the second, so its first two
    // columns match.
    rows[engine::Index(Type::Shovel)] = {ShovelLevelMax, ShovelLevelMax, ShovelLevelMaxRelease2};
    rows[engine::Index(Type::Axe)] = {AxeLevelMax, AxeLevelMaxRelease1, AxeLevelMaxRelease2};
    rows[engine::Index(Type::Pickaxe)] = {PickaxeLevelMax, PickaxeLevelMaxRelease1, PickaxeLevelMaxRelease2};
    // Boots and Protection repeat one cap in every column: a release does not raise it.
    rows[engine::Index(Type::Boots)] = {BootsLevelMax, BootsLevelMax, BootsLevelMax};
    rows[engine::Index(Type::Protection)] = {ProtectionLevelMax, ProtectionLevelMax, ProtectionLevelMax};
    return rows;
  }();
  return table;
}

// Dearest first, in step with CashFor: Mithril 35, Bone_2 30, Bone_1 20, down to Rock and Wood at
// 3. It covers the same types as BuyFor.
const std::vector<Type>& Data::Item::WorthOrder() {
  static const std::vector<Type> list{Type::Mithril, Type::Bone_2, Type::Bone_1, Type::Bone_0,
                                      Type::Silver,  Type::Iron,   Type::Rock,   Type::Wood};
  return list;
}

const std::vector<Type>& Data::Item::WorthOrderUnderground() {
  static const std::vector<Type> list{Type::FairyItem, Type::Ivy};
  return list;
}

// This ranking is set by hand and cannot be rebuilt by sorting prices: Ruby stands before
// ShellFossils, though CashForDangeon gives 2 and 3.
const std::vector<Type>& Data::Item::WorthOrderDangeon() {
  static const std::vector<Type> list{Type::FossilizedBone, Type::Bone_3,      Type::Aquamarine,
                                      Type::BlackPearl,     Type::WhitePearl,  Type::Ruby,
                                      Type::ShellFossils,   Type::Stalactites, Type::Copper};
  return list;
}

// The two underground types followed by WorthOrder without its bones.
const std::vector<Type>& Data::Item::WorthOrderMaterial() {
  static const std::vector<Type> list{Type::FairyItem, Type::Ivy,  Type::Mithril, Type::Silver,
                                      Type::Iron,      Type::Rock, Type::Wood};
  return list;
}

// Holds the types of WorthOrder, WorthOrderUnderground and WorthOrderDangeon in a ranking of its
// own, not one list after another: Bone_3 is second in the dungeon list and fifth here. A type
// added to one of those lists has to be placed here by hand.
const std::vector<Type>& Data::Item::WorthOrderAll() {
  static const std::vector<Type> list{Type::FossilizedBone, Type::Aquamarine,  Type::BlackPearl,   Type::WhitePearl,
                                      Type::Bone_3,         Type::Ruby,        Type::ShellFossils, Type::Copper,
                                      Type::FairyItem,      Type::Stalactites, Type::Mithril,      Type::Bone_2,
                                      Type::Bone_1,         Type::Bone_0,      Type::Silver,       Type::Iron,
                                      Type::Rock,           Type::Ivy,         Type::Wood};
  return list;
}

// The same types in the same order as kAlchemy below; the two lists are kept separately and must
// be changed together.
const std::vector<Type>& Data::Item::WorthOrderComplete() {
  static const std::vector<Type> list{
      Type::Coal,       Type::Thread,     Type::Steel,          Type::Sand,
      Type::GlassPlate, Type::PureSilver, Type::MonsterEssence, Type::MonsterEssencePlus};
  return list;
}

namespace {

// The amounts of one column of the reward table: every type of a group gets the group's amount.
std::map<Type, int> Amounts(std::initializer_list<std::pair<std::initializer_list<Type>, int>> groups) {
  std::map<Type, int> map;
  for (const auto& [types, amount] : groups) {
    // emplace keeps the first entry, so a type named in two groups gets the amount of the earlier
    // one.
    for (Type type : types) map.emplace(type, amount);
  }
  return map;
}

// Each list is a named constant, so the array behind it lives as long as the program and can be
// read when a table is first built. Bone_1 is in none of the groups because its amount differs
// from both neighbours in some tables.
const std::initializer_list<Type> kCommon{Type::Wood, Type::Rock, Type::Iron, Type::Silver, Type::Bone_0};
const std::initializer_list<Type> kRare{Type::Bone_2, Type::Mithril};
const std::initializer_list<Type> kUnderground{Type::Ivy, Type::FairyItem};
const std::initializer_list<Type> kDungeonCommon{Type::Copper, Type::Ruby, Type::Stalactites};
const std::initializer_list<Type> kDungeonRare{Type::ShellFossils, Type::Bone_3,         Type::WhitePearl,
                                               Type::Aquamarine,   Type::FossilizedBone, Type::BlackPearl};
const std::initializer_list<Type> kAlchemy{
    Type::Coal,       Type::Thread,     Type::Steel,          Type::Sand,
    Type::GlassPlate, Type::PureSilver, Type::MonsterEssence, Type::MonsterEssencePlus};

}  // namespace

// Wood may reach 30, Bone_1 20 and Mithril 10. Types outside the groups, such as Ivy, have no
// entry at all, so a lookup must allow for a miss.
const std::map<Type, int>& Data::Item::RewardMax() {
  static const auto map = Amounts({{kCommon, 30}, {{Type::Bone_1}, 20}, {kRare, 10}});
  return map;
}

// Adds 20 to each limit of RewardMax and brings in the underground types at 30.
const std::map<Type, int>& Data::Item::RewardMaxFirstClear() {
  static const auto map = Amounts({{kCommon, 50}, {{Type::Bone_1}, 40}, {kRare, 30}, {kUnderground, 30}});
  return map;
}

// Here common and rare types share one limit; only the rare dungeon finds stay lower, at 20.
const std::map<Type, int>& Data::Item::RewardMaxDangeon() {
  static const auto map = Amounts(
      {{kCommon, 30}, {{Type::Bone_1}, 30}, {kRare, 30}, {kUnderground, 30}, {kDungeonCommon, 30}, {kDungeonRare, 20}});
  return map;
}

// Twice the RewardMaxDangeon limits, except that rare dungeon finds go from 20 to 60. Only this
// table has the alchemy types.
const std::map<Type, int>& Data::Item::RewardMaxDangeonComplete() {
  static const auto map = Amounts({{kCommon, 60},
                                   {{Type::Bone_1}, 60},
                                   {kRare, 60},
                                   {kUnderground, 60},
                                   {kDungeonCommon, 60},
                                   {kDungeonRare, 60},
                                   {kAlchemy, 20}});
  return map;
}

// Types not named in the loop start at 0. AlchemyBook starts at 1 although HasLevel does not list
// it.
const std::array<int, Data::Item::kTypes>& Data::Item::InitialLevel() {
  static const auto levels = [] {
    std::array<int, kTypes> table{};
    for (Type type :
         {Type::Sword, Type::Shovel, Type::Axe, Type::Pickaxe, Type::Boots, Type::Protection, Type::AlchemyBook})
      table[engine::Index(type)] = 1;
    return table;
  }();
  return levels;
}

// The weight is a relative share, not a percentage: weights 1 and 3 stand for one and three parts
// in four when a draw is made in proportion to them.
Data::DropItem::DropItem(Item::Type type, int count, int weight) : item(type, count, 0, 0), probability(weight) {}

// With two arguments the number is the weight, not the count: DropItem(type, 5) is a single item
// of weight 5.
Data::DropItem::DropItem(Item::Type type, int weight) : DropItem(type, 1, weight) {}

// Returns the weights, not an index. Position i belongs to items[i], and entries of weight 0 are
// kept, so an index drawn from the result fits the original list. An empty list gives an empty
// result, which a draw has to allow for.
std::vector<int> Data::DropItem::GetRandomIndex(const std::vector<DropItem>& items) {
  std::vector<int> weights;
  weights.reserve(items.size());
  for (const DropItem& entry : items) weights.push_back(entry.probability);
  return weights;
}

// One shared entry stands for no drop, with type None, count 0 and weight 0, so callers can return
// a reference even when nothing falls.
const Data::DropItem& Data::DropItem::NonDropItem() {
  static const DropItem none(Type::None, 0, 0);
  return none;
}

}  // namespace game
