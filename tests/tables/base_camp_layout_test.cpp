#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "tables/props_data.h"

// The base camp's layout records: what each of its objects blocks, where it is worked and which way the worker
// faces, and the one rule that brings the princess out once the fog over her corner lifts.

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;
using S = PropsState;

const PropsData::MetaMap& Rows() { return *PropsData::MetaDataBasecamp0()[engine::Index(Region::Field)]; }

const PropsMeta* Find(T type, C category, int id) {
  return PropsData::GetMeta(Area::BaseCamp_0, Region::Field, type, category, id);
}

std::string Name(const PKey& key) {
  return std::string(engine::NameOf(static_cast<T>(key.parts[0]))) + " " +
         std::string(engine::NameOf(static_cast<C>(key.parts[1]))) + " " + std::to_string(key.parts[2]);
}

// One row of the camp as the story reads it: its blocked nodes, its work nodes while for sale (Prepare) and in
// use (Exist), and the facing of its worker.
struct Expected {
  T type;
  C category;
  int id;
  std::size_t blocked;
  std::vector<int> prepare, exist;
  Dir dir;
};

const std::vector<Expected>& Camp() {
  // clang-format off
  static const std::vector<Expected> rows = {
      {T::Mob, C::Ch, 17, 3, {}, {335}, Dir::None},
      {T::Mob, C::Ch, 18, 6, {}, {1483}, Dir::Left},
      {T::Mob, C::Ch, 19, 5, {}, {1416}, Dir::None},
      {T::Mob, C::Ch, 20, 6, {}, {600}, Dir::None},
      {T::Mob, C::Ch, 21, 2, {}, {620}, Dir::None},
      {T::Mob, C::Ch, 22, 3, {}, {1165, 1169}, Dir::None},
      {T::Mob, C::Ch, 23, 2, {}, {}, Dir::None},
      {T::Mob, C::Ch, 24, 3, {}, {1423}, Dir::None},
      {T::Mob, C::Ch, 26, 4, {}, {504}, Dir::None},
      {T::Mob, C::Ch, 27, 4, {}, {504}, Dir::None},
      {T::Mob, C::Ch, 28, 2, {}, {1272}, Dir::None},
      {T::Fog_1, C::Art, 0, 0, {}, {}, Dir::None},
      {T::Fog_1, C::Art, 1, 62, {}, {}, Dir::None},
      {T::Anonymous, C::Art, 0, 0, {}, {}, Dir::None},
      {T::Anonymous, C::Art, 1, 0, {}, {}, Dir::None},
      {T::Anonymous, C::Art, 2, 0, {}, {}, Dir::None},
      {T::Anonymous, C::Art, 3, 2, {}, {}, Dir::None},
      {T::Anonymous, C::Art, 4, 7, {}, {}, Dir::None},
      {T::Dangeon_Exit, C::Spot, 0, 0, {}, {1585}, Dir::None},
      {T::RecoveryDrinkServer, C::Art, 0, 4, {}, {}, Dir::None},
      {T::RecoveryDrink, C::Reuse, 0, 0, {}, {627}, Dir::Left},
      {T::Bomb, C::Obstacle, 0, 2, {}, {619}, Dir::Right},
      {T::Bomb, C::Obstacle, 1, 2, {}, {633}, Dir::Right},
      {T::Bomb, C::Obstacle, 2, 1, {}, {776}, Dir::Right},
      {T::Bomb, C::Obstacle, 3, 1, {}, {1064}, Dir::Right},
      {T::Bomb, C::Obstacle, 4, 2, {}, {1167}, Dir::Right},
      {T::Bomb, C::Obstacle, 5, 2, {}, {1271}, Dir::Right},
      {T::FairyStand, C::Art, 3, 6, {}, {}, Dir::None},
      {T::FairyStand, C::Art, 4, 6, {}, {}, Dir::None},
      {T::FairyItem, C::Reuse, 3, 0, {}, {1487}, Dir::Left},
      {T::FairyItem, C::Reuse, 4, 0, {}, {1491}, Dir::Right},
      {T::AlchemyMachine, C::Spot, 0, 7, {487}, {487}, Dir::Left},
      {T::AlchemyMachine, C::Spot, 1, 8, {392}, {392}, Dir::Left},
      {T::AlchemyMachine, C::Spot, 2, 9, {299}, {299}, Dir::Left},
      {T::AlchemyMachine, C::Spot, 3, 6, {711}, {711}, Dir::Left},
      {T::AlchemyMachine, C::Spot, 4, 4, {840}, {840}, Dir::Left},
      {T::AlchemyMachine, C::Spot, 5, 6, {968}, {968}, Dir::Left},
      {T::Submarine, C::Spot, 0, 0, {}, {841}, Dir::Right},
      {T::Lamp_1, C::Art, 0, 2, {}, {}, Dir::None},
      {T::Lamp_1, C::Art, 1, 2, {}, {}, Dir::None},
      {T::Lamp_1, C::Art, 2, 0, {}, {}, Dir::None},
      {T::Lamp_1, C::Art, 3, 2, {}, {}, Dir::None},
      {T::Anvil_1, C::Spot, 0, 8, {}, {404}, Dir::Right},
      {T::WaterBath_1, C::Art, 0, 6, {}, {}, Dir::None},
      {T::Barrel_1, C::Art, 0, 4, {}, {}, Dir::None},
      {T::Furnace_1, C::Art, 0, 4, {}, {}, Dir::None},
      {T::Tent_3, C::Spot, 0, 12, {}, {1432}, Dir::None},
  };
  // clang-format on
  return rows;
}

