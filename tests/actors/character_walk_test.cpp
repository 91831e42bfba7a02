/*
 * Puts walkers on small text grids, steps the game loop and checks where they end up and what they
 * leave behind. The grid is drawn first, then characters are placed on it with Other, and the
 * walking tests ask for a move and run frames until it has ended or been blocked. Node occupation
 * runs through these tests: a standing character holds its node, gives it up when a walk is
 * accepted and takes the one where it comes to rest. The later tests use the same grids for the
 * hurt guard, blows and saved positions that lie off the grid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_fixture.h"
#include "engine/log.h"
#include "savedata/prefix.h"

namespace game {
namespace {

using State = Character::State;

class CharacterWalkTest : public testing::CharacterTest {};

TEST_F(CharacterWalkTest, TheHeroStoresEveryNodeHeReachesAndStandsOnTheLast) {
  Grid({"........", "........", "........"});
  testing::Walker* hero = Other(Id(0, 1), Character::Category::Main);
  game_.Step();
  ASSERT_TRUE(hero->RequestMove(Id(5, 1), false));
  // No frame has run since the request, so the node must be given up by RequestMove itself and not
  // by the first step of the walk.
  EXPECT_FALSE(Node(Id(0, 1))->occupied_ch) << "a walker occupies nothing";
  int stored_steps = 0;
  const ANode* last = hero->node;
  // The cap of 400 frames keeps a walk that hangs from blocking the test; the Idle check after the
  // loop then reports it.
  for (int i = 0; i < 400 && hero->state == State::Run; ++i) {
    game_.Step();
    // Frames spent between two nodes are skipped, so stored_steps counts node changes: from column
    // 0 to column 5 makes 5.
    if (hero->node == last) continue;
    last = hero->node;
    ++stored_steps;
    // The fallback of -1 is no node's id, so a step that was not stored fails here.
    EXPECT_EQ(Data::GetInt(Data::Prefix::CH_NODE_ID, -1, {0, 0}), last->id);
    EXPECT_EQ(hero->object().local_position().xy(), last->pos) << "a reached node puts him exactly on it";
  }
  EXPECT_EQ(stored_steps, 5);
  EXPECT_EQ(hero->state, State::Idle);
  EXPECT_EQ(hero->node->id, Id(5, 1));
  EXPECT_TRUE(Node(Id(5, 1))->occupied_ch.Is(hero));
}

TEST_F(CharacterWalkTest, AWalkToTheOwnNodeArrivesOnTheNextFrame) {
  Grid({"....", "...."});
  testing::Walker* walker = Other(Id(1, 0));
  game_.Step();  // it joins the frame loop
  // A goal equal to the start is accepted like any other: the walker passes through Run and
  // reports one arrival, so code waiting for the arrival is served here too.
  ASSERT_TRUE(walker->RequestMove(Id(1, 0), false));
  EXPECT_EQ(walker->state, State::Run);
  game_.Step();
  EXPECT_EQ(walker->state, State::Idle);
  EXPECT_EQ(walker->arrivals, 1);
  EXPECT_TRUE(Node(Id(1, 0))->occupied_ch.Is(walker));
}

TEST_F(CharacterWalkTest, StandingCharactersBlockAndWalkingOnesPassThrough) {
  struct Case {
    const char* name;
    std::vector<std::string> grid;
    int start;
    int blocker;  // -1: none; the other walker comes the opposite way instead
    int goal;
    int stops_at;
    bool arrives;
  };
  const std::vector<Case> cases{
      // The destination is taken: he waits on the node before it, the rest of the route kept.
      {"taken destination", {"......."}, Id(0, 0), Id(5, 0), Id(5, 0), Id(4, 0), false},
      // Taken on the way, with room around: one re-plan, and on without stopping.
      {"detour", {".......", ".......", "......."}, Id(0, 1), Id(3, 1), Id(6, 1), Id(6, 1), true},
      // Taken on the way in a corridor: no way round, so he waits.
      {"corridor", {"......."}, Id(0, 0), Id(3, 0), Id(6, 0), Id(2, 0), false},
      // Two walkers cross on one row; neither blocks the other.
      {"crossing", {"......."}, Id(0, 0), -1, Id(6, 0), Id(6, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    records_.clear();
    Grid(c.grid);
    const int start = c.start;
    testing::Walker* walker = Other(start);
    // Without a blocker the second walker starts on the first one's goal and is sent to the first
    // one's start, so the two must meet on the single row.
    testing::Walker* other = c.blocker >= 0 ? Other(c.blocker) : Other(c.goal);
    ASSERT_TRUE(walker->RequestMove(c.goal, false));
    if (c.blocker < 0) {
      // Both requests come before the next frame, so each walker has already given up its node
      // when the other one plans to end there.
      ASSERT_TRUE(other->RequestMove(start, false));
    }
    game_.Run(3);
    EXPECT_EQ(walker->state, State::Idle);
    EXPECT_EQ(walker->node->id, c.stops_at);
    EXPECT_EQ(walker->arrivals, c.arrives ? 1 : 0);
    EXPECT_TRUE(Node(c.stops_at)->occupied_ch.Is(walker));
    if (!c.arrives) {
      EXPECT_EQ(walker->GetLastNode(), c.goal) << "the rest of the route stays in place";
    }
    if (c.blocker < 0) {
      EXPECT_EQ(other->node->id, start);
    }
    // Both walkers go before the next case draws its grid, otherwise they could stand in the way
    // of its walkers.
    walker->object().Destroy();
    other->object().Destroy();
    game_.Step();
  }
}

TEST_F(CharacterWalkTest, WalksStartOnlyFromTheStatesThatAllowThem) {
  Grid({"....", "...."});
  testing::Walker* walker = Other(Id(0, 0));
  struct Case {
    Character* ch;
    State state;
    bool accepted;
  };
  const std::vector<Case> cases{
      {walker, State::Idle, true},    {walker, State::Run, true},     {walker, State::Jump, true},
      {walker, State::Recover, true}, {walker, State::Attack, false}, {walker, State::Hurt, false},
      {walker, State::Death, false},  {walker, State::Down, false},   {walker, State::Talk, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ch->object().name()) + " in " + std::string(engine::NameOf(c.state)));
    // The state is forced directly, so each row tests the gate in RequestMove and not the way into
    // that state.
    c.ch->state = c.state;
    EXPECT_EQ(c.ch->RequestMove(Id(1, 0), false), c.accepted);
    EXPECT_EQ(c.ch->state, c.accepted ? State::Run : c.state);
    // Ends an accepted walk before the next row. No frame runs in this test, so the walker is
    // still at its start each time.
    c.ch->StopMove();
  }
  // Nothing that has no node is a goal.
  EXPECT_FALSE(walker->RequestMove(-1, false));
  // Column 9 lies outside the four columns drawn, so this id has no node although it is not
  // negative.
  EXPECT_FALSE(walker->RequestMove(Id(9, 0), false));
}

TEST_F(CharacterWalkTest, TheHurtGuardRunsDownOnlyWhileTheCharacterRuns) {
  Grid({"...."});
  testing::Walker* walker = Other(Id(0, 0));
  EXPECT_TRUE(walker->SetHurt(1));
  EXPECT_EQ(walker->state, State::Hurt);
  // Back to Idle, so the refusal below is down to the guard and not to the Hurt state.
  walker->SetIdle();
  game_.Run(0.25f);
  EXPECT_FALSE(walker->SetHurt(1)) << "a second blow within half a second";
  walker->SetEnabled(false);
  game_.Run(1);
  EXPECT_FALSE(walker->SetHurt(1)) << "the guard stands still while the character is paused";
  walker->SetEnabled(true);
  // The guard had run for 0.25 s before the pause; 0.3 s more makes 0.55 s, past the half second.
  // The paused second counts for nothing.
  game_.Run(0.3f);
  EXPECT_TRUE(walker->SetHurt(1));
  walker->state = State::Attack;
  // With the guard cleared by hand, the Attack state is the one thing left to refuse the blow.
  walker->guard_time = 0;
  EXPECT_FALSE(walker->SetHurt(1)) << "no hurt in the middle of a swing";
}

TEST_F(CharacterWalkTest, TheBlowHitsOnlyOpponentsOnOrAroundTheNode) {
  Grid({"....."});
  testing::Walker* attacker = Other(Id(1, 0));
  testing::Walker* near = Other(Id(2, 0));
  testing::Walker* far = Other(Id(4, 0));
  // Both are listed as enemies, so distance decides: near is one column from the attacker, far is
  // three.
  attacker->enemies = {near, far};
  attacker->attack_time = 3;
  attacker->Attacked();
  EXPECT_EQ(near->state, State::Hurt);
  EXPECT_EQ(far->state, State::Idle);
  EXPECT_TRUE(attacker->enemies.empty());
  EXPECT_EQ(attacker->attack_time, 0);

  // No swing without someone to swing at, or outside Idle and Run.
  attacker->SetAttack();
  EXPECT_EQ(attacker->state, State::Idle);
  attacker->enemies = {near};
  attacker->state = State::Doing;
  attacker->SetAttack();
  EXPECT_EQ(attacker->state, State::Doing);

  // Nobody looks for opponents in the base camp.
  attacker->state = State::Idle;
  // The qualified call runs Character's own check even if Walker overrides it. The enemies stay as
  // they are for both calls, so the changed area alone turns the answer.
  EXPECT_TRUE(attacker->Character::ExistEnemy());
  data_->property->area = Area::BaseCamp_0;
  EXPECT_FALSE(attacker->Character::ExistEnemy());
}

TEST_F(CharacterWalkTest, AHeroSavedOffTheGridStandsOnTheSafeNodeAndOthersStayHidden) {
  // Node 143 is the island's safe node: column 15, row 4.
  Grid({"................", "................", "................", "................", "................"});
  // Ids count 32 to a row, so 143 is 15 + 4 * 32. Id 31 falls beyond the 16 columns drawn, and
  // 5000 far below the last row.
  for (int saved : {-1, Id(31, 0), 5000}) {
    SCOPED_TRACE(saved);
    testing::Walker* hero = Other(saved, Character::Category::Main);
    ASSERT_NE(hero->node, nullptr);
    EXPECT_EQ(hero->node->id, 143);
    // The saved record is corrected along with the hero, so the bad id does not survive in it.
    EXPECT_EQ(data_->ch_main->node_id, 143);
    EXPECT_EQ(hero->state, State::Idle);
    EXPECT_GE(log_.Count("Exception node_id : " + std::to_string(saved)), 1);
    hero->object().Destroy();
    game_.Step();
  }
  // Without the Main category there is no safe node to fall back on: the character gets no node,
  // stays in None and is not entered in the manager's update list.
  testing::Walker* nowhere = Other(-1);
  game_.Step();
  EXPECT_EQ(nowhere->node, nullptr);
  EXPECT_EQ(nowhere->state, State::None);
  EXPECT_FALSE(nowhere->running);
  for (const auto& u : manager_->updates) EXPECT_FALSE(u.Is(nowhere));
}

}  // namespace
}  // namespace game
