#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/custom_text.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "savedata/character_data.h"
#include "savedata/event_data.h"
#include "savedata/property.h"
#include "savedata/setting.h"
#include "story/events.h"
#include "ui/ui.h"
#include "ui/ui_timer.h"
#include "ui_fixture.h"

namespace game {
namespace {

class UIEndingTest : public testing::UITest {
 protected:
  UIEndingTest() {
    // The boot scene and the base camp stand in empty: only the request to load them counts here.
    for (const char* name : {"load", "basecamp_0"}) {
      engine::SceneData scene;
      scene.name = name;
      assets_.AddScene(std::move(scene));
    }
  }
  ~UIEndingTest() override {
    UITimer::instance.reset();
    Data::DeterSaved(false);
  }

  /// The area's scene, once its own opening is over.
  UI* Scene(Area area = Area::Island) {
    UI* ui = MakeScene(area);
    Run(6);
    return ui;
  }

  /// A countdown under the UI root, as the battle areas have.
  UITimer* BindTimer(UITimer::State state) {
    UITimer* timer = engine::Object::Create("battle_timer", &UI::Instance()->object())->AddComponent<UITimer>();
    UITimer::instance = timer;
    timer->state = state;
    return timer;
  }

  /// What the next scene reads: the whole save, reloaded from the store.
  Data* Reloaded() {
    EXPECT_FALSE(DataHolder::Instance()->initialization) << "the holder is cleared for the next scene";
    return DataHolder::Init();
  }

