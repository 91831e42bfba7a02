/*
 * Builds the record of the island's main map in the same order as other places: base load, place,
 * cells, overrides, then the grid. Single objects pass their id, while groups pass a count and get
 * ids from 0. The seven paths are the one group of groups, each with its own number of parts. An
 * object with no stored state takes its default from a fixed list.
 */
#include "savedata/props_data_first_island.h"

#include "savedata/default_exist.h"

namespace game {

using Island = Data::PropsDataFirstIsland;
using T = PropsType;
using C = PropsCategory;

namespace {

const DefaultExist& Defaults() {
  static const DefaultExist defaults = [] {
    DefaultExist d;
    d.AddKinds({{T::Tree_0, C::Obstacle},
                {T::Tree_1, C::Obstacle},
                {T::Rock_1, C::Obstacle},
                {T::Tree_0, C::Reuse},
                {T::Tree_1, C::Reuse},
                {T::Shovel, C::Item}});
    // Five of these rocks are registered, so rock 4 is the one that starts as NotExist.
    d.AddIds(T::Rock_1, C::Reuse, {0, 1, 2, 3});
    return d;
  }();
  return defaults;
}

}  // namespace

void Island::Init() {
  PropsData::Init();
  area = Area::Island;
  region = Region::Field;
  Init(tree_0, T::Tree_0, C::Obstacle, ObstacleTree0Max);
  Init(tree_1, T::Tree_1, C::Obstacle, ObstacleTree1Max);
  Init(rock_1, T::Rock_1, C::Obstacle, ObstacleRock1Max);
  Init(rock_reuse_0, T::Rock_0, C::Reuse, ReuseRock0Max);
  Init(timer_rock_0, T::Rock_0, C::Reuse, ReuseRock0Max);
  Init(rock_reuse_1, T::Rock_1, C::Reuse, ReuseRock1Max);
  Init(timer_rock_1, T::Rock_1, C::Reuse, ReuseRock1Max);
  // These trees get timers but no state cells, so GetState answers for them with the shared cell,
  // which is set to Exist.
  Init(timer_tree_0, T::Tree_0, C::Reuse, ReuseTree0Max);
  Init(timer_tree_1, T::Tree_1, C::Reuse, ReuseTree1Max);
  Init(iron, T::Iron, C::Reuse, 0);
  Init(reuse_iron, T::Iron, C::Reuse, 0);
  Init(silver, T::Silver, C::Reuse, 0);
  Init(reuse_silver, T::Silver, C::Reuse, 0);
  Init(tent, T::Tent_0, C::Spot, 0);
  Init(anvil, T::Anvil_0, C::Spot, 0);
  Init(water_bath, T::WaterBath_0, C::Art, 0);
  Init(furnace, T::Furnace_0, C::Art, 0);
  Init(barrel, T::Barrel_0, C::Art, 0);
  Init(labo, T::Labo, C::Spot, 0);
  Init(labo_door, T::Labo, C::Door, 0);
  Init(mine, T::Mine, C::Art, 0);
  Init(silver_mine, T::SilverMine, C::Art, 0);
  Init(aborigine_tent, T::Tent_1, C::Art, AborigineTentMax);
  Init(mob, T::Mob, C::Ch, MobMax);
  Init(fence_wood_0, T::FenceWood_0, C::Art, FenceWood0Max);
  Init(fence_wood_1, T::FenceWood_1, C::Art, FenceWood1Max);
  Init(fence_iron_0, T::FenceIron_0, C::Art, FenceIron0Max);
  Init(fence_iron_1, T::FenceIron_1, C::Art, FenceIron1Max);
  Init(fence_iron_2, T::FenceIron_2, C::Art, FenceIron2Max);
  Init(fence_wood_0_door, T::FenceWood_0, C::Door, FenceWood0DoorMax);
  Init(fence_iron_0_door, T::FenceIron_0, C::Door, FenceIron0DoorMax);
  Init(fence_iron_2_door, T::FenceIron_2, C::Door, FenceIron2DoorMax);
  // Cleared first because the entries are appended; without this a further run would add seven
  // more paths.
  path.clear();
  for (int i = 0; i < Path::Max; ++i) path.emplace_back(PartsMax[i]);
  // Path kinds are found by counting up from Path_0, so their enum values must be consecutive and
  // in the order of PartsMax. For i = 2 this is the second kind after Path_0, with 7 parts.
  for (int i = 0; i < Path::Max; ++i)
    Init(path[i].parts, static_cast<T>(engine::ToInt(T::Path_0) + i), C::Path, PartsMax[i]);
  Init(scoop, T::Shovel, C::Item, 0);
  Init(treasure, T::TreasureBox, C::Spot, 0);
  // The 1 is an id and not a count, because transfer is a single cell.
  Init(transfer, T::Transfer, C::Ch, 1);
  // Tree 19 here and tree 13 below exist by default, yet both are set to NotExist in memory on
  // each load. This has to come after their registration, or no cell would be found.
  Override(T::Tree_0, C::Obstacle, {19}, PropsState::NotExist);
  Override(T::Tree_1, C::Obstacle, {13}, PropsState::NotExist);
  Register();
}

PropsState Island::GetDefaultExist(PropsType type, PropsCategory category, int id) const {
  return Defaults().Contains(type, category, id) ? PropsState::Exist : PropsState::NotExist;
}

}  // namespace game
