/*
 * Drives the boot path over an empty save: the data holder loads the save, the boot component
 * picks a scene from it, and the runtime swaps to that scene after a wait. A test prepares the
 * store or the holder's template, boots a fresh runtime, then starts the boot object and steps the
 * clock. The store and the assets belong to the fixture and outlive a Boot, which is how one
 * simulated run hands its save to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/animation_asset.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/loading.h"
#include "engine/content.h"
#include "engine/render/sprite_renderer.h"
#include "frame_fixture.h"
#include "platform/ad_manager.h"
#include "platform/game_center_manager.h"
#include "platform/web_mediator.h"
#include "savedata/character_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "savedata/setting.h"

namespace game {
namespace {

class BootTest : public testing::FrameTest {
 protected:
  // The base constructor has already booted, but the runtime holds a pointer to assets_, so scenes
  // added here are still found.
  BootTest() {
    for (const char* name : {"map_0", "underground", "basecamp_0", "dangeon_0"}) {
      engine::SceneData scene;
      scene.name = name;
      assets_.AddScene(std::move(scene));
    }
  }
  // The next boot starts from what the store holds now.
  void StoreArea(Area area, Region region) {
    Data* data = DataHolder::Init();
    data->property->SetArea(area);
    data->property->SetRegion(region);
    // Node 7 is a marker: finding it after the boot means the saved place was kept, another number
    // means it was replaced.
    data->ch_main->SetNode(7);
    Boot();
  }
  Loading* StartBootScene() { return engine::Object::Create("loading")->AddComponent<Loading>(); }
};

TEST_F(BootTest, TheHolderReloadsOnlyAfterAClear) {
  EXPECT_EQ(DataHolder::Get(), nullptr);
  Data* data = DataHolder::Init();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(DataHolder::Get(), data);
  EXPECT_EQ(DataHolder::Instance()->object().name(), "DataHolder");
  // Written straight into the store, past the holder, so the loaded record keeps its old language
  // until Clear makes the next Init read again. The Data address survives that reload.
  store_->SetInt(Data::GetKey(Data::Prefix::LANG, {}), engine::ToInt(Lang::Ko));
  EXPECT_EQ(DataHolder::Init(), data);
  EXPECT_NE(data->setting->lang, Lang::Ko);
  DataHolder::Clear();
  EXPECT_EQ(DataHolder::Init(), data);
  EXPECT_EQ(data->setting->lang, Lang::Ko);
}

TEST_F(BootTest, AForcedLanguageWinsAtEveryLoadAndIsStored) {
  // The DataHolder template added by the base constructor has no fields, so the assets are built
  // anew with the forced language. This drops the settings and the scenes as well; the settings go
  // back in before Boot, and no scene is loaded here.
  assets_ = engine::Assets();
  assets_.SetSettings(Settings());
  AddContent(assets_, {{"lang", {"Fr"}, "test"}});
  Boot();
  store_->SetInt(Data::GetKey(Data::Prefix::LANG, {}), engine::ToInt(Lang::Ja));
  DataHolder::Clear();
  const Data* data = DataHolder::Init();
  EXPECT_EQ(data->setting->lang, Lang::Fr);
  EXPECT_EQ(store_->GetInt(Data::GetKey(Data::Prefix::LANG, {}), -1), engine::ToInt(Lang::Fr));
}

TEST_F(BootTest, TheBootSceneOpensTheSavedAreaAfterHalfASecond) {
  StoreArea(Area::UnderGround, Region::Field);
  StartBootScene();
  // 0.5 s is forty steps of 1/80 s; the scene swaps at the end of the step that ends the wait.
  Steps(39);
  EXPECT_EQ(runtime_->scene_name(), "");
  // 39 steps are 0.4875 s, still short of the wait; two more make 0.5125 s.
  Steps(2);
  EXPECT_EQ(runtime_->scene_name(), "underground");
  EXPECT_EQ(DataHolder::Get()->ch_main->node_id, 7);
}

TEST_F(BootTest, AnAreaWithoutASceneOrARegionItLacksStartsAtTheStartNode) {
  struct Case {
    Area saved_area;
    Region saved_region;
    std::string_view scene;
    Area area;
    Region region;
    int node;
  };
  // Island accepts the saved Popup region and keeps node 7. BaseCamp_1 and None fall back to the
  // island's field at node 143. Dangeon_0 and BaseCamp_0 keep their area but get another region
  // and a start node, 2099 and 1521.
  for (const Case c : {Case{Area::BaseCamp_1, Region::Field, "map_0", Area::Island, Region::Field, 143},
                       Case{Area::None, Region::Popup, "map_0", Area::Island, Region::Field, 143},
                       Case{Area::Island, Region::Popup, "map_0", Area::Island, Region::Popup, 7},
                       Case{Area::Dangeon_0, Region::Field, "dangeon_0", Area::Dangeon_0, Region::Dangeon, 2099},
                       Case{Area::BaseCamp_0, Region::Dangeon, "basecamp_0", Area::BaseCamp_0, Region::Field, 1521}}) {
    StoreArea(c.saved_area, c.saved_region);
    StartBootScene();
    Steps(45);
    EXPECT_EQ(runtime_->scene_name(), c.scene) << c.scene;
    const Data* data = DataHolder::Get();
    EXPECT_EQ(data->property->area, c.area) << c.scene;
    EXPECT_EQ(data->property->region, c.region) << c.scene;
    EXPECT_EQ(data->ch_main->node_id, c.node) << c.scene;
    Boot();
  }
}

TEST_F(BootTest, TheTitleIsTheJapaneseOneOnlyForJapanese) {
  for (const auto& [lang, title] : {std::pair{Lang::Ja, "title_1"}, {Lang::En, "title_0"}, {Lang::Zh_cn, "title_0"}}) {
    store_->SetInt(Data::GetKey(Data::Prefix::LANG, {}), engine::ToInt(lang));
    Boot();
    engine::Object* boot = engine::Object::Create("loading");
    // The title child must exist before Loading is added, because the sprite is chosen during
    // AddComponent: it is checked with no step in between.
    auto* shown = engine::Object::Create("title", boot)->AddComponent<engine::SpriteRenderer>();
    boot->AddComponent<Loading>();
    EXPECT_EQ(shown->sprite(), assets_.sprite(title)) << engine::NameOf(lang);
  }
}

TEST_F(BootTest, TheBootObjectBringsUpTheBridgeTextsAndSoundButNoGamesService) {
  assets_ = engine::Assets();
  assets_.SetSettings(Settings());
  AddContent(assets_, {{"no_ads", {"true"}, "test"}});
  Boot();
  store_->SetInt(Data::GetKey(Data::Prefix::LANG, {}), engine::ToInt(Lang::Ko));
  // No step follows, so everything checked below has to be up when AddComponent returns.
  const Loading* boot = StartBootScene();
  ASSERT_NE(boot->data, nullptr);
  EXPECT_EQ(Loading::instance.get(), boot);
  ASSERT_TRUE(WebMediator::IsThereInstance());
  EXPECT_TRUE(WebMediator::no_native()) << "the holder's no_ads switch reaches the bridge";
  EXPECT_NE(Sound::instance(), nullptr);
  EXPECT_TRUE(SpriteAsset::instance() && PrefabAsset::instance() && AnimationAsset::instance());
  EXPECT_EQ(TextData::CurrentLang(), Lang::Ko);
  EXPECT_EQ(GameCenterManager::instance(), nullptr) << "the games service starts with the first area scene";
  EXPECT_EQ(GPGS::instance(), nullptr);
  EXPECT_EQ(AdManager::instance(), nullptr);
  EXPECT_FALSE(Sound::IsPlayBgm()) << "the boot scene plays no music";
}

TEST_F(BootTest, ALoadWithoutDelayWaitsOneFrame) {
  Loading* loading = StartBootScene();
  Steps(1);
  // A delay of -1 skips the timed wait. The boot object's own load waits 0.5 s and only 0.025 s
  // pass here, so the swap comes from this call, whose second name is the scene to open.
  loading->StartRoutine(Loading::Load("map_0", "basecamp_0", &loading->object(), -1));
  Steps(1);
  EXPECT_EQ(runtime_->scene_name(), "basecamp_0");
}

}  // namespace
}  // namespace game
