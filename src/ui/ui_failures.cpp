/*
 * Builds a notice under the UI root, dresses it for its reason and lets it shake until its time is
 * up. Show creates the object and hands over to Init, which sets the sprites, plays the clip from
 * the position Pose gives and starts the timer and the shake. A notice ends in one of two ways:
 * the timer calls the member Dispose, which runs the callback, or a caller uses the static
 * Dispose, which drops the callback.
 */
#include "ui/ui_failures.h"

#include <array>
#include <utility>

#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "ui/ui.h"

namespace game {
namespace {

constexpr std::string_view kItem = "item";
constexpr std::string_view kNum0 = "num_0";
constexpr std::string_view kNum1 = "num_1";
constexpr std::string_view kLvLabel = "lv_label";
// The clip holds a layout for one and for two digits of the level, a third of the way apart.
constexpr float kPerDigit = 1.0f / 3;

}  // namespace

void UIFailures::Register(engine::Registry& registry) { registry.Add<UIFailures>("UIFailures", {}); }

void UIFailures::Awake() { anim = object().GetComponent<engine::Animator>(); }

UIFailures* UIFailures::Show(Reason reason, ItemType item, int required_level, engine::Vec2 pos, Callback callback) {
  UI* ui = UI::Instance();
  UIFailures* notice = Utils::Make<UIFailures>(PrefabAsset::GetUIFailures(), ui ? &ui->object() : nullptr, "a notice");
  if (!notice) return nullptr;
  // Position and callback go in before Init, because Init reads the local x for the shake and
  // starts the timer that ends in the callback.
  Utils::SetPosition(&notice->object(), pos);
  notice->callback = std::move(callback);
  notice->Init(reason, item, required_level);
  return notice;
}

UIFailures* UIFailures::Show(Reason reason, engine::Vec2 pos, Callback callback) {
  // PathError fits this overload: for it Init and Pose read neither the item nor the level.
  return Show(reason, ItemType::None, -1, pos, std::move(callback));
}

void UIFailures::Dispose(engine::Handle<UIFailures>& instance) {
  if (UIFailures* notice = instance.get()) {
    // Stopping the routines first keeps the pending timer from reaching the member Dispose and so
    // running the callback.
    notice->StopAllRoutines();
    notice->object().Destroy();
  }
  instance.reset();
}

void UIFailures::Dispose() {
  // The callback moves to a local so that it outlives the member. A moved-from std::function has
  // no guaranteed state, so the assignment below empties it and a second call runs nothing.
  Callback cb = std::move(callback);
  callback = nullptr;
  object().Destroy();
  if (cb) cb();
}

float UIFailures::Pose(Reason reason, int required_level) {
  switch (reason) {
    case Reason::NoItem: return 0;
    case Reason::NotEnoughLevel:
      return static_cast<float>(Utils::Digit(required_level < 0 ? 0 : required_level)) * kPerDigit;
    case Reason::PathError: return 1;
    // A negative pose means there is no layout to show, and Init then leaves the clip unplayed.
    default: return -1;
  }
}

void UIFailures::Init(Reason reason, ItemType item, int required_level) {
  engine::SpriteRenderer* icon = Utils::GetComponent<engine::SpriteRenderer>(&object(), kItem);
  const float pose = Pose(reason, required_level);
  switch (reason) {
    case Reason::NoItem:
      if (icon) icon->set_sprite(SpriteAsset::GetUIRedItem(item));
      break;
    case Reason::NotEnoughLevel: {
      if (icon) icon->set_sprite(SpriteAsset::GetUIItem(item));
      if (auto* label = Utils::GetComponent<engine::SpriteRenderer>(&object(), kLvLabel))
        label->set_sprite(SpriteAsset::GetLvLabel(true));
      const std::array<engine::Handle<engine::SpriteRenderer>, 2> cells{
          Utils::GetComponent<engine::SpriteRenderer>(&object(), kNum0),
          Utils::GetComponent<engine::SpriteRenderer>(&object(), kNum1)};
      UI::SetNumericSr(required_level, cells[0].get(), cells, true);
      break;
    }
    case Reason::PathError:
      if (icon) icon->set_sprite(SpriteAsset::GetPathError());
      break;
    default: break;
  }
  if (pose >= 0)
    if (engine::Animator* a = anim.get()) a->Play(kClip, 0, pose);
  const Data* data = DataHolder::Get();
  const bool dungeon = data && data->property->region == Region::Dangeon;
  Utils::SetLayer(&object(), dungeon ? Layer::Main : Layer::UI);
  // The timer holds a handle, not a bare pointer, since the notice may be gone when it fires.
  StartRoutine(Utils::Delay(kLifeSeconds, [self = engine::Handle<UIFailures>(this)] {
    if (UIFailures* notice = self.get()) notice->Dispose();
  }));
  StartRoutine(Utils::Shake(&object(), object().local_position().x, 1, nullptr));
}

}  // namespace game
