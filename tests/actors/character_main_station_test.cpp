// The hero at a story character: which stores open, what the princess and the hint characters say, and that
// every way out gives play back.

#include <gtest/gtest.h>

#include <string>

#include "actors/character_main.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/dangeon_data.h"
#include "savedata/event_data.h"
#include "savedata/item_data.h"
#include "station_fixture.h"
#include "story/ui_serif.h"
#include "ui/ui_item_max_store.h"
#include "ui/ui_level_release.h"
#include "ui/ui_manufact.h"
#include "ui/ui_reward.h"
#include "world/props.h"
#include "world/props_ch.h"

namespace game {
namespace {

class CharacterStationTest : public testing::StationTest {};

// The spoken line is the same whether the submarine level is one short or just enough, so only the
// store tells those two cases apart.
TEST_F(CharacterStationTest, TheItemBoxSellerOpensOnlyAtTheSubmarineLevelOfTheNextBox) {
  struct Case {
    int bought;
    int submarine_lv;
    bool opens;
    Text said;
  };
  // After three boxes the next one needs level 40, so 39 is refused and 40 accepted. With ten
  // bought there is no further box, and even level 110 opens nothing.
  for (const Case c : {Case{3, 39, false, Text::MobWingGuidance}, Case{3, 40, true, Text::MobWingGuidance},
                       Case{10, 110, false, Text::MobWingMax}}) {
    data_->item->item_count_bonus = c.bought;
    data_->dangeondata->submarine_lv = c.submarine_lv;
    Meet(PropsType::Mob, PropsCategory::Ch, 18, State::ItemBox);
    EXPECT_EQ(static_cast<bool>(UIItemMaxStore::Instance()), c.opens) << c.bought << " " << c.submarine_lv;
    EXPECT_EQ(Said(), c.said) << c.bought << " " << c.submarine_lv;
    // An open store holds play back and a refusal does not, so this is the exact opposite of
    // whether the store opens.
    EXPECT_EQ(BackInPlay(), !c.opens);
    if (UIItemMaxStore* store = UIItemMaxStore::Instance()) store->OnCancel();
    game_.Run(0.3f);
    EXPECT_TRUE(BackInPlay());
  }
}

// The drinks carry over from one row to the next, so the row for a player who never had one has to
// come first.
TEST_F(CharacterStationTest, ThePrincessTalksOfTheDrinkByWhatThePlayerHasHadAndTheClock) {
  struct Case {
    int drinks;  // -1 never had one
    int clock_errors;
    Text said;
  };
  const Case cases[] = {
      {-1, 0, Text::PrincessHeart},
      {2, 5, Text::PrincessCantDrink},
      {9, 0, Text::PrincessDrinkMax},
      {3, 0, Text::PrincessDrinkMovie},
  };
  for (const Case& c : cases) {
    // AddItem takes a difference, so the amount wanted is reached from whatever he holds: going
    // from 9 to 3 adds -6. The first row skips the call, which keeps the drink unknown to him.
    if (c.drinks >= 0)
      data_->item->AddItem(ItemType::RecoveryDrink, c.drinks - data_->item->GetItemCount(ItemType::RecoveryDrink));
    data_->property->time_error_count = c.clock_errors;
    Meet(PropsType::Mob, PropsCategory::Ch, 21, State::Talk);
    EXPECT_EQ(Said(), c.said) << c.drinks << " " << c.clock_errors;
    EXPECT_TRUE(BackInPlay()) << "she talks while he plays on";
  }
}

// The request is the same as for the princess, who has id 21; with id 4 nothing is said and play
// is not held.
TEST_F(CharacterStationTest, AnyoneButThePrincessHasNoWords) {
  Meet(PropsType::Mob, PropsCategory::Ch, 4, State::Talk);
  EXPECT_EQ(Said(), Text::None);
  EXPECT_TRUE(BackInPlay());
}

// Marking the hint as watched beforehand is what brings the answer at once. Id 7 has no hint of
// its own and must still not leave the player without control.
TEST_F(CharacterStationTest, HintCharactersAnswerAWatchedHintAtOnceAndAnUnknownOneGivesPlayBack) {
  data_->dangeondata->SetWatchedHint(engine::ToInt(DangeonHint::Bone));
  Meet(PropsType::Dangeon_Hint_Mob, PropsCategory::Ch, 1, State::Hint);
  EXPECT_EQ(Said(), Text::MobHintAnserBone);
  // The reward screen may exist while hidden, so both its presence and its visible contents are
  // looked at.
  EXPECT_FALSE(UIReward::Instance() && UIReward::Instance()->contents->active_self()) << "no video for it";
  EXPECT_TRUE(BackInPlay());
  Meet(PropsType::Dangeon_Hint_Mob, PropsCategory::Ch, 7, State::Hint);
  EXPECT_TRUE(BackInPlay());
}

TEST_F(CharacterStationTest, WithoutAVideoTheHintCharacterOnlySaysWhatHeCouldTell) {
  // No aquamarine was ever held: the offer from before the waterfall's puzzle.
  Meet(PropsType::Dangeon_Hint_Mob, PropsCategory::Ch, 2, State::Hint);
  EXPECT_EQ(Said(), Text::MobHintBefore);
  EXPECT_TRUE(BackInPlay());
}

// The Prepare state marks the fence as still being built. The hero keeps the same work item as the
// screen, because the reward is paid from his copy when the work ends; a cancel must therefore
// clear it.
TEST_F(CharacterStationTest, AFenceBeingBuiltOpensItsCraftingScreenAndOKStartsTheWorkOnIt) {
  for (const bool ok : {false, true}) {
    Meet(PropsType::FenceWood_0, PropsCategory::Art, 0, State::Manufact, PropsState::Prepare);
    UIManufact* screen = UIManufact::Instance();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->work.item, ItemType::FenceWood);
    EXPECT_EQ(hero_->manufact_work.type, UIManufactType::Generate);
    EXPECT_EQ(hero_->manufact_work.item, ItemType::FenceWood);
    if (!ok) {
      screen->cancel_callback();
      EXPECT_TRUE(BackInPlay());
      EXPECT_EQ(hero_->manufact_work.item, ItemType::None) << "a cancel leaves no reward behind";
      // The cancelled screen gets time to close before the second round meets the fence again.
      game_.Run(0.3f);
      continue;
    }
    screen->ok_callback(ItemType::FenceWood);
    EXPECT_EQ(hero_->state, State::Doing);
    EXPECT_TRUE(hero_->target_props) << "the work's end finishes the fence";
  }
}

// OK raises the cap only from stage 0 to 1, while stages 1 and 2 stay as they are and he returns
// to Idle without a jump. Whether her moment has come decides the check mark alone, so stage 0 is
// tried both ways.
TEST_F(CharacterStationTest, TheLevelReleaseFairyRaisesAToolsCapOnlyFromItsFirstStage) {
  struct Case {
    int stage;
    bool spoken;  // her own moment has come: the check mark shows
  };
  // The fairy of the pickaxe; her arrival moment is a value of the scene.
  const auto event = EventsTrigger::FirstFairyRescue;
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{0, true}}) {
    data_->item->SetLevelRelease(ItemType::Pickaxe, c.stage);
    if (c.spoken) data_->events->Occur(event);
    engine::Object* o = engine::Object::Create("mob_8", &manager_->object());
    o->set_local_position({Node(kAt)->pos + engine::Vec2{8, 0}, 0});
    auto* fairy = o->AddComponent<PropsCh>();
    fairy->type = PropsType::Mob;
    fairy->category = PropsCategory::Ch;
    fairy->id = 8;
    fairy->area = Area::Island;
    fairy->region = Region::Field;
    // The event is set before DoAction, since the check mark depends on whether this event has
    // occurred.
    fairy->arrived_event = event;
    fairy->SetStateRef();
    fairy->state->state = PropsState::Exist;
    hero_->target_props = fairy;
    hero_->DoAction(State::LevelRelease, ItemType::None);
    UILevelRelease* gate = UILevelRelease::instance.get();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->touch_ok->GetEnabled()) << "OK waits for the gate to open";
    game_.Run(0.2f);
    EXPECT_EQ(gate->sprite_item->sprite()->name, "icon_pickaxe");
    EXPECT_EQ(gate->sprite_check->object().active_self(), c.spoken) << c.stage;
    EXPECT_TRUE(gate->touch_ok->GetEnabled()) << "the check mark does not gate OK";
    // OK is pressed twice on purpose: the second press must not raise the cap again, so stage 0
    // ends at 1 and not at 2.
    gate->OnOK();
    gate->OnOK();
    const int raised = c.stage == 0 ? 1 : c.stage;
    EXPECT_EQ(data_->item->GetLevelReleaseValue(ItemType::Pickaxe), raised) << c.stage;
    EXPECT_EQ(hero_->state, c.stage == 0 ? State::Jump : State::Idle) << c.stage;
    // After a raise, play stays held until the jump is over; with nothing raised it is back at
    // once.
    EXPECT_EQ(BackInPlay(), c.stage != 0) << c.stage;
    game_.Run(2);
    EXPECT_FALSE(UILevelRelease::IsActive());
    EXPECT_TRUE(BackInPlay()) << c.stage;
    EXPECT_EQ(hero_->levelrelease_item, ItemType::None);
    o->Destroy();
    // The event is taken back so that the next row starts with her moment still to come.
    data_->events->Reset(event);
  }
  // What OK raised is in the store.
  DataHolder::Clear();
  // Init has to build the data anew after Clear, so the value comes from what was saved and not
  // from memory. The last row went from 0 to 1, which is the value expected.
  EXPECT_EQ(DataHolder::Init()->item->GetLevelReleaseValue(ItemType::Pickaxe), 1);
}

}  // namespace
}  // namespace game
