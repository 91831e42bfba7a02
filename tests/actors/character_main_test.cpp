/*
 * Checks the hero's own states and displays away from any station: getting up, gestures, strike
 * counts, failure notices, popups, step sounds, setting off and death. Tests create him with Hero,
 * after any saved flags his start must see, then call his methods and advance the game in timed
 * runs. The manager's touch modes and the map's running flag show whether the player has control.
 * Several checks sit just before and just after a time limit, so the lengths of successive runs
 * add up and cannot be changed one by one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/character_main.h"
#include "actors/effect.h"
#include "actors/effect_get_item.h"
#include "character_fixture.h"
#include "content/layer.h"
#include "content/sound_unit.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/item.h"
#include "savedata/prefix.h"
#include "ui/ui_failures.h"
#include "ui/ui_progress.h"

namespace game {
namespace {

using State = Character::State;
using Mode = TouchManager::eMode;

// The hero is made by each test and not by the constructor, because the state he starts in depends
// on saved flags that a test may change first.
class CharacterMainTest : public testing::CharacterTest {
 protected:
  CharacterMainTest() { Grid({"........", "........", "........"}); }

  /// The hero from his template on `node`, set up and started as a scene start does.
  CharacterMain* Hero(int node) {
    engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("hero"), &manager_->object());
    CharacterMain* hero = o->GetComponent<CharacterMain>();
    // The node goes into his saved record before Init receives that record, so that he starts
    // where the test wants him.
    data_->ch_main->node_id = node;
    hero->Init(manager_, data_->ch_main.get(), Area::Island, Region::Field);
    hero->Post();
    return hero;
  }

  // The whole list of modes is compared, so a further mode next to ITEM would count as a failure
  // too.
  bool WorldTakesTaps() const { return manager_->touch_m.mode == std::vector<Mode>{Mode::ITEM}; }
  // Both the world's and the interface's touch handling must ignore taps; one of them alone is not
  // enough.
  bool NothingTakesTaps() const {
    return manager_->touch_m.mode == std::vector<Mode>{Mode::IGNORE} &&
           manager_->touch_ui.mode == std::vector<Mode>{Mode::IGNORE};
  }
};

// He lies for two seconds at the opening and one after a death. The checks fall 0.1 seconds before
// the limit and 0.05 after it, at 1.9 and 2.05 or at 0.9 and 1.05. Control returns when the jump
// begins, not when it ends.
TEST_F(CharacterMainTest, HeLiesLongerAtTheOpeningThenSpringsUpAndHandsPlayBack) {
  for (const bool opening : {true, false}) {
    SCOPED_TRACE(opening ? "opening" : "after a death");
    data_->property->SetDownState(Data::On);
    data_->property->SetOpening(opening ? Data::On : Data::Off);
    CharacterMain* hero = Hero(Id(2, 1));
    EXPECT_EQ(hero->state, State::Down);
    const float lying = opening ? 2.0f : 1.0f;
    game_.Run(lying - 0.1f);
    EXPECT_EQ(hero->state, State::Down);
    EXPECT_FALSE(map_->running) << "no ground taps while he lies";
    EXPECT_FALSE(WorldTakesTaps());
    game_.Run(0.15f);
    EXPECT_EQ(hero->state, State::Jump);
    EXPECT_TRUE(map_->running);
    EXPECT_TRUE(WorldTakesTaps());
    EXPECT_EQ(data_->property->down_state, Data::Off);
    EXPECT_EQ(data_->property->opening, Data::Off);
    // The flag is also looked up by its prefix, with -1 as the fallback, besides the field checked
    // above.
    EXPECT_EQ(Data::GetInt(Data::Prefix::DOWN_STATE, -1), Data::Off);
    game_.Run(1);
    EXPECT_EQ(hero->state, State::Idle);
    // The first hero is removed, and a step is run, before the second round creates another on the
    // same node.
    hero->object().Destroy();
    game_.Step();
  }
}

// The checks at 0.9 and 1.05 seconds enclose the one-second length. During the gesture the map
// stands still and no taps are taken, and afterwards the node must still be recorded as his.
TEST_F(CharacterMainTest, AGestureLastsOneSecondWithoutGaugeAndEndsInIdle) {
  CharacterMain* hero = Hero(Id(2, 1));
  game_.Step();
  hero->DoAction(State::Doing, ItemType::None);
  EXPECT_EQ(hero->state, State::Doing);
  EXPECT_FALSE(hero->progress);
  EXPECT_TRUE(NothingTakesTaps());
  EXPECT_FALSE(map_->running);
  game_.Run(0.9f);
  EXPECT_EQ(hero->state, State::Doing);
  game_.Run(0.15f);
  EXPECT_EQ(hero->state, State::Idle);
  EXPECT_TRUE(WorldTakesTaps());
  EXPECT_TRUE(map_->running);
  EXPECT_TRUE(Node(Id(2, 1))->occupied_ch.Is(hero));
}

// Hits are the power less the tool level, but at least one: 5 and 1 give 4, 3 and 3 would give 0
// and so give 1, and 3 and 5 would give -2 and also give 1.
TEST_F(CharacterMainTest, HitsNeededAreThePowerLessTheToolLevelAndAtLeastOne) {
  struct Case {
    int power, tool_level, hits;
  };
  for (const Case& c : std::vector<Case>{{3, 3, 1}, {3, 5, 1}, {3, 1, 2}, {5, 1, 4}, {4, 2, 2}, {0, 0, 1}}) {
    EXPECT_EQ(CharacterMain::HitsNeeded(c.power, c.tool_level), c.hits) << c.power << " " << c.tool_level;
  }
  // A strike that belongs to no gauge changes nothing.
  CharacterMain* hero = Hero(Id(2, 1));
  // The state is set by hand, so he is in the middle of axe work without a gauge. The strike must
  // then neither count nor end the work.
  hero->state = State::Axe;
  hero->Hit(ItemType::Axe);
  EXPECT_EQ(hero->hit_count, 0);
  EXPECT_EQ(hero->state, State::Axe);
}

// A notice lasts less than a second, and the second one starts half a second after the first. The
// check half a second later falls where the first would have run out: if its end still hid the
// sweat, the sweat would vanish under the second notice.
TEST_F(CharacterMainTest, ANewFailureReplacesTheNoticeAndTheSweatGoesWithTheLast) {
  CharacterMain* hero = Hero(Id(2, 1));
  hero->SetFailure(UIFailures::Reason::NoItem, ItemType::Axe, -1, true);
  engine::Handle<UIFailures> first = hero->ui_failure;
  ASSERT_TRUE(first);
  EXPECT_TRUE(hero->sweat->object().active_self());
  EXPECT_FALSE(hero->ExistEnemy()) << "no opponents while a notice is up";
  game_.Run(0.5f);
  hero->SetFailure(UIFailures::Reason::NotEnoughLevel, ItemType::Axe, 3, true);
  // The replaced notice is gone only after a step, so its handle is not checked before that.
  game_.Step();
  EXPECT_FALSE(first);
  ASSERT_TRUE(hero->ui_failure);
  game_.Run(0.5f);
  EXPECT_TRUE(hero->sweat->object().active_self()) << "the second notice is still up";
  game_.Run(0.5f);
  EXPECT_FALSE(hero->ui_failure);
  EXPECT_FALSE(hero->sweat->object().active_self());
}

// Things that are built show no popup at all, while a carried item's popup rises to 28 above the
// hero's position.
TEST_F(CharacterMainTest, PopupsStandOverTheHeroAndBuiltThingsShowNone) {
  CharacterMain* hero = Hero(Id(2, 1));
  const engine::Vec2 at = hero->object().local_position().xy();
  for (ItemType built : {ItemType::Tent, ItemType::Tent_underground, ItemType::Bridge, ItemType::Lamp}) {
    hero->GetItemAction(built, -1, -1);
    EXPECT_FALSE(EffectGetItem::instance) << engine::NameOf(built);
  }
  hero->GetItemAction(ItemType::Wood, -1, -1);
  ASSERT_TRUE(EffectGetItem::instance);
  game_.Run(0.5f);  // it rises into place
  EXPECT_EQ(EffectGetItem::instance->object().local_position().xy(), (at + engine::Vec2{0, 28}));

  // A series: one a second, all where he stood when it began, though he walks off.
  hero->GetItemAction({Data::Item(ItemType::Wood), Data::Item(ItemType::Rock), Data::Item(ItemType::Iron)});
  ASSERT_TRUE(hero->RequestMove(Id(6, 1), false));
  std::vector<EffectGetItem*> popups;
  // Each second is sampled at its middle, when the popup has risen into place. Four seconds are
  // watched for three items, so a fourth popup would be noticed.
  for (int second = 0; second < 4; ++second) {
    game_.Run(0.5f);
    // A popup counts only if it differs from the last one recorded, so one that is still up at the
    // next sample is not counted twice.
    if (EffectGetItem* popup = EffectGetItem::instance.get(); popup && (popups.empty() || popups.back() != popup)) {
      popups.push_back(popup);
      EXPECT_EQ(popup->object().local_position().xy(), (at + engine::Vec2{0, 28}));
    }
    game_.Run(0.5f);
  }
  EXPECT_EQ(popups.size(), 3u);
}

TEST_F(CharacterMainTest, TheLostHeartShowsOnTheSideHeFaces) {
  CharacterMain* hero = Hero(Id(2, 1));
  const engine::Vec2 at = hero->object().local_position().xy();
  for (const auto& [dir, dx] :
       std::vector<std::pair<Character::Dir, float>>{{Character::Dir::Right, 10}, {Character::Dir::Left, -10}}) {
    hero->SetDir(dir);
    hero->EffectDissapearHeart();
    Effect* found = nullptr;
    // The whole tree under the manager is searched, so the effect is found at whatever depth it
    // hangs.
    manager_->object().Walk([&](engine::Object& o) {
      if (Effect* e = o.GetComponent<Effect>(); e && e->type == Effect::Type::DissapearHeart) found = e;
    });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->object().local_position().xy(), (at + engine::Vec2{dx, 6}));
    EXPECT_EQ(found->object().layer(), Layer::UI);
    // The effect is removed before he turns round, otherwise the search for the other side could
    // find this one.
    found->object().Destroy();
    game_.Step();
  }
}

TEST_F(CharacterMainTest, HisStepsSoundWhileHeWalksAndNotWhileHeStands) {
  CharacterMain* hero = Hero(Id(0, 1));
  ASSERT_TRUE(hero->sound_unit);
  // Counts the sounds his own source starts over the time given.
  const auto sounds_over = [&](float seconds) {
    int started = 0;
    // Starting from the present state keeps a sound that is already playing from being counted as
    // a new one.
    bool was_playing = hero->sound_unit->IsPlay();
    for (float t = 0; t < seconds; t += engine::Runtime::kStep) {
      game_.Step();
      const bool playing = hero->sound_unit->IsPlay();
      // Only a change from silence to sound adds one, so a sound lasting over many steps counts
      // once.
      started += playing && !was_playing;
      was_playing = playing;
    }
    return started;
  };
  EXPECT_EQ(sounds_over(1), 0) << "standing, he makes no sound";
  ASSERT_TRUE(hero->RequestMove(Id(7, 1), false));
  // Seven cells at five a second: a step each quarter second.
  EXPECT_GE(sounds_over(1.4f), 4);
  RunUntilStill(*hero);
  EXPECT_EQ(hero->state, State::Idle);
  // The last step may still be sounding when he stops, so it gets time to fade before silence is
  // measured.
  game_.Run(0.2f);
  EXPECT_EQ(sounds_over(1), 0);
}

// The states are set directly, without the work or blow that normally leads to them, so only the
// state itself could stop him from setting off.
TEST_F(CharacterMainTest, HeSetsOffFromAnyStateButDeath) {
  CharacterMain* hero = Hero(Id(3, 1));
  for (State from : {State::Attack, State::Hurt, State::Talk, State::Axe}) {
    SCOPED_TRACE(std::string(engine::NameOf(from)));
    hero->state = from;
    EXPECT_TRUE(hero->RequestMove(Id(2, 1), false));
    EXPECT_EQ(hero->state, State::Run);
    // Ends the walk so that each round starts from a standing hero.
    hero->StopMove();
  }
}

// Every way out of Death is tried in turn: dying again, a direct state change, a cancel, an action
// and a walk. Two seconds later he must still be dead, so nothing may take effect late either.
TEST_F(CharacterMainTest, TheDeadHeroRefusesToLeaveDeath) {
  CharacterMain* hero = Hero(Id(1, 1));
  hero->SetDeath();
  ASSERT_EQ(hero->state, State::Death);
  EXPECT_FALSE(hero->SetDeath());
  // Late calls from a closing dialog or a scripted walk.
  EXPECT_FALSE(hero->SetState(State::Idle));
  hero->CancelAction();
  hero->DoAction(State::Jump, ItemType::None);
  EXPECT_FALSE(hero->RequestMove(Id(2, 1), false));
  game_.Run(2);
  EXPECT_EQ(hero->state, State::Death);
  // A refusal leaves a line in the log naming the change that was asked for, and at least one must
  // be there.
  EXPECT_GE(log_.Count("death -> Idle"), 1);
  // Refused, not fatal: nothing asks the game to quit.
  for (const auto& [level, line] : log_.lines)
    if (line.find("death ->") != std::string::npos) {
      // The refused changes may be logged at other levels, but not as errors.
      EXPECT_NE(level, engine::LogLevel::Error) << line;
    }
}

}  // namespace
}  // namespace game
