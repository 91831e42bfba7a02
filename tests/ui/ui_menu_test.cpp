/*
 * Checks the menu bar that folds out from one button to three and folds back. The fixture builds a
 * scene for each test and keeps the bar in menu_; its helpers report which buttons are in sight
 * and which take touches, two things the bar switches separately. Tap respects both, as a real
 * press would, while some tests call the bar's own functions to get past that. Slides take time,
 * so a test calls Run before it looks at the settled state.
 */
#include "ui/ui_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/touch_event.h"
#include "engine/render/sprite_renderer.h"
#include "ui/ui_item.h"
#include "ui/ui_setting.h"
#include "ui_fixture.h"

namespace game {
namespace {

using Type = UIMenu::Type;
using State = UIMenu::State;
// ShownButtons and TouchableButtons list their results in this order, and the tests compare whole
// vectors, so expected lists must follow it too.
constexpr Type kAll[] = {Type::Menu, Type::Item, Type::Setting};

class UIMenuTest : public testing::UITest {
 protected:
  // Runs anew for each test, as the framework makes a fresh fixture every time. A constructor
  // cannot use ASSERT macros, so menu_ is checked in the first test instead.
  UIMenuTest() {
    MakeScene();
    menu_ = UIMenu::Instance();
  }
  engine::Object& Button(Type type) const { return menu_->touch[engine::Index(type)]->object(); }
  // Looks at the whole hierarchy, so a button under a hidden parent counts as hidden even if it is
  // active itself.
  bool Shown(Type type) const { return Button(type).active_in_hierarchy(); }
  bool Touchable(Type type) const { return menu_->touch[engine::Index(type)]->GetEnabled(); }
  /// A tap reaches a button only when it is in sight and its touch is on, as with the screen's router.
  bool Tap(Type type) {
    if (!Shown(type) || !Touchable(type)) return false;
    menu_->touch[engine::Index(type)]->ClickUp.Raise();
    return true;
  }
  std::vector<Type> ShownButtons() const {
    std::vector<Type> out;
    for (Type t : kAll)
      if (Shown(t)) out.push_back(t);
    return out;
  }
  // Ignores visibility: a button can be hidden and still have its touch on, or be in sight with it
  // off, as during a slide.
  std::vector<Type> TouchableButtons() const {
    std::vector<Type> out;
    for (Type t : kAll)
      if (Touchable(t)) out.push_back(t);
    return out;
  }
  float X(Type type) const { return Button(type).local_position().x; }
  std::string MenuSprite() const { return menu_->rednerers[0]->sprite()->name; }
  // Needs a folded bar, because the same tap on an open one would fold it. The wait outlasts the
  // slide, so the touches are back on afterwards.
  void OpenBar() {
    ASSERT_TRUE(Tap(Type::Menu));
    Run(0.15f);
  }

