// The layout of the laboratory window: one dictionary for every floor, since the laboratory itself decides which of
// these objects stand on the floor on show.

#include <memory>
#include <optional>
#include <vector>

#include "tables/props_data_tables.h"

namespace game {

namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using Nodes = PropsMeta::NodeList;

// One object of the window. Node ids are cells of the window's grid, 20 to a row from the lower left. Nobody
// crosses a blocked node of the laboratory.
struct Row {
  PKey key;
  Nodes blocked;
  Nodes prepare;  // where the hero stands to build it
  Nodes exist;    // where he stands to use or break it, nearest first on a tie
  Dir dir;
  std::optional<PropsDependent> not_exist_rule;
};

constexpr Dir kFace = Dir::None;

PropsDependent Gone(const PKey& target) { return PropsDependent(S::Exist, {target}); }

}  // namespace

PropsData::MetaMap BuildMetaDataLabo() {
  const PKey lid(T::LaboLid, C::Obstacle, 0);
  const PKey last_wall(T::Wall_0, C::Obstacle, 1);
  // clang-format off
  const Row rows[] = {
      // key                                blocked nodes, Prepare work, Exist work, facing, rule when gone
      {lid, {185, 186, 205, 206}, {}, {188}, kFace, std::nullopt},
      // Taking away the lid brings the first stairs.
      {{T::Stair, C::Spot, 0}, {}, {}, {205}, kFace, Gone(lid)},
      {{T::LaboElevator, C::Spot, 0}, {}, {153}, {153}, Dir::Right, std::nullopt},
      {{T::Stair, C::Spot, 1}, {}, {}, {203}, kFace, std::nullopt},
      {{T::Stair, C::Spot, 2}, {}, {}, {115}, kFace, std::nullopt},
      {{T::Stair, C::Spot, 3}, {}, {}, {115}, kFace, std::nullopt},
      {{T::Stair, C::Spot, 4}, {}, {}, {203}, kFace, std::nullopt},
      {{T::Stair, C::Spot, 5}, {}, {}, {115}, kFace, std::nullopt},
      {{T::Stair, C::Spot, 6}, {}, {}, {209}, kFace, std::nullopt},
      {{T::TreasureBox, C::Obstacle, 0}, {232, 233}, {}, {230, 235}, kFace, std::nullopt},
      {{T::TreasureBox, C::Obstacle, 1}, {234, 235}, {}, {232, 236}, kFace, std::nullopt},
      {{T::TreasureBox, C::Obstacle, 2}, {225, 226}, {}, {223, 228}, kFace, std::nullopt},
      {{T::TreasureBox, C::Obstacle, 3}, {227, 228}, {}, {226, 230}, kFace, std::nullopt},
      {{T::TreasureBox, C::Obstacle, 4}, {122, 123, 142, 143}, {}, {125, 145}, kFace, std::nullopt},
      {{T::TreasureBox, C::Obstacle, 5}, {82, 83, 102, 103}, {}, {85, 105}, kFace, std::nullopt},
      {{T::TreasureBox, C::Obstacle, 6}, {87, 88}, {}, {85, 90}, kFace, std::nullopt},
      {{T::TreasureBox, C::Obstacle, 7}, {89, 90}, {}, {87, 92}, kFace, std::nullopt},
      {{T::TreasureBox, C::Obstacle, 8}, {175, 176}, {}, {173}, kFace, std::nullopt},
      {{T::Wall_0, C::Obstacle, 0}, {182, 183, 184, 202, 203, 204}, {}, {}, kFace, std::nullopt},
      {last_wall, {249, 269}, {}, {}, kFace, std::nullopt},
      // The passage down to the laboratory proper is there to tap once the last wall is down.
      {{T::Arrow, C::Spot, 0}, {}, {}, {269}, kFace, Gone(last_wall)},
      {{T::Arrow, C::Spot, 1}, {}, {}, {89}, kFace, std::nullopt},
      {{T::Boots, C::Item, 0}, {}, {}, {152}, kFace, std::nullopt},
      {{T::UndergroundElevator, C::Spot, 0}, {}, {176}, {176}, Dir::Right, std::nullopt},
      {{T::UndergroundElevator, C::Spot, 1}, {}, {176}, {176}, Dir::Right, std::nullopt},
      {{T::UndergroundElevator, C::Spot, 2}, {}, {176}, {176}, Dir::Right, std::nullopt},
      {{T::UndergroundElevator, C::Spot, 3}, {}, {176}, {176}, Dir::Right, std::nullopt},
  };
  // clang-format on
  PropsData::MetaMap map;
  for (const Row& row : rows) {
    PropsMeta::EventNodes events{};
    events[engine::Index(S::Prepare)] = row.prepare;
    events[engine::Index(S::Exist)] = row.exist;
    map.Add(row.key, std::make_shared<const PropsMeta>(row.blocked, std::move(events), row.dir, std::nullopt,
                                                       row.not_exist_rule, std::vector<CharacterCategory>{}));
  }
  return map;
}

}  // namespace game
