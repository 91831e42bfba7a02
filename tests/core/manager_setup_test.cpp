// The scene start over the real content: the services it brings up, once per run, and the area's music.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../content/game_runtime.h"
#include "content/animation_asset.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/host.h"
#include "platform/ad_manager.h"
#include "platform/game_center_manager.h"
#include "platform/web_mediator.h"
#include "savedata/data.h"
#include "savedata/event_data.h"
#include "savedata/property.h"
#include "savedata/setting.h"

namespace game {
namespace {

using testing::GameRuntime;

// Each boot makes a run over the game's content with a scripted host. The services live as long as
// the run and the manager as long as its scene, so a test can start several scenes in one run and
// compare what stayed.
class ManagerSetupTest : public ::testing::Test {
 protected:
  ManagerSetupTest() { Boot(); }
  void Boot() {
    // The old run ends before the new one is made. The runtime takes ownership of the host, so
    // host_ is a borrowed pointer that is valid until the next reset and has to be taken again at
    // each boot.
    game_.reset();
    auto host = std::make_unique<engine::ScriptedHost>();
    host_ = host.get();
    // Both calls answer true, so the host's set-up and the silent sign-in count as successful.
    host_->Script("Init", engine::HostReply::Bool(true));
    host_->Script("signInSilently", engine::HostReply::Bool(true));
    game_.emplace(std::move(host));
  }
  // An area scene's manager on its object, as the scene gives it.
  Manager* StartScene(Area area) {
    engine::Object* o = engine::Object::Create("Manager");
    o->AddComponent<SortedManager>();
    // The object stays inactive until area and region are filled in, because the manager sets
    // itself up on activation and reads them there. Adding it to an active object would run the
    // set-up with the default values.
    o->SetActive(false);
    Manager* m = o->AddComponent<Manager>();
    m->area = area;
    m->region = area == Area::Dangeon_0 ? Region::Dangeon : Region::Field;
    o->SetActive(true);
    return m;
  }
  // The next scene start finds this as the saved area.
  void SaveArea(Area area) { game_->Saved().property->SetArea(area); }
  // Counts over the whole run, since the host keeps its list of calls from boot on.
  int CallsOf(std::string_view method) const {
    int n = 0;
    for (const auto& c : host_->calls()) n += c.method == method;
    return n;
  }
  // Needs a started scene first: Sound has no instance before that.
  engine::AudioSource& Source(Sound::Type type) { return *Sound::instance()->audio_source[engine::Index(type)]; }

