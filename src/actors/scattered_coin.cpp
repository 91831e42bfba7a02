/*
 * Drops one coin from the fountain and gives it back to its place. Show creates the object under
 * the manager and Init starts the clip that belongs to the place. From then on the clip's events
 * drive it: PlaySe sounds the impact, and Finished restores the place's coin and destroys the
 * falling one. The place is refilled only by that last event, so a coin removed earlier through
 * Dispose leaves it empty.
 */
#include "actors/scattered_coin.h"

#include "actors/increasing_coins.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sound.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "world/props_obstacle.h"

namespace game {

void ScatteredCoin::Register(engine::Registry& registry) {
  // These event names must match the strings compared in OnAnimationEvent.
  registry.Add<ScatteredCoin>("ScatteredCoin", {}, {"PlaySe", "Finished"});
}

void ScatteredCoin::Awake() { anim = object().GetComponent<engine::Animator>(); }

// Place 3 gives "coin_3", so the animator needs one clip for each place id.
std::string ScatteredCoin::ClipName(int id) { return std::string(kClipPrefix) + std::to_string(id); }

ScatteredCoin* ScatteredCoin::Show(int id, engine::Vec2 correction) {
  Sound::PlaySe(Sound::SeType::Coincreate_0);
  Manager* m = Manager::Instance();
  const engine::TemplateData* data = PrefabAsset::GetScatteredCoin();
  engine::Runtime* runtime = engine::Runtime::current();
  if (!m || !data || !runtime) return nullptr;
  engine::Object* made = runtime->Instantiate(*data, &m->object());
  ScatteredCoin* coin = made ? made->GetComponent<ScatteredCoin>() : nullptr;
  if (!coin) {
    if (made) made->Destroy();
    return nullptr;
  }
  // With the correction (0, 800) that the fountain passes, the coin starts at (112, 960).
  Utils::SetPosition(made, correction + kFountain);
  coin->Init(id);
  return coin;
}

void ScatteredCoin::Init(int id_) {
  id = id_;
  Utils::SetLayer(&object(), Layer::Main);
  // Each coin place has its own fall.
  if (engine::Animator* a = anim.get()) Utils::Play(a, ClipName(id), 1, 0, true);
}

void ScatteredCoin::PlaySe() { Sound::PlaySe(Sound::SeType::Dropcoin_0); }

void ScatteredCoin::Finished() {
  // The coin has landed: its place holds a coin to take again.
  if (engine::Object* place = IncreasingCoins::GetCoin(id))
    if (auto* coin = place->GetComponent<PropsObstacle>()) coin->RepopCoin();
  object().Destroy();
}

void ScatteredCoin::Dispose() { object().Destroy(); }

void ScatteredCoin::OnAnimationEvent(std::string_view method, const engine::EventArg& /*arg*/) {
  if (method == "PlaySe")
    PlaySe();
  else if (method == "Finished")
    Finished();
}

}  // namespace game
