/*
 * Pins the rule tables of PropsData: in which states a category is set up, blocks or is touched,
 * what a character does on arriving at an object and after that, what the stations craft and who
 * releases a level cap. Arrival and Post both read through RuleOf, which tries the table keyed by
 * type and category before the one keyed by type, category and id. Masks and actions are both
 * looked up by PropsState, so a change to one may need a change to the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/props_data.h"

namespace game {
namespace {

using P = PropsData;
using T = PropsType;
using C = PropsCategory;
using S = PropsState;
using CS = CharacterState;
using I = ItemType;

// What the world objects read: the kind's rule, or when the kind has none, the object's own.
const P::ArrivedAction* RuleOf(T type, C category, int id) {
  // A rule for the kind wins outright, and the id is looked at only when there is none. The
  // pointer leads into the table itself.
  if (const auto* rule = P::ArrivedActionMap().Find(PKey(type, category))) return rule;
  return P::ArrivedActionCompMap().Find(PKey(type, category, id));
}

// None has two meanings here: no rule at all, or a rule without an action in this state. A test
// that must tell them apart asks RuleOf for null. The state has to be NotExist, Prepare or Exist,
// as it indexes the rule's array.
CS Arrival(T type, C category, int id, S state) {
  const auto* rule = RuleOf(type, category, id);
  return rule == nullptr ? CS::None : rule->action[engine::Index(state)];
}

// Reads the second array of the same rule, so an arrival action and what follows it come from one
// row.
CS Post(T type, C category, int id, S state) {
  const auto* rule = RuleOf(type, category, id);
  return rule == nullptr ? CS::None : rule->post_action[engine::Index(state)];
}

TEST(PropsDataCategoryTest, EveryCategoryHasItsThreeMasks) {
  struct Row {
    C category;
    // Sums of state bits: 1 for NotExist, 2 for Prepare, 4 for Exist. Spot's touch mask 6 thus
    // covers Prepare and Exist, 7 covers all three states and 0 none.
    StateMask gen, invalid_nodes, touch;
  };
  for (const Row& row :
       {Row{C::Obstacle, 4, 4, 4}, Row{C::Reuse, 7, 4, 4}, Row{C::Item, 4, 0, 4}, Row{C::Path, 7, 1, 2},
        Row{C::Ch, 7, 4, 4}, Row{C::Art, 7, 4, 2}, Row{C::Spot, 7, 4, 6}, Row{C::Door, 7, 4, 0},
        Row{C::Scenery, 7, 0, 0}, Row{C::SceneryGround, 7, 0, 0}, Row{C::Enemy, 4, 4, 0}}) {
    SCOPED_TRACE(std::string(engine::NameOf(row.category)));
    const P::CategoryCond& cond = P::CategoryConds()[engine::Index(row.category)];
    EXPECT_EQ(cond.cond_gen, row.gen);
    EXPECT_EQ(cond.cond_invalid_nodes, row.invalid_nodes);
    EXPECT_EQ(cond.cond_touch, row.touch);
  }
}

// Path is the one category above with blocking mask 1, so it blocks in NotExist and opens in
// Exist. Its touch mask and its arrival rule have to agree: Prepare is the only state that can be
// touched and also the one that holds Dig.
TEST(PropsDataCategoryTest, APathBlocksUntilDugAndIsTouchedOnlyWhileBeingDug) {
  const P::CategoryCond& path = P::CategoryConds()[engine::Index(C::Path)];
  EXPECT_TRUE(path.ChkInvalidNode(S::NotExist));
  EXPECT_FALSE(path.ChkTouch(S::NotExist));
  EXPECT_TRUE(path.ChkTouch(S::Prepare));
  EXPECT_EQ(Arrival(T::Path_3, C::Path, 0, S::Prepare), CS::Dig);
  EXPECT_FALSE(path.ChkTouch(S::Exist));
  EXPECT_FALSE(path.ChkInvalidNode(S::Exist));
  EXPECT_EQ(Arrival(T::Path_3, C::Path, 0, S::Exist), CS::None);
}

TEST(PropsDataCategoryTest, AnEnemyIsSetUpAndBlocksOnlyInExistAndIsNeverTouched) {
  const P::CategoryCond& enemy = P::CategoryConds()[engine::Index(C::Enemy)];
  for (S state : {S::NotExist, S::Prepare}) EXPECT_FALSE(enemy.ChkGen(state));
  EXPECT_TRUE(enemy.ChkGen(S::Exist));
  EXPECT_TRUE(enemy.ChkInvalidNode(S::Exist));
  // None is asked as well, although it is not one of the three states that have a bit.
  for (S state : {S::NotExist, S::Prepare, S::Exist, S::None}) EXPECT_FALSE(enemy.ChkTouch(state));
}

TEST(PropsDataArrivalTest, TablesHoldEveryRowAndShareNoKind) {
  EXPECT_EQ(P::ArrivedActionMap().size(), 90u);
  EXPECT_EQ(P::ArrivedActionCompMap().size(), 22u);
  for (const auto& [key, rule] : P::ArrivedActionCompMap()) {
    // If the kind table held this pair, RuleOf would answer with the kind's rule and the row for
    // the single id would never be read.
    EXPECT_FALSE(P::ArrivedActionMap().Contains(PKey(static_cast<T>(key.parts[0]), static_cast<C>(key.parts[1]))));
    EXPECT_EQ(rule.action[engine::Index(S::Prepare)], CS::None);
    // Holds for all 22 rows, including those whose arrival action is None, such as the mine cars.
    EXPECT_EQ(rule.post_action[engine::Index(S::Exist)], CS::Jump);
  }
  // Rules of a kind start no action in NotExist. The table by id is not held to this here.
  for (const auto& entry : P::ArrivedActionMap()) {
    EXPECT_EQ(entry.second.action[engine::Index(S::NotExist)], CS::None);
    EXPECT_EQ(entry.second.post_action[engine::Index(S::NotExist)], CS::None);
  }
}

TEST(PropsDataArrivalTest, RowsOfTheKindTable) {
  struct Row {
    T type;
    C category;
    S state;
    CS arrival, post;
  };
  // One rule serves several states, so a kind can appear more than once: Tent_0 gives Manufact and
  // Doing in Prepare, but Recover and Jump in Exist.
  for (const Row& row : {
           Row{T::Tree_0, C::Reuse, S::Exist, CS::Axe, CS::None},
           Row{T::Dangeon_Ivy_1, C::Obstacle, S::Exist, CS::Axe, CS::None},
           Row{T::Dangeon_Scrap, C::Obstacle, S::Exist, CS::Dig, CS::None},
           Row{T::Pillar_Ruby, C::Reuse, S::Exist, CS::Mining, CS::None},
           Row{T::Increasing_Coins, C::Obstacle, S::Exist, CS::Doing, CS::None},
           Row{T::FenceWood_0, C::Art, S::Prepare, CS::Manufact, CS::Doing},
           Row{T::FenceIron_2, C::Art, S::Prepare, CS::Manufact, CS::Hammer},
           Row{T::FenceIron_2, C::Art, S::Exist, CS::None, CS::None},
           Row{T::Tent_0, C::Spot, S::Prepare, CS::Manufact, CS::Doing},
           Row{T::Tent_0, C::Spot, S::Exist, CS::Recover, CS::Jump},
           Row{T::Anvil_1, C::Spot, S::Exist, CS::Smithery, CS::Jump},
           Row{T::AlchemyMachine, C::Spot, S::Prepare, CS::AlchemyMachine, CS::Jump},
           Row{T::UndergroundElevator, C::Spot, S::Exist, CS::Elevator, CS::Jump},
           Row{T::LaboElevator, C::Spot, S::Exist, CS::Elevator, CS::None},
           Row{T::Transfer_Hole, C::Spot, S::Exist, CS::WarpSection, CS::None},
           Row{T::Dangeon_Hint_Mob, C::Ch, S::Exist, CS::Hint, CS::None},
       }) {
    SCOPED_TRACE(std::string(engine::NameOf(row.type)) + " " + std::string(engine::NameOf(row.state)));
    // Id 0 is passed for every row and has no effect, because RuleOf returns the kind's rule
    // before it builds a key with the id.
    EXPECT_EQ(Arrival(row.type, row.category, 0, row.state), row.arrival);
    EXPECT_EQ(Post(row.type, row.category, 0, row.state), row.post);
  }
  // The rule belongs to the kind: another category of the same type has none.
  EXPECT_EQ(RuleOf(T::Tree_0, C::Art, 0), nullptr);
}

TEST(PropsDataArrivalTest, StoryCharactersAndMineCarsHaveRulesOfTheirOwn) {
  // A rule for the whole kind would cover every id, and Mob 0 could no longer give Cash while Mob
  // 3 gives Heart.
  EXPECT_FALSE(P::ArrivedActionMap().Contains(PKey(T::Mob, C::Ch)));
  struct Row {
    T type;
    C category;
    int id;
    CS arrival;
  };
  for (const Row& row : {Row{T::Mob, C::Ch, 0, CS::Cash}, Row{T::Mob, C::Ch, 3, CS::Heart},
                         Row{T::Mob, C::Ch, 4, CS::None}, Row{T::Transfer, C::Ch, 1, CS::Transfer},
                         Row{T::Stair, C::Spot, 7, CS::Transfer}, Row{T::Stair, C::Spot, 0, CS::None},
                         Row{T::Mob, C::Ch, 26, CS::RingStock}, Row{T::Mob, C::Ch, 28, CS::Manufact}}) {
    SCOPED_TRACE(std::string(engine::NameOf(row.type)) + " " + std::to_string(row.id));
    EXPECT_EQ(Arrival(row.type, row.category, row.id, S::Exist), row.arrival);
  }
  // Shows that the None for Mob 4 above comes from a missing rule. The mine cars 0 and 1 below are
  // the other case: they have a rule whose arrival actions are None but which still gives Jump
  // afterwards.
  EXPECT_EQ(RuleOf(T::Mob, C::Ch, 4), nullptr);
  for (int id : {0, 1}) {
    for (S state : {S::NotExist, S::Prepare, S::Exist}) EXPECT_EQ(Arrival(T::Minecar, C::Spot, id, state), CS::None);
    EXPECT_EQ(Post(T::Minecar, C::Spot, id, S::Exist), CS::Jump);
    EXPECT_EQ(Post(T::Minecar, C::Spot, id, S::Prepare), CS::None);
  }
  EXPECT_EQ(RuleOf(T::Minecar, C::Spot, 2), nullptr);
}

TEST(PropsDataCraftingTest, ListsInTheirWrittenOrder) {
  const auto& items = P::GenerateItems();
  EXPECT_EQ(items.size(), 41u);
  // The first and last entries are pinned because the table is expected to iterate in the order it
  // was written, not in an order of its keys.
  EXPECT_EQ(items.begin()->first, PKey(T::Tent_0, C::Spot, 0));
  EXPECT_EQ((items.end() - 1)->first, PKey(T::UndergroundElevator, C::Spot, 3));
  // Counts the stations that offer more than one item; the only one is the craftsman checked
  // below.
  int longer = 0;
  for (const auto& entry : items) longer += entry.second.size() > 1 ? 1 : 0;
  EXPECT_EQ(longer, 1);
  // The craftsman offers the axe before the pickaxe.
  EXPECT_EQ(*items.Find(PKey(T::Mob, C::Ch, 1)), (std::vector<P::GenerateItem>{{I::Axe, 0}, {I::Pickaxe, 0}}));
}

TEST(PropsDataCraftingTest, VariantsFollowTheObjectIds) {
  struct Row {
    T type;
    C category;
    int id;
    P::GenerateItem item;
  };
  // The variant is not simply the object's id. Dangeon_Bridge goes on where Bridge_0 ends at 9, so
  // its ids 0 and 5 make variants 10 and 15; lamp ids 7, 13 and 19 make variants 0, 4 and 8; and
  // FenceIron_1 with id 0 makes variant 1.
  for (const Row& row :
       {Row{T::Lamp_0, C::Art, 7, {I::Lamp, 0}}, Row{T::Lamp_0, C::Art, 13, {I::Lamp, 4}},
        Row{T::Lamp_0, C::Art, 19, {I::Lamp, 8}}, Row{T::Bridge_0, C::Path, 9, {I::Bridge, 9}},
        Row{T::Dangeon_Bridge, C::Path, 0, {I::Bridge, 10}}, Row{T::Dangeon_Bridge, C::Path, 5, {I::Bridge, 15}},
        Row{T::UndergroundElevator, C::Spot, 2, {I::Elevator, 2}}, Row{T::FenceIron_1, C::Art, 0, {I::FenceIron, 1}},
        Row{T::Tent_2, C::Spot, 0, {I::Tent_underground, 0}}, Row{T::Mob, C::Ch, 12, {I::Protection, 0}}}) {
    SCOPED_TRACE(std::string(engine::NameOf(row.type)) + " " + std::to_string(row.id));
    const auto* list = P::GenerateItems().Find(PKey(row.type, row.category, row.id));
    ASSERT_NE(list, nullptr);
    // Compares the whole list, so an extra item at one of these stations fails too.
    EXPECT_EQ(*list, std::vector<P::GenerateItem>{row.item});
  }
  // Ids between the lamp posts, past the last bridge, and the other pieces of a fence craft nothing.
  for (const PKey& key :
       {PKey(T::Lamp_0, C::Art, 9), PKey(T::Bridge_0, C::Path, 10), PKey(T::Dangeon_Bridge, C::Path, 6),
        PKey(T::FenceWood_0, C::Art, 1), PKey(T::Tent_0, C::Spot)}) {
    // The last key is a pair without an id. It differs from the triple with id 0 that heads the
    // table, so it finds nothing.
    EXPECT_EQ(P::GenerateItems().Find(key), nullptr);
  }
}

TEST(PropsDataCraftingTest, ThreeCharactersReleaseALevelCap) {
  const auto& release = P::LevelReleaseItems();
  EXPECT_EQ(release.size(), 3u);
  EXPECT_EQ(*release.Find(PKey(T::Mob, C::Ch, 8)), I::Pickaxe);
  EXPECT_EQ(*release.Find(PKey(T::Mob, C::Ch, 10)), I::Axe);
  EXPECT_EQ(*release.Find(PKey(T::Mob, C::Ch, 14)), I::Sword);
  // Mob 12 makes Protection in the crafting lists but releases no cap.
  EXPECT_EQ(release.Find(PKey(T::Mob, C::Ch, 12)), nullptr);
}

}  // namespace
}  // namespace game
