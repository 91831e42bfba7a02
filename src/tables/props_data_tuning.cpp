/*
 * Turns hand-written lists, in which types sharing a value stand together, into lookup tables for
 * heart cost, power, progress bar position and smoke position. The heart and bar tables go through
 * ByType and are dense arrays, where an unlisted type reads as a default value. The power and
 * smoke tables are filled through Add, so an unlisted type is given no entry. The builders share
 * no changing state and do not read each other's results, so they can run in any order.
 */
#include <vector>

#include "tables/props_data_tables.h"

namespace game {

namespace {

using P = PropsData;
using T = PropsType;
using engine::Vec2;

template <class Value>
struct Group {
  Value value;
  std::vector<T> types;
};

// Spreads the groups into one slot per type. Callers spell out Value because nested braces give
// the compiler nothing to deduce it from.
template <class Value>
std::array<Value, P::kTypes> ByType(const std::vector<Group<Value>>& groups) {
  // The braces matter: they give a default value to the types that no group names.
  std::array<Value, P::kTypes> table{};
  for (const auto& group : groups) {
    // A type named in two groups keeps the value of the later one. The index is not range checked,
    // so it must stay below kTypes.
    for (T type : group.types) table[engine::Index(type)] = group.value;
  }
  return table;
}

// The offset has a default so that a row can name just its type, as {T::LaboLid} does.
struct Smoke {
  T type;
  Vec2 offset{};
};

// A row without an offset is still added, which keeps a listed type with no shift distinct from an
// unlisted one.
P::TypeOffsets Offsets(const std::vector<Smoke>& rows) {
  P::TypeOffsets map;
  for (const Smoke& row : rows) map.Add(row.type, row.offset);
  return map;
}

}  // namespace

// Tree_0 gets mExist and Anvil_0 gets mExistPrepare, while Ruby stands in no group and keeps the
// default mask.
PropsData::ConsumeHeartTable BuildConsumeHeartMap() {
  // Cutting, digging up and breaking cost a heart in Exist, digging and building in Prepare; the anvils in both.
  // The ores and gems of the dungeon, the lab's boxes, the treasure box and the falling rock cost nothing.
  // clang-format off
  return ByType<StateMask>({
      {P::mExist,        {T::Tree_0, T::Tree_1, T::Rock_0, T::Rock_1, T::Iron, T::Silver, T::LaboLid, T::Ivy_0,
                          T::Prison_0, T::DefensiveWall_0, T::SpiderWeb_0, T::FairyItem, T::UnderGroundRock,
                          T::Dangeon_Tree_0, T::Dangeon_Rock_0, T::Dangeon_Ivy_0, T::Dangeon_Treasure_0,
                          T::Shell_Fossils, T::White_Pearl, T::Dangeon_Rock_1, T::Dangeon_Tree_1, T::Dangeon_Ivy_1,
                          T::Stalactites_0, T::Stalactites_1, T::Dangeon_Gimmick_1, T::Dangeon_BigStone,
                          T::Dangeon_Scrap, T::Black_Pearl, T::Monster_Fossil, T::Lab_Certification,
                          T::Dirty_Ring}},
      {P::mPrepare,      {T::Path_0, T::Path_1, T::Path_2, T::Path_3, T::Path_4, T::Path_5, T::Path_6,
                          T::FenceWood_0, T::FenceWood_1, T::FenceIron_0, T::FenceIron_1, T::FenceIron_2,
                          T::Bridge_0, T::Lamp_0, T::Dangeon_Bridge, T::AlchemyMachine, T::UndergroundElevator}},
      {P::mExistPrepare, {T::Anvil_0, T::Anvil_1}},
  });
  // clang-format on
}

// Power and heart cost are separate lists: Ruby has power 5 but no heart cost, and SpiderWeb_0
// costs a heart in Exist but has no power entry.
PropsData::PowerTable BuildHasPower() {
  // clang-format off
  const std::vector<Group<int>> groups = {
      {1,  {T::Dangeon_Gimmick_1}},
      {2,  {T::Tree_1, T::Rock_0}},
      {3,  {T::Tree_0, T::Rock_1, T::Anvil_0, T::Ivy_0, T::Anvil_1}},
      {4,  {T::Iron}},
      {5,  {T::Silver, T::FenceIron_0, T::FenceIron_1, T::FenceIron_2, T::LaboLid, T::TreasureBox, T::Prison_0,
            T::DefensiveWall_0, T::UnderGroundRock, T::Dangeon_Tree_0, T::Dangeon_Rock_0, T::Dangeon_Ivy_0,
            T::Dangeon_Treasure_0, T::Shell_Fossils, T::White_Pearl, T::Dangeon_iron, T::Dangeon_silver,
            T::Dangeon_Rock_1, T::Dangeon_Tree_1, T::Dangeon_Ivy_1, T::Dangeon_Copper, T::Dangeon_Mithril,
            T::Dangeon_Scrap, T::Black_Pearl, T::Ruby, T::Monster_Fossil, T::Lab_Box}},
      {6,  {T::Stalactites_0}},
      {8,  {T::FallRock}},
      {10, {T::Stalactites_1, T::Dangeon_BigStone, T::Aquamarine, T::Pillar_Ruby}},
  };
  // clang-format on
  P::PowerTable map;
  for (const auto& group : groups) {
    for (T type : group.types) map.Add(type, group.value);
  }
  return map;
}

// Types drawn alike share a row, as Dangeon_Copper and Ruby do at {-9, -9}. An unlisted type such
// as Bridge_0 cannot be told apart from one listed with the default offset.
PropsData::OffsetTable BuildProgressBarOffset() {
  // clang-format off
  return ByType<Vec2>({
      {{-10, 20},  {T::Anvil_0, T::Path_0, T::Path_1, T::Path_2, T::Path_3, T::Path_4, T::Path_5, T::Path_6,
                    T::Iron, T::Silver}},
      {{-10, 23},  {T::Tree_0}},
      {{-10, 18},  {T::Tree_1, T::Ivy_0}},
      {{-10, 11},  {T::Rock_0, T::Rock_1, T::Prison_0, T::DefensiveWall_0, T::SpiderWeb_0, T::FallRock,
                    T::UnderGroundRock, T::Monster_Fossil}},
      {{-10, 12},  {T::TreasureBox}},
      {{-10, 10},  {T::LaboLid}},
      {{-8, -1},   {T::Tent_0, T::Tent_2, T::Tent_3}},
      {{10, 18},   {T::FenceIron_0}},
      {{-22, 10},  {T::FenceIron_1}},
      {{7, -2},    {T::FenceIron_2}},
      {{-10, 3},   {T::Dangeon_Tree_0, T::Dangeon_Tree_1}},
      {{-11, -9},  {T::Dangeon_Rock_0, T::Dangeon_Rock_1}},
      {{-13, -7},  {T::Dangeon_Ivy_0, T::Dangeon_Ivy_1}},
      {{-10, -5},  {T::Dangeon_Treasure_0}},
      {{-8, -8},   {T::Shell_Fossils, T::Dangeon_Mithril}},
      {{-10, 7},   {T::White_Pearl}},
      {{-11, 7},   {T::Black_Pearl}},
      {{-10, -13}, {T::Dangeon_iron}},
      {{-9, -8},   {T::Dangeon_silver}},
      {{-9, -9},   {T::Dangeon_Copper, T::Ruby}},
      {{-1, 3},    {T::Stalactites_0}},
      {{1, 3},     {T::Stalactites_1}},
      {{-9, -2},   {T::Dangeon_Gimmick_1}},
      {{-8, -2},   {T::Aquamarine, T::Pillar_Ruby}},
      {{-4, 0},    {T::Lab_Box}},
  });
  // clang-format on
}

PropsData::SmokeOffsetTable BuildSmokeOffset() {
  // Tents and the stair are tall: their second puff rises from their foot.
  static constexpr Vec2 kTentFoot{0, -16};
  static constexpr Vec2 kStairFoot{0, -10};
  // Only NotExist and Exist are assigned below; the slots of other states stay as constructed. Mob
  // is listed under both, Wall_0 only under NotExist.
  P::SmokeOffsetTable table;
  // clang-format off
  table[engine::Index(PropsState::NotExist)] = Offsets({
      {T::LaboLid}, {T::Mob}, {T::Wall_0}, {T::Dangeon_BigStone},
  });
  // Tent_0, Tent_2 and Tent_3 take the foot offset, but Tent_1 keeps the default one.
  table[engine::Index(PropsState::Exist)] = Offsets({
      {T::Tree_0},            {T::Tree_1},            {T::Rock_0},            {T::Rock_1},
      {T::Tent_0, kTentFoot}, {T::Tent_1},            {T::Anvil_0},           {T::Furnace_0},
      {T::Barrel_0},          {T::WaterBath_0},       {T::Labo},              {T::SilverMine},
      {T::Mine},              {T::Mob},               {T::FenceWood_0},       {T::FenceWood_1},
      {T::FenceIron_0},       {T::FenceIron_1},       {T::FenceIron_2},       {T::Stair, kStairFoot},
      {T::Lamp_0},            {T::Bridge_0},          {T::Tent_2, kTentFoot}, {T::FallRock},
      {T::FairyStand},        {T::Tent_3, kTentFoot}, {T::Anvil_1},           {T::Furnace_1},
      {T::Barrel_1},          {T::WaterBath_1},       {T::MoveSpot_0},        {T::Dangeon_Treasure_0},
      {T::Dangeon_Tree_0},    {T::WarpSpot},          {T::Dangeon_Rock_1},    {T::Dangeon_Key_0},
      {T::Dangeon_Copper},    {T::Bomb},              {T::Dangeon_Gimmick_0}, {T::Dangeon_Gimmick_1},
      {T::Shell_Fossils},     {T::Dangeon_Bridge},    {T::AlchemyMachine},    {T::Black_Pearl},
      {T::RecoveryDrink},     {T::UndergroundElevator},
  });
  // clang-format on
  return table;
}

}  // namespace game
