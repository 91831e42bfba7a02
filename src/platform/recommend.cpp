/*
 * Decides when the cross-promotion banner may appear and holds the handle to it. Init makes the
 * kept controller and sets the first wait, CanShow tests the conditions, Show builds or redraws
 * the banner and sets the next wait, and Dispose takes it down. Init has to come first, because
 * Show and Dispose do nothing without a controller.
 */
#include "platform/recommend.h"

#include <string>

#include "content/prefab_asset.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "platform/ui_recommend.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/item_type.h"
#include "ui/ui.h"

namespace game {
namespace {

// A wait of 240 s is 2,400,000,000 ticks, more than a 32-bit int holds, so the 64-bit type here
// keeps the products right.
constexpr int64_t kTicksPerSecond = 10'000'000;

uint64_t NowTicks() {
  engine::Runtime* runtime = engine::Runtime::current();
  return runtime ? static_cast<uint64_t>(runtime->clock().NowTicks()) : 0;
}

}  // namespace

void Recommend::Register(engine::Registry& registry) { registry.Add<Recommend>("Recommend", {}); }

void Recommend::Init() {
  if (!instance) {
    if (!engine::Runtime::current()) return;
    engine::Object* object = engine::Object::Create(std::string(kObjectName));
    Recommend* controller = object->AddComponent<Recommend>();
    object->DontDestroyOnLoad();
    instance = controller;
    controller->d = DataHolder::Get();
  }
  Recommend* controller = instance.get();
  // Later scenes find the timer set and leave it.
  if (controller->timer == 0) controller->timer = NowTicks() + kFirstWait * kTicksPerSecond;
}

// The Russian culture passes at once, without the item, the timer or even a controller. Elsewhere
// the save must hold an Axe and the clock must have reached the timer.
bool Recommend::CanShow() {
  engine::Runtime* runtime = engine::Runtime::current();
  if (runtime && runtime->locale().culture == RUSSIA_CODE) return true;
  const Recommend* controller = instance.get();
  const Data* data = DataHolder::Get();
  if (!controller || !data || !data->item->HasItem(ItemType::Axe, 1)) return false;
  return NowTicks() >= controller->timer;
}

void Recommend::Show() {
  Recommend* controller = instance.get();
  UI* ui = UI::Instance();
  engine::Runtime* runtime = engine::Runtime::current();
  if (!controller || !ui || !runtime) return;
  if (!controller->ui_recommend) {
    controller->ui_recommend = Utils::Make<UIRecommend>(PrefabAsset::GetUIRecommend(), &ui->object(), "the banner");
    // A failed build leaves before the timer is touched, so it costs no new wait.
    if (!controller->ui_recommend) return;
  }
  controller->ui_recommend->Init(controller->d ? controller->d : DataHolder::Get());
  // The wait counts from the showing, not from the closing.
  controller->timer = NowTicks() + TIME_LIMIT * kTicksPerSecond;
}

bool Recommend::IsActive() {
  const Recommend* controller = instance.get();
  return controller && controller->ui_recommend;
}

void Recommend::Dispose() {
  Recommend* controller = instance.get();
  if (!controller) return;
  if (UIRecommend* banner = controller->ui_recommend.get()) banner->object().Destroy();
  // Clearing the handle makes IsActive false at once, whenever the destruction itself takes
  // effect.
  controller->ui_recommend.reset();
}

}  // namespace game
