// The bomb bosses: hops between the camp's bomb places, a bomb lit at each place left behind, landings that shake
// the view, and blows taken only while a blast has knocked the boss senseless.

#include "actors/enemy_boss_dangeon.h"

#include <cmath>
#include <string>
#include <vector>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/content.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/props.h"
#include "world/props_fields.h"
#include "world/props_manager.h"
#include "world/props_obstacle.h"

namespace game {

namespace {

constexpr std::string_view kIdleClip = "ch_dangeon_boss_idle";

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::sqrt((a - b).SqrLength()); }

// The clips' events: the landing of a hop, its end, the ends of a hurt and of the fall, and the thuds.
std::vector<std::string> Events() {
  return {"SetAttack", "Arrived", "FinishedAttacked", "FinsihedHurt", "Died", "PlaySound"};
}

std::vector<engine::FieldSpec> Fields() {
  return {{"sound_unit", engine::FieldKind::Object}, {"category", engine::FieldKind::Text}};
}

}  // namespace

template <bool Faints>
void BombHopper<Faints>::Init(Manager* m, Data::CharacterData* ch_data, Area area_, Region region_) {
  Enemy::Init(m, ch_data, area_, region_);
  is_faint = false;
}

// Takes one order and returns the next free one, even when there is no body, so whoever draws next
// gets the same number either way.
template <bool Faints>
int BombHopper<Faints>::SetSortingOrder(int order) {
  if (body) body->set_order(order);
  return order + 1;
}

template <bool Faints>
float BombHopper<Faints>::GetBaseSpeed() const {
  return Speed;
}

// ---- The bomb places ----------------------------------------------------------------------------------------------

template <bool Faints>
int BombHopper<Faints>::GetBomNodeid() const {
  // Gathers the places that are neither his node nor next to it and draws one evenly. With no node
  // yet, all six places qualify. The draw relies on Range leaving out its upper bound: with four
  // places left it must give 0 to 3.
  std::vector<int> away;
  for (int id : BOM_NODE_ID)
    if (!node || (id != node->id && !node->IsAround(id))) away.push_back(id);
  if (away.empty()) return -1;
  return away[static_cast<std::size_t>(engine::Runtime::current()->random().Range(0, static_cast<int>(away.size())))];
}

// The result is an index into BOM_NODE_ID, not a node id, because ArmBomb uses that same number as
// the bomb's id. Standing on node 777, or beside it, gives 2.
template <bool Faints>
int BombHopper<Faints>::IsNearBombPlace() const {
  if (!node) return -1;
  for (std::size_t i = 0; i < BOM_NODE_ID.size(); ++i)
    if (BOM_NODE_ID[i] == node->id || node->IsAround(BOM_NODE_ID[i])) return static_cast<int>(i);
  return -1;
}

template <bool Faints>
void BombHopper<Faints>::ArmBomb(int index) {
  const PKey key(PropsType::Bomb, PropsCategory::Obstacle, index);
  Props* bomb = PropsManager::GetProps(Region::Field, key, false);
  // The cast of a null pointer is null, so the test below covers both a missing bomb and a prop of
  // another type. Only a bomb in NotExist is lit; one already counting down is not started again.
  auto* obstacle = dynamic_cast<PropsObstacle*>(bomb);
  if (!obstacle || obstacle->GetState() != PropsState::NotExist) return;
  PropsManager::RequestStateTransition(Region::Field, key, PropsState::Exist, false);
  obstacle->StateTransition(PropsState::Exist, false);
  if (!obstacle->object().active_self()) obstacle->object().SetActive(true);
  obstacle->PlayAnim();
}

// ---- Hopping ------------------------------------------------------------------------------------------------------

template <bool Faints>
bool BombHopper<Faints>::OnIdle() {
  // A faint holds the count where it is without resetting it, so the time already waited is kept.
  if (!is_faint) attack_time += Manager::DeltaTime();
  if (attack_time < AttackInterval) return false;
  if (!routes.empty()) {
    // A hop cut short by a landing: the walk goes on.
    if constexpr (!Faints) {
      if (node) node->UnsetOccupied(this);
    }
    if (SetState(State::Run)) Play();
    return true;
  }
  // A refused move leaves the count above the interval, so a new place is drawn on the next idle
  // frame. No bomb is lit until a move has been accepted.
  const int target = GetBomNodeid();
  if (target < 0 || !RequestMove(target, false)) return false;
  if (SetState(State::Run)) Play();
  // The bomb of the place he leaves, never of the one he heads for.
  if (const int near = IsNearBombPlace(); near >= 0) ArmBomb(near);
  return true;
}

