#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "tables/props_data.h"

// The underground field's layout records: what each kind blocks and where it is worked, and the rules that carry
// the cave from the camp over its five bridges to the way out.

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;

const PropsData::MetaMap& Rows() { return PropsData::MetaDataUndergroundField(); }

const PropsMeta& Row(T type, C category, int id) {
  const PropsMeta* meta = PropsData::GetMeta(Area::UnderGround, Region::Field, type, category, id);
  if (meta == nullptr) ADD_FAILURE() << engine::NameOf(type) << " " << id << " has no row";
  static const PropsMeta none({}, {}, Dir::None, std::nullopt, std::nullopt, {});
  return meta ? *meta : none;
}

std::vector<int> Sorted(std::vector<int32_t> v) {
  std::sort(v.begin(), v.end());
  return {v.begin(), v.end()};
}

// One kind of the cave: its ids, the blocked nodes of each, the work nodes of each in Prepare and in Exist
// (-1: as many as the id's own entry), and which ids let enemies over their blocked nodes.
struct Kind {
  T type;
  C category;
  std::vector<int> ids;
  std::vector<int> blocked;  // per id
  std::vector<int> prepare;  // per id, or one value for all
  std::vector<int> exist;    // per id, or one value for all
  std::vector<int> enemies;  // ids whose allow list is {Enemy}
};

std::vector<int> Ids(int first, int last) {
  std::vector<int> v;
  for (int id = first; id <= last; ++id) v.push_back(id);
  return v;
}

const std::vector<Kind>& Inventory() {
  // clang-format off
  static const std::vector<Kind> kinds = {
      {T::Tent_2, C::Spot, {0}, {12}, {1}, {2}, {}},
      {T::Labo, C::Spot, {1}, {4}, {0}, {0}, {1}},
      {T::FairyItem, C::Reuse, Ids(0, 2), {0, 0, 0}, {0}, {1}, {}},
      {T::FairyStand, C::Art, Ids(0, 2), {4, 9, 6}, {0}, {0}, {}},
      {T::GateKeeper, C::Enemy, {0}, {6}, {0}, {0}, {0}},
      {T::UnderGroundRock, C::Obstacle, Ids(0, 22),
       {2, 1, 2, 3, 4, 2, 2, 2, 4, 4, 2, 2, 2, 3, 3, 4, 2, 2, 3, 2, 2, 2, 4}, {0}, {1}, Ids(0, 22)},
      {T::FallRock, C::Obstacle, Ids(0, 2), {6, 4, 6}, {0}, {2}, Ids(0, 2)},
      {T::FallRock, C::Art, {0}, {4}, {0}, {0}, {}},
      {T::Ivy_0, C::Obstacle, Ids(0, 42),
       {2, 2, 2, 4, 4, 4, 9, 4, 6, 5, 4, 7, 5, 6, 4, 2, 2, 2, 6, 6, 4, 4, 4, 2, 4, 4, 3, 2, 2, 4, 6, 5, 3, 4, 4, 3, 9, 7,
        6, 6, 3, 3, 4}, {0}, {1}, Ids(0, 42)},
      {T::Ivy_0, C::Reuse, Ids(0, 7), {2, 4, 5, 4, 4, 4, 4, 4}, {0}, {1}, Ids(0, 7)},
      {T::Prison_0, C::Obstacle, Ids(0, 4), {10, 14, 6, 7, 6}, {0}, {1}, {}},
      {T::Fog_0, C::Art, Ids(0, 13), std::vector<int>(14, 0), {0}, {0}, {}},
      {T::DefensiveWall_0, C::Obstacle, Ids(0, 3), {6, 6, 4, 6}, {0}, {1}, {1, 2, 3}},
      {T::Transfer, C::Ch, {0}, {4}, {0}, {1}, {}},
      {T::Mob, C::Ch, Ids(8, 16), {4, 3, 1, 4, 4, 4, 4, 3, 9}, {0}, {0, 0, 0, 0, 1, 0, 0, 0, 1}, {}},
      {T::Bridge_0, C::Path, Ids(0, 9), std::vector<int>(10, 0), {1}, {0}, {}},
      {T::Anonymous, C::Obstacle, Ids(0, 13), {17, 6, 6, 17, 4, 4, 31, 6, 6, 18, 6, 6, 4, 4}, {0}, {0}, {3, 6, 9}},
      {T::Lamp_0, C::Art, Ids(0, 14), {4, 4, 4, 4, 4, 4, 6, 6, 4, 3, 2, 2, 6, 6, 6}, {0}, {0}, {}},
      {T::Stair, C::Spot, {7}, {0}, {0}, {1}, {}},
  };
  // clang-format on
  return kinds;
}