TEST(BaseCampLayoutTest, EveryObjectHasItsRowInTableOrder) {
  ASSERT_EQ(Rows().size(), Camp().size());
  ASSERT_EQ(Rows().size(), 47u);
  std::size_t i = 0;
  for (const auto& [key, meta] : Rows()) {
    const Expected& e = Camp()[i++];
    SCOPED_TRACE(Name(key));
    EXPECT_EQ(key, PKey(e.type, e.category, e.id));
    EXPECT_EQ(meta->invalid_nodes.size(), e.blocked);
    const auto as_ints = [](const PropsMeta::NodeList& v) { return std::vector<int>(v.begin(), v.end()); };
    EXPECT_TRUE(meta->event_nodes[engine::Index(S::NotExist)].empty());
    EXPECT_EQ(as_ints(meta->event_nodes[engine::Index(S::Prepare)]), e.prepare);
    EXPECT_EQ(as_ints(meta->event_nodes[engine::Index(S::Exist)]), e.exist);
    EXPECT_EQ(meta->event_dir, e.dir);
    // Nobody crosses a closed node of the camp, and nothing moves when something comes into place.
    EXPECT_TRUE(meta->arrow_ch.empty());
    EXPECT_FALSE(meta->exist_dependent.has_value());
  }
}

TEST(BaseCampLayoutTest, OverlappingObjectsEachCloseTheirOwnCopyOfTheSharedNodes) {
  const auto nodes = [](T type, C category, int id) {
    const PropsMeta* meta = Find(type, category, id);
    return meta ? std::vector<int>(meta->invalid_nodes.begin(), meta->invalid_nodes.end()) : std::vector<int>{};
  };
  const auto shares = [&](std::vector<int> a, std::vector<int> of) {
    return std::all_of(of.begin(), of.end(), [&](int n) { return std::find(a.begin(), a.end(), n) != a.end(); });
  };
  // Two rows with equal lists are two records, not one shared.
  EXPECT_NE(Find(T::Mob, C::Ch, 26), Find(T::Mob, C::Ch, 27));
  EXPECT_EQ(nodes(T::Mob, C::Ch, 26), nodes(T::Mob, C::Ch, 27));
  EXPECT_EQ(nodes(T::Mob, C::Ch, 28), nodes(T::Lamp_1, C::Art, 1));
  EXPECT_TRUE(shares(nodes(T::Bomb, C::Obstacle, 5), {1272}));
  EXPECT_TRUE(shares(nodes(T::FairyStand, C::Art, 3), {1519, 1520}));
  EXPECT_TRUE(shares(nodes(T::FairyStand, C::Art, 4), {1522, 1523}));
  EXPECT_TRUE(shares(nodes(T::Anonymous, C::Art, 4), {1519, 1520, 1521, 1522, 1523, 1553}));
  EXPECT_TRUE(shares(nodes(T::Anonymous, C::Art, 3), {1553, 1585}));
  // The fog covers the princess, her drink and its server, and the first bomb's place.
  EXPECT_TRUE(shares(nodes(T::Fog_1, C::Art, 1), {620, 621, 622, 623, 624, 625, 627, 619}));
  // Bomb 4's work node is one of the engineer's blocked nodes, and it closes his second work node.
  EXPECT_TRUE(shares(nodes(T::Mob, C::Ch, 22), {1167}));
  EXPECT_TRUE(shares(nodes(T::Bomb, C::Obstacle, 4), {1169}));
}