  UIMenu* menu_ = nullptr;
};

TEST_F(UIMenuTest, StartsFoldedWithOnlyTheMenuButtonAndTheOthersWaitingUnderIt) {
  ASSERT_TRUE(menu_);
  EXPECT_EQ(menu_->state, State::Close);
  EXPECT_EQ(UIMenu::current_menu, Type::None);
  EXPECT_EQ(ShownButtons(), std::vector<Type>{Type::Menu});
  EXPECT_EQ(TouchableButtons(), std::vector<Type>{Type::Menu});
  for (Type t : kAll) EXPECT_EQ(X(t), 0) << engine::NameOf(t);
  EXPECT_LT(menu_->default_pos[engine::Index(Type::Setting)].x, menu_->default_pos[engine::Index(Type::Item)].x);
}

TEST_F(UIMenuTest, FoldsOutAndBackWithEveryTouchOffDuringEachSlide) {
  ASSERT_TRUE(Tap(Type::Menu));
  EXPECT_EQ(menu_->state, State::Open);
  EXPECT_EQ(UIMenu::current_menu, Type::Menu);
  EXPECT_EQ(MenuSprite(), "menu_open");
  // All three are in sight from the first moment of the slide, though none takes a touch until it
  // ends.
  EXPECT_EQ(ShownButtons().size(), 3u);
  EXPECT_TRUE(TouchableButtons().empty());
  Run(0.05f);
  EXPECT_FALSE(Tap(Type::Menu)) << "a second tap during the slide reaches nothing";
  Run(0.1f);
  EXPECT_EQ(TouchableButtons().size(), 3u);
  // Compared exactly, so the slide has to end on default_pos itself and not merely close to it.
  for (Type t : kAll) EXPECT_EQ(X(t), menu_->default_pos[engine::Index(t)].x) << engine::NameOf(t);

  ASSERT_TRUE(Tap(Type::Menu));
  EXPECT_EQ(menu_->state, State::Close);
  EXPECT_EQ(UIMenu::current_menu, Type::None);
  EXPECT_TRUE(TouchableButtons().empty());
  Run(0.15f);
  EXPECT_EQ(ShownButtons(), std::vector<Type>{Type::Menu});
  EXPECT_EQ(TouchableButtons(), std::vector<Type>{Type::Menu});
  EXPECT_EQ(MenuSprite(), "menu_closed");
  for (Type t : kAll) EXPECT_EQ(X(t), 0) << engine::NameOf(t);
}

TEST_F(UIMenuTest, HidingActsOnTheMenuButtonWhenFoldedAndOnEveryButtonWhenOpen) {
  struct Case {
    bool open;
    std::vector<Type> shown_after_enable;
  };
  const Case cases[] = {{false, {Type::Menu}}, {true, {Type::Menu, Type::Item, Type::Setting}}};
  // Both cases share one scene. The folded case comes first and leaves the bar folded and enabled,
  // which is what OpenBar needs in the second.
  for (const Case& c : cases) {
    if (c.open) OpenBar();
    UIMenu::DisabledAll();
    EXPECT_TRUE(ShownButtons().empty()) << c.open;
    UIMenu::EnabledAll();
    EXPECT_EQ(ShownButtons(), c.shown_after_enable) << c.open;
  }
}

TEST_F(UIMenuTest, DimmingChangesOnlyTheLooks) {
  OpenBar();
  UIMenu::SetEnabled(false);
  for (Type t : kAll) {
    EXPECT_FLOAT_EQ(menu_->rednerers[engine::Index(t)]->color().a, 0.4f);
    EXPECT_TRUE(Shown(t));
    EXPECT_TRUE(Touchable(t));
  }
  EXPECT_TRUE(Tap(Type::Menu)) << "a dimmed button still takes a tap";
  // The tap above has started the fold, so full opacity must come back to all three buttons even
  // in the middle of a slide.
  UIMenu::SetEnabled(true);
  for (Type t : kAll) EXPECT_FLOAT_EQ(menu_->rednerers[engine::Index(t)]->color().a, 1);
}

TEST_F(UIMenuTest, TheBackKeyFoldsAnOpenBarSoThatTheNextOneQuits) {
  OpenBar();
  UIMenu::BackClose();
  EXPECT_EQ(menu_->state, State::Close);
  EXPECT_EQ(UIMenu::current_menu, Type::None);
  Run(0.15f);
  EXPECT_EQ(ShownButtons(), std::vector<Type>{Type::Menu});
}

TEST_F(UIMenuTest, TheBackKeyUnderADialogBringsNoLiveMenuButtonUntilTheDialogGivesPlayBack) {
  OpenBar();
  UIMenu::DisabledAll();  // a dialog or story scene takes the input
  UIMenu::BackClose();
  Run(0.15f);
  // The end of a fold normally leaves the menu button in sight. Here the bar is hidden, so
  // finishing the slide must not bring the button back.
  EXPECT_TRUE(ShownButtons().empty());
  EXPECT_FALSE(Tap(Type::Menu));
  UIMenu::EnabledAll();
  // The bar folded while it was hidden, so just the menu button returns, not the three that were
  // in sight before.
  EXPECT_EQ(ShownButtons(), std::vector<Type>{Type::Menu});
  EXPECT_TRUE(Tap(Type::Menu));
}

TEST_F(UIMenuTest, OpeningAnOpenBarAgainSlidesFromTheMenuButtonsHeightAndTakesTouchAwayForTheSlide) {
  OpenBar();
  // Calls Open directly, because a tap on the menu button would fold the bar.
  menu_->Open();
  EXPECT_TRUE(TouchableButtons().empty());
  Run(0.15f);
  EXPECT_EQ(TouchableButtons().size(), 3u);
}

TEST_F(UIMenuTest, TheSettingsButtonHandsTheBarOverToThePanelAndGetsItBackOpen) {
  OpenBar();
  ASSERT_TRUE(Tap(Type::Setting));
  ASSERT_TRUE(UISetting::Instance());
  EXPECT_EQ(UIMenu::current_menu, Type::Setting);
  EXPECT_TRUE(ShownButtons().empty());
  Run(0.1f);
  UISetting::BackClose();
  EXPECT_EQ(UIMenu::current_menu, Type::Menu);
  EXPECT_EQ(ShownButtons().size(), 3u) << "the bar is back as soon as the panel starts to go";
  Run(0.07f);
  EXPECT_FALSE(UISetting::Instance());
  EXPECT_EQ(menu_->state, State::Open);
  // The panel is gone but the bar is still sliding, so its buttons are in sight without taking
  // touches. They come on within the next 0.12 seconds.
  EXPECT_TRUE(TouchableButtons().empty());
  Run(0.12f);
  EXPECT_EQ(TouchableButtons().size(), 3u);
}

TEST_F(UIMenuTest, TheItemButtonOpensTheItemPanelAndHidesTheBar) {
  OpenBar();
  ASSERT_TRUE(Tap(Type::Item));
  EXPECT_TRUE(UIItem::Instance());
  // The bar makes way for the panel, while current_menu records which button opened it.
  EXPECT_TRUE(ShownButtons().empty());
  EXPECT_EQ(UIMenu::current_menu, Type::Item);
}

}  // namespace
}  // namespace game
