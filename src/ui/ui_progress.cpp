#include "ui/ui_progress.h"

#include <utility>

#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sound_unit.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/ad_manager.h"
#include "savedata/data.h"
#include "savedata/property.h"

namespace game {

namespace {

constexpr float kTicksPerSecond = static_cast<float>(engine::Clock::kTicksPerSecond);
// Past this share of an Active bar an advert that has not begun is no longer shown for it.
constexpr float kInterstitialShare = 0.5f;

int64_t NowTicks() { return engine::Runtime::current()->clock().NowTicks(); }

}  // namespace

// ---- Creation -------------------------------------------------------------------------------------------------

UIProgress* UIProgress::Instantiate(engine::Object* parent) {
  const engine::TemplateData* data = PrefabAsset::GetUIProgress();
  if (!data) {
    engine::Log(engine::LogLevel::Error, "the progress bar template is missing");
    return nullptr;
  }
  engine::Object* object = engine::Runtime::current()->Instantiate(*data, parent);
  UIProgress* progress = object->GetComponent<UIProgress>();
  if (!progress) {
    engine::Log(engine::LogLevel::Error, "the progress bar template has no progress bar");
    object->Destroy();
  }
  return progress;
}

engine::Object* UIProgress::UIRoot() { return engine::Runtime::current()->FindObject(kUIRoot); }

UIProgress* UIProgress::Show(float expire, float width, engine::Vec2 pos, Action done) {
  UIProgress* progress = Instantiate(UIRoot());
  if (!progress) return nullptr;
  progress->Init(width, pos, 0);
  progress->StartActive(expire, std::move(done));
  return progress;
}

UIProgress* UIProgress::Show(Category category, float expire, float width, engine::Vec2 pos, Action done,
                             engine::Object* t, float start_time) {
  UIProgress* progress = Instantiate(t);
  if (!progress) return nullptr;
  progress->category = category;
  progress->Init(width, pos, start_time);
  progress->StartActive(expire, std::move(done));
  return progress;
}

UIProgress* UIProgress::Show(float width, engine::Vec2 pos, bool from_enemy, int oil) {
  return Show(width, pos, UIRoot(), Category::heart, from_enemy, oil);
}

UIProgress* UIProgress::Show(float width, engine::Vec2 pos, engine::Object* t, Category category, bool from_enemy,
                             int oil) {
  UIProgress* progress = Instantiate(t);
  if (!progress) return nullptr;
  progress->category = category;
  progress->Init(width, pos, 0);
  progress->type = Type::Passive;
  if (oil != kTemplateOrder) progress->SetOIL(oil);
  // An enemy's bar in the dungeon is drawn with the world it stands in; every other bar with the screen.
  const Data* data = DataHolder::Get();
  const bool in_dungeon = data && data->property->region == Region::Dangeon;
  Utils::SetLayer(&progress->object(), from_enemy && in_dungeon ? Layer::Main : Layer::UI);
  return progress;
}

void UIProgress::Awake() {
  sound_unit = Utils::GetComponent<SoundUnit>(&object(), kSound);
  heart = Utils::GetComponent<engine::SpriteRenderer>(&object(), kHeart);
  bg = Utils::GetComponent<engine::SpriteRenderer>(&object(), kBg);
  bar = Utils::GetComponent<engine::SpriteRenderer>(&object(), kBar);
}

void UIProgress::Init(float width, engine::Vec2 pos, float start_time) {
  Utils::SetPosition(&object(), pos);
  if (engine::SpriteRenderer* icon = heart.get()) {
    icon->object().SetActive(false);
    icon->set_sprite(SpriteAsset::GetProgressIcon(category));
  }
  if (engine::SpriteRenderer* back = bg.get()) back->set_size({width, back->size().y});
  // Drawn full until its owner or its first count sets the fill.
  if (engine::SpriteRenderer* fill = bar.get()) fill->set_size({width - kFrameInset, fill->size().y});
  elapsed_time = start_time;
  time = NowTicks();
}

void UIProgress::StartActive(float expire, Action done) {
  callback = std::move(done);
  expire_time = expire;
  type = Type::Active;
  if (SoundUnit* unit = sound_unit.get()) unit->Play(SeType::Doing_0, true);
  Manager::AddUpdate(this);
}

// ---- Looks ------------------------------------------------------------------------------------------------------

void UIProgress::SetBar(float per) {
  engine::SpriteRenderer* back = bg.get();
  engine::SpriteRenderer* fill = bar.get();
  if (!back || !fill) return;
  fill->set_size({(back->size().x - kFrameInset) * per, fill->size().y});
}

void UIProgress::SetHeart() {
  if (engine::SpriteRenderer* icon = heart.get()) icon->object().SetActive(true);
}

void UIProgress::SetTimer() {
  if (engine::SpriteRenderer* icon = heart.get()) icon->object().SetActive(false);
}

void UIProgress::SetOIL(int value) {
  if (engine::SpriteRenderer* back = bg.get()) back->set_order(value);
  if (engine::SpriteRenderer* fill = bar.get()) fill->set_order(value + 1);
}

// ---- Counting ---------------------------------------------------------------------------------------------------

void UIProgress::_Update() {
  if (type != Type::Active) return;
  if (category != Category::Timer) ShowInterstitial();
  const int64_t now = NowTicks();
  int64_t passed = now - time;
  // A clock set back during a rest would hold the hero (and the player's input) for as long as it went back.
  // The countdowns of the pots and the bottle follow the clock either way.
  if (passed < 0 && category != Category::Timer) passed = 0;
  elapsed_time += static_cast<float>(passed) / kTicksPerSecond;
  time = NowTicks();
  const float ratio = elapsed_time / expire_time;
  SetBar(ratio);
  if (elapsed_time >= expire_time) {
    // Copied first: the action may start a new bar, and this one is gone by then.
    const Action done = callback;
    Dispose(0);
    if (done) done();
  } else if (ratio > kInterstitialShare) {
    show_interstitial = false;
  }
}

void UIProgress::SetInterstitial() {
  show_interstitial = true;
  AdManager::LoadInterstitial();
}

void UIProgress::ShowInterstitial() {
  if (!show_interstitial || AdManager::GetInterstitialState() != AdManager::State::LOAD_COMPLETED) return;
  const engine::Handle<UIProgress> self(this);
  // The scheduler may refuse for its pacing; the request stands and is tried again on the next frame.
  AdManager::ShowInterstitial([self] {
    if (UIProgress* progress = self.get()) progress->AfterInterstitial();
  });
}

void UIProgress::AfterInterstitial() {
  show_interstitial = false;
  // Watching the advert ends the wait: the next count adds at least the whole length.
  time -= static_cast<int64_t>(expire_time * kTicksPerSecond);
}

// ---- End --------------------------------------------------------------------------------------------------------

void UIProgress::Dispose(float delay_time) {
  show_interstitial = false;
  if (type == Type::Active) {
    SoundUnit::Release(sound_unit);
    Manager::RemoveUpdate(this);
  }
  // A count still due this frame finds nothing to do.
  type = Type::None;
  if (delay_time == 0) {
    object().Destroy();
    return;
  }
  // The last fill stays in view for a moment.
  const engine::Handle<engine::Object> self(&object());
  StartRoutine(Utils::Delay(delay_time, [self] {
    if (engine::Object* o = self.get()) o->Destroy();
  }));
}

}  // namespace game
