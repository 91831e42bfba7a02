/*
 * Builds the dungeon's layout map by walking the room functions in order and turning each row,
 * together with the two rule lists, into one shared record. Rows are added room by room, so the
 * map is walked in room order and the first row of a key is the one that stays. The grid helpers
 * at the top produce node lists from rectangles of cells, and the rule lists are built once and
 * passed to every record.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/utils.h"
#include "tables/dangeon_rows.h"
#include "tables/props_data_tables.h"

namespace game {

namespace dangeon_grid {

// Cells come out row by row, left to right: `Block(3, 5, 2, 2)` yields the nodes of (3,5), (4,5),
// (3,6) and (4,6). A width or height of zero gives an empty list.
layout::Nodes Block(int column, int row, int columns, int rows) {
  layout::Nodes nodes;
  for (int r = row; r < row + rows; ++r)
    for (int c = column; c < column + columns; ++c) nodes.push_back(Node(c, r));
  return nodes;
}

// Pieces are appended in the order given and nothing is removed, so a node that lies in two
// overlapping pieces appears twice: {1, 2} and {2, 3} give 1, 2, 2, 3.
layout::Nodes Join(std::initializer_list<layout::Nodes> pieces) {
  layout::Nodes nodes;
  for (const auto& piece : pieces) nodes.insert(nodes.end(), piece.begin(), piece.end());
  return nodes;
}

}  // namespace dangeon_grid

namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using layout::Rule;

// Both ends are included: 21 to 23 gives the three ids 21, 22 and 23. A `last` below `first` gives
// no keys.
std::vector<PKey> Keys(T type, C category, int first, int last) {
  std::vector<PKey> keys;
  for (int id = first; id <= last; ++id) keys.emplace_back(type, category, id);
  return keys;
}

// What moves once the objects in front of it are gone: the way up past the gatekeeper, the treasures behind the
// trees of room 3, the book behind its stone in room 8, the pieces and blocks of room 9's bridge, the fossils and
// pearls behind the ivy of rooms 13 and 14.
const std::vector<Rule>& Gone() {
  // Each rule lists the keys that change, the state they change to and the keys they wait for. The
  // category is part of a key, so a pearl needs both its Reuse and its Art key here; with one left
  // out, that object would have no rule. The tree ranges 21 to 23, 24 to 27 and 28 to 30 do not
  // overlap, so no tree serves two treasures.
  static const std::vector<Rule> rules = {
      {{{T::MoveSpot_0, C::Spot, 2}}, S::Exist, {{T::GateKeeper, C::Enemy, 1}}},
      {{{T::Dangeon_Treasure_0, C::Reuse, 0}}, S::Exist, Keys(T::Dangeon_Tree_0, C::Obstacle, 21, 23)},
      {{{T::Dangeon_Treasure_0, C::Reuse, 1}}, S::Exist, Keys(T::Dangeon_Tree_0, C::Obstacle, 24, 27)},
      {{{T::Dangeon_Treasure_0, C::Reuse, 2}}, S::Exist, Keys(T::Dangeon_Tree_0, C::Obstacle, 28, 30)},
      {{{T::Alchemy_Book, C::Item, 1}}, S::Exist, {{T::Dangeon_Anonymous, C::Art, 14}}},
      {{{T::Dangeon_Gimmick_0, C::Art, 7}}, S::Exist, {{T::Dangeon_Tree_0, C::Obstacle, 41}}},
      {{{T::Dangeon_Gimmick_0, C::Art, 8}}, S::Exist, {{T::Dangeon_Tree_0, C::Obstacle, 42}}},
      {{{T::Dangeon_Gimmick_0, C::Art, 9}}, S::Exist, {{T::Dangeon_Tree_0, C::Obstacle, 43}}},
      {{{T::Dangeon_Gimmick_0, C::Art, 10}}, S::Exist, {{T::Dangeon_Tree_0, C::Obstacle, 44}}},
      {Keys(T::Dangeon_Gimmick_1, C::Obstacle, 9, 12), S::Exist, {{T::Dangeon_Rock_0, C::Obstacle, 35}}},
      {{{T::Shell_Fossils, C::Reuse, 0}}, S::Exist, Keys(T::Dangeon_Ivy_0, C::Obstacle, 8, 13)},
      {{{T::Shell_Fossils, C::Reuse, 1}}, S::Exist, Keys(T::Dangeon_Ivy_0, C::Obstacle, 14, 18)},
      {{{T::White_Pearl, C::Reuse, 2}, {T::White_Pearl, C::Art, 2}},
       S::Exist,
       Keys(T::Dangeon_Ivy_0, C::Obstacle, 22, 24)},
      {{{T::White_Pearl, C::Reuse, 3}, {T::White_Pearl, C::Art, 3}},
       S::Exist,
       Keys(T::Dangeon_Ivy_0, C::Obstacle, 19, 21)},
      {{{T::Black_Pearl, C::Reuse, 2},
        {T::Black_Pearl, C::Art, 2},
        {T::Black_Pearl, C::Reuse, 3},
        {T::Black_Pearl, C::Art, 3}},
       S::Exist,
       Keys(T::Dangeon_Ivy_0, C::Obstacle, 25, 28)},
  };
  return rules;
}

// What moves once another object is in place: room 9's blocking piece leaves as its last tree stands again, and
// each of room 19's six blockers leaves once its bridge is built.
const std::vector<Rule>& Placed() {
  // Tree 44 stands in both lists: its absence brings in piece 10 through `Gone`, its presence
  // takes piece 11 away here. In the other rules the blocker and its bridge share an id, 0 to 5,
  // so the two must be renumbered together.
  static const std::vector<Rule> rules = {
      {{{T::Dangeon_Gimmick_0, C::Art, 11}}, S::NotExist, {{T::Dangeon_Tree_0, C::Obstacle, 44}}},
      {{{T::Dangeon_Anonymous, C::Art, 0}}, S::NotExist, {{T::Dangeon_Bridge, C::Path, 0}}},
      {{{T::Dangeon_Anonymous, C::Art, 1}}, S::NotExist, {{T::Dangeon_Bridge, C::Path, 1}}},
      {{{T::Dangeon_Anonymous, C::Art, 2}}, S::NotExist, {{T::Dangeon_Bridge, C::Path, 2}}},
      {{{T::Dangeon_Anonymous, C::Art, 3}}, S::NotExist, {{T::Dangeon_Bridge, C::Path, 3}}},
      {{{T::Dangeon_Anonymous, C::Art, 4}}, S::NotExist, {{T::Dangeon_Bridge, C::Path, 4}}},
      {{{T::Dangeon_Anonymous, C::Art, 5}}, S::NotExist, {{T::Dangeon_Bridge, C::Path, 5}}},
  };
  return rules;
}

using Room = std::vector<DangeonRow> (*)();
// A room's rows reach the map only through this list, and its order is the order in which they are
// added. Moving an entry therefore changes how the map is walked and which row wins when two rooms
// use the same key.
constexpr Room kRooms[] = {
    DangeonRoomRows0,  DangeonRoomRows1,  DangeonRoomRows2,  DangeonRoomRows3,  DangeonRoomRows4,
    DangeonRoomRows5,  DangeonRoomRows6,  DangeonRoomRows7,  DangeonRoomRows8,  DangeonRoomRows9,
    DangeonRoomRows10, DangeonRoomRows11, DangeonRoomRows12, DangeonRoomRows13, DangeonRoomRows14,
    DangeonRoomRows15, DangeonRoomRows16, DangeonRoomRows17, DangeonRoomRows18, DangeonRoomRows19,
    DangeonRoomRows20, DangeonRoomRows21, DangeonRoomRows22, DangeonRoomRows23, DangeonRoomRows24,
};

}  // namespace

PropsData::MetaMap BuildMetaDataDangeon0() {
  PropsData::MetaMap map;
  for (Room room : kRooms) {
    // `room()` returns a temporary vector that lives until this loop ends, so `row` must not be
    // kept beyond it.
    for (const DangeonRow& row : room()) {
      // `Add` alone would drop a repeated key without a word; asking first lets the clash be
      // reported by type, category and id, the three parts of the key in that order.
      if (map.Contains(row.key)) {
        Utils::Error("The dungeon lays out " + std::string(engine::NameOf(static_cast<PropsType>(row.key.parts[0]))) +
                     " " + std::string(engine::NameOf(static_cast<PropsCategory>(row.key.parts[1]))) + " " +
                     std::to_string(row.key.parts[2]) + " twice");
        // When `Error` returns, only the repeated row is skipped: the earlier record stays and the
        // remaining rows are still added.
        continue;
      }
      // `Placed()` and `Gone()` have the same type, so swapping them would still compile but would
      // turn around what each rule waits for.
      map.Add(row.key, std::make_shared<const PropsMeta>(layout::MakeMeta(row.key, row.blocked, row.prepare, row.exist,
                                                                          row.dir, layout::kNobody, Placed(), Gone())));
    }
  }
  return map;
}

}  // namespace game
