/*
 * Builds a heart or coin icon, moves it to its target frame by frame and calls back on landing.
 * CreateHeart and CreateCoin both go through Create and Init; Init sets the timing for the kind
 * and joins the update loop last, when the fields that _Update reads are set. From then on _Update
 * picks the goal, adds to the speed and, once the target is reached, ends in Dispose.
 */
#include "actors/effect_flying.h"

#include <cmath>
#include <utility>

#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "ui/fix_ui.h"

namespace game {
namespace {

constexpr float kHeartFloatTime = 0.8f;
constexpr float kHeartSpeedBase = 0.2f;
constexpr float kCoinSpeedBase = 3;
// Once hovering is over, the icon gains this much speed every frame: a dash that ends in a fraction of a second.
constexpr float kDashGain = 50;
constexpr float kHoverGain = 0.1f;
// The hovering heart slides right one unit every quarter second, starting two units to the left.
constexpr float kSlideSteps = 4;
constexpr float kSlideStart = 2;
// The screen has more room above the hero in portrait.
constexpr float kRisePortrait = 30;
constexpr float kRiseLandscape = 15;
constexpr float kArriveMargin = 0.01f;
constexpr float kSwellGrow = 0.05f;
constexpr float kSwellShrink = 0.03f;
constexpr float kSwellMax = 2;
constexpr float kSwellMin = 1;
constexpr float kSwellStep = 0.01f;
constexpr std::string_view kGlitter = "glitter";

}  // namespace

void EffectFlying::Register(engine::Registry& registry) { registry.Add<EffectFlying>("EffectFlying", {}); }

EffectFlying* EffectFlying::Create(engine::Object* t) {
  const engine::TemplateData* data = PrefabAsset::GetEffectFlying();
  engine::Runtime* runtime = engine::Runtime::current();
  if (!data || !runtime) return nullptr;
  engine::Object* made = runtime->Instantiate(*data, t);
  return made ? made->GetComponent<EffectFlying>() : nullptr;
}

// When the icon can't be built, null comes back and _arrived_cb is dropped without being called.
EffectFlying* EffectFlying::CreateHeart(engine::Object* t, Parts parts, engine::Vec2 pos, engine::Vec2 target,
                                        int sorting_order, Callback _arrived_cb) {
  EffectFlying* icon = Create(t);
  return icon ? icon->Init(Type::Heart, parts, pos, target, sorting_order, std::move(_arrived_cb)) : nullptr;
}

EffectFlying* EffectFlying::CreateCoin(engine::Object* t, engine::Vec2 pos, engine::Vec2 target, int sorting_order,
                                       Callback _arrived_cb) {
  EffectFlying* icon = Create(t);
  return icon ? icon->Init(Type::Coin, Parts::Full, pos, target, sorting_order, std::move(_arrived_cb)) : nullptr;
}

void EffectFlying::Awake() {
  sr = object().GetComponent<engine::SpriteRenderer>();
  if (engine::Object* glitter = object().FindChild(kGlitter))
    particle = glitter->GetComponent<engine::ParticleSystem>();
}

EffectFlying* EffectFlying::Init(Type type, Parts parts, engine::Vec2 pos, engine::Vec2 target_, int sorting_order,
                                 Callback _arrived_cb) {
  arrived_cb = std::move(_arrived_cb);
  engine::SpriteRenderer* icon = sr.get();
  if (icon) icon->set_order(sorting_order);
  Utils::SetPosition(&object(), pos);
  speed = SpeedMin;
  stay_pos = {object().local_position().x, object().local_position().y};
  target = target_;
  if (type == Type::Coin) {
    if (icon) icon->set_sprite(SpriteAsset::GetMiniCoin());
    // No elapsed time is below 0, so a coin skips the hover and dashes from its first update.
    FloatTime = 0;
    SpeedBase = kCoinSpeedBase;
  } else {
    FloatTime = kHeartFloatTime;
    SpeedBase = kHeartSpeedBase;
    if (icon)
      icon->set_sprite(parts == Parts::Half ? SpriteAsset::GetHeartHalfSimple()
                                            : SpriteAsset::GetHeart(UIHeartForm::Full));
    StartRoutine(Expansion());
    if (engine::ParticleSystem* p = particle.get()) p->Play();
  }
  Manager::AddUpdate(this);
  return this;
}

float EffectFlying::HoverRise() {
  // The screen fitting knows how the screen stood at its last fit; a square one counts as landscape.
  if (FixUI::Instance())
    return FixUI::GetOrientation() == FixUI::Orientation::Portrait ? kRisePortrait : kRiseLandscape;
  // Without a screen fitting the raw screen size decides; with no runtime either, the rise is the
  // portrait one.
  const engine::Runtime* runtime = engine::Runtime::current();
  const bool portrait = !runtime || runtime->screen_height() > runtime->screen_width();
  return portrait ? kRisePortrait : kRiseLandscape;
}

// The gain is added once per call. At 0.4 s a hovering heart gains 0.2 + 0.4 * 0.1 = 0.24, while a
// coin goes from 10 to 60 on its first update and to 110 on its second.
void EffectFlying::SetCaptureSpeed(float time) {
  speed += time < FloatTime ? SpeedBase + time * kHoverGain : kDashGain;
}

// Reaching the hover goal early doesn't land the heart: Dispose also needs FloatTime to have
// passed.
void EffectFlying::_Update() {
  if (disposed_) return;
  elapsed_time += Manager::DeltaTime();
  engine::Vec2 goal = target;
  // With four steps a second and a start of -2, the offset in x is -2 at 0 s, -1 from 0.25 s, 0
  // from 0.5 s and +1 from 0.75 s until the hover ends at 0.8 s.
  if (elapsed_time < FloatTime) {
    goal = {stay_pos.x + std::floor(elapsed_time * kSlideSteps) - kSlideStart, stay_pos.y + HoverRise()};
  }
  SetCaptureSpeed(elapsed_time);
  // A speed of 0 walks at GetBaseSpeed, which is this icon's own speed.
  if (MoveTowards(goal, kArriveMargin, 0) && elapsed_time >= FloatTime) Dispose();
}

// Swells the icon from 1 towards 2, shrinks it back towards 1 and then ends. Each new scale is
// tested before it is applied, so the swelling stays within 1 to 2.
engine::Routine EffectFlying::Expansion() {
  float scale = 1;
  object().set_local_scale({scale, scale});
  for (;;) {
    co_await engine::WaitSeconds{kSwellStep};
    const float next = scale + kSwellGrow * MyMono::DeltaTime();
    if (next > kSwellMax) break;
    scale = next;
    object().set_local_scale({scale, scale});
  }
  for (;;) {
    co_await engine::WaitSeconds{kSwellStep};
    const float next = scale - kSwellShrink * MyMono::DeltaTime();
    if (next < kSwellMin) break;
    scale = next;
    object().set_local_scale({scale, scale});
  }
}

void EffectFlying::Dispose() {
  // Lets the callback run at most once, even if Dispose is called again from within it.
  if (disposed_) return;
  disposed_ = true;
  Manager::RemoveUpdate(this);
  object().Destroy();
  // The callback is moved to a local first, so the call doesn't depend on this icon, which has
  // already been told to go.
  Callback callback = std::move(arrived_cb);
  arrived_cb = nullptr;
  if (callback) callback();
}

void EffectFlying::SetLayer(int layer, int sorting_layer) {
  object().set_layer(layer);
  if (engine::SpriteRenderer* icon = sr.get()) icon->set_sorting_layer(sorting_layer);
  // The glitter sits on a child object with its own layer, so it is moved along separately.
  if (engine::ParticleSystem* p = particle.get()) {
    p->object().set_layer(layer);
    p->set_sorting_layer(sorting_layer);
  }
}

void EffectFlying::AddUpdate() { Manager::AddUpdate(this); }

}  // namespace game