int Each(const std::vector<int>& v, std::size_t i) { return v.size() == 1 ? v[0] : v[i]; }

TEST(UndergroundLayoutTest, EveryKindHoldsItsRowsWithTheirCounts) {
  std::size_t rows = 0, crossed = 0;
  for (const Kind& kind : Inventory()) {
    for (std::size_t i = 0; i < kind.ids.size(); ++i) {
      const int id = kind.ids[i];
      SCOPED_TRACE(std::string(engine::NameOf(kind.type)) + " " + std::string(engine::NameOf(kind.category)) + " " +
                   std::to_string(id));
      const PropsMeta& meta = Row(kind.type, kind.category, id);
      ++rows;
      EXPECT_EQ(static_cast<int>(meta.invalid_nodes.size()), kind.blocked[i]);
      EXPECT_EQ(static_cast<int>(meta.event_nodes[engine::Index(S::Prepare)].size()), Each(kind.prepare, i));
      EXPECT_EQ(static_cast<int>(meta.event_nodes[engine::Index(S::Exist)].size()), Each(kind.exist, i));
      EXPECT_TRUE(meta.event_nodes[engine::Index(S::NotExist)].empty());
      EXPECT_EQ(meta.event_dir, Dir::None);
      const bool enemies = std::find(kind.enemies.begin(), kind.enemies.end(), id) != kind.enemies.end();
      EXPECT_EQ(meta.arrow_ch,
                enemies ? std::vector<CharacterCategory>{CharacterCategory::Enemy} : std::vector<CharacterCategory>{});
      crossed += enemies ? 1 : 0;
      // Every id lies in the field's bounds and no list names a node twice.
      const std::set<int> distinct(meta.invalid_nodes.begin(), meta.invalid_nodes.end());
      EXPECT_EQ(distinct.size(), meta.invalid_nodes.size());
      for (const auto& list : meta.event_nodes)
        for (int node : list) EXPECT_TRUE(node >= 161 && node <= 1563) << node;
      for (int node : meta.invalid_nodes) EXPECT_TRUE(node >= 161 && node <= 1563) << node;
    }
  }
  EXPECT_EQ(rows, 160u);
  EXPECT_EQ(Rows().size(), 160u);
  EXPECT_EQ(crossed, 85u);
}