TEST(BaseCampLayoutTest, ObjectsTheStoreKnowsWithoutARowHaveNoRecord) {
  std::vector<PKey> keys;
  for (int id = 0; id <= 16; ++id) keys.emplace_back(T::Mob, C::Ch, id);
  keys.emplace_back(T::Mob, C::Ch, 25);
  for (int id : {4, 5}) keys.emplace_back(T::Lamp_1, C::Art, id);
  for (int id : {0, 1, 2, 5}) {
    keys.emplace_back(T::FairyStand, C::Art, id);
    keys.emplace_back(T::FairyItem, C::Reuse, id);
  }
  for (const PKey& key : keys)
    EXPECT_EQ(PropsData::GetMeta(Area::BaseCamp_0, Region::Field, key), nullptr) << Name(key);
  // The camp's table is the field's only; its other regions have none.
  EXPECT_EQ(PropsData::MetaDataBasecamp0()[engine::Index(Region::Popup)], nullptr);
  EXPECT_EQ(PropsData::MetaDataBasecamp0()[engine::Index(Region::Dangeon)], nullptr);
}

/// The camp's objects in their states, moved as the registry moves them: a change to Exist or NotExist tests the
/// rules that watch the changed object, and every move is passed on in turn.
class Camp0 {
 public:
  Camp0() {
    for (const auto& [key, meta] : Rows()) state[key] = S::Exist;
  }
  void Move(const PKey& key, S to) {
    state[key] = to;
    if (to == S::Prepare) return;
    for (const auto& [owner, meta] : Rows()) {
      const auto& rule = to == S::Exist ? meta->exist_dependent : meta->not_exist_dependent;
      if (!rule || !rule->targets.Contains(key)) continue;
      if (!std::all_of(rule->targets.begin(), rule->targets.end(), [&](const PKey& k) { return state[k] == to; }))
        continue;
      ++moved[owner];
      Move(owner, rule->activate);
    }
  }
  std::unordered_map<PKey, S, PKeyHash> state;
  std::unordered_map<PKey, int, PKeyHash> moved;
};

TEST(BaseCampLayoutTest, ThePrincessComesOutWhenTheFogOverHerCornerLifts) {
  const PKey princess(T::Mob, C::Ch, 21), fog_0(T::Fog_1, C::Art, 0), fog_1(T::Fog_1, C::Art, 1);
  int rules = 0;
  for (const auto& [key, meta] : Rows()) rules += meta->not_exist_dependent ? 1 : 0;
  EXPECT_EQ(rules, 1);
  const auto& rule = Find(T::Mob, C::Ch, 21)->not_exist_dependent;
  ASSERT_TRUE(rule.has_value());
  EXPECT_EQ(rule->activate, S::Exist);
  EXPECT_EQ(rule->targets.size(), 1u);

  struct Case {
    const char* what;
    std::vector<std::pair<PKey, S>> moves;
    S princess;
  };
  for (const Case& c : {
           Case{"the far fog lifts first", {{fog_1, S::NotExist}}, S::NotExist},
           Case{"the fog over her lifts", {{fog_0, S::NotExist}}, S::Exist},
           Case{"both lift in the camp's order", {{fog_0, S::NotExist}, {fog_1, S::NotExist}}, S::Exist},
           Case{"it only thins", {{fog_0, S::Prepare}}, S::NotExist},
       }) {
    SCOPED_TRACE(c.what);
    Camp0 camp;
    camp.state[princess] = S::NotExist;
    for (const auto& [key, to] : c.moves) camp.Move(key, to);
    EXPECT_EQ(camp.state[princess], c.princess);
    EXPECT_EQ(camp.moved[princess], c.princess == S::Exist ? 1 : 0);
  }
}

}  // namespace
}  // namespace game
