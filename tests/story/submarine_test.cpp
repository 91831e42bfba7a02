// The submarine: what its parts cost, which parts show at each build level, the crane's fitting of a new part,
// the finished boat's entrance and the two repairs: a finished boat lost to a game left at the wrong moment, and a
// crane whose late rise cut the next descent short.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/layer.h"
#include "core/manager.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/event_data.h"
#include "savedata/help_data.h"
#include "story/events_trigger.h"
#include "story/help.h"
#include "submarine_fixture.h"
#include "ui/ui.h"
#include "world/map.h"

namespace game {
namespace {

using I = ItemType;
using testing::SubmarineTest;

// Walks the table slot by slot, with size counting the filled slots so far. An empty slot is
// skipped without raising size, so slot and size part ways at the first gap: with slots 0 and 2
// filled, slot 2 meets size 1 and fails.
TEST(SubmarineParts, TheTableHoldsItsRowsAsWrittenAndPricesRiseToTheirCap) {
  std::map<int, int> rows_by_size;
  std::set<I> kinds;
  int entries = 0, largest = 0;
  for (int lv = 0; lv < Submarine::PARTS_MAX; ++lv) {
    int size = 0;
    for (int slot = 0; slot < Submarine::ITEM_MAX; ++slot) {
      const Data::Item* item = Submarine::GetNeedItems(lv, slot);
      if (!item) continue;
      EXPECT_EQ(slot, size) << "part " << lv << " has a gap before slot " << slot;
      EXPECT_GT(item->count, 0);
      EXPECT_EQ(item->level, 0);
      EXPECT_EQ(item->level_release, 0);
      kinds.insert(item->type);
      largest = std::max(largest, item->count);
      ++size;
    }
    ++rows_by_size[size];
    entries += size;
    if (lv >= 80) {
      EXPECT_EQ(size, 4) << lv;
    }
  }
  EXPECT_EQ(entries, 291);
  // The sizes account for all 110 parts and agree with the total above: 29 + 2*23 + 3*16 + 4*42 =
  // 291. There is no key 0, so no part is free of materials.
  EXPECT_EQ(rows_by_size, (std::map<int, int>{{1, 29}, {2, 23}, {3, 16}, {4, 42}}));
  EXPECT_EQ(kinds.size(), 23u);
  EXPECT_EQ(largest, 30);

  struct Slot {
    int lv, slot;
    I type;
    int count;
  };
  for (const Slot& s : {Slot{0, 0, I::Coal, 2}, Slot{28, 1, I::Rock, 4}, Slot{39, 3, I::EssenceRainbow, 3},
                        Slot{56, 3, I::EssencePurple, 1}, Slot{109, 3, I::EssenceDeepRed, 10}}) {
    const Data::Item* item = Submarine::GetNeedItems(s.lv, s.slot);
    ASSERT_TRUE(item) << s.lv;
    EXPECT_EQ(item->type, s.type) << s.lv;
    EXPECT_EQ(item->count, s.count) << s.lv;
  }
  // Null stands both for an unused slot of a real part and for a part number outside 0 to 109.
  EXPECT_EQ(Submarine::GetNeedItems(0, 1), nullptr);
  EXPECT_EQ(Submarine::GetNeedItems(110, 0), nullptr);
  EXPECT_EQ(Submarine::GetNeedItems(-1, 0), nullptr);

  // The samples follow 20 * (lv + 1) up to 2000: part 98 costs 1980, part 99 reaches the cap, and
  // part 109 would cost 2200 without it.
  for (auto [lv, price] : {std::pair{0, 20}, {1, 40}, {98, 1980}, {99, 2000}, {109, 2000}})
    EXPECT_EQ(Submarine::PriceOf(lv), price) << lv;
  EXPECT_EQ(Submarine::GetLevelUpItems(), 1);
}

TEST_F(SubmarineTest, ASceneStartShowsThePartsBuiltSoFarUntilTheBoatIsWhole) {
  for (auto [level, shown] : {std::pair{0, 0}, {1, 1}, {37, 37}, {109, 109}, {110, 0}}) {
    MakeCamp(level, level == 110 ? PropsState::Exist : PropsState::NotExist);
    EXPECT_EQ(PartsShown(), shown) << level;
    if (level > 0 && level < 110) {
      // Parts count from 0, so level 37 ends with parts[36]. The count alone would also pass with
      // the wrong parts showing.
      EXPECT_TRUE(submarine_->parts[level - 1]->object().active_self()) << level;
    }
    EXPECT_EQ(submarine_->GetHp(), Submarine::HP_MAX);
    EXPECT_EQ(submarine_->IsState(), Submarine::State::Dev);
    EXPECT_EQ(submarine_->IsComplete(), level == 110);
    // The finished boat's dock stands open at every start, and only then.
    EXPECT_EQ(static_cast<bool>(submarine_->s_wave_obj), level == 110) << level;
    // The next round builds its own manager and UI root, so this pair is destroyed and a step run
    // first.
    manager_->object().Destroy();
    runtime_->FindObject("UI")->Destroy();
    Steps(1);
  }
}

TEST_F(SubmarineTest, TheCraneLowersTheNewPartPuffsAndGoesBackUp) {
  MakeCamp(12);
  // The level rises before the crane moves, and the crane fits the part of the new level: 12
  // becomes 13, which is parts[12].
  data_->dangeondata->SetSubmarineLv();
  submarine_->DownClane();
  EXPECT_EQ(Hook(), (engine::Vec2{Submarine::CLANE_X, Submarine::CLANE_Y}));
  Run(0.4f);
  EXPECT_LT(Hook().y, Submarine::CLANE_Y);
  EXPECT_FALSE(submarine_->parts[12]->object().active_self()) << "shown before the hook reaches the hull";
  Run(0.45f);
  EXPECT_EQ(Hook(), (engine::Vec2{Submarine::CLANE_X, Submarine::CLANE_END_Y}));
  EXPECT_TRUE(submarine_->parts[12]->object().active_self());
  engine::Object& part = submarine_->parts[12]->object();
  ASSERT_EQ(part.child_count(), 1);
  EXPECT_EQ(part.child(0)->local_position().xy(), Submarine::kSmokePos);
  // The hook is still down 2.25 s after the start and back at the top by 3.05 s.
  Run(1.4f);
  EXPECT_EQ(Hook().y, Submarine::CLANE_END_Y) << "the hook waits at the hull";
  Run(0.8f);
  EXPECT_EQ(Hook(), (engine::Vec2{Submarine::CLANE_X, Submarine::CLANE_Y}));
}

// Levels go 40, 41, 42, so the second descent carries parts[41]. It starts 1.8 s into the first,
// whose rise is still to come and would fall due while the hook is going down or at the hull. That
// old rise must not lift the hook, or the new part would stay hidden.
TEST_F(SubmarineTest, ADescentWhileTheLastRiseStillWaitsFitsItsPart) {
  MakeCamp(40);
  data_->dangeondata->SetSubmarineLv();
  submarine_->DownClane();
  Run(1.8f);  // at the hull, a moment before the rise
  data_->dangeondata->SetSubmarineLv();
  submarine_->DownClane();
  Run(1);
  EXPECT_EQ(Hook().y, Submarine::CLANE_END_Y);
  EXPECT_TRUE(submarine_->parts[41]->object().active_self());
  // Exactly one puff also shows that the part was fitted once.
  EXPECT_EQ(submarine_->parts[41]->object().child_count(), 1) << "its puff";
  Run(2.5f);
  EXPECT_EQ(Hook().y, Submarine::CLANE_Y);
}

TEST_F(SubmarineTest, TheLastPartBringsTheFinishedBoatOnceAndGivesPlayBack) {
  MakeCamp(108);
  data_->dangeondata->SetSubmarineLv();
  submarine_->DownClane();
  Run(1.8f);
  // The last part is bought while the rise of the one before still waits.
  data_->dangeondata->SetSubmarineLv();
  // Taps are switched off here and the test does not switch them on again, so the last check shows
  // that the boat's entrance itself gives play back.
  manager_->DisabledMode();
  submarine_->DownClane();
  Run(0.85f);
  EXPECT_EQ(PartsShown(), 0) << "the parts go when the hook reaches the hull";
  Run(2.8f);
  EXPECT_EQ(StateOf(T::Submarine, C::Spot, 0), PropsState::Exist);
  EXPECT_EQ(boat_->renderers[0]->sorting_layer(), Layer::SL_UI);
  EXPECT_EQ(boat_->renderers[0]->order(), Submarine::kFinishedOrderOnScreen);
  EXPECT_TRUE(submarine_->s_wave_obj);
  EXPECT_FALSE(WorldTakesTaps());
  // A second call at the hull does not bring the boat out again.
  submarine_->SetUpParts();
  // The end of the boat's clip is raised by hand. Until then the boat is drawn on the UI layer;
  // about a second later it is back on the background, and the film and the tap lock go after
  // that.
  boat_->OnAnimationEvent("EndAnimation", {});
  Run(1.05f);
  EXPECT_EQ(boat_->renderers[0]->sorting_layer(), Layer::SL_Bg);
  EXPECT_EQ(boat_->renderers[0]->order(), PropsSpot::submarine_order);
  Run(2.8f);
  EXPECT_FALSE(UI::IsFrontFilmActive());
  EXPECT_TRUE(WorldTakesTaps());
}

// The level is raised before the boat comes out, so a save can hold level 110 and no boat. Adjust
// settles this from the level alone, without a crane run.
TEST_F(SubmarineTest, AGameLeftBeforeTheFinishedBoatCameOutFindsItThere) {
  MakeCamp(110, PropsState::NotExist);
  manager_->Adjust();
  EXPECT_EQ(StateOf(T::Submarine, C::Spot, 0), PropsState::Exist);
  EXPECT_EQ(PartsShown(), 0);
}

TEST_F(SubmarineTest, TheFinishedBoatsHintWaitsForTheBoatAndEndsWithItsTap) {
  constexpr HelpType kHint = HelpType::SubmarineComplete;
  MakeCamp(109, PropsState::NotExist);
  Help::PriorityHelpCheck(kHint);
  EXPECT_FALSE(boat_->help_cursor);

  // A second camp replaces the first, and boat_ now points to its boat.
  MakeCamp(110, PropsState::Exist);
  Help::PriorityHelpCheck(kHint);
  EXPECT_TRUE(boat_->help_cursor && boat_->help_cursor.type == kHint);
  EXPECT_FALSE(data_->help->IsCompleted(kHint));

  // The event alone does not end the hint: the next check sees it, marks the hint completed and
  // takes the cursor off the boat.
  data_->events->Occur(EventsTrigger::CompleteSubmarineTap);
  Help::PriorityHelpCheck(kHint);
  EXPECT_TRUE(data_->help->IsCompleted(kHint));
  EXPECT_FALSE(boat_->help_cursor);
}

}  // namespace
}  // namespace game
