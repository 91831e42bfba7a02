#include <memory>
#include <utility>

#include "tables/props_data_tables.h"

// The layouts of two further dungeons, drawn on the dungeon's grid (168 columns). No area leads into either yet,
// so nothing looks them up; they are built and kept with every other table. Nothing in them blocks a node or
// follows another object: each row has at most one work node, for the object in place.

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;

void Row(PropsData::MetaMap& map, T type, C category, int id, PropsMeta::NodeList exist, Dir dir) {
  PropsMeta::EventNodes events{};
  events[engine::Index(PropsState::Exist)] = std::move(exist);
  map.Add(PKey(type, category, id),
          std::make_shared<const PropsMeta>(PropsMeta::NodeList{}, std::move(events), dir, std::nullopt, std::nullopt,
                                            std::vector<CharacterCategory>{}));
}

void WarpSpots(PropsData::MetaMap& map, std::initializer_list<std::pair<int, int>> spots) {
  for (const auto& [id, node] : spots) Row(map, T::WarpSpot, C::Spot, id, {node}, Dir::None);
}

}  // namespace

PropsData::MetaMap BuildMetaDataDangeon1() {
  PropsData::MetaMap map;
  WarpSpots(map, {{4, 4216},
                  {3, 4262},
                  {0, 6299},
                  {5, 5286},
                  {10, 5130},
                  {15, 4113},
                  {20, 4119},
                  {25, 5123},
                  {9, 3980},
                  {13, 2165},
                  {21, 7912},
                  {17, 7778}});
  // The puzzle pieces are looked at, never worked.
  for (int id = 0; id <= 4; ++id) Row(map, T::Dangeon_Gimmick_0, C::Art, id, {}, Dir::None);
  WarpSpots(map, {{26, 10667}, {27, 10158}, {28, 10169}, {29, 8984},  {30, 8991},  {8, 12044},  {14, 9894},
                  {22, 17320}, {16, 17521}, {31, 17387}, {18, 15560}, {19, 15605}, {12, 21005}, {11, 21061},
                  {32, 19235}, {33, 23099}, {23, 19268}, {2, 19134},  {6, 26548},  {7, 26605}});
  Row(map, T::Dangeon_Key_0, C::Item, 1, {26625}, Dir::None);
  WarpSpots(map, {{34, 28307}, {24, 28508}, {1, 28542}});
  return map;
}

PropsData::MetaMap BuildMetaDataDangeon2() {
  PropsData::MetaMap map;
  Row(map, T::Bomb, C::Reuse, 0, {4281}, Dir::Right);
  Row(map, T::Dangeon_Key_0, C::Item, 2, {10534}, Dir::Left);
  return map;
}

}  // namespace game
