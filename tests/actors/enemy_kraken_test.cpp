// The Kraken on a grid of its appear points and the nodes that reach it: its first rise and the start of the fight,
// the appear points it picks, its arms at each, the few nodes a blow lands from, the blows it shrugs off between
// rises, and its fall.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "actors/enemy_kraken.h"
#include "actors/enemy_manager.h"
#include "actors/touch_manager.h"
#include "enemy_fixture.h"
#include "savedata/enemy_managed.h"
#include "savedata/item_data.h"
#include "ui/ui_timer.h"
#include "world/map.h"

namespace game {
namespace {

using State = Character::State;
using Pos = EnemyKrakenPos;

class EnemyKrakenTest : public testing::EnemyTest {
 protected:
  EnemyKrakenTest() {
    // Every appear point and every node that reaches one, and the cells beside the first point.
    map_->astar = AStar::Init(Region::Field);
    std::set<int> ids(EnemyKraken::AppearNode.begin(), EnemyKraken::AppearNode.end());
    for (const std::vector<int>& hits : EnemyKraken::HitPos) ids.insert(hits.begin(), hits.end());
    for (int id : {1589, 1558, 1557}) ids.insert(id);
    for (int id : ids) map_->astar->AddNode(id, ANode::Type::Ground);
    data_->property->area = Area::UnderGround;
    manager_->object().AddComponent<EnemyManager>();
    pool_ = EnemyManager::Init(Area::UnderGround, Region::Field, &manager_->object());
    engine::Runtime& rt = game_.runtime();
    rt.Instantiate(*rt.assets().templ("enemy_kraken"), &manager_->object());
  }

  /// The Kraken as the story brings it up, run through its first rise to the start of the fight.
  EnemyKraken* Risen() {
    pool_->AppearKraken(EnemyKraken::KrakenAppearNode);
    auto* kraken = dynamic_cast<EnemyKraken*>(pool_->enemies.back().get());
    Until([kraken] { return kraken->state == State::Idle; }, 10);
    // The countdown gives the characters back; here the test does.
    manager_->SetChEnabled(true);
    return kraken;
  }
  void Sword(int level) {
    data_->item->AddItem(ItemType::Sword, 1);
    data_->item->SetLevel(ItemType::Sword, level);
  }
  /// Runs until `done` holds and answers how long that took; fails past `limit` seconds.
  float Until(const std::function<bool()>& done, float limit) {
    float t = 0;
    while (!done() && t < limit) {
      game_.Step();
      t += engine::Runtime::kStep;
    }
    EXPECT_TRUE(done()) << "still waiting after " << limit << " s";
    return t;
  }
  static std::vector<bool> Shown(const EnemyKraken& kraken) {
    std::vector<bool> shown;
    for (const auto& arm : kraken.arms) shown.push_back(arm && arm->object().active_self());
    return shown;
  }

