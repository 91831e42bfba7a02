// The laboratory elevator's floor picker in the island scene: which stops can be chosen, OK before and after a
// choice, the ride to the chosen floor, and a cancel that changes nothing.

#include <array>
#include <string>

#include "actors/selector.h"
#include "actors/touch_event.h"
#include "core/utils.h"
#include "engine/render/sprite_renderer.h"
#include "labo/ui_labo_elevator.h"
#include "labo_fixture.h"
#include "world/map.h"

namespace game {
namespace {

using testing::LaboScene;
using PS = PropsState;

class ElevatorScene : public LaboScene {
 protected:
  /// Builds the cellars' elevators whose flag is set; the others stay planned.
  void Build(std::array<bool, 4> built) {
    for (std::size_t i = 0; i < built.size(); ++i)
      Saved().labo->under_elevator[i]->state = built[i] ? PS::Exist : PS::Prepare;
  }
  /// The hero's elevator action at the stop of his floor: the picker opens and scales in.
  UILaboElevator& OpenAtElevator() {
    Hero().DoAction(CharacterState::Elevator, ItemType::None);
    Run(kFrameTime);
    return *UILaboElevator::Instance();
  }
  static bool Takes(UILaboElevator& picker, int stop) {
    TouchEvent* t = picker.buttons[static_cast<std::size_t>(stop)].get();
    return t && t->GetEnabled();
  }
  static float PlateAlpha(const UILaboElevator& picker, int stop) {
    const engine::Object& button = picker.buttons[static_cast<std::size_t>(stop)]->object();
    return Utils::GetComponent<engine::SpriteRenderer>(&button, "sprite")->color().a;
  }
  bool InPlay() { return Hero().state == CharacterState::Idle && Map::Instance()->running; }
};

TEST_F(ElevatorScene, OnlyBuiltStopsOtherThanTheHerosFloorCanBeChosen) {
  struct Case {
    int floor;
    std::array<bool, 4> built;
    std::array<bool, 5> available;
  };
  for (const Case c : {Case{0, {false, false, false, false}, {false, false, false, false, false}},
                       Case{10, {true, true, true, true}, {true, true, false, true, true}},
                       // The elevator of floor 10 is only planned: its stop stays dimmed from floor 5 too.
                       Case{5, {true, false, true, false}, {true, false, false, true, false}}}) {
    SCOPED_TRACE(c.floor);
    Enter(c.floor);
    Build(c.built);
    UILaboElevator& picker = OpenAtElevator();
    for (int stop = 0; stop < UILaboElevator::kStops; ++stop) {
      SCOPED_TRACE(stop);
      EXPECT_EQ(picker.IsAvailable(stop), c.available[static_cast<std::size_t>(stop)]);
      EXPECT_EQ(Takes(picker, stop), c.available[static_cast<std::size_t>(stop)]);
      EXPECT_FLOAT_EQ(PlateAlpha(picker, stop), c.available[static_cast<std::size_t>(stop)] ? 1.0f : 0.4f);
      // A dimmed stop does not react even when reached.
      picker.OnFloor(stop, stop * UILaboElevator::kFloorStep);
      EXPECT_EQ(picker.move_floor >= 0, c.available[static_cast<std::size_t>(stop)]);
      picker.move_floor = -1;
    }
    picker.OnCancel();
    Run(kFrameTime);
    EXPECT_EQ(UILaboElevator::Instance(), nullptr);
    Events::Fire(EventsTrigger::ExitLabo, Area::Island, Region::Popup, &Hero(), true);
    Run(kFrameTime);
  }
}

TEST_F(ElevatorScene, OkWaitsForAStopAndThenRidesToItsFloor) {
  Enter(0);
  Build({true, true, false, false});
  UILaboElevator& picker = OpenAtElevator();
  EXPECT_FALSE(Map::Instance()->running);
  EXPECT_FLOAT_EQ(picker.b_ok->color().a, UILaboElevator::kOkWaitingAlpha);
  picker.OnOK();
  Run(kFrameTime);
  ASSERT_NE(UILaboElevator::Instance(), nullptr);
  EXPECT_EQ(Saved().labo->floor, 0);

  // The stops carry their floors on the template.
  picker.buttons[2]->ClickUp.Raise();
  EXPECT_EQ(picker.move_floor, 10);
  EXPECT_TRUE(picker.selector->object().active_self());
  EXPECT_FLOAT_EQ(picker.b_ok->color().a, 1.0f);
  picker.OnOK();
  Run(2 * kFrameTime);
  EXPECT_EQ(UILaboElevator::Instance(), nullptr);
  EXPECT_EQ(Saved().labo->floor, 10);
  EXPECT_EQ(HeroNode(), Labo::Arrive_Elevator);
  EXPECT_EQ(Saved().ch_main->node_id, Labo::Arrive_Elevator);
  EXPECT_TRUE(Window().frame->root->active_self());
  EXPECT_EQ(Window().floor, Labo::GetFloor(10));
  EXPECT_TRUE(InPlay());
}

TEST_F(ElevatorScene, CancelLeavesTheFloorTheSaveAndTheWindowAsTheyWere) {
  Enter(10);
  Build({true, true, true, true});
  const int node = HeroNode();
  UILaboElevator& picker = OpenAtElevator();
  picker.buttons[4]->ClickUp.Raise();
  picker.OnCancel();
  Run(2 * kFrameTime);
  EXPECT_EQ(UILaboElevator::Instance(), nullptr);
  EXPECT_EQ(Saved().labo->floor, 10);
  EXPECT_EQ(HeroNode(), node);
  EXPECT_EQ(Saved().ch_main->node_id, node);
  EXPECT_EQ(Saved().property->region, Region::Popup);
  EXPECT_TRUE(Popup::IsOpen());
  EXPECT_TRUE(Window().frame->root->active_self());
  EXPECT_TRUE(InPlay());
}

}  // namespace
}  // namespace game
