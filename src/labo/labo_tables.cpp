// The laboratory's fixed tables: the walkable nodes and the node triggers of each layout, and the vases' drop
// tables of each floor.

#include "labo/labo.h"

namespace game {

namespace {

using T = EventsTrigger;
using I = ItemType;

// The cellar: eight rows of fifteen cells.
const std::vector<Popup::NodeRun> kCellar{{82, 14},  {102, 14}, {122, 14}, {142, 14},
                                          {162, 14}, {182, 14}, {202, 14}, {222, 14}};

// Assigning replaces whatever the table already holds for an id, so triggers meant to share a node
// have to be passed together in one call. Each id receives its own list.
void Add(Map::TriggerTable& table, std::initializer_list<int> ids, std::initializer_list<T> triggers) {
  for (int id : ids) table[id] = Map::TriggerList(triggers);
}

}  // namespace

// A run is a first id and the number of further ids, both ends included: {85, 8} covers the nine
// nodes 85 to 93, and {249, 0} just node 249. Neighbouring rows are 20 ids apart.
const std::array<std::vector<Popup::NodeRun>, Labo::kLayouts>& Labo::FloorNodes() {
  static const std::array<std::vector<NodeRun>, kLayouts> table = [] {
    std::array<std::vector<NodeRun>, kLayouts> t;
    t[engine::Index(Floor::_1F)] = {{85, 8}, {105, 8}, {125, 8}, {145, 8}, {165, 8}, {185, 8}, {205, 5}, {225, 3}};
    t[engine::Index(Floor::_BF_Odd)] = kCellar;
    t[engine::Index(Floor::_BF_Even)] = kCellar;
    // Floor 20 adds the passage to the laboratory proper, behind its wall.
    t[engine::Index(Floor::_B20F)] = kCellar;
    // The passage is one cell wide and carries straight on from node 229 in the cellar's last row:
    // 229 + 20 = 249, then 269, where the way down fires. Without both nodes that trigger could
    // not be reached.
    t[engine::Index(Floor::_B20F)].push_back({249, 0});
    t[engine::Index(Floor::_B20F)].push_back({269, 0});
    t[engine::Index(Floor::Labo)] = {{86, 6}, {102, 14}, {126, 6}, {146, 6}, {166, 6}, {182, 14}, {206, 6}, {228, 2}};
    return t;
  }();
  return table;
}

// An empty list means "not built yet"; each layout has at least one run, so a built list is never
// empty and is not filled twice. The lists are static, so the returned reference stays valid. A
// plain cellar gives 8 x 15 = 120 ids, floor 20 two more.
const std::vector<int>& Labo::NodeList(Floor layout) {
  static std::array<std::vector<int>, kLayouts> lists;
  std::vector<int>& list = lists[engine::Index(layout)];
  if (list.empty())
    for (const NodeRun& run : FloorNodes()[engine::Index(layout)])
      for (int id = run[0]; id <= run[0] + run[1]; ++id) list.push_back(id);
  return list;
}

const std::array<Map::TriggerTable, Labo::kLayouts>& Labo::EventTriggers() {
  static const std::array<TriggerTable, kLayouts> table = [] {
    std::array<TriggerTable, kLayouts> t;
    TriggerTable& cottage = t[engine::Index(Floor::_1F)];
    Add(cottage, {EnterId}, {T::ExitLabo});
    Add(cottage, {_1F_Stair}, {T::DownStairsLabo});
    TriggerTable& odd = t[engine::Index(Floor::_BF_Odd)];
    Add(odd, {_BF_Stair_0}, {T::UpStairsLabo});
    Add(odd, {_BF_Stair_1}, {T::DownStairsLabo});
    TriggerTable& even = t[engine::Index(Floor::_BF_Even)];
    // The two stairs swap roles between odd and even floors. The way down from an odd floor is
    // node 115, which is also where EnterNodeId puts the hero on the even floor below, and the
    // same holds for 203 from even to odd. Changing one table means changing the other.
    Add(even, {_BF_Stair_0}, {T::DownStairsLabo});
    Add(even, {_BF_Stair_1}, {T::UpStairsLabo});
    Add(even, {-1}, {T::DestroyLaboWall_0});
    TriggerTable& last_cellar = t[engine::Index(Floor::_B20F)];
    Add(last_cellar, {_B20F_Pass}, {T::DownStairsLabo});
    Add(last_cellar, {_BF_Stair_1}, {T::UpStairsLabo});
    Add(last_cellar, {249}, {T::SaveOff});
    // Node 229 lies straight before 249, with 228 and 230 diagonal to it, so stepping back from
    // the passage by any of the three fires SaveOn.
    Add(last_cellar, {228, 229, 230}, {T::SaveOn});
    Add(last_cellar, {-1}, {T::DestroyLaboWall_1});
    TriggerTable& labo = t[engine::Index(Floor::Labo)];
    // These ids are the whole run {126, 6}, so walking row by row from the entrance at 89 to node
    // 209 has to touch one of them.
    Add(labo, {126, 127, 128, 129, 130, 131, 132}, {T::DrTrans});
    Add(labo, {_LABO_Stair}, {T::DownStairsLabo});
    Add(labo, {_B20FLabo_Pass}, {T::UpStairsLabo});
    return t;
  }();
  return table;
}

// Each entry is an item, its count and its chance in percent; here 10 + 10 + 40 + 40 = 100.
const Labo::DropList& Labo::VaseP0() {
  static const DropList table{{I::Wood, 3, 10}, {I::Rock, 3, 10}, {I::Iron, 1, 40}, {I::Silver, 1, 40}};
  return table;
}

const Labo::DropList& Labo::VaseP1() {
  static const DropList table{{I::Wood, 3, 10}, {I::Rock, 3, 10}, {I::Iron, 2, 40}, {I::Silver, 2, 40}};
  return table;
}

const std::array<const Labo::DropList*, Labo::FloorMax>& Labo::VaseItems() {
  // clang-format off
  static const std::array<DropList, 12> deep{{
      {{I::Wood, 3, 9}, {I::Rock, 3, 10}, {I::Iron, 2, 40}, {I::Silver, 2, 40}, {I::Mithril, 1, 1}},
      {{I::Wood, 3, 10}, {I::Rock, 3, 13}, {I::Iron, 3, 25}, {I::Silver, 2, 50}, {I::Mithril, 1, 2}},
      {{I::Wood, 3, 10}, {I::Rock, 3, 10}, {I::Iron, 3, 25}, {I::Silver, 2, 50}, {I::Mithril, 1, 5}},
      {{I::Wood, 3, 4}, {I::Rock, 3, 8}, {I::Iron, 3, 30}, {I::Silver, 2, 50}, {I::Mithril, 1, 8}},
      {{I::Iron, 3, 35}, {I::Silver, 2, 57}, {I::Mithril, 1, 8}},
      {{I::Iron, 3, 35}, {I::Silver, 3, 57}, {I::Mithril, 1, 8}},
      {{I::Iron, 3, 20}, {I::Silver, 3, 70}, {I::Mithril, 1, 10}},
      {{I::Iron, 3, 15}, {I::Silver, 3, 70}, {I::Mithril, 1, 15}},
      {{I::Silver, 3, 80}, {I::Mithril, 1, 20}},
      {{I::Silver, 3, 70}, {I::Mithril, 1, 30}},
      {{I::Silver, 3, 50}, {I::Mithril, 1, 50}},
      {{I::Silver, 3, 20}, {I::Mithril, 1, 80}},
  }};
  // clang-format on
  static const std::array<const DropList*, FloorMax> table = [] {
    std::array<const DropList*, FloorMax> t{};
    for (int f = 1; f <= 4; ++f) t[static_cast<std::size_t>(f)] = &VaseP0();
    for (int f = 5; f <= 8; ++f) t[static_cast<std::size_t>(f)] = &VaseP1();
    // The twelve deep tables serve floors 9 to 20, the last being 9 + 11. Floors 0 and 21 keep the
    // null from t{}, which callers test for. The pointers lead into static storage, so they stay
    // valid after the lambda returns.
    for (std::size_t i = 0; i < deep.size(); ++i) t[9 + i] = &deep[i];
    return t;
  }();
  return table;
}

}  // namespace game
