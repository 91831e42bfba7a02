/*
 * Shows the flash of a critical hit as a child of the hero. Show hands over to Init, which builds
 * the object, keeps it in the shared instance handle and then calls _Init before Post, because
 * Post plays the clip through the animator that _Init finds. The clip itself ends the flash
 * through its Dispose event.
 */
#include "actors/effect_attack.h"

#include "content/prefab_asset.h"
#include "content/sound.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/runtime.h"

namespace game {
namespace {

// Beside the sword hand: the flash sprite is drawn from its left edge, so facing left it starts further out.
constexpr engine::Vec2 kRightPos{6, 4};
constexpr engine::Vec2 kLeftPos{-26, 4};

}  // namespace

void EffectAttack::Register(engine::Registry& registry) { registry.Add<EffectAttack>("EffectAttack", {}, {"Dispose"}); }

void EffectAttack::Show(engine::Object* hero, Dir facing) { Init(hero, facing); }

void EffectAttack::Init(engine::Object* hero, Dir facing) {
  const engine::TemplateData* data = PrefabAsset::GetEffectAttack();
  engine::Runtime* runtime = engine::Runtime::current();
  if (!data || !runtime || !hero) return;
  engine::Object* made = runtime->Instantiate(*data, hero);
  EffectAttack* flash = made ? made->GetComponent<EffectAttack>() : nullptr;
  if (!flash) return;
  instance = flash;
  flash->_Init();
  flash->Post(facing);
}

void EffectAttack::_Init() { anim = object().GetComponent<engine::Animator>(); }

void EffectAttack::Post(Dir facing) {
  Utils::SetPosition(&object(), facing == Dir::Right ? kRightPos : kLeftPos);
  Sound::PlaySe(SeType::Critical_0);
  Utils::Play(anim.get(), "effect_critical", 1, true);
}

void EffectAttack::Dispose() {
  // An older flash may end while a newer one is in instance, so the handle is cleared only if it
  // still points to this one.
  if (instance.Is(this)) instance.reset();
  object().Destroy();
}

void EffectAttack::OnAnimationEvent(std::string_view method, const engine::EventArg& /*arg*/) {
  if (method == "Dispose") Dispose();
}

}  // namespace game
