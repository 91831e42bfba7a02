/*
 * Moves the underground's falling rocks between two states: NotExist, up and waiting, and Exist,
 * down on the path. `Init` has to run first in the underground, since it binds the handle through
 * which the other statics find the rocks and the manager. `SetFallRock` and `RemoveAllRock` can
 * then alternate, as clearing a rock leaves it in the state that dropping looks for. The smoke
 * clouds are separate and touch no rock.
 */
#include "world/fall_wall_manager.h"

#include <string>

#include "actors/effect.h"
#include "core/manager.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "world/props_obstacle.h"

namespace game {

void FallWallManager::Register(engine::Registry& registry) {
  registry.Add<FallWallManager>("FallWallManager", {{"fall_rock", engine::FieldKind::Object, true}});
}

void FallWallManager::Configure(const engine::Fields& fields) {
  const std::vector<std::string>& rocks = fields.GetList("fall_rock");
  // Stops at the shorter of the two lists. Slots without a name, and names that match no object,
  // hold an empty handle, which the loops over the rocks skip.
  for (std::size_t i = 0; i < fall_rock.size() && i < rocks.size(); ++i) {
    engine::Object* o = fields.context ? fields.context->FindObject(rocks[i]) : nullptr;
    fall_rock[i] = o ? o->GetComponent<PropsObstacle>() : nullptr;
  }
}

void FallWallManager::Init(Manager* m) {
  if (!m || !m->data || m->data->property->area != Area::UnderGround) return;
  FallWallManager* walls = m->object().GetComponent<FallWallManager>();
  if (!walls) return;
  instnce = walls;
  walls->m = m;
  // A rock's state is never saved: each visit starts with every rock up.
  for (const auto& handle : walls->fall_rock) {
    if (PropsObstacle* rock = handle.get()) {
      rock->SetStateRef();
      rock->StateTransition(PropsState::NotExist, false);
    }
  }
}

void FallWallManager::SetFallRock() {
  FallWallManager* walls = instnce.get();
  if (!walls) return;
  // The rocks are picked before the first one is moved, so a transition cannot change which others
  // fall in this call.
  std::vector<PropsObstacle*> up;
  for (const auto& handle : walls->fall_rock)
    if (PropsObstacle* rock = handle.get(); rock && rock->GetState() == PropsState::NotExist) up.push_back(rock);
  for (PropsObstacle* rock : up) {
    rock->StateTransition(PropsState::Exist, false);
    if (!rock->object().active_self()) {
      // A rock the hero broke left play; it comes back into it, drawn in its place among the others.
      rock->object().SetActive(true);
      rock->SetEnabled(true);
    }
  }
}

void FallWallManager::RemoveAllRock() {
  FallWallManager* walls = instnce.get();
  if (!walls) return;
  for (const auto& handle : walls->fall_rock) {
    PropsObstacle* rock = handle.get();
    if (!rock) continue;
    rock->SetStateRef();
    rock->StateTransition(PropsState::NotExist, false);
    // Taken out of play but left in NotExist, so a later `SetFallRock` picks the rock again and
    // sets it active.
    if (rock->object().active_self()) rock->object().SetActive(false);
  }
}

void FallWallManager::SetSmoke(float size) {
  FallWallManager* walls = instnce.get();
  Manager* m = walls ? walls->m.get() : nullptr;
  engine::Runtime* runtime = engine::Runtime::current();
  if (!m || !runtime) return;
  engine::Random& random = runtime->random();
  const float s = random.Range(size, size + kSmokeGrowth);
  // The whole-number range leaves out its upper end, hence the + 1: x falls on 30 to 159 and y on
  // 50 to 349.
  const engine::Vec2 pos{static_cast<float>(random.Range(kSmokeLeft, kSmokeRight + 1)),
                         static_cast<float>(random.Range(kSmokeBottom, kSmokeTop + 1))};
  if (Effect* smoke = Effect::Create(Effect::Type::Smoke, &m->object(), pos)) smoke->object().set_local_scale({s, s});
}

}  // namespace game