  EnemyManager* pool_ = nullptr;
};

TEST_F(EnemyKrakenTest, ItRisesSlowlyOnItsFirstPointAndOnlyThenTheFightBegins) {
  Hero(1589);
  Map::SetEnabled(false);
  pool_->AppearKraken(EnemyKraken::KrakenAppearNode);
  auto* kraken = dynamic_cast<EnemyKraken*>(pool_->enemies.back().get());
  ASSERT_NE(kraken, nullptr);
  EXPECT_EQ(kraken->object().name(), "enemy_kraken");
  EXPECT_TRUE(kraken->object().active_self());
  EXPECT_EQ(kraken->enemy_data, &data_->enemy_managed[engine::Index(Area::UnderGround)]->boss);
  EXPECT_EQ(kraken->enemy_data->enemy_id, Enemy::EnemyKrakenId);
  EXPECT_EQ(kraken->node->id, EnemyKraken::KrakenAppearNode);
  EXPECT_EQ(kraken->cur_power, 120);
  EXPECT_EQ(EnemyKraken::instance.get(), kraken);
  EXPECT_TRUE(EnemyManager::IsBossBattle(Region::Field));
  EXPECT_EQ(Shown(*kraken), std::vector<bool>(10, false)) << "the arms come up at the end of the rise";
  EXPECT_FALSE(kraken->SetHurt(50)) << "no blow lands while it rises";

  const float rise = Until([kraken] { return kraken->arms[0]->object().active_self(); }, 10);
  EXPECT_NEAR(rise, 1 / EnemyKraken::FirstAscendSpeed, 0.1f);
  EXPECT_EQ(Shown(*kraken), std::vector<bool>(10, true)) << "out in the water every arm shows";
  EXPECT_FALSE(Map::Instance()->running);
  const float shown = Until([kraken] { return kraken->state == State::Idle; }, 10);
  EXPECT_NEAR(shown, EnemyKraken::FirstShowTime, 0.1f);
  EXPECT_TRUE(Map::Instance()->running);
  EXPECT_EQ(manager_->touch_m.mode, std::vector<TouchManager::eMode>{TouchManager::eMode::ITEM});
  EXPECT_EQ(data_->enemy_managed[engine::Index(Area::UnderGround)]->level, 5);
  EXPECT_EQ(kraken->idle_time, 0);
}

TEST_F(EnemyKrakenTest, ItNeverRisesTwiceAtOnePointAndNeverFirstReturnsToItsStart) {
  EnemyKraken* kraken = Risen();
  std::set<int> firsts;
  for (int i = 0; i < 200; ++i) {
    kraken->prev_node_id = EnemyKraken::KrakenAppearNode;
    firsts.insert(kraken->GetApperNode());
  }
  EXPECT_EQ(firsts.count(EnemyKraken::KrakenAppearNode), 0u);
  EXPECT_EQ(firsts.size(), 7u) << "every other point comes up";
  int last = kraken->prev_node_id;
  for (int i = 0; i < 200; ++i) {
    const int next = kraken->GetApperNode();
    ASSERT_NE(next, last);
    EXPECT_EQ(kraken->pos, EnemyKraken::GetPos(EnemyKraken::GetPointId(next)));
    last = next;
  }
}

TEST_F(EnemyKrakenTest, ABridgeHidesTheFourMiddleArmsAndEveryOtherPointShowsAllTen) {
  EnemyKraken* kraken = Risen();
  const std::vector<bool> all(10, true);
  const std::vector<bool> bridge{true, true, false, false, false, false, true, true, true, true};
  for (Pos pos : {Pos::Bridge, Pos::Side, Pos::UpperLeft, Pos::Start, Pos::Bridge}) {
    SCOPED_TRACE(engine::NameOf(pos));
    kraken->pos = pos;
    kraken->SetArmReady(false);
    EXPECT_EQ(Shown(*kraken), pos == Pos::Bridge ? bridge : all);
    kraken->SetArmIdle();
    EXPECT_EQ(Shown(*kraken), pos == Pos::Bridge ? bridge : all);
    const engine::Vec3 at = kraken->arms[1]->object().local_position();
    const engine::Vec2 want = EnemyKrakenArm::ArmPos[engine::Index(pos)][1];
    EXPECT_EQ(at.x, want.x);
    EXPECT_EQ(at.y, want.y);
  }
}

TEST_F(EnemyKrakenTest, OnlyTheListedNodesReachItEvenFromRightBesideIt) {
  Sword(30);
  EnemyKraken* kraken = Risen();
  // Beside its first point, but not one of the nodes that reach it there: the hero swings and misses.
  CharacterMain* hero = Hero(1589);
  ASSERT_TRUE(hero->node->IsAround(kraken->node->id));
  EXPECT_FALSE(EnemyKraken::IsHit(1589));
  game_.Run(1.5f);
  EXPECT_EQ(kraken->cur_power, 120);
  EXPECT_EQ(kraken->state, State::Idle);
  // Three cells off, on a listed node: the blow lands.
  hero->ForcedNode(1522);
  ASSERT_FALSE(hero->node->IsAround(kraken->node->id));
  Until([kraken] { return kraken->state == State::Hurt; }, 2);
  EXPECT_EQ(kraken->cur_power, 120 - (30 + 1 - 24));
  EXPECT_EQ(kraken->node->id, EnemyKraken::KrakenAppearNode) << "it is never pushed";
}

TEST_F(EnemyKrakenTest, AfterAHurtItSinksStaysUnderAndRisesElsewhereShruggingOffEveryBlowMeanwhile) {
  EnemyKraken* kraken = Risen();
  ASSERT_TRUE(kraken->SetHurt(5));
  Until([kraken] { return kraken->state == State::Invincible; }, 2);
  EXPECT_FALSE(kraken->SetHurt(5)) << "sinking";
  Until([kraken] { return kraken->state == State::Run; }, 2);
  EXPECT_FALSE(kraken->object().active_self());
  EXPECT_FALSE(kraken->SetHurt(5)) << "under water";
  const float under = Until([kraken] { return kraken->state == State::Invincible; }, 5);
  EXPECT_NEAR(under, EnemyKraken::WaitInterval, 0.05f);
  EXPECT_TRUE(kraken->object().active_self());
  EXPECT_NE(kraken->node->id, EnemyKraken::KrakenAppearNode);
  EXPECT_EQ(kraken->node->id, kraken->prev_node_id);
  EXPECT_FALSE(kraken->SetHurt(5)) << "rising";
  Until([kraken] { return kraken->state == State::Idle; }, 2);
  EXPECT_LT(kraken->idle_time, EnemyKraken::IdleStartMax);
  EXPECT_EQ(kraken->cur_power, 115) << "only the first blow counted";
  // Unhurt it waits where it is.
  game_.Run(15);
  EXPECT_EQ(kraken->state, State::Idle);
  EXPECT_TRUE(kraken->SetHurt(5));
}

TEST_F(EnemyKrakenTest, ItsFallStopsTheCountdownAndFellsEveryOtherEnemyBeforeTheEndingBegins) {
  EnemyKraken* kraken = Risen();
  engine::Object* timer_object = engine::Object::Create("battle_timer", &UI::Instance()->object());
  UITimer::instance = timer_object->AddComponent<UITimer>();
  UITimer::instance->start_timer = 1;
  // One standing, one in the middle of a swing, one in the guard after a blow.
  std::vector<Enemy*> others;
  for (int node : {1491, 1492, 1493}) {
    others.push_back(Spawn(10, node));
    pool_->enemies.emplace_back(others.back());
  }
  others[1]->SetState(State::Attack);
  others[2]->guard_time = Character::GuardLimit;

  ASSERT_TRUE(kraken->SetHurt(120));
  EXPECT_EQ(kraken->state, State::Death);
  EXPECT_EQ(Shown(*kraken), std::vector<bool>(10, false));
  EXPECT_EQ(UITimer::instance->start_timer, UITimer::kStopped);
  for (Enemy* other : others) EXPECT_EQ(other->state, State::Death) << other->object().name();
  EXPECT_TRUE(Map::Instance()->running) << "play goes on while it falls";
  EXPECT_FALSE(UI::IsFrontFilmActive());

  Until([] { return !Map::Instance()->running; }, 3);
  EXPECT_EQ(manager_->touch_m.mode, std::vector<TouchManager::eMode>{TouchManager::eMode::IGNORE});
  EXPECT_TRUE(kraken->object().active_self()) << "it stays where it fell";
  Until([] { return UI::IsFrontFilmActive(); }, 5);
  UITimer::instance.reset();
}

// The fight in the cave itself, by a player who walks to the nearest node that reaches the Kraken each time it comes
// up, with the sword the story allows by then and without boots. The bridges are built and the walls broken, as
// they are once he has come this far.
class KrakenFightTest : public ::testing::Test {
 protected:
  KrakenFightTest() : game_(nullptr) {
    RegisterGameComponents();
    Data& data = game_.Saved();
    data.property->SetDownState(Data::Off);
    data.property->SetOpening(Data::Off);
    data.property->SetArea(Area::UnderGround);
    data.ch_main->SetNode(1522);
    data.Save();
  }

