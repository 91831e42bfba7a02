// The doctor's fight: the charge timer, the straight charge, the stomps and the landing, the blows he takes only
// while he stands, and the end of the island's story when he falls.

#include "actors/enemy_boss.h"

#include <cmath>
#include <vector>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "core/manager.h"
#include "engine/content.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "ui/ui_failures.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/popup.h"
#include "world/props_fields.h"

namespace game {

namespace {

CharacterMain* Hero() { return PropsFields::Hero(); }

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::sqrt((a - b).SqrLength()); }

}  // namespace

void EnemyBoss::Register(engine::Registry& registry) {
  registry.Add<EnemyBoss>("EnemyBoss",
                          {{"sound_unit", engine::FieldKind::Object},
                           {"stop", engine::FieldKind::Bool},
                           {"category", engine::FieldKind::Text}},
                          {"SetAttack", "FinishedAttacked", "FinsihedHurt", "Died", "PlaySound"});
}

int EnemyBoss::SetSortingOrder(int order) {
  if (body) body->set_order(order);
  return order + 1;
}

float EnemyBoss::GetBaseSpeed() const { return Speed; }

// ---- The charge -------------------------------------------------------------------------------------------------

bool EnemyBoss::OnIdle() {
  attack_time += Manager::DeltaTime();
  if (attack_time < AttackInterval) return false;
  CharacterMain* hero = Hero();
  if (!hero || !hero->node || !astar) return false;
  const std::vector<int> others = EnemyManager::GetOtherEnemyNodeId(region, this);
  ANode* cell = astar->GetNode(hero->node->GetAround(others));
  // Every cell beside the hero is taken or off the grid: he waits and looks again next frame.
  if (!cell) return false;
  // No search: he goes straight, over walls and through anyone, and keeps his facing.
  routes.clear();
  routes.push_back(cell);
  Release();
  if (SetState(State::Run)) Play();
  return true;
}

void EnemyBoss::OnMove() {
  if (routes.empty()) return;
  ANode* next = routes.front();
  if (!MoveTowards(next->pos, NodeMargin, 0)) return;
  SetNode(node, next);
  routes.erase(routes.begin());
}

void EnemyBoss::SetAttack() {
  if (state != State::Idle && state != State::Run) return;
  Manager::ShakeCamera(Popup::GetPopupCamera());
  CharacterMain* hero = Hero();
  if (!hero) return;
  if (Distance(hero->object().local_position().xy(), object().local_position().xy()) > StompReach) return;
  hero->SetHurt(StompDamage);
  Arrived();
}

void EnemyBoss::Arrived() {
  if (!routes.empty()) {
    // A stomp can land him between two cells: he stands on the one under his feet.
    if (ANode* under = astar ? astar->GetNode(ANode::GetId(region, object().local_position().xy())) : nullptr) {
      node = under;
      SaveNode(under->id);
    }
    routes.erase(routes.begin());
  }
  SetIdle();
  attack_time = engine::Runtime::current()->random().Range(0.0f, RestartShare * AttackInterval);
}

void EnemyBoss::FinishedAttacked() { StepBesideHero(); }

// ---- Blows --------------------------------------------------------------------------------------------------------

bool EnemyBoss::SetHurt(int damage) {
  if (state == State::Run) return false;
  return Enemy::SetHurt(damage);
}

void EnemyBoss::FinsihedHurt() {
  if (state != State::Death) SetIdle();
}

void EnemyBoss::SetFailure(UIFailuresReason reason, ItemType item, int required_level) {
  ShowFailure(reason, item, required_level, BossFailureHeight);
}

void EnemyBoss::Died() { EndBossFight(); }

void EnemyBoss::OnAnimationEvent(std::string_view method, const engine::EventArg& arg) {
  // The rest (the ends of a hurt, of a walk, of the death) reach the boss's own versions through the enemy's.
  if (method == "SetAttack") {
    SetAttack();
  } else {
    Enemy::OnAnimationEvent(method, arg);
  }
}

}  // namespace game