  engine::ScriptedHost* host_ = nullptr;
  std::optional<GameRuntime> game_;
};

TEST_F(ManagerSetupTest, EachAreaChoosesItsMusicWhichWaitsForTheEndOfTheOpening) {
  struct Case {
    Area area;
    Sound::BgmType music;
    bool ripples;
    bool plays_after_opening;
  };
  // Only the island has the ripples on the effects source, and they sound from the scene start on.
  // The base camp is the one area whose music stays paused after the opening, because the new save
  // has not yet seen its first encounter.
  for (const Case c : {Case{Area::Island, Sound::BgmType::Field_0, true, true},
                       Case{Area::UnderGround, Sound::BgmType::Underground_0, false, true},
                       Case{Area::BaseCamp_0, Sound::BgmType::Basecamp_0, false, false},
                       Case{Area::Dangeon_0, Sound::BgmType::Dungeon_1, false, true}}) {
    SCOPED_TRACE(std::string(engine::NameOf(c.area)));
    // Sound outlives a scene, so a new run keeps the clips of the previous case out of this one.
    Boot();
    SaveArea(c.area);
    Manager* m = StartScene(c.area);
    ASSERT_TRUE(m->initialization);
    EXPECT_EQ(Source(Sound::Type::Bgm).clip(), Sound::GetBgm(c.music));
    EXPECT_TRUE(Source(Sound::Type::Bgm).loop());
    EXPECT_FALSE(Sound::IsPlayBgm()) << "paused until the opening is over";
    EXPECT_EQ(Source(Sound::Type::Se).clip(), c.ripples ? Sound::GetSe(Sound::SeType::Ripples_0) : nullptr);
    EXPECT_EQ(Source(Sound::Type::Se).IsPlaying(), c.ripples);
    // Run ends the opening; everything above is checked while the music is still held back.
    m->Run();
    EXPECT_EQ(Sound::IsPlayBgm(), c.plays_after_opening);
  }
}

TEST_F(ManagerSetupTest, TheBaseCampMusicComesOnceItsFirstEncounterHasHappened) {
  SaveArea(Area::BaseCamp_0);
  // Recorded before the scene starts and the opening ends, so Run finds it. Without this event the
  // same area stays silent.
  game_->Saved().events->Occur(EventsTrigger::BasecampFirstMob);
  StartScene(Area::BaseCamp_0)->Run();
  EXPECT_TRUE(Sound::IsPlayBgm());
}

TEST_F(ManagerSetupTest, TheServicesOfTheRunAreMadeAtTheFirstSceneStartOnly) {
  Manager* first = StartScene(Area::Island);
  Data* data = &game_->Saved();
  EXPECT_EQ(first->data, data);
  ASSERT_TRUE(WebMediator::IsThereInstance());
  EXPECT_FALSE(WebMediator::no_native()) << "the holder's no_ads switch is off";
  ASSERT_NE(GameCenterManager::instance(), nullptr);
  ASSERT_NE(GPGS::instance(), nullptr);
  ASSERT_NE(AdManager::instance(), nullptr);
  EXPECT_EQ(AdManager::instance()->data, data);
  EXPECT_NE(AdManager::instance()->interstitial.timer, 0u) << "the first interstitial is timed from here";
  ASSERT_NE(Sound::instance(), nullptr);
  EXPECT_TRUE(SpriteAsset::instance() && PrefabAsset::instance() && AnimationAsset::instance());
  // SetLang is called on the record alone; the texts see the change without being told.
  data->setting->SetLang(Lang::De);
  EXPECT_EQ(TextData::CurrentLang(), Lang::De) << "the texts follow the holder's settings record";

  // The addresses and the timer are noted before the scene change, so the second start can be
  // shown to reuse the same objects instead of making equal new ones.
  const auto* bridge = WebMediator::instance();
  const auto* games = GameCenterManager::instance();
  const auto* sound = Sound::instance();
  const auto* ads = AdManager::instance();
  const uint64_t timer = ads->interstitial.timer;
  game_->runtime().LoadScene("load");
  // The scene is swapped within this step, and the manager goes with it while the services remain.
  game_->Step();
  EXPECT_FALSE(Manager::Instance()) << "the manager ends with its scene";
  // Forces the second start to load the save again. The Data object keeps its address, but its
  // settings record is replaced, so the texts must be pointed at the new one.
  DataHolder::Clear();
  Manager* second = StartScene(Area::UnderGround);
  EXPECT_EQ(second->data, data);
  EXPECT_EQ(WebMediator::instance(), bridge);
  EXPECT_EQ(GameCenterManager::instance(), games);
  EXPECT_EQ(Sound::instance(), sound);
  EXPECT_EQ(AdManager::instance(), ads);
  EXPECT_EQ(ads->interstitial.timer, timer) << "later scene starts leave the first delay alone";
  EXPECT_EQ(CallsOf("Init"), 1) << "the host is configured once per run";
  EXPECT_EQ(CallsOf("signInSilently"), 1) << "one silent sign-in per run";
  // The reloaded settings record is the one the texts read now.
  data->setting->SetLang(Lang::Fr);
  EXPECT_EQ(TextData::CurrentLang(), Lang::Fr);
}

TEST_F(ManagerSetupTest, AnEarthquakeSilencesTheMusicAndBringsItBackWhenAsked) {
  SaveArea(Area::Island);
  StartScene(Area::Island)->Run();
  ASSERT_TRUE(Sound::IsPlayBgm());
  int shaken = 0;
  // The last argument asks for the music to come back by itself.
  Manager::ShakeCamera([&] { ++shaken; }, 1, true);
  EXPECT_FALSE(Sound::IsPlayBgm());
  EXPECT_EQ(Sound::SePlayCount(Sound::SeType::Earthsound_0), 1);
  // 1.9 s and then 2.1 s after the start bracket the moment of return at 2 s.
  game_->Run(1.9f);
  EXPECT_FALSE(Sound::IsPlayBgm());
  game_->Run(0.2f);
  EXPECT_TRUE(Sound::IsPlayBgm()) << "2 s after the shake began";

  // The music is playing again at this point. Three seconds are well past the 2 s of the first
  // shake, so the silence is lasting and not just late. The callback may be null.
  Manager::ShakeCamera(nullptr, 1, false);
  game_->Run(3);
  EXPECT_FALSE(Sound::IsPlayBgm()) << "left paused for the caller";
}

}  // namespace
}  // namespace game
