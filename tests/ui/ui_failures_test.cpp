/*
 * Covers the notice that tells why something cannot be done: which child sprites each reason
 * brings up, how the notice shakes and expires, and on which layer it is drawn. The two fixture
 * helpers look children up by name below the notice, so the tests judge the built object tree. A
 * scene has to exist before Show, because the notice becomes a child of the UI root.
 */
#include "ui/ui_failures.h"

#include <gtest/gtest.h>

#include <string>

#include "content/layer.h"
#include "engine/render/sprite_renderer.h"
#include "ui_fixture.h"

namespace game {
namespace {

using Reason = UIFailures::Reason;

class UIFailuresTest : public testing::UITest {
 protected:
  // A missing child, a child without a renderer and a renderer without a sprite all end in the
  // same fallback, so a caller cannot tell them apart.
  static std::string SpriteOf(const UIFailures& notice, std::string_view child) {
    const engine::Object* o = notice.object().Find(child);
    const auto* sr = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sr && sr->sprite() ? sr->sprite()->name : "";
  }
  static bool Shown(const UIFailures& notice, std::string_view child) {
    const engine::Object* o = notice.object().Find(child);
    return o && o->active_self();
  }
};

TEST_F(UIFailuresTest, EachReasonShowsItsIconAndLayout) {
  MakeScene();
  struct Case {
    Reason reason;
    ItemType item;
    int level;
    std::string icon, tens_cell, units_cell;
    bool label, wide;
  };
  // The leading digit belongs in num_0: level 7 fills that cell alone, while 12 puts 1 in num_0
  // and 2 in num_1. Reasons that carry no level pass -1.
  const Case cases[] = {
      {Reason::NoItem, ItemType::Axe, -1, "icon_axe_red", "", "", false, false},
      {Reason::NotEnoughLevel, ItemType::Pickaxe, 7, "icon_pickaxe", "digit_red_7", "", true, true},
      {Reason::NotEnoughLevel, ItemType::Sword, 12, "icon_sword", "digit_red_1", "digit_red_2", true, true},
      {Reason::PathError, ItemType::None, -1, "path_error", "", "", false, false},
  };
  for (const Case& c : cases) {
    UIFailures* notice = UIFailures::Show(c.reason, c.item, c.level, {40, 60}, nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(SpriteOf(*notice, "item"), c.icon) << c.level;
    EXPECT_EQ(SpriteOf(*notice, "num_0"), c.tens_cell) << c.level;
    EXPECT_EQ(SpriteOf(*notice, "num_1"), c.units_cell) << c.level;
    EXPECT_EQ(Shown(*notice, "lv_label"), c.label) << c.level;
    EXPECT_EQ(Shown(*notice, "num_0"), c.label) << c.level;
    EXPECT_EQ(Shown(*notice, "num_1"), c.level >= 10) << c.level;
    EXPECT_EQ(Shown(*notice, "plate_wide"), c.wide) << c.level;
    EXPECT_EQ(Shown(*notice, "plate"), !c.wide) << c.level;
    EXPECT_EQ(notice->object().parent(), &UI::Instance()->object());
    // No frame runs inside this loop, so a notice cannot time out by itself and has to be removed
    // before the next case.
    notice->object().Destroy();
  }
  EXPECT_FLOAT_EQ(UIFailures::Pose(Reason::NotEnoughLevel, 7), 1.0f / 3);
  EXPECT_FLOAT_EQ(UIFailures::Pose(Reason::NotEnoughLevel, 12), 2.0f / 3);
}

TEST_F(UIFailuresTest, ANoticeShakesGoesAfterItsTimeAndAReplacedOneGoesAtOnceWithoutItsCallback) {
  MakeScene();
  int first_called = 0;
  int second_called = 0;
  engine::Handle<UIFailures> held = UIFailures::Show(Reason::PathError, {40, 60}, [&] { ++first_called; });
  Run(0.06f);
  EXPECT_NE(held->object().local_position().x, 40);
  Run(0.3f);
  EXPECT_FLOAT_EQ(held->object().local_position().x, 40);
  EXPECT_FLOAT_EQ(held->object().local_position().y, 60);

  // The handle must be empty right after this call, with no frame run in between.
  UIFailures::Dispose(held);
  EXPECT_FALSE(held);
  held = UIFailures::Show(Reason::PathError, {40, 60}, [&] { ++second_called; });
  // Together the two runs bracket the lifetime: still there at 0.7 s, gone by 0.85 s.
  Run(0.7f);
  EXPECT_TRUE(held);
  Run(0.15f);
  EXPECT_FALSE(held);
  EXPECT_EQ(first_called, 0);
  EXPECT_EQ(second_called, 1);
  // Disposing of nothing is harmless.
  UIFailures::Dispose(held);
}

TEST_F(UIFailuresTest, InTheDungeonTheNoticeIsDrawnWithTheWorld) {
  MakeScene();
  for (Region region : {Region::Field, Region::Dangeon}) {
    // The region is set before Show because the layer is checked straight afterwards, on the
    // notice and on its child alike.
    data_->property->region = region;
    UIFailures* notice = UIFailures::Show(Reason::NoItem, ItemType::Shovel, -1, {0, 0}, nullptr);
    const int expected = region == Region::Dangeon ? Layer::Main : Layer::UI;
    EXPECT_EQ(notice->object().layer(), expected);
    EXPECT_EQ(notice->object().Find("item")->layer(), expected);
  }
}

}  // namespace
}  // namespace game