  static std::string Shown(const CustomText& text) {
    std::string s = text.text->text();
    std::erase_if(s, [](char c) { return c == '\n' || c == ' '; });
    return s;
  }
  static std::string Plain(std::string s) {
    std::erase_if(s, [](char c) { return c == '\n' || c == ' '; });
    return s;
  }
  /// The text's rectangle on the film: centre and size.
  static engine::Rect Box(const CustomText& text) {
    const engine::Vec2 size = text.GetTextSize();
    const engine::Vec3 p = text.object().local_position();
    return {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
  }
};

TEST_F(UIEndingTest, EnglishShowsOneLineAndEveryOtherLanguageBothStackedApartOnTheFilm) {
  UI* ui = Scene();
  // Long, tall and wide scripts among them.
  for (Lang lang : {Lang::En, Lang::Ja, Lang::De, Lang::Th, Lang::Hi, Lang::Ru, Lang::Zh_tw}) {
    data_->setting->lang = lang;
    UI::Ending();
    Run(5.2f);
    const CustomText& en = *ui->opening_text_en;
    const CustomText& own = *ui->opening_text;
    EXPECT_TRUE(ui->front_film->object().active_self());
    EXPECT_TRUE(en.object().active_self());
    EXPECT_EQ(Shown(en), Plain(TextData::GetEnding(Lang::En)));
    const engine::Rect top = Box(en);
    EXPECT_LE(top.w, 190) << engine::NameOf(lang);
    if (lang == Lang::En) {
      EXPECT_FALSE(own.object().active_self());
    } else {
      EXPECT_TRUE(own.object().active_self()) << engine::NameOf(lang);
      EXPECT_EQ(Shown(own), Plain(TextData::GetEnding(lang))) << engine::NameOf(lang);
      const engine::Rect below = Box(own);
      EXPECT_GE(top.y, below.y + below.h) << engine::NameOf(lang) << ": the lines overlap";
      EXPECT_LE(below.w, 190) << engine::NameOf(lang);
    }
    ui->StopAllRoutines();
  }
}

TEST_F(UIEndingTest, TheIslandEndingStoresTheFirstBossThroughTheSaveOffAndReloads) {
  UI* ui = Scene();
  data_->property->SetHuntFirstBoss(0);
  data_->Save();
  // The hero came past the node that stops saving on his way to the boss.
  Data::DeterSaved(true);
  UI::Ending();
  Run(22.9f);
  EXPECT_EQ(runtime_->scene_name(), "") << "the reload comes at 23 s";
  EXPECT_EQ(data_->property->hunt_first_boss, 0);
  EXPECT_EQ(ui->front_film->color().a, 0) << "the film is up again only for the reload";
  Run(0.2f);
  EXPECT_EQ(data_->property->hunt_first_boss, 1);
  EXPECT_TRUE(Data::deter_saved) << "saving stays off until the next scene";
  EXPECT_EQ(runtime_->scene_name(), "load");
  EXPECT_EQ(Reloaded()->property->hunt_first_boss, 1);
}

TEST_F(UIEndingTest, TheIslandEndingWithTheBossAlreadyHuntedWritesNothingAndStillReloads) {
  Scene();
  // A second fight after a reload: the flag is 1 in memory, and the store is left as it is.
  data_->property->hunt_first_boss = 1;
  UI::Ending();
  Run(23.2f);
  Steps(2);
  EXPECT_FALSE(Data::deter_saved) << "saving was not switched off";
  EXPECT_EQ(runtime_->scene_name(), "load");
  EXPECT_EQ(Reloaded()->property->hunt_first_boss, 0);
}

TEST_F(UIEndingTest, SetHuntBossFirstWritesThroughTheSaveOffAndLeavesItOff) {
  Scene();
  for (bool off : {true, false}) {
    Data::DeterSaved(off);
    UI::SetHuntBossFirst(off ? 2 : 1);
    EXPECT_TRUE(Data::deter_saved);
    data_->Save();
    Data::DeterSaved(false);
    DataHolder::Clear();
    data_ = Reloaded();
    EXPECT_EQ(data_->property->hunt_first_boss, off ? 2 : 1);
  }
}

TEST_F(UIEndingTest, EndingUndergroundCountsOnlyForTheHeroDuringTheEnding) {
  Scene(Area::UnderGround);
  const auto fire = [](Area area, bool force) {
    return Events::Fire(Events::Trigger::EndingUnderground, area, Region::Field, nullptr, force);
  };
  // Without a countdown, and while the Kraken fights on, nothing happens, forced or not.
  EXPECT_FALSE(fire(Area::UnderGround, true));
  UITimer* timer = BindTimer(UITimer::State::Playing);
  EXPECT_FALSE(fire(Area::UnderGround, true));
  timer->state = UITimer::State::Ending;
  // Not the hero, or not the underground.
  EXPECT_FALSE(fire(Area::UnderGround, false));
  EXPECT_FALSE(fire(Area::Island, false));
  EXPECT_FALSE(data_->events->IsOccured(Events::Trigger::EndingUnderground));
  EXPECT_TRUE(fire(Area::Island, true));
  EXPECT_TRUE(data_->events->IsOccured(Events::Trigger::EndingUnderground));
  EXPECT_EQ(UITimer::GetState(), UITimer::State::Collapse);
}

TEST_F(UIEndingTest, TheUndergroundEndingShowsTheIslandersThenCollapsesIntoTheBaseCampEvenWithoutAWalk) {
  UI* ui = Scene(Area::UnderGround);
  data_->setting->lang = Lang::Ja;
  data_->property->SetHuntFirstBoss(1);
  data_->Save();
  // Saving has been off since the Kraken's warning.
  Data::DeterSaved(true);
  UITimer* timer = BindTimer(UITimer::State::Playing);
  UI::Ending();
  Run(5.2f);
  EXPECT_EQ(Shown(*ui->opening_text_en), Plain(TextData::GetEndingUnderGround1(Lang::En)));
  engine::Object* ch = ui->ending_mob_underground.get();
  ASSERT_NE(ch, nullptr);
  EXPECT_TRUE(ch->parent() == &ui->front_film->object());
  for (const char* child : {"king", "mob_0", "mob_1"})
    EXPECT_TRUE(Utils::IsPlaying(ch->FindChild(child)->GetComponent<engine::Animator>())) << child;
  Run(8);
  EXPECT_EQ(Shown(*ui->opening_text), Plain(TextData::GetEndingUnderGround2(Lang::Ja)));
  EXPECT_EQ(UITimer::GetState(), UITimer::State::Playing);
  Run(6);
  EXPECT_EQ(UITimer::GetState(), UITimer::State::Ending);
  EXPECT_FALSE(timer->object().active_self());
  EXPECT_FALSE(ui->ending_mob_underground);
  Run(6);
  EXPECT_EQ(data_->property->hunt_first_boss, 2);
  // There is no hero to walk to the way out: once the shake is over the collapse comes all the same.
  Run(2.1f);
  EXPECT_EQ(UITimer::GetState(), UITimer::State::Collapse);
  EXPECT_EQ(runtime_->scene_name(), "");
  Run(6.6f);
  Steps(2);
  EXPECT_EQ(runtime_->scene_name(), "basecamp_0");
  EXPECT_FALSE(Data::deter_saved);
  Data* next = Reloaded();
  EXPECT_EQ(next->property->hunt_first_boss, 2);
  EXPECT_EQ(next->property->area, Area::BaseCamp_0);
  EXPECT_EQ(next->property->region, Region::Field);
  EXPECT_EQ(next->property->down_state, 1);
  EXPECT_EQ(next->ch_main->node_id, 303);
}

TEST_F(UIEndingTest, TheBaseCampEndingShowsItsTwoTextsAndReloadsWritingNothing) {
  UI* ui = Scene(Area::BaseCamp_0);
  data_->setting->lang = Lang::En;
  data_->property->SetArea(Area::BaseCamp_0);
  data_->property->AddCoin(40);
  const int saved = data_->property->coin.Get();
  data_->Save();
  // The escape dialog switched saving off; what the escape changed is lost with the reload.
  Data::DeterSaved(true);
  data_->property->AddCoin(500);
  UI::Ending();
  Run(5.2f);
  EXPECT_EQ(Shown(*ui->opening_text_en), Plain(TextData::GetEndingDangeon1(Lang::En)));
  EXPECT_TRUE(ui->ending_mob_underground);
  Run(8);
  EXPECT_EQ(Shown(*ui->opening_text_en), Plain(TextData::GetEndingDangeon2(Lang::En)));
  Run(10);
  Steps(2);
  EXPECT_EQ(runtime_->scene_name(), "load");
  Data* next = Reloaded();
  EXPECT_EQ(next->property->area, Area::BaseCamp_0);
  EXPECT_EQ(next->property->coin.Get(), saved);
}

TEST_F(UIEndingTest, OtherAreasHaveNoEndingAndTheCharactersGoOnlyWhenShown) {
  UI* ui = Scene(Area::Dangeon_0);
  UI::Ending();
  Run(24);
  EXPECT_FALSE(ui->front_film->object().active_self());
  EXPECT_EQ(runtime_->scene_name(), "");
  ui->DeleteEndeingCh();
  EXPECT_FALSE(ui->ending_mob_underground);
}

}  // namespace
}  // namespace game