TEST(UndergroundLayoutTest, TheFixedRowsHoldTheirNodes) {
  struct Fixed {
    T type;
    C category;
    int id;
    std::vector<int> blocked, prepare, exist;
  };
  for (const Fixed& f : {
           Fixed{
               T::Tent_2, C::Spot, 0, {211, 212, 213, 214, 243, 244, 245, 246, 275, 276, 277, 278}, {215}, {180, 181}},
           Fixed{T::Prison_0, C::Obstacle, 0, {166, 198, 230, 231, 262, 263, 294, 295, 326, 358}, {}, {264}},
           Fixed{T::FallRock, C::Obstacle, 0, {745, 746, 747, 777, 778, 779}, {}, {714, 810}},
           Fixed{T::Anonymous,
                 C::Obstacle,
                 0,
                 {177, 178, 209, 210, 241, 242, 273, 274, 305, 306, 337, 338, 369, 370, 371, 401, 402},
                 {},
                 {}},
           Fixed{T::Bridge_0, C::Path, 0, {}, {268}, {}},
           Fixed{T::Transfer, C::Ch, 0, {314, 315, 346, 347}, {}, {317}},
           Fixed{T::Stair, C::Spot, 7, {}, {}, {221}},
       }) {
    SCOPED_TRACE(std::string(engine::NameOf(f.type)) + " " + std::to_string(f.id));
    const PropsMeta& meta = Row(f.type, f.category, f.id);
    EXPECT_EQ(std::vector<int>(meta.invalid_nodes.begin(), meta.invalid_nodes.end()), f.blocked);
    const auto& prepare = meta.event_nodes[engine::Index(S::Prepare)];
    const auto& exist = meta.event_nodes[engine::Index(S::Exist)];
    EXPECT_EQ(std::vector<int>(prepare.begin(), prepare.end()), f.prepare);
    EXPECT_EQ(std::vector<int>(exist.begin(), exist.end()), f.exist);
  }
  // Where a falling rock comes down a wall stood, or the gatekeeper; two stones lie under ivy.
  const auto same = [](const PropsMeta& a, const PropsMeta& b) {
    return Sorted(a.invalid_nodes) == Sorted(b.invalid_nodes);
  };
  EXPECT_TRUE(same(Row(T::FallRock, C::Obstacle, 0), Row(T::DefensiveWall_0, C::Obstacle, 1)));
  EXPECT_TRUE(same(Row(T::FallRock, C::Obstacle, 1), Row(T::DefensiveWall_0, C::Obstacle, 2)));
  EXPECT_TRUE(same(Row(T::FallRock, C::Obstacle, 2), Row(T::DefensiveWall_0, C::Obstacle, 3)));
  EXPECT_TRUE(same(Row(T::FallRock, C::Obstacle, 2), Row(T::GateKeeper, C::Enemy, 0)));
  EXPECT_TRUE(same(Row(T::UnderGroundRock, C::Obstacle, 4), Row(T::Ivy_0, C::Obstacle, 21)));
  EXPECT_TRUE(same(Row(T::UnderGroundRock, C::Obstacle, 18), Row(T::Ivy_0, C::Obstacle, 40)));
  // The permanent mist has a row and nothing in it.
  const PropsMeta& mist = Row(T::Fog_0, C::Art, 0);
  EXPECT_TRUE(mist.invalid_nodes.empty());
  EXPECT_FALSE(mist.exist_dependent.has_value());
  EXPECT_FALSE(mist.not_exist_dependent.has_value());
}

/// The cave's objects in their states, moved as the registry moves them: a change to Exist or NotExist tests the
/// rules that watch the changed object, and every move is passed on in turn.
class Cave {
 public:
  Cave() {
    for (const auto& [key, meta] : Rows()) state[key] = S::NotExist;
  }
  S Of(T type, C category, int id) const { return state.at(PKey(type, category, id)); }
  void Move(const PKey& key, S to) {
    state[key] = to;
    if (to == S::Prepare) return;
    for (const auto& [owner, meta] : Rows()) {
      const auto& rule = to == S::Exist ? meta->exist_dependent : meta->not_exist_dependent;
      if (!rule || !rule->targets.Contains(key)) continue;
      if (!std::all_of(rule->targets.begin(), rule->targets.end(), [&](const PKey& k) { return state[k] == to; }))
        continue;
      Move(owner, rule->activate);
    }
  }
  void Move(T type, C category, int id, S to) { Move(PKey(type, category, id), to); }
  std::unordered_map<PKey, S, PKeyHash> state;
};