template <bool Faints>
void BombHopper<Faints>::OnMove() {
  // Reaching the last node empties the route but does not end the run. He stays in Run until the
  // clip's Arrived event, or a landing that hurts the hero, makes him stand.
  if (state != State::Run || routes.empty()) return;
  ANode* next = routes.front();
  if (!MoveTowards(next->pos, NodeMargin, 0)) return;
  SetNode(node, next);
  routes.erase(routes.begin());
}

// Nodes still on the route mean the hop was cut short: the count is set to the full interval, so
// the next OnIdle passes its test and goes on along the same route. With the route done, the count
// starts between 0 and 0.8 of the interval; were the interval 10 seconds, he would wait between 2
// and 10.
template <bool Faints>
void BombHopper<Faints>::Arrived() {
  SetIdle();
  attack_time = !routes.empty() ? AttackInterval
                                : engine::Runtime::current()->random().Range(0.0f, RestartShare * AttackInterval);
}

template <bool Faints>
void BombHopper<Faints>::SetAttack() {
  if (state != State::Idle && state != State::Run) return;
  // The shake comes before the search for the hero, so a landing shakes the view even when he is
  // far off or absent.
  if (Manager* m = Manager::Instance()) Manager::ShakeCamera(m->world_camera.get());
  CharacterMain* hero = PropsFields::Hero();
  if (!hero) return;
  if (Distance(hero->object().local_position().xy(), object().local_position().xy()) > StompReach) return;
  hero->SetHurt(StompDamage);
  // A landing that hurts ends the hop at once, without waiting for the clip's own Arrived event. A
  // hero exactly 12 away is still hurt, as only a greater distance returns above.
  Arrived();
}

template <bool Faints>
void BombHopper<Faints>::FinishedAttacked() {
  StepBesideHero();
}

// ---- Blows --------------------------------------------------------------------------------------------------------

template <bool Faints>
bool BombHopper<Faints>::SetHurt(int damage) {
  // With Faints false, SetBombHit does nothing and is_faint keeps the false that Init gave it, so
  // this refuses each blow.
  if (state == State::Run || !is_faint) return false;
  return Enemy::SetHurt(damage);
}

template <bool Faints>
void BombHopper<Faints>::SetBombHit() {
  if constexpr (Faints) is_faint = true;
}

template <bool Faints>
void BombHopper<Faints>::FinsihedHurt() {
  // A fallen boss must not be put back to Idle by the end of a hurt clip.
  if (state == State::Death) return;
  attack_time = engine::Runtime::current()->random().Range(0.0f, RestartShare * AttackInterval);
  SetIdle();
  // Clearing the faint here closes his chance to be hurt until the next blast, and lets OnIdle
  // count again from the value drawn above.
  is_faint = false;
}

template <bool Faints>
void BombHopper<Faints>::SetFailure(UIFailuresReason reason, ItemType item, int required_level) {
  ShowFailure(reason, item, required_level, FailureAbove);
}

template <bool Faints>
void BombHopper<Faints>::Died() {
  StartRoutine(DisposeLater());
}

// The disposal is the last step, so the routine touches none of his members afterwards.
template <bool Faints>
engine::Routine BombHopper<Faints>::DisposeLater() {
  co_await engine::WaitSeconds{DisposeDelay};
  EnemyManager::DisposeBoss(Region::Dangeon, this);
}

template <bool Faints>
void BombHopper<Faints>::OnAnimationEvent(std::string_view method, const engine::EventArg& arg) {
  if (method == "SetAttack") {
    SetAttack();
  } else if (method == "Arrived") {
    Arrived();
  } else {
    Enemy::OnAnimationEvent(method, arg);
  }
}

// The member bodies live in this file, so other files see only declarations. These two lines
// generate the code for both kinds; without them, users of the header could be left with nothing
// to link against.
template class BombHopper<false>;
template class BombHopper<true>;

// ---- The boss of the defence --------------------------------------------------------------------------------------

void EnemyBossDangeon::Register(engine::Registry& registry) {
  registry.Add<EnemyBossDangeon>("EnemyBossDangeon", Fields(), Events());
}

void EnemyBossDangeon::standby() {
  if (enemy_data) id = enemy_data->enemy_id;
  SetParameter();
  SetPrefix();
  Ready(area, region);
  // None is neither Idle nor Run, so a SetAttack event from a clip is ignored while he holds
  // still. The idle clip is therefore started by name below.
  SetState(State::None);
  object().SetActive(true);
  Utils::Play(animator.get(), std::string(kIdleClip), 1, 0, true);
}

void EnemyBossDangeon_1::Register(engine::Registry& registry) {
  registry.Add<EnemyBossDangeon_1>("EnemyBossDangeon_1", Fields(), Events());
}

}  // namespace game
