// The Kraken's fight: its first rise, the wait at an appear point, the sinking after a blow, the time under water
// and the rise elsewhere, the few nodes from which the hero reaches it, and the end of the underground at its fall.

#include "actors/enemy_kraken.h"

#include <algorithm>
#include <string>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/fields.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/property.h"
#include "story/events.h"
#include "ui/ui_menu.h"
#include "ui/ui_timer.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props_fields.h"

namespace game {

namespace {

using P = EnemyKrakenPos;

float Random(float lo, float hi) { return engine::Runtime::current()->random().Range(lo, hi); }

}  // namespace

// The three tables share one index and must keep the same order and length. Node 833, for example,
// is at index 2: the Kraken waits there as Side and is reached from 804, 836, 868, 900 and 932.
const std::array<int, EnemyKraken::AppearMax> EnemyKraken::AppearNode{545, 725, 833, 981, 1121, 1269, 1572, 1590};
const std::array<P, EnemyKraken::AppearMax> EnemyKraken::WaitPosType{P::Side, P::Bridge, P::Side,      P::Bridge,
                                                                     P::Side, P::Bridge, P::UpperLeft, P::Start};
const std::array<std::vector<int>, EnemyKraken::AppearMax> EnemyKraken::HitPos{{
    {516, 548, 580, 612, 644},
    {660, 661, 662, 696, 728, 818, 824, 850, 856, 867, 883, 885, 886},
    {804, 836, 868, 900, 932},
    {947, 948, 949, 950, 951, 984, 1016, 1106, 1112, 1138, 1144, 1171, 1172, 1173, 1174, 1175, 1176},
    {1092, 1124, 1156, 1188, 1220},
    {1235, 1236, 1237, 1238, 1239, 1266, 1394, 1400, 1426, 1432, 1460, 1461, 1462, 1463},
    {1540, 1541, 1542, 1543},
    {1491, 1492, 1493, 1494, 1495, 1522, 1528, 1554},
}};

void EnemyKraken::Register(engine::Registry& registry) {
  registry.Add<EnemyKraken>("EnemyKraken",
                            {{"sound_unit", engine::FieldKind::Object},
                             {"stop", engine::FieldKind::Bool},
                             {"category", engine::FieldKind::Text}},
                            {"FinsihedHurt", "FinishedRunWay", "EndAscendAnimationFirst", "EndAscendAnimation", "Died",
                             "FinishedAttacked", "PlaySound"});
}

// ---- The appear points --------------------------------------------------------------------------------------------

int EnemyKraken::GetPointId(int node_id) {
  const auto at = std::find(AppearNode.begin(), AppearNode.end(), node_id);
  return at == AppearNode.end() ? -1 : static_cast<int>(at - AppearNode.begin());
}

// Any index outside the table gives None, including the -1 that GetPointId returns for a node that
// is no appear point, so the two calls can be chained without a check between them.
EnemyKraken::Pos EnemyKraken::GetPos(int index) {
  return index >= 0 && index < AppearMax ? WaitPosType[static_cast<std::size_t>(index)] : Pos::None;
}

// Looks up the hits of the point held in node. That stays the point it sank at until Arrived sets
// the next, so this can still answer true while it is under water; the state test in SetHurt is
// what refuses the blow then.
bool EnemyKraken::IsHit(int node_id) {
  const EnemyKraken* kraken = instance.get();
  if (!kraken || !kraken->node) return false;
  const int point = GetPointId(kraken->node->id);
  if (point < 0) return false;
  const std::vector<int>& hits = HitPos[static_cast<std::size_t>(point)];
  return std::find(hits.begin(), hits.end(), node_id) != hits.end();
}

// Leaving out the last point keeps it from rising twice running at the same place. As prev_node_id
// starts at 1590, where it first rises, the first choice is among the other seven. Both
// prev_node_id and pos change here, before the rise, because the arms are placed by pos.
int EnemyKraken::GetApperNode() {
  std::vector<int> others;
  for (int point : AppearNode)
    if (point != prev_node_id) others.push_back(point);
  const int next =
      others[static_cast<std::size_t>(engine::Runtime::current()->random().Range(0, static_cast<int>(others.size())))];
  prev_node_id = next;
  pos = GetPos(GetPointId(next));
  return next;
}

// ---- Set-up and the first rise ------------------------------------------------------------------------------------

void EnemyKraken::Init(Manager* m_, Data::CharacterData* ch_data_, Area area_, Region region_) {
  for (int i = 0; i < ArmMax; ++i) {
    engine::Object* child = object().FindChild(std::string(kArmPrefix) + std::to_string(i));
    EnemyKrakenArm* arm = child ? child->GetComponent<EnemyKrakenArm>() : nullptr;
    // An arm that is not found leaves an empty handle, which the loops over the arms skip and
    // SetSortingOrder counts as a place with nothing to draw.
    arms[static_cast<std::size_t>(i)] = arm;
    if (arm) arm->Init(i);
  }
  Enemy::Init(m_, ch_data_, area_, region_);
  // The first Kraken keeps the place; another takes it only once the handle reads empty.
  if (!instance) instance = this;
}

// Starts a chain driven by the clip: its end event calls EndAscendAnimationFirst, which brings up
// the arms and starts FirstShow, and only that makes the Kraken idle and opens the fight. Until
// then the state is None, so neither OnIdle nor OnMove moves the cycle on.
void EnemyKraken::standby() {
  if (enemy_data) id = enemy_data->enemy_id;
  SetParameter();
  Ready(area, region);
  SetState(State::None);
  object().SetActive(true);
  Utils::Play(animator.get(), kAscendFirst, FirstAscendSpeed, 0, true);
  PlaySound(SeType::AscendWater_0);
}

void EnemyKraken::EndAscendAnimationFirst() {
  SetArmReady(true);
  StartRoutine(FirstShow());
}

engine::Routine EnemyKraken::FirstShow() {
  co_await engine::NextFrame{};
  co_await engine::WaitSeconds{FirstShowTime};
  idle_time = 0;
  SetIdle();
  SetArmIdle();
  UITimer::Show();
  EndAppear();
}

void EnemyKraken::EndAppear() {
  Map::SetEnabled(true);
  if (Manager* manager = Manager::Instance()) manager->SetModeAll();
  Sound::PlayBgm(Sound::BgmType::Boss_0, true, false);
  Sound::UnPauseBgm();
  Sound::StopLoopSe(Sound::Type::Se);
  Events::Fire(EventsTrigger::EnemyLevel_5, area, region, this, true);
  UIMenu::DisabledAll();
}

// ---- The cycle ----------------------------------------------------------------------------------------------------

bool EnemyKraken::OnIdle() {
  // Nothing here adds to idle_time, so waiting alone never makes it sink. A rise leaves the count
  // between 0 and 5, short of 10, and the end of a hurt adds 10: a start of 3.2 becomes 13.2 and
  // passes.
  if (state == State::Idle && idle_time >= IdleInterval) {
    routes.clear();
    SetRunWay();
  }
  return true;
}

void EnemyKraken::SetRunWay() {
  // The state changes before the clip starts, so no blow lands during the sinking. The clip's
  // FinishedRunWay event then takes it under water.
  SetState(State::Invincible);
  Utils::Play(animator.get(), kRunaway, 1, 0, true);
  SetArmEscape();
}

// Run here means being under water, not walking. OnMove counts the wait in this state, so it has
// to go on being called while the object is inactive.
void EnemyKraken::FinishedRunWay() {
  object().SetActive(false);
  SetState(State::Run);
}

void EnemyKraken::OnMove() {
  if (state != State::Run) return;
  wait_time += Manager::DeltaTime();
  if (wait_time < WaitInterval) return;
  // Leaving Run stops the count and keeps blows refused until EndAscendAnimation makes it idle.
  // Clearing wait_time gives the next dive its full two seconds.
  SetState(State::Invincible);
  wait_time = 0;
  routes.clear();
  // The route holds one node at most. With no grid it stays empty and pos is unchanged, so Arrived
  // brings the Kraken up where it sank.
  if (ANode* next = astar ? astar->GetNode(GetApperNode()) : nullptr) routes.push_back(next);
  Arrived();
}

void EnemyKraken::Arrived() {
  if (!routes.empty()) {
    SetNode(node, routes.front());
    routes.erase(routes.begin());
  }
  object().SetActive(true);
  Utils::Play(animator.get(), kAscend, 1, 0, true);
  SetArmReady(false);
}

void EnemyKraken::EndAscendAnimation() {
  SetArmReady(false);
  // A fresh count replaces the one that passed the limit; without it the Kraken would sink again
  // on its next idle frame.
  idle_time = Random(0, IdleStartMax);
  SetIdle();
  SetArmIdle();
}

// ---- The arms -----------------------------------------------------------------------------------------------------

void EnemyKraken::SetArmReady(bool /*first*/) {
  PlaySound(SeType::AscendWater_0);
  for (const engine::Handle<EnemyKrakenArm>& arm : arms)
    if (arm) arm->Ready(pos, false);
}

void EnemyKraken::SetArmIdle() {
  for (const engine::Handle<EnemyKrakenArm>& arm : arms)
    if (arm) arm->Idle(pos);
}

// Called while pos still names the point being left, since GetApperNode changes it only after the
// wait under water.
void EnemyKraken::SetArmEscape() {
  for (const engine::Handle<EnemyKrakenArm>& arm : arms)
    if (arm) arm->Escape(pos);
}

void EnemyKraken::SetArmActive(bool on) {
  for (const engine::Handle<EnemyKrakenArm>& arm : arms)
    if (arm) arm->object().SetActive(on);
}

int EnemyKraken::SetSortingOrder(int order) {
  // The six back arms behind the body, the four front ones before it.
  int next = order;
  // The order moves on even when a renderer is missing, so the other parts keep their places and
  // the returned value stays the same.
  const auto put = [&next](engine::SpriteRenderer* sr) {
    if (sr) sr->set_order(next);
    ++next;
  };
  // Counting down puts the higher arm numbers further back. From order 100, arms 9 to 4 take 100
  // to 105, the body 106 and arms 3 to 0 take 107 to 110; 111 is returned as the next free order.
  for (int i = ArmMax - 1; i >= 4; --i)
    put(arms[static_cast<std::size_t>(i)] ? arms[static_cast<std::size_t>(i)]->body.get() : nullptr);
  put(body.get());
  for (int i = 3; i >= 0; --i)
    put(arms[static_cast<std::size_t>(i)] ? arms[static_cast<std::size_t>(i)]->body.get() : nullptr);
  return next;
}

float EnemyKraken::GetBaseSpeed() const { return Speed; }

// ---- Blows and the fall -------------------------------------------------------------------------------------------

void EnemyKraken::SetAttack() { Utils::Log("攻撃"); }

bool EnemyKraken::SetHurt(int damage) {
  // Run covers the time under water; Invincible covers the sinking and each later rise.
  if (state == State::Run || state == State::Invincible) return false;
  return Enemy::SetHurt(damage);
}

void EnemyKraken::FinsihedHurt() {
  if (state == State::Death) return;
  // Adding the whole interval reaches the limit whatever the count was, as it is never below zero.
  // The sinking itself waits for OnIdle, which needs the Idle state set next.
  idle_time += IdleInterval;
  SetIdle();
  SetArmIdle();
}

void EnemyKraken::FinishedAttacked() { StepBesideHero(); }

void EnemyKraken::SetFailure(UIFailuresReason reason, ItemType item, int required_level) {
  ShowFailure(reason, item, required_level, BossFailureHeight);
}

bool EnemyKraken::SetDeath() {
  // The enemy's own death must go through first: when it is refused, the arms, the countdown and
  // the other enemies are left as they are.
  if (!Enemy::SetDeath()) return false;
  SetArmActive(false);
  UITimer::StopTimer();
  const Data* data = DataHolder::Get();
  // The region comes from the save data when there is any, otherwise from the Kraken itself.
  EnemyManager::DeathAll(data ? data->property->region : region);
  return true;
}

void EnemyKraken::Died() { EndBossFight(); }

// The three events of sinking and rising are handled here, and the rest go to Enemy. A further
// event of the Kraken's own needs a branch here as well as its name in Register.
void EnemyKraken::OnAnimationEvent(std::string_view method, const engine::EventArg& arg) {
  if (method == "FinishedRunWay") {
    FinishedRunWay();
  } else if (method == "EndAscendAnimationFirst") {
    EndAscendAnimationFirst();
  } else if (method == "EndAscendAnimation") {
    EndAscendAnimation();
  } else {
    Enemy::OnAnimationEvent(method, arg);
  }
}

}  // namespace game