TEST(UndergroundLayoutTest, TheRulesCarryTheCaveOverItsBridges) {
  std::size_t exist_rules = 0, gone_rules = 0;
  for (const auto& [key, meta] : Rows()) {
    exist_rules += meta->exist_dependent ? 1 : 0;
    gone_rules += meta->not_exist_dependent ? 1 : 0;
  }
  EXPECT_EQ(exist_rules, 51u);
  EXPECT_EQ(gone_rules, 29u);

  Cave cave;
  for (int ivy : {0, 1, 2, 27, 28}) cave.state[PKey(T::Ivy_0, C::Obstacle, ivy)] = S::Exist;
  for (int ivy : {3, 4, 5}) cave.state[PKey(T::Ivy_0, C::Obstacle, ivy)] = S::Exist;
  cave.state[PKey(T::Anonymous, C::Obstacle, 1)] = S::Exist;
  cave.state[PKey(T::Anonymous, C::Obstacle, 2)] = S::Exist;

  // The first bridge becomes buildable on the last of its three ivies only, in any order.
  cave.Move(T::Ivy_0, C::Obstacle, 5, S::NotExist);
  cave.Move(T::Ivy_0, C::Obstacle, 3, S::NotExist);
  EXPECT_EQ(cave.Of(T::Bridge_0, C::Path, 0), S::NotExist);
  cave.Move(T::Ivy_0, C::Obstacle, 4, S::NotExist);
  EXPECT_EQ(cave.Of(T::Bridge_0, C::Path, 0), S::Prepare);
  // Its first half makes the second buildable and takes away its dead end; the second brings the far side.
  cave.Move(T::Bridge_0, C::Path, 0, S::Exist);
  EXPECT_EQ(cave.Of(T::Bridge_0, C::Path, 1), S::Prepare);
  EXPECT_EQ(cave.Of(T::Anonymous, C::Obstacle, 1), S::NotExist);
  EXPECT_EQ(cave.Of(T::Anonymous, C::Obstacle, 2), S::Exist);
  cave.Move(T::Bridge_0, C::Path, 1, S::Exist);
  for (const PKey& key : {PKey(T::Prison_0, C::Obstacle, 0), PKey(T::Mob, C::Ch, 8), PKey(T::Mob, C::Ch, 9),
                          PKey(T::Lamp_0, C::Art, 0), PKey(T::Fog_0, C::Art, 2), PKey(T::Ivy_0, C::Reuse, 1)})
    EXPECT_EQ(cave.state[key], S::Exist);
  EXPECT_EQ(cave.Of(T::Anonymous, C::Obstacle, 2), S::NotExist);
  // A broken prison lets its fairy's stand out, and the stand her jelly, in one chain.
  cave.Move(T::Prison_0, C::Obstacle, 1, S::NotExist);
  EXPECT_EQ(cave.Of(T::FairyStand, C::Art, 1), S::Exist);
  EXPECT_EQ(cave.Of(T::FairyItem, C::Reuse, 1), S::Exist);
  EXPECT_EQ(cave.Of(T::Lamp_0, C::Art, 12), S::Exist);
  // The third prison brings no stand, only its mist and lamp, and opens the largest dead end.
  cave.state[PKey(T::Anonymous, C::Obstacle, 6)] = S::Exist;
  cave.Move(T::Prison_0, C::Obstacle, 2, S::NotExist);
  EXPECT_EQ(cave.Of(T::Lamp_0, C::Art, 13), S::Exist);
  EXPECT_EQ(cave.Of(T::Anonymous, C::Obstacle, 6), S::NotExist);
  EXPECT_EQ(Row(T::Anonymous, C::Obstacle, 6).invalid_nodes.size(), 31u);
  // The gatekeeper's fall opens the laboratory's way in and lights two lamps.
  cave.Move(T::GateKeeper, C::Enemy, 0, S::NotExist);
  for (const PKey& key : {PKey(T::Labo, C::Spot, 1), PKey(T::Ivy_0, C::Reuse, 6), PKey(T::Fog_0, C::Art, 12),
                          PKey(T::Lamp_0, C::Art, 10), PKey(T::Lamp_0, C::Art, 11)})
    EXPECT_EQ(cave.state[key], S::Exist);
  // The last bridge lifts the mist over the way out, the only mist that ever goes.
  cave.state[PKey(T::Fog_0, C::Art, 13)] = S::Exist;
  cave.Move(T::Bridge_0, C::Path, 9, S::Exist);
  EXPECT_EQ(cave.Of(T::Fog_0, C::Art, 13), S::NotExist);
  EXPECT_EQ(cave.Of(T::Mob, C::Ch, 16), S::Exist);
  // The tent lights the camp and opens its west side.
  cave.state[PKey(T::Anonymous, C::Obstacle, 0)] = S::Exist;
  cave.Move(T::Tent_2, C::Spot, 0, S::Exist);
  EXPECT_EQ(cave.Of(T::Anonymous, C::Obstacle, 0), S::NotExist);
  EXPECT_EQ(cave.Of(T::Lamp_0, C::Art, 6), S::Exist);
}

}  // namespace
}  // namespace game