  /// The cells from `from` to the nearest node that reaches the Kraken on `point`, the first step first.
  static std::vector<int> Way(const AStar& grid, int from, int point) {
    const std::vector<int>& hits = EnemyKraken::HitPos[static_cast<std::size_t>(EnemyKraken::GetPointId(point))];
    std::map<int, int> came{{from, from}};
    std::deque<int> open{from};
    while (!open.empty()) {
      const int at = open.front();
      open.pop_front();
      if (std::find(hits.begin(), hits.end(), at) != hits.end()) {
        std::vector<int> way;
        for (int n = at; n != from; n = came[n]) way.insert(way.begin(), n);
        return way;
      }
      const int column = at % Map::HorizontalNodes;
      for (int next : {column > 0 ? at - 1 : -1, column < Map::HorizontalNodes - 1 ? at + 1 : -1,
                       at - Map::HorizontalNodes, at + Map::HorizontalNodes}) {
        const ANode* n = grid.GetNode(next);
        if (!n || came.count(next) || n->IsRestrict(CharacterCategory::Main)) continue;
        came[next] = at;
        open.push_back(next);
      }
    }
    return {};
  }

  /// Seconds from the start of the countdown to the Kraken's fall.
  float Fight(int sword) {
    Data& data = *DataHolder::Get();
    data.item->AddItem(ItemType::Sword, 1);
    data.item->SetLevel(ItemType::Sword, sword);
    game_.runtime().LoadScene("underground");
    game_.Run(1);
    AStar* grid = Map::GetAStar(Region::Field);
    for (const auto& n : grid->nodes)
      if (n && EnemyKraken::GetPointId(n->id) < 0) n->ClearRestrict();
    EnemyManager::GetInstance(Region::Field)->AppearKraken(EnemyKraken::KrakenAppearNode);
    EnemyKraken* kraken = EnemyKraken::instance.get();
    CharacterMain* hero = Manager::Main();
    for (float t = 0; t < 10 && kraken->state != Character::State::Idle; t += engine::Runtime::kStep) game_.Step();
    game_.Run(UITimer::kStartDelay);
    float t = 0;
    for (; t < 2 * UITimer::TimeLimit && kraken->state != Character::State::Death; t += engine::Runtime::kStep) {
      const bool up = kraken->object().active_self() && kraken->state != Character::State::Run;
      if (up && hero->state == Character::State::Idle && !EnemyKraken::IsHit(hero->node->id)) {
        // A few cells at a time along the way, as a player taps his way round the walls.
        const std::vector<int> way = Way(*grid, hero->node->id, kraken->node->id);
        if (!way.empty())
          Map::Instance()->MoveCharacter(grid->GetNode(way[std::min<std::size_t>(way.size(), 6) - 1])->pos);
      }
      game_.Step();
    }
    EXPECT_EQ(kraken->state, Character::State::Death);
    return t;
  }

  testing::GameRuntime game_;
};

TEST_F(KrakenFightTest, WithTheSwordTheFairyAllowsItFallsWellWithinTheCountdown) {
  const float seconds = Fight(40);
  RecordProperty("seconds", std::to_string(seconds));
  EXPECT_LT(seconds, UITimer::TimeLimit * 0.75f);
}

TEST_F(KrakenFightTest, WithTheSwordAllowedBeforeTheFairyItCanStillBeBeaten) {
  const float seconds = Fight(30);
  RecordProperty("seconds", std::to_string(seconds));
  EXPECT_LT(seconds, UITimer::TimeLimit);
}

}  // namespace
}  // namespace game
