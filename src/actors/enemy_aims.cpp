// What an enemy does on the map: the aim it follows, its choices while it stands, its arrival, the retries of a
// blocked walk, an island thief's theft and the way home.

#include <cmath>

#include "actors/character_main.h"
#include "actors/enemy.h"
#include "actors/enemy_manager.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/property.h"
#include "story/events.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_fields.h"
#include "world/props_reuse.h"

namespace game {

namespace {

// A chaser closer than this to the hero stays where it is and waits for him to come within reach.
constexpr float kChaseDistance = 12.0f;
// In the underground the hero is out of the chasers' sight up to this node.
constexpr int kEntranceLast = 401;
// With RetryLimit at 10, a blocked enemy keeps trying for about ten seconds before it gives its
// target up.
constexpr float kRetryWait = 1.0f;
constexpr float kTurnHomeWait = 1.0f;
// Longer than the wait before turning home, so the loot appears about half a second after the
// thief is told to leave.
constexpr float kLootShowWait = 1.5f;
// In the dungeon an enemy that has walked this far may turn toward the hero again, one chance in 32 a frame.
constexpr int kDriftSteps = 5;
constexpr int kDriftChance = 32;

CharacterMain* Hero() { return PropsFields::Hero(); }

// Node 401 itself still counts as the entrance. Without a hero or his node the answer is false, as
// it is from IsTagetMain, so the two are not exact opposites.
bool HeroAtEntrance() {
  const CharacterMain* hero = Hero();
  return hero && hero->node && hero->node->id <= kEntranceLast;
}

}  // namespace

// ---- Entering play ----------------------------------------------------------------------------------------------

bool Enemy::Resume(Props* props, const EnemyStealInfo& info) {
  steal_info = info;
  retry_count = 0;
  retry_node_id = -1;
  // Enter runs before props is tested, so the enemy may already stand on the map when the answer
  // is false.
  if (!Enter() || !props) return false;
  switch (steal_info.action) {
    case EnemyStealInfo::Action::Destroy: return RequestMove(steal_info.destroy_node_id, props);
    case EnemyStealInfo::Action::Steal:
      return RequestMove(props->GetEventNodeId(object().local_position().xy(), this), props);
    default: return false;
  }
}

void Enemy::GateKeeping() {
  Enter();
  // Must follow Enter, which sets the hit points from the row. SetHurt measures the gauge against
  // the same count once the gatekeeper's props id is set.
  cur_power = GateKeeperPower;
}

// ---- Standing, walking, arriving ----------------------------------------------------------------------------------

bool Enemy::ExistEnemy() {
  // The list is rebuilt on each call, so it holds the hero at most once and is empty whenever the
  // answer is false. He counts only while standing or running on a node around the enemy's own.
  enemies.clear();
  if (!Character::ExistEnemy()) return false;
  CharacterMain* hero = Hero();
  if (!hero || !hero->node || !node) return false;
  if (hero->state != State::Idle && hero->state != State::Run) return false;
  if (!node->IsAround(hero->node->id)) return false;
  enemies.emplace_back(hero);
  // A thief or a homecoming enemy takes its walk up again once the fight is over.
  if (retry_node_id == -1) retry_node_id = GetLastNode();
  return true;
}

bool Enemy::ApproachHero() {
  CharacterMain* hero = Hero();
  if (!hero || !hero->node) return false;
  const std::vector<int> others = EnemyManager::GetOtherEnemyNodeId(region, this);
  return RequestMove(hero->node->GetAround(others), false);
}

// Decides what a standing enemy does next. Chasers look only at the hero; the others either ask
// for their aim's walk or, with a remembered node, retry it until the limit.
bool Enemy::OnIdle() {
  if (!Character::OnIdle()) return false;
  const Purpose purpose = enemy_data ? enemy_data->purpose : Purpose::None;

  if (purpose == Purpose::Chasing) {
    const CharacterMain* hero = Hero();
    if (!hero) return true;
    const engine::Vec2 d = hero->object().local_position().xy() - object().local_position().xy();
    // The order of the tests matters: the walk is requested only beyond 12 units, and roaming is
    // considered only after it was refused. An offset of (6, 8) is 10 units, so the enemy waits;
    // (12, 9) is 15, so it sets out.
    if (std::sqrt(d.x * d.x + d.y * d.y) > kChaseDistance && !ApproachHero() && area == Area::UnderGround &&
        HeroAtEntrance())
      SetReTargetANode();
    return true;
  }

  if (retry_node_id == -1) {
    if (purpose == Purpose::FindItem) {
      if (Props* target = target_props.get())
        RequestMove(target->GetEventNodeId(object().local_position().xy(), this), false);
    } else if (purpose == Purpose::Return) {
      RequestMove(Map::GetEnemyStartNode(area), false);
    }
    return true;
  }

  if (retry_count < RetryLimit) {
    elapsed_time += Manager::DeltaTime();
    if (elapsed_time < kRetryWait) return true;
    elapsed_time = 0;
    // If the route already ends at the target and someone stands there, the try counts as failed
    // without asking for a path. An accepted walk sets the count back to 0 in RequestMove.
    const bool taken = !routes.empty() && GetLastNode() == retry_node_id && routes.back()->occupied_ch;
    if (taken || !RequestMove(retry_node_id, true)) ++retry_count;
    return true;
  }

  if (area == Area::UnderGround)
    SetReTargetANode();
  else
    ReturnToAgit();
  return true;
}

void Enemy::OnMove() {
  Character::OnMove();
  if (area != Area::Dangeon_0 || move_count < kDriftSteps) return;
  if (engine::Runtime::current()->random().Range(0, kDriftChance) != 0) return;
  // The step count starts over, so the next turn needs five more steps, and the old target is
  // forgotten so that OnIdle doesn't lead the enemy back to it.
  move_count = 0;
  retry_count = 0;
  retry_node_id = -1;
  CharacterMain* hero = Hero();
  if (hero && hero->node) RequestMove(hero->node->GetAround(), false);
}

void Enemy::Arrived() {
  const Purpose purpose = enemy_data ? enemy_data->purpose : Purpose::None;
  switch (purpose) {
    case Purpose::FindItem: {
      Props* target = target_props.get();
      // The target may have been emptied or removed during the walk; the thief then goes home with
      // nothing.
      if (!target || !target->CanGetItem()) {
        ReturnToAgit();
        return;
      }
      if (steal_info.action == EnemyStealInfo::Action::Destroy) {
        ReturnToAgit();
        return;
      }
      if (steal_info.action != EnemyStealInfo::Action::Steal) return;
      SetDir(target->GetDir(this));
      if (SetState(State::Jump)) Play();
      // The aim changes before the wait starts, so even if the thief is interrupted, OnIdle finds
      // Return and sends it home.
      enemy_data->SetPurpose(Purpose::Return);
      // The delayed steps hold a handle and do nothing if the enemy no longer exists when they
      // fire.
      engine::Handle<Enemy> self(this);
      StartRoutine(Utils::Delay(kTurnHomeWait, [self] {
        if (Enemy* e = self.get()) e->ReturnToAgit();
      }));
      // Only a PropsReuse yields goods. With any other target the slot stays without loot and
      // ShowLoot draws nothing.
      if (auto* reuse = dynamic_cast<PropsReuse*>(target)) {
        const Data::Item goods = reuse->StealAction(State::None, this);
        enemy_data->SetStealItem(goods.type, goods.count);
      }
      StartRoutine(Utils::Delay(kLootShowWait, [self] {
        if (Enemy* e = self.get()) e->ShowLoot();
      }));
      PlaySound(SeType::Attack_0);
      return;
    }
    case Purpose::Chasing:
      if (area == Area::UnderGround && HeroAtEntrance())
        SetReTargetANode();
      else
        SetIdle();
      return;
    case Purpose::Return:
      // The event comes before the enemy is released, because Enemy::Dispose clears the loot and
      // aim from its slot.
      Events::Fire(EventsTrigger::FirstStealItem, area, region, this, false);
      EnemyManager::Dispose(region, this);
      return;
    default: return;
  }
}

void Enemy::ShowLoot() {
  // Tested when the wait is over, not when the theft happens: a thief felled in between has
  // already given its goods back.
  if (item_sr && enemy_data && enemy_data->steal_item.type != ItemType::None)
    item_sr->set_sprite(SpriteAsset::GetUIItem(enemy_data->steal_item.type));
}

bool Enemy::WaitForTime(float limit) {
  const bool fired = Character::WaitForTime(limit);
  if (fired) SetIdle();
  return fired;
}

void Enemy::WaitForNodeFree() {
  Character::WaitForNodeFree();
  retry_count = 0;
  // Keeps the end of the blocked route with a fresh count, which starts the retries in OnIdle.
  retry_node_id = GetLastNode();
}

// An accepted walk wipes the retry state; a refused one leaves it alone, so OnIdle can go on
// counting tries at the same node.
bool Enemy::RequestMove(int node_id, bool chk_occupied) {
  if (!Character::RequestMove(node_id, chk_occupied)) return false;
  retry_count = 0;
  retry_node_id = -1;
  return true;
}

// ---- Going home, roaming on ---------------------------------------------------------------------------------------

void Enemy::FinishedAttacked() {
  // A chaser follows the hero straight from its swing and stands only if that walk is refused.
  if (enemy_data && enemy_data->purpose == Purpose::Chasing && ApproachHero()) return;
  SetIdle();
}

void Enemy::ReturnToAgit() {
  // Set before the walk is asked for, so that after a refusal OnIdle keeps asking for the way
  // home.
  if (enemy_data) enemy_data->SetPurpose(Purpose::Return);
  if (RequestMove(Map::GetEnemyStartNode(area), false)) return;
  // Mid-swing or mid-flinch no walk starts; standing again, the enemy heads home by itself. Only a way home that
  // does not exist takes it off the map at once.
  if (CanMove()) EnemyManager::Dispose(region, this);
}

void Enemy::SetReTargetANode() {
  retry_count = 0;
  const int point = EnemyManager::GetNextNodeID(node ? node->id : -1);
  // Remembered even if the walk fails, so OnIdle tries this point again; the failure itself is
  // only logged.
  retry_node_id = point;
  const ANode* at = astar ? astar->GetNode(point) : nullptr;
  if (!at || !RequestMove(at->GetAround(), false)) Utils::Log("fails: " + std::to_string(point));
}

// ---- A gatekeeper's post ------------------------------------------------------------------------------------------

void Enemy::ClearGatePost() {
  Manager* manager = m.get();
  const Data* data = DataHolder::Get();
  if (!manager || !data || props_enemy_id < 0) return;
  std::string root;
  if (data->property->area == Area::UnderGround)
    root = std::string(EnemyManager::kGateKeeperRoot);
  else if (data->property->area == Area::Dangeon_0)
    root = "dangeon/section_" + std::to_string(data->dangeondata->GetCurrentSection());
  else
    return;
  // The path is joined from the area's root, the post's name and the props id; in dungeon section
  // 3 the root is "dangeon/section_3". Other areas have returned by now.
  const std::string path = root + "/" + std::string(EnemyManager::kGateKeeperPost) + std::to_string(props_enemy_id);
  if (Props* post = Utils::GetComponent<Props>(&manager->object(), path))
    post->StateTransition(Props::State::NotExist, false);
}

}  // namespace game
