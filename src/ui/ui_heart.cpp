/*
 * Draws the hero's hearts and plays their changes one after another. The saved points are the
 * truth, while `current` holds the points on show and catches up as each change is animated.
 * Consume and Recovery push an action on a queue; the action saves the new points and starts a
 * routine, which ends in CheckQueue to release the next one. A heal first flies hearts to the
 * gauge and moves `current` when the first of them lands. A bought heart goes through up() and
 * bypasses the queue.
 */
#include "ui/ui_heart.h"

#include <algorithm>
#include <string>
#include <utility>

#include "actors/character_main.h"
#include "actors/effect_flying.h"
#include "actors/touch_event.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "savedata/region.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "world/map.h"

namespace game {
namespace {

// A slot swells by 0.225 and shrinks back over about 0.2 s when its heart changes.
constexpr float kPulse = 0.005f;
constexpr int kPulseSteps = 10;
constexpr float kPulseWait = 0.01f;
// Hearts of a heal follow the first one 0.2 s apart, at most eleven in all.
constexpr float kHeartGap = 0.2f;
constexpr int kMostHearts = 11;
constexpr int kHeartOrder = 100;
// Flying hearts land just under the slot's centre.
constexpr float kTargetDrop = 5;
// A bought heart: a halo over the new slot, which then swells briefly.
constexpr float kNewSlotDelay = 1;
constexpr engine::Vec2 kHaloPos{4.5f, 5};
constexpr float kHaloScale = 1.3f;
constexpr float kHaloLife = 2;
constexpr float kNewSlotScale = 1.2f;

}  // namespace

void UIHeart::Register(engine::Registry& registry) { registry.Add<UIHeart>("UIHeart", {}); }

// The list gets one entry per slot number, so an index is also the slot's number. An entry may
// hold no renderer, which is why its users test the handle.
void UIHeart::CollectSlots() {
  hearts.clear();
  for (int i = 0; i < kSlots; ++i) {
    const std::string name = std::string(kSlotPrefix) + std::to_string(i);
    hearts.emplace_back(Utils::GetComponent<engine::SpriteRenderer>(&object(), name));
  }
}

void UIHeart::Init(engine::Object* t) {
  UIHeart* gauge = t ? t->GetComponent<UIHeart>() : nullptr;
  // Set even when null: the static entry points then find no gauge and do nothing.
  instance = gauge;
  if (!gauge) return;
  gauge->data = DataHolder::Get();
  gauge->_Init();
}

void UIHeart::_Init() {
  if (engine::Object* touch = object().FindChild(kTouch)) {
    TouchEvent* t = touch->GetComponent<TouchEvent>();
    if (DataHolder::DebugMode() && t) {
      t->ClickUp.Add([this] {
        if (!data) return;
        // The debug tap heals just what is missing, and passes false so that the end of the queue
        // does not hand control back.
        const Utils::MinMax& heart = data->property->heart;
        const CharacterMain* hero = Manager::Main();
        Recovery(heart.max - heart.min, hero ? hero->object().local_position().xy() : engine::Vec2{}, false);
      });
    } else {
      touch->SetActive(false);
    }
  }
  CollectSlots();
  current = GetHeartCurrent();
  InitHeart();
  queue_action.clear();
}

int UIHeart::GetHeartCurrent() const { return data ? data->property->heart.min : 0; }

// Takes the points left for slot i once the slots before it are filled. With two points to a slot,
// p = 5 gives Full, Full, Half and then Empty.
UIHeart::Form UIHeart::GetForm(int i, int p) {
  const int r = p - kPointsPerSlot * i;
  if (r <= 0) return Form::Empty;
  if (r == 1) return Form::Half;
  return Form::Full;
}

void UIHeart::SetSlot(int i, Form form, Color color) {
  if (i < 0 || i >= static_cast<int>(hearts.size())) return;
  engine::SpriteRenderer* sr = hearts[i].get();
  if (!sr) return;
  // The colour matters for a full heart alone; half and empty ones use the plain sprite of their
  // form.
  if (form == Form::Full && color != Color::None)
    sr->set_sprite(SpriteAsset::GetUIHeartColor(color));
  else
    sr->set_sprite(SpriteAsset::GetHeart(form));
}

void UIHeart::InitHeart() {
  if (!data) return;
  const Utils::MinMax& heart = data->property->heart;
  for (int i = 0; i < static_cast<int>(hearts.size()); ++i) {
    SetSlot(i, GetForm(i, heart.min), Color::Red);
    // Slots past the maximum are hidden, not removed, so a raised maximum needs just another
    // InitHeart to reveal one.
    if (engine::SpriteRenderer* sr = hearts[i].get()) sr->object().SetActive(i < heart.max / kPointsPerSlot);
  }
}

// ---- The queue ------------------------------------------------------------------------------------------------

void UIHeart::SetQueueAction(Action action) {
  UIHeart* gauge = instance.get();
  if (!gauge) return;
  gauge->queue_action.push_back(std::move(action));
  // A size of one means nothing was playing, so the new action starts at once. Otherwise it waits,
  // since the playing action stays at the head until CheckQueue pops it.
  if (gauge->queue_action.size() == 1) PlayQueue();
}

void UIHeart::PlayQueue() {
  UIHeart* gauge = instance.get();
  if (!gauge || gauge->queue_action.empty()) return;
  // A copy: the change may end, and leave the queue, before it returns.
  const Action head = gauge->queue_action.front();
  if (head) head();
}

void UIHeart::CheckQueue() {
  UIHeart* gauge = instance.get();
  if (!gauge) return;
  // Pops the change that has just ended. Control goes back only when no other change is waiting,
  // so a drink followed by a queued loss plays both first.
  if (!gauge->queue_action.empty()) gauge->queue_action.pop_front();
  if (!gauge->queue_action.empty()) {
    PlayQueue();
  } else if (gauge->potion) {
    gauge->HandBack();
  }
}

void UIHeart::HandBack() {
  // Once given back, later changes leave the player's control alone until the next drink.
  potion = false;
  if (CharacterMain* hero = Manager::Main()) hero->SetState(CharacterState::Idle);
  UIMenu::EnabledAll();
  if (Manager* m = Manager::Instance()) {
    m->SetModeAll();
    m->SetChEnabled(true);
  }
  Map::SetEnabled(true);
}

// ---- Losses ---------------------------------------------------------------------------------------------------

void UIHeart::Consume(int heart) {
  if (heart <= 0 || !instance) return;
  SetQueueAction([heart] {
    UIHeart* gauge = instance.get();
    if (!gauge || !gauge->data) return;
    // The limit is worked out when the action runs, not when it is queued, because earlier changes
    // may have altered the points. A loss of 5 with 3 left takes 3.
    const int taken = std::min(heart, gauge->GetHeartCurrent());
    gauge->data->property->ConsumeHeart(taken);
    gauge->data->Save();
    gauge->StartRoutine(gauge->EffectConsume(taken));
  });
}

engine::Routine UIHeart::EffectConsume(int heart) {
  const int prev = current;
  int next = prev - heart;
  // The gauge can show fewer points than are saved; if the loss would take it below zero, it falls
  // back to the saved value.
  if (next < 0) next = GetHeartCurrent();
  current = next;
  // Goes from the last slot holding a point down to the slot where the new total ends. From 5
  // points to 2, i runs from 2 to 1 and both slots turn empty; from 4 to 3, slot 1 alone turns
  // half.
  for (int i = prev / 2 + prev % 2 - 1; i >= next / 2; --i) {
    StartRoutine(Inflate(i, kPulse, GetForm(i, next), Color::None));
    co_await engine::WaitSeconds{Interval};
  }
  CheckQueue();
}

// ---- Heals ----------------------------------------------------------------------------------------------------

void UIHeart::Recovery(int heart, engine::Vec2 from, bool from_potion) {
  UIHeart* gauge = instance.get();
  if (!gauge) return;
  gauge->potion = from_potion;
  SetQueueAction([heart, from] {
    UIHeart* g = instance.get();
    if (!g || !g->data) return;
    const Utils::MinMax& points = g->data->property->heart;
    // With nothing to heal no routine will start, so the queue is moved on here; otherwise later
    // changes would wait and a drink would not give control back.
    if (heart <= 0 || points.min >= points.max) {
      CheckQueue();
      return;
    }
    g->data->property->RecoverHeart(heart);
    g->data->Save();
    g->StartRoutine(g->FlyHearts(heart, from));
  });
}

engine::Routine UIHeart::FlyHearts(int heart, engine::Vec2 from) {
  // In the dungeon the camera stands over the current room, so the hearts leave from the point as seen there.
  if (data && data->property->region == Region::Dangeon)
    from = from - Dangeon::GetCameraPosCorrection(data->dangeondata->GetCurrentSection());
  const int max = data ? data->property->heart.max : 0;
  Sound::PlaySe(Sound::SeType::Recover_0);
  // The first heart alone carries the arrival that updates the gauge. Those that follow are for
  // show and get no action.
  SetEffect(from, [heart, max] {
    Sound::PlaySe(Sound::SeType::Smoke_0);
    if (UIHeart* g = instance.get()) g->StartRoutine(g->EffectArrived(heart, max));
  });
  if (heart == 1) co_return;
  // Counts the points that still fit. Showing 3 of 10, a heal of 10 gives n = 7 and so 3 hearts in
  // all, the first included; below 4 points the first flies alone.
  const int n = current + heart > max ? max - current : heart;
  if (n < 4) co_return;
  const int hearts_in_all = std::min(n / 2, kMostHearts);
  for (int flown = 1; flown < hearts_in_all; ++flown) {
    co_await engine::WaitSeconds{kHeartGap};
    Sound::PlaySe(Sound::SeType::Recover_0);
    SetEffect(from, nullptr);
  }
}

void UIHeart::SetEffect(engine::Vec2 from, Action action) {
  UI* ui = UI::Instance();
  engine::Object* root = ui ? &ui->object() : object().parent();
  EffectFlying* icon =
      EffectFlying::CreateHeart(root, EffectFlying::Parts::Full, from, GetTarget(), kHeartOrder, nullptr);
  if (!icon) {
    // Without the icon the change must still end, or the queue would stand still.
    if (action) action();
    return;
  }
  if (action) icon->SetArrivedCallback(std::move(action));
}

engine::Routine UIHeart::EffectArrived(int heart, int max) {
  const int prev = current;
  // Heals that were asked for before an earlier one landed cannot show more than was saved.
  current = std::min(prev + heart, GetHeartCurrent());
  if (current < 0) current = GetHeartCurrent();
  const int shown = current;
  // Sweeps from the slot where the old total ended to the last one in use, also over slots that
  // stay empty. From 3 points to 7 of 10, slots 1 and 2 become full, 3 half and 4 empty, each with
  // a pulse.
  for (int i = prev / 2; i <= max / 2 - 1; ++i) {
    StartRoutine(Inflate(i, kPulse, GetForm(i, shown), Color::Red));
    co_await engine::WaitSeconds{Interval};
  }
  CheckQueue();
}

engine::Routine UIHeart::Inflate(int slot, float resolution, Form form, Color color) {
  if (slot < 0 || slot >= static_cast<int>(hearts.size())) co_return;
  // A copy of the handle, since the list may be rebuilt during the waits; it is tested again after
  // each wait because the slot may be gone.
  const engine::Handle<engine::SpriteRenderer> sr = hearts[slot];
  co_await engine::WaitSeconds{kPulseWait};
  for (int i = 0; i < kPulseSteps; ++i) {
    if (!sr) co_return;
    engine::Object& o = sr->object();
    const float grow = resolution * static_cast<float>(i);
    // Steps are added to the present scale and later taken off in equal amounts, so the slot ends
    // at the scale it began with, even when two pulses overlap.
    o.set_local_scale({o.local_scale().x + grow, o.local_scale().y + grow});
    co_await engine::WaitSeconds{kPulseWait};
  }
  for (int i = 0; i < kPulseSteps; ++i) {
    if (!sr) co_return;
    engine::Object& o = sr->object();
    const float shrink = resolution * static_cast<float>(i);
    o.set_local_scale({o.local_scale().x - shrink, o.local_scale().y - shrink});
    // The last step does not wait, so the new sprite appears as soon as the slot is back to size.
    // The waits add up to 1 + 10 + 9 = 20 of 0.01 s.
    if (i < kPulseSteps - 1) co_await engine::WaitSeconds{kPulseWait};
  }
  SetSlot(slot, form, color);
}

// ---- A bought heart -------------------------------------------------------------------------------------------

void UIHeart::up() {
  if (!data) return;
  data->property->AddHeart();
  data->Save();
  StartRoutine(ShowNewSlot());
}

engine::Routine UIHeart::ShowNewSlot() {
  co_await engine::WaitSeconds{kNewSlotDelay};
  // The new slot is the last one the raised maximum covers: 12 points at two per slot give slot 5.
  // up() has already checked `data`.
  const int slot = std::clamp(data->property->heart.max / kPointsPerSlot - 1, 0, kSlots - 1);
  engine::SpriteRenderer* sr = slot < static_cast<int>(hearts.size()) ? hearts[slot].get() : nullptr;
  if (!sr) co_return;
  if (const engine::TemplateData* halo = PrefabAsset::GetHalo()) {
    engine::Object* made = object().runtime().Instantiate(*halo, &object());
    made->SetParent(&sr->object());
    Utils::SetPosition(made, kHaloPos);
    made->set_local_scale({kHaloScale, kHaloScale});
    Utils::SetLayer(made, Layer::UI);
    const engine::Handle<engine::Object> gone = made;
    StartRoutine(Utils::Delay(kHaloLife, [gone] {
      if (engine::Object* o = gone.get()) o->Destroy();
    }));
  }
  // Reveals the new slot, which has to be active before it swells.
  InitHeart();
  const engine::Handle<engine::Object> t = &sr->object();
  co_await Utils::Scaling(t, 1, kNewSlotScale, 0.01f, 0.1f, nullptr);
  co_await Utils::Scaling(t, kNewSlotScale, 1, 0.02f, 0.1f, nullptr);
}

// ---- Queries --------------------------------------------------------------------------------------------------

bool UIHeart::IsValid() {
  const UIHeart* gauge = instance.get();
  // Compares points alone: false between the save and the update of `current`, but it can be true
  // while slots still pulse or further changes wait.
  return gauge && gauge->GetHeartCurrent() == gauge->current;
}

engine::Vec2 UIHeart::GetTarget() {
  const UIHeart* gauge = instance.get();
  if (!gauge || gauge->hearts.empty()) return {};
  // Aims at the slot that takes the next point: at 5 points, two per slot, that is the half-full
  // slot 2. A full gauge would point past the end, so the last slot is used.
  const int slot = std::min(gauge->current / kPointsPerSlot, static_cast<int>(gauge->hearts.size()) - 1);
  const engine::SpriteRenderer* sr = gauge->hearts[std::max(slot, 0)].get();
  if (!sr) return {};
  const engine::Vec3 world = sr->object().position();
  engine::Vec2 local{world.x, world.y};
  // Flying hearts are children of the UI root, so the world position is turned into the root's own
  // space.
  if (const UI* ui = UI::Instance()) local = ui->object().WorldMatrix().Inverse().Apply(local);
  return {local.x, local.y - kTargetDrop};
}

}  // namespace game
