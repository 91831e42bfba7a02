/*
 * Builds small scenes, lets the sort pass number their sprites and reads the numbers back from the
 * renderers. A test files objects under a region and a ground, calls Sort and compares orders,
 * which start at 100 and rise toward the viewer. Which lists a pass takes depends on the saved
 * region and section, so the dungeon tests set those before sorting. The walker tests reuse the
 * same manager and data to check single movement steps and the speed gained from items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bg_object.h"
#include "core/sorted.h"
#include "core/sorted_manager.h"
#include "core/updater.h"
#include "engine/render/sprite_renderer.h"
#include "frame_fixture.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"

namespace game {
namespace {

using Region = SortedManager::Region;

class SortedTest : public testing::FrameTest {
 protected:
  SortedTest() {
    manager_ = MakeManager();
    sorter_ = manager_->sorted_m.get();
    data_ = DataHolder::Get();
  }
  // The list is chosen by the region and ground passed here, because the object is filed by an
  // explicit Add. Objects of equal height keep the order in which they were created through this
  // helper.
  Sorted* Drawable(const std::string& name, float y, Region region = Region::Field, int ground = 0) {
    engine::Object* o = engine::Object::Create(name);
    o->set_local_position({0, y, 0});
    o->AddComponent<engine::SpriteRenderer>();
    Sorted* s = o->AddComponent<Sorted>();
    SortedManager::Add(region, ground, s);
    return s;
  }
  // A renderer that no pass has numbered still answers 0, so the tests read 0 as "left out".
  static int Order(const Sorted* s) { return s->object().GetComponent<engine::SpriteRenderer>()->order(); }

  Manager* manager_ = nullptr;
  // Borrowed from the manager's sorted_m, which keeps ownership.
  SortedManager* sorter_ = nullptr;
  Data* data_ = nullptr;
};

TEST_F(SortedTest, HigherObjectsAreDrawnBehindAndTiesKeepTheirAge) {
  ASSERT_NE(sorter_, nullptr);
  Sorted* front = Drawable("front", 10);
  Sorted* older = Drawable("older", 50);
  Sorted* younger = Drawable("younger", 50);
  Sorted* back = Drawable("back", 80);
  // The second pass starts from an already sorted list and must give the same numbers, or objects
  // of equal height would swap places from pass to pass.
  for (int pass = 0; pass < 2; ++pass) {
    sorter_->Sort(true);
    EXPECT_EQ(Order(back), 100);
    EXPECT_EQ(Order(older), 101);
    EXPECT_EQ(Order(younger), 102);
    EXPECT_EQ(Order(front), 103);
  }
  // The offset counts as height.
  front->offset = 100;
  // 10 + 100 = 110 now tops the 80 of back, so front goes from the last number to the first.
  sorter_->Sort(true);
  EXPECT_EQ(Order(front), 100);
}

TEST_F(SortedTest, GroundsAreNumberedOnUntilTheFirstMissingOne) {
  Sorted* g0 = Drawable("g0", 0, Region::Field, 0);
  Sorted* g2 = Drawable("g2", 0, Region::Field, 2);
  sorter_->Sort(true);
  EXPECT_EQ(Order(g0), 100);
  // Ground 1 has no entry yet, so numbering ends after ground 0 and g2 is not reached. Once g1 is
  // filed, the count runs on through all three grounds.
  EXPECT_EQ(Order(g2), 0);
  Sorted* g1 = Drawable("g1", 0, Region::Field, 1);
  sorter_->Sort(true);
  EXPECT_EQ(Order(g1), 101);
  EXPECT_EQ(Order(g2), 102);
}

TEST_F(SortedTest, APassWaitsForItsIntervalUnlessForcedAndStopsWithThePause) {
  Sorted* s = Drawable("s", 0);
  // Too little time has passed since the set-up for an unforced pass, so nothing is numbered.
  sorter_->Sort(false);
  EXPECT_EQ(Order(s), 0);
  sorter_->Sort(true);
  EXPECT_EQ(Order(s), 100);
  // Set back to 0 by hand, so that a later 100 can come only from a new pass made by the running
  // steps.
  s->object().GetComponent<engine::SpriteRenderer>()->set_order(0);
  Manager::Pause();
  Steps(20);
  EXPECT_EQ(Order(s), 0);
  Manager::Resume();
  Steps(20);
  EXPECT_EQ(Order(s), 100);
}

TEST_F(SortedTest, TheDungeonSortsTheSectionsBeingShownAndAMissingSectionIsEmpty) {
  data_->property->SetRegion(Region::Dangeon);
  data_->dangeondata->section_number = 3;
  Sorted* here = Drawable("here", 0, Region::Dangeon, 3);
  Sorted* next = Drawable("next", 5, Region::Dangeon, 4);
  Sorted* field = Drawable("field", 0);
  sorter_->Sort(true);
  EXPECT_EQ(Order(here), 100);
  EXPECT_EQ(Order(next), 0);
  EXPECT_EQ(Order(field), 0);

  // Sections 4 and 3 are both numbered now, although the saved section is still 3. Section 9 holds
  // no objects and uses up no number.
  SortedManager::CreateDangeonSortList(4);
  SortedManager::CreateDangeonSortList(3);
  SortedManager::CreateDangeonSortList(9);
  sorter_->Sort(true);
  EXPECT_EQ(Order(next), 100);
  EXPECT_EQ(Order(here), 101);
  SortedManager::ResetDangeonSortList(4);

  // Emptied first, so that the warning looked for can come only from the two Add calls below.
  lines_.clear();
  SortedManager::Add(Region::Dangeon, 25, here);
  SortedManager::Add(Region::Field, 10, here);
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Sort list out of range"));
}

TEST_F(SortedTest, BackgroundPiecesFileThemselvesUnderTheirSection) {
  // The number 12 stands only in the name of this topmost object, three levels above the piece, so
  // the ground expected below has to be read from there.
  engine::Object* section = engine::Object::Create("section_12");
  engine::Object* bg = engine::Object::Create("bg", section);
  engine::Object* group = engine::Object::Create("rocks", bg);
  engine::Object* piece = engine::Object::Create("rock", group);
  piece->AddComponent<engine::SpriteRenderer>();
  BgObject* b = piece->AddComponent<BgObject>();
  // Init files the piece in a sort list, so the region has to be set before it.
  b->region = Region::Dangeon;
  b->Init();
  EXPECT_EQ(b->ground, 12);
  EXPECT_TRUE(b->w_pos);
  data_->property->SetRegion(Region::Dangeon);
  data_->dangeondata->section_number = 12;
  sorter_->Sort(true);
  EXPECT_EQ(Order(b), 100);
  b->hide();
  // A hidden piece is skipped by the pass, so this 0 must still be there afterwards.
  b->object().GetComponent<engine::SpriteRenderer>()->set_order(0);
  sorter_->Sort(true);
  EXPECT_EQ(Order(b), 0);
}

class WalkerTest : public SortedTest {
 protected:
  WalkerTest() { walker_ = engine::Object::Create("main")->AddComponent<Updater>(); }
  Updater* walker_ = nullptr;
};

TEST_F(WalkerTest, AStepLongerThanTheRestLandsOnTheRoundedTargetAndKeepsZ) {
  engine::Object& t = walker_->object();
  t.set_local_position({0, 0, 6});
  // 30 units a second over a step of 1/80 s.
  EXPECT_FALSE(walker_->MoveTowards({10, 0}, 0.01f, 0));
  // 30 / 80 = 0.375 lies exactly between two hundredths and goes to the even one, 0.38.
  EXPECT_FLOAT_EQ(t.local_position().x, 0.38f);
  EXPECT_EQ(walker_->prev_pos, engine::Vec2(0, 0));
  EXPECT_EQ(t.local_position().z, 6);
  // 100 / 80 = 1.25 is more than the distance left, about 0.28, so the step ends on the target
  // instead of passing it.
  EXPECT_TRUE(walker_->MoveTowards(t, {0.5f, 0.25f}, 0, 100));
  EXPECT_EQ(t.local_position().xy(), engine::Vec2(0.5f, 0.25f));
  // The target rounds to 0.51, which leaves 0.0049 to the exact point: too far for a tolerance of
  // 0, near enough for 0.01.
  EXPECT_FALSE(walker_->MoveTowards(t, {0.5051f, 0.25f}, 0, 100));
  EXPECT_TRUE(walker_->MoveTowards(t, {0.5051f, 0.25f}, 0.01f, 100));
}

TEST_F(WalkerTest, BootsSpeedTheHeroUpAndARingAloneDoesNot) {
  using Type = Data::ItemData::Type;
  EXPECT_EQ(walker_->GetBaseSpeed(), 30);
  data_->item->AddItem(Type::Ring, 1);
  EXPECT_EQ(walker_->GetBaseSpeed(), 30);
  data_->item->AddItem(Type::Boots, 1);
  // The base of 30 gains 1, 3 and 15. The level is changed on boots already owned, so the speed
  // has to follow the item's present level.
  for (const auto& [level, speed] : {std::pair{1, 31.0f}, {2, 33.0f}, {10, 45.0f}}) {
    data_->item->SetLevel(Type::Boots, level);
    EXPECT_EQ(walker_->GetBaseSpeed(), speed) << level;
  }
}

}  // namespace
}  // namespace game
