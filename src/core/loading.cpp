#include "core/loading.h"

#include <array>
#include <initializer_list>

#include "content/animation_asset.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/cipher_settings.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/web_mediator.h"
#include "savedata/character_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "savedata/setting.h"
#include "ui/ui_progress.h"

namespace game {

engine::Handle<Loading> Loading::instance;

namespace {

// Each area's scene, its main region and that region's start node; the other regions it has.
struct AreaScene {
  Area area;
  std::string_view scene;
  Region main_region;
  int start_node;
  std::initializer_list<Region> regions;
};

constexpr std::array<AreaScene, 4> kAreaScenes{{
    {Area::Island, "map_0", Region::Field, 143, {Region::Field, Region::Popup}},
    {Area::UnderGround, "underground", Region::Field, 221, {Region::Field}},
    {Area::BaseCamp_0, "basecamp_0", Region::Field, 1521, {Region::Field}},
    {Area::Dangeon_0, "dangeon_0", Region::Dangeon, 2099, {Region::Dangeon}},
}};

constexpr std::string_view kTitle = "title";
// The loading bar: the longest bar, centred on the open sea below the boot scene's pier.
constexpr engine::Vec2 kBarPosition{-UIProgress::Long / 2, -150};

const AreaScene* SceneOf(Area area) {
  for (const AreaScene& s : kAreaScenes)
    if (s.area == area) return &s;
  return nullptr;
}

}  // namespace

void Loading::Configure(const engine::Fields& fields) { environment = fields.GetText("environment", environment); }

void Loading::Awake() {
  // The engine steps at its fixed 80 frames a second: there is no frame rate to request.
  instance = this;
  InitCipher(runtime().assets());
  data = DataHolder::Init();
  if (!data) return;
  WebMediator::Install(DataHolder::Instance()->no_ads);
  Layer::Init();
  SpriteAsset::Init();
  PrefabAsset::Init();
  AnimationAsset::Init();
  TextData::Init();
  Sound::Init();
  if (auto* title = Utils::GetComponent<engine::SpriteRenderer>(&object(), kTitle))
    title->set_sprite(SpriteAsset::GetTitle(data->setting->lang));
  SetScene();
}

void Loading::SetScene() {
  Data::Property& property = *data->property;
  const AreaScene* target = SceneOf(property.area);
  // A saved area without a scene would leave the title standing at every start: the game goes on from the
  // island's start instead.
  if (!target) {
    Utils::Warning("No scene for the saved area; starting on the island");
    target = SceneOf(Area::Island);
    property.SetArea(target->area);
    property.SetRegion(target->main_region);
    data->ch_main->SetNode(target->start_node);
    data->Save();
  } else if (std::find(target->regions.begin(), target->regions.end(), property.region) == target->regions.end()) {
    Utils::Warning("The saved region is not in the saved area; starting on its main region");
    property.SetRegion(target->main_region);
    data->ch_main->SetNode(target->start_node);
    data->Save();
  }
  StartRoutine(Load(runtime().scene_name(), std::string(target->scene), &object(), kBootDelay));
}

engine::Routine Loading::Load(std::string /*current*/, std::string scene, engine::Handle<engine::Object> t,
                              float delay_time) {
  const engine::Handle<UIProgress> bar = UIProgress::Show(
      UIProgress::Long, kBarPosition, t.get(), UIProgress::Category::heart, false, UIProgress::kTemplateOrder);
  if (UIProgress* shown = bar.get()) {
    shown->SetBar(0);
    Utils::SetLayer(&shown->object(), Layer::System);
  }
  if (delay_time >= 0)
    co_await engine::WaitSeconds{delay_time};
  else
    co_await engine::NextFrame{};
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) co_return;
  // The engine holds every scene baked and swaps it in whole at the end of this step: the load has no progress
  // between nothing and done. The bar reads full only for a scene that is there to come.
  runtime->LoadScene(scene);
  const bool done = runtime->assets().scene(scene) != nullptr;
  Utils::Log(done ? "1" : "0");
  if (UIProgress* shown = bar.get(); shown && done) shown->SetBar(1);
}

}  // namespace game
