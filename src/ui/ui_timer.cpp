/*
 * Drives the battle countdown from a static instance that Init binds and adds to the frame loop.
 * Show sets the limit by area and starts a routine that, after a short delay, stamps the start
 * tick and hands play back. From then on _Update compares that tick with the clock, redraws the
 * figures and, once the limit has passed, stops play and branches: underground to the collapse and
 * the hero's death, elsewhere to the submarine's victory. A start tick of kStopped means that no
 * count runs, and both the time over and the figures depend on it.
 */
#include "ui/ui_timer.h"

#include <string>

#include "actors/character_main.h"
#include "actors/effect_object.h"
#include "content/custom_text.h"
#include "content/sound.h"
#include "content/template_text_type.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "story/submarine.h"
#include "ui/ui.h"
#include "world/fall_wall_manager.h"
#include "world/map.h"

namespace game {
namespace {

constexpr std::string_view kMessage = "obj/text";
// The time over underground: a second of stillness, then the shake, with debris at this rate.
constexpr float kCollapseWait = 1;
constexpr int kCollapseShakes = 10;
constexpr float kDebrisRate = 30;
// Smoke of the collapse: heavy and often; after the ending, small and now and then.
constexpr float kCollapseSmokeEvery = 0.2f;
constexpr float kCollapseSmokeSize = 3;
constexpr float kEndingSmokeEvery = 1.5f;
constexpr float kEndingSmokeSize = 1;

}  // namespace

void UITimer::Register(engine::Registry& registry) {
  registry.Add<UITimer>("UITimer", {{"num", engine::FieldKind::Object, true}, {"anim", engine::FieldKind::Object}});
}

// Binds as many figures as both the list and the array have room for. An entry that names no
// object leaves its figure empty.
void UITimer::Configure(const engine::Fields& fields) {
  const std::vector<std::string>& cells = fields.GetList("num");
  for (std::size_t i = 0; i < num.size() && i < cells.size(); ++i) {
    engine::Object* o = fields.context ? fields.context->FindObject(cells[i]) : nullptr;
    num[i] = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  if (engine::Object* o = fields.GetObject("anim")) anim = o->GetComponent<engine::Animator>();
}

// ---- Set-up and start -------------------------------------------------------------------------------------------

void UITimer::Init(engine::Object* t) {
  // With an instance already bound, t is ignored and the binding skipped; the countdown is still
  // added to the updates and hidden. A t that is null or lacks the component leaves everything
  // unbound.
  if (!instance) {
    UITimer* timer = t ? t->GetComponent<UITimer>() : nullptr;
    if (!timer) return;
    instance = timer;
    timer->data = DataHolder::Get();
    timer->_init();
  }
  UITimer* timer = instance.get();
  Manager::AddUpdate(timer);
  timer->object().SetActive(false);
}

void UITimer::_init() {
  message = Utils::GetComponent<CustomText>(&object(), kMessage);
  if (CustomText* text = message.get()) {
    text->Init();
    text->SetText(TextData::GetRemainingTimeText(), -1);
  }
  start_timer = kStopped;
  state = State::None;
}

bool UITimer::InUnderground() const { return data && data->property->area == Area::UnderGround; }

void UITimer::Show() {
  UITimer* timer = instance.get();
  if (!timer) return;
  timer->object().SetActive(true);
  timer->state = State::Playing;
  timer->time_limit = timer->InUnderground() ? TimeLimit : TimeLimit_Basecamp;
  // Only the fight time is reset here; the start tick is written by StartCount.
  timer->elapsed_time = 0;
  UI::SetNumericSrCountDown(static_cast<int>(timer->time_limit), timer->num);
  timer->StartRoutine(timer->StartCount());
}

engine::Routine UITimer::StartCount() {
  co_await engine::WaitSeconds{kStartDelay};
  // Stamped after the wait, so the delay is not taken from the player's time: a 180 s limit runs
  // its full length from this point.
  start_timer = Data::NowTicks();
  if (engine::Animator* a = anim.get()) Utils::Play(a, kClip, 1, 0, true);
  SetRestartMain();
}

void UITimer::SetRestartMain() {
  Manager* m = Manager::Instance();
  if (m) m->SetModeAll();
  Map::SetEnabled(true);
  if (m) m->SetChEnabled(true);
}

// ---- The state seen from outside ----------------------------------------------------------------------------------

UITimer::State UITimer::GetState() {
  const UITimer* timer = instance.get();
  return timer ? timer->state : State::None;
}

void UITimer::SetState(State state) {
  if (UITimer* timer = instance.get()) timer->state = state;
}

void UITimer::SetActive(bool onoff) {
  if (UITimer* timer = instance.get()) timer->object().SetActive(onoff);
}

void UITimer::StopTimer() {
  if (UITimer* timer = instance.get()) timer->start_timer = kStopped;
}

// ---- Each frame ---------------------------------------------------------------------------------------------------

bool UITimer::IsPassedEffectTime() const {
  // Pause holds back the time over without moving the start tick, so time spent in it still counts
  // toward the limit.
  if (start_timer == kStopped || state == State::Pause) return false;
  const int limit = static_cast<int>(time_limit);
  // A limit of -1 never runs out. Otherwise reaching the limit is enough: 180 passed seconds end a
  // count of 180.
  return limit != -1 && Utils::PassedTime(start_timer) >= limit;
}

void UITimer::_Update() {
  Manager* m = Manager::Instance();
  const float dt = Manager::DeltaTime();
  if (IsPassedEffectTime()) {
    // The zero has to be written here, since the running branch below draws only figures of 1 and
    // more.
    UI::SetNumericSrCountDown(0, num);
    Utils::Log("Time Over");
    // Clearing the tick first makes this branch run once; on the next frame IsPassedEffectTime is
    // false and the collapse or victory is not started again.
    start_timer = kStopped;
    Sound::StopBgm();
    if (m) m->DisabledMode();
    Map::SetEnabled(false);
    if (m) m->SetChEnabled(false);
    if (InUnderground()) {
      StartRoutine(Collapse());
    } else {
      // The bomb defence is won; the submarine takes it from here.
      Utils::Log("Victory !!!!!!!");
      if (Map* map = Map::Instance())
        if (Submarine* sub = map->submarine.get()) sub->SetVictory();
    }
    return;
  }
  if (start_timer != kStopped) {
    int passed = 0;
    if (InUnderground()) {
      passed = Utils::PassedTime(start_timer);
      fall_rock_count += dt;
      if (fall_rock_count > TimeLimitWall) {
        FallWallManager::SetFallRock();
        fall_rock_count = 0;
      }
    } else {
      // Only the time in front, with the bombs falling, counts on the figures; the win still comes on the clock.
      const Map* map = Map::Instance();
      const Submarine* sub = map ? map->submarine.get() : nullptr;
      const bool battle = sub && sub->IsState() == Submarine::State::Battle;
      // Without a Manager the game counts as being in front.
      if (battle && (!m || !m->onApplicationPause)) elapsed_time += dt;
      passed = static_cast<int>(elapsed_time);
    }
    // With a limit of 40 and 12.7 s of fight, passed is 12 and the figures show 28. Ten seconds
    // spent outside the fight leave them at about 10 when the clock ends the count, and they then
    // go straight to 0.
    const int remaining = static_cast<int>(time_limit - static_cast<float>(passed));
    if (remaining >= 1) UI::SetNumericSrCountDown(remaining, num);
    return;
  }
  // Reached only when no count runs, so smoke never mixes with the falling rocks of a running
  // count.
  if (!InUnderground()) return;
  if (state == State::Collapse) Puff(kCollapseSmokeEvery, kCollapseSmokeSize);
  if (state == State::Ending) Puff(kEndingSmokeEvery, kEndingSmokeSize);
}

// Gathers frame time until it exceeds the interval: at 0.03 s a frame and an interval of 0.2, the
// seventh frame (0.21) puffs. The surplus is dropped, and both kinds of smoke share the counter.
void UITimer::Puff(float interval, float size) {
  smoke_count += Manager::DeltaTime();
  if (smoke_count <= interval) return;
  FallWallManager::SetSmoke(size);
  smoke_count = 0;
}

// ---- The time over underground --------------------------------------------------------------------------------------

engine::Routine UITimer::Collapse() {
  co_await engine::WaitSeconds{kCollapseWait};
  // The shake calls back later, when the countdown may be gone, so the callback holds a handle and
  // checks it instead of capturing this.
  engine::Handle<UITimer> self(this);
  Manager::ShakeCamera(
      [self] {
        if (UITimer* timer = self.get()) timer->ShowTimeOver();
      },
      kCollapseShakes, true);
  const FallWallManager* walls = FallWallManager::instnce.get();
  // Raised right after the shake is requested, without waiting for its callback.
  if (EffectObject* debris = walls ? walls->fall_effect.get() : nullptr) debris->SetRateOverTime(kDebrisRate);
}

void UITimer::ShowTimeOver() {
  if (CustomText* text = message.get()) text->SetText(TextData::GetTemplateText(TemplateTextType::TimeOver), -1);
  if (engine::Animator* a = anim.get()) Utils::Play(a, kClipEnd, 1, 0, true);
  if (CharacterMain* hero = Manager::Main()) hero->_setDeath();
}

}  // namespace game
