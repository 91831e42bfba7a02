#include <gtest/gtest.h>

#include <string>

#include "../content/game_runtime.h"
#include "actors/effect.h"
#include "actors/effect_object.h"
#include "actors/scattered_item.h"
#include "actors/selector.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

// The shipped effect templates: each builds with its parts bound, and the ones that end by themselves do.
class EffectsContentTest : public ::testing::Test {
 protected:
  EffectsContentTest() : game_(nullptr) {
    RegisterGameComponents();
    engine::Object* o = engine::Object::Create("Manager");
    o->AddComponent<SortedManager>();
    o->SetActive(false);
    manager_ = o->AddComponent<Manager>();
    manager_->area = Manager::Area::Island;
    manager_->region = Manager::Region::Field;
    o->SetActive(true);
    Layer::Init();
    SpriteAsset::Init();
    PrefabAsset::Init();
  }
  testing::GameRuntime game_;
  Manager* manager_ = nullptr;
};

TEST_F(EffectsContentTest, EveryEffectKindBuildsAndTheShortOnesEndWithTheirClip) {
  for (EffectType type : engine::EnumValues<EffectType>()) {
    SCOPED_TRACE(std::string(engine::NameOf(type)));
    Effect* effect = Effect::Create(type, &manager_->object(), {0, 0});
    ASSERT_NE(effect, nullptr);
    const bool ends = effect->auto_destroy;
    engine::Handle<engine::Object> obj(&effect->object());
    int calls = 0;
    effect->SetDestroyCb([&calls] { ++calls; });
    game_.Run(2);
    EXPECT_EQ(!obj, ends);
    EXPECT_EQ(calls, ends ? 1 : 0);
    if (obj) obj->GetComponent<Effect>()->Dispose();
    game_.Step();
  }
}

TEST_F(EffectsContentTest, ParticlesCallBackWhenTheyStopAndCursorAndBurstAreBound) {
  int calls = 0;
  EffectObject* glitter =
      EffectObject::ShowObject(&manager_->object(), EffectObject::eObject::Glitter, 100, [&calls] { ++calls; });
  ASSERT_NE(glitter, nullptr);
  engine::Handle<engine::Object> obj(&glitter->object());
  game_.Run(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(obj);

  engine::Object* cursor = game_.runtime().Instantiate(*game_.runtime().assets().templ("selector"), nullptr);
  Selector* selector = cursor->GetComponent<Selector>();
  ASSERT_NE(selector, nullptr);
  for (const auto& corner : selector->cursor) EXPECT_TRUE(corner);

  ScatteredItem* burst = ScatteredItem::Show(ItemType::Wood, 4, {0, 0}, nullptr, false, Region::Field);
  ASSERT_NE(burst, nullptr);
  for (const auto& icon : burst->renderers) ASSERT_TRUE(icon);
  EXPECT_TRUE(burst->renderers[3]->object().active_self());
  engine::Handle<engine::Object> burst_obj(&burst->object());
  game_.Run(1);
  EXPECT_FALSE(burst_obj) << "without a receiver the burst ends with its clip";
}

}  // namespace
}  // namespace game
