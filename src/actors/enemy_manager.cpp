// The enemy pools: set-up, timed spawning, placing chasers and taking enemies back.

#include "actors/enemy_manager.h"

#include <algorithm>
#include <functional>

#include "actors/character_main.h"
#include "actors/enemy.h"
#include "actors/enemy_boss.h"
#include "actors/enemy_boss_dangeon.h"
#include "actors/enemy_kraken.h"
#include "content/layer.h"
#include "content/sound.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "savedata/enemy_managed.h"
#include "savedata/event_data.h"
#include "savedata/property.h"
#include "story/events_trigger.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "ui/ui_timer.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props_manager.h"

namespace game {

namespace {

// Moves one region's enemies between two lists: unused is the pool, enemies holds those out on the
// map. Init fills both from the saved slots, Post starts the timer, and _Update calls _Sortie,
// which takes an enemy from the pool and sends it out. Return brings it back, while bosses join
// the active list directly and leave through DisposeBoss. Static calls such as Dispose and
// GetEnemies find the manager by region in instance and cope with there being none.
int RandomBelow(int n) { return engine::Runtime::current()->random().Range(0, n); }

// GetEnemies returns a reference, so the empty answer has to outlive the call; a local list would
// dangle.
const EnemyManager::Enemies& NoEnemies() {
  static const EnemyManager::Enemies none;
  return none;
}

}  // namespace

// GetEnemyId picks the row by level and one kind from it: level 1 sends kind 0 or 1. A row must
// not be empty, since the draw is used as an index unchecked.
const std::array<std::vector<int>, 6> EnemyManager::EnemyPattens{{{0}, {0, 1}, {1, 2}, {10}, {10, 11}, {11, 12}}};
const std::array<int, 10> EnemyManager::WanderingPoint{552, 625, 648, 869, 913, 1131, 1190, 1199, 1446, 1454};
// Compared with the object's whole name, so renaming the object ends its exemption.
const std::array<std::string_view, 1> EnemyManager::NotSubjectExtinction{"gatekeeper_1"};

Data* EnemyManager::data = nullptr;
std::array<engine::Handle<EnemyManager>, 3> EnemyManager::instance;

void EnemyManager::Register(engine::Registry& registry) {
  registry.Add<EnemyManager>("EnemyManager", {{"enemy_fix", engine::FieldKind::Bool}});
}

void EnemyManager::Configure(const engine::Fields& fields) { enemy_fix = fields.GetBool("enemy_fix", false); }

// ---- Set-up ---------------------------------------------------------------------------------------------------

EnemyManager* EnemyManager::Init(Area area_, Region region_, engine::Object* scene) {
  Enemy::InitMaterials();
  Enemy::InitEnemyID();
  const int index = engine::ToInt(region_);
  if (index < 0 || index >= static_cast<int>(instance.size()) || !scene) return nullptr;
  EnemyManager* self = scene->GetComponent<EnemyManager>();
  // Stored before the null check: a scene without a manager clears the region's entry, and Live
  // cannot hand out the previous one.
  instance[static_cast<std::size_t>(index)] = self;
  if (!self) {
    Utils::Error("No enemy manager on " + scene->name());
    return nullptr;
  }
  self->m = Manager::Instance();
  data = self->m ? self->m->data : nullptr;
  self->area = area_;
  self->region = region_;
  self->enemy_managed = data ? data->enemy_managed[engine::Index(area_)].get() : nullptr;
  // Comes last, because the pool is built from the manager, area, region and saved block set just
  // above.
  self->Init();
  return self;
}

void EnemyManager::Init() {
  Manager* manager = m.get();
  engine::Runtime* runtime = engine::Runtime::current();
  const engine::TemplateData* templ = runtime ? runtime->assets().templ(kTemplate) : nullptr;
  if (!manager || !enemy_managed || !templ) {
    Utils::Error("The enemy pool cannot be made");
    return;
  }
  std::vector<Data::EnemyData>& slots = enemy_managed->GetEnemies(area, region);
  // There is one enemy for each saved slot, up to the pool size: a dungeon block of 8 slots makes
  // 8 enemies, not 10.
  const int count = std::min(area == Area::Dangeon_0 ? PoolSizeDangeon : PoolSize, static_cast<int>(slots.size()));
  for (int i = 0; i < count; ++i) {
    Data::EnemyData& slot = slots[static_cast<std::size_t>(i)];
    engine::Object* made = runtime->Instantiate(*templ, &manager->object());
    Enemy* enemy = made ? made->GetComponent<Enemy>() : nullptr;
    if (!enemy) {
      Utils::Error("The enemy template makes no enemy");
      if (made) made->Destroy();
      // Gives up on the rest. Enemies already made stay in their lists, and SetStayEnemy is not
      // reached.
      return;
    }
    made->set_name(std::string(kNamePrefix) + std::to_string(i));
    // The whole figure: its body and shadow are found only once it is set up.
    Utils::SetLayer(made, region == Region::Popup ? Layer::Popup : Layer::Main);
    enemy->Init(manager, &slot, area, region);
    // The saved node decides the list: a slot without one waits in the pool, a slot with one
    // counts as out from the start.
    if (slot.node_id == Data::CharacterData::kNoNode)
      unused.emplace_back(enemy);
    else
      enemies.emplace_back(enemy);
  }
  SetStayEnemy();
}

void EnemyManager::Post(CharacterMain* hero) {
  main = hero;
  // Walks a copy, so an enemy that leaves the list during its own Post does not upset the loop.
  const Enemies listed = enemies;
  for (const engine::Handle<Enemy>& e : listed)
    if (Enemy* enemy = e.get()) enemy->Post();
  // A random head start varies the first spawn: starting at 7 leaves 3 seconds of the 10 to wait.
  elapsed_time = static_cast<float>(RandomBelow(Interval));
  SetEnabled(true);
}

void EnemyManager::SetEnabled(bool flag) {
  running = flag;
  for (const engine::Handle<Enemy>& e : enemies)
    if (Enemy* enemy = e.get()) enemy->SetEnabled(flag);
}

// ---- Timed spawning ---------------------------------------------------------------------------------------------

void EnemyManager::_Update() {
  // While one of these conditions holds the timer stands still and keeps its value, so it resumes
  // where it stopped.
  if (!running || enemy_fix || UI::IsFrontFilmActive() || !IsEventClear()) return;
  // Bosses sit in the same list and take up places too. The timer does not run while the map is
  // full, so a freed place is not filled at once by time saved up.
  if (static_cast<int>(enemies.size()) >= IsEnemyMax()) return;
  elapsed_time += Manager::DeltaTime();
  if (elapsed_time < static_cast<float>(Interval)) return;
  // Cleared before the attempt, so a spawn that fails also waits a full interval before the next
  // try.
  elapsed_time = 0;
  _Sortie();
}

bool EnemyManager::IsEventClear() const {
  if (!data) return false;
  // Goes by the area the game is in now, not by the area this manager was made for.
  switch (data->property->area) {
    case Area::Island: return data->events->IsOccured(EventsTrigger::FirstStealItem);
    case Area::UnderGround: return data->events->IsOccured(EventsTrigger::FirstFairyRescue);
    default: return false;
  }
}

int EnemyManager::IsEnemyMax() const {
  if (!data) return 0;
  const Area current = data->property->area;
  // A maximum of 0 switches timed spawning off, since even an empty list then counts as full.
  return current == Area::Island || current == Area::UnderGround ? EnemyMax : 0;
}

void EnemyManager::Sortie(Region region) {
  if (EnemyManager* self = Live(region)) {
    // Restarts the timer, so a timed spawn does not follow right behind this one.
    self->elapsed_time = 0;
    self->_Sortie();
  }
}

void EnemyManager::_Sortie() {
  const int enemy_id = GetEnemyId();
  const int start = Map::GetEnemyStartNode(data ? data->property->area : area);
  if (area == Area::UnderGround) {
    Enemy* enemy = Take();
    if (!enemy) return;
    Data::EnemyData* slot = enemy->enemy_data;
    slot->SetId(enemy_id);
    slot->node_id = start;
    slot->SetPurpose(EnemyPurpose::Chasing);
    // Id, node and purpose are in the slot before the enemy sets off. If neither the chase nor the
    // roaming can start, it goes back to the pool; left in the active list it would hold one of
    // the places for nothing.
    const bool started = Enemy::IsTagetMain() ? enemy->LockedAndLoaded() : enemy->Wandering();
    if (!started) Dispose(region, enemy);
    return;
  }
  if (area != Area::Island) return;
  // A thief comes only for a target it can rob; without one nothing is spent.
  StealInfo* info = GetStealProps(enemy_id);
  if (!info) return;
  Enemy* enemy = Take();
  if (!enemy) return;
  Data::EnemyData* slot = enemy->enemy_data;
  slot->SetId(enemy_id);
  slot->SetPurpose(EnemyPurpose::FindItem);
  slot->node_id = start;
  Props* target = PropsManager::GetProps(region, info->target, true);
  // Marks the target as taken. It is set before Resume, so when that fails, Dispose reaches
  // Return, which clears the mark again.
  info->enemy = enemy;
  if (!enemy->Resume(target, *info)) Dispose(region, enemy);
}

int EnemyManager::GetEnemyId() const {
  // Levels outside the table use its nearest end: 9 is read as row 5 and sends kind 11 or 12.
  // Without a saved block the level is 0.
  const int level = enemy_managed ? std::clamp(enemy_managed->level, 0, static_cast<int>(EnemyPattens.size()) - 1) : 0;
  const std::vector<int>& kinds = EnemyPattens[static_cast<std::size_t>(level)];
  return kinds[static_cast<std::size_t>(RandomBelow(static_cast<int>(kinds.size())))];
}

void EnemyManager::LockedAndLoaded(int count, int enemy_id, const std::vector<int>& nodes) {
  // One list serves the whole call. Each node drawn is struck off, taken or not, so two chasers do
  // not get the same entry.
  std::vector<int> left = nodes;
  AStar* grid = Map::GetAStar(region);
  for (int n = 0; n < count; ++n) {
    Enemy* enemy = Take();
    if (!enemy) return;
    Data::EnemyData* slot = enemy->enemy_data;
    slot->SetId(enemy_id);
    slot->SetPurpose(EnemyPurpose::Chasing);
    int found = Data::CharacterData::kNoNode;
    // Draws until a node fits or none is left. With nodes 5, 8 and 9 and 8 blocked, a first chaser
    // that draws 8 and then 9 stands on 9, and the second gets 5.
    while (!left.empty() && found == Data::CharacterData::kNoNode) {
      const std::size_t pick = static_cast<std::size_t>(RandomBelow(static_cast<int>(left.size())));
      const int id = left[pick];
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
      const ANode* at = grid ? grid->GetNode(id) : nullptr;
      if (at && !at->IsRestrict(CharacterCategory::None) && at->CanOccupied(nullptr)) found = id;
    }
    // An enemy with nowhere to stand would count as out for good; it goes back to the pool. In the dungeon one that
    // stands but has no way to the hero yet stays in its room: it tries again each time it stands idle.
    slot->node_id = found;
    // LockedAndLoaded sets the enemy down, so its node is read after it.
    if (found == Data::CharacterData::kNoNode ||
        (!enemy->LockedAndLoaded() && !(area == Area::Dangeon_0 && enemy->node)))
      Dispose(region, enemy);
  }
}

// ---- The doctor ----------------------------------------------------------------------------------------------------

void EnemyManager::AppearDr(int node_id) {
  Manager* manager = m.get();
  engine::Runtime* runtime = engine::Runtime::current();
  const engine::TemplateData* templ = runtime ? runtime->assets().templ(kDrTemplate) : nullptr;
  if (!manager || !enemy_managed || !templ) {
    Utils::Error("The doctor cannot appear");
    return;
  }
  engine::Object* made = runtime->Instantiate(*templ, &manager->object());
  EnemyBoss* boss = made ? made->GetComponent<EnemyBoss>() : nullptr;
  if (!boss) {
    Utils::Error("The doctor's template makes no boss");
    if (made) made->Destroy();
    return;
  }
  made->set_name(std::string(kDrName));
  Utils::SetLayer(made, region == Region::Field ? Layer::Main : Layer::Popup);
  // The boss uses the area's single boss slot, not one of the pool's slots, so sending it out does
  // not shrink the pool.
  Data::EnemyData& slot = enemy_managed->boss;
  boss->Init(manager, &slot, area, region);
  slot.SetId(Enemy::EnemyDrId);
  slot.SetNode(node_id);
  // Listed before it sets off, so queries made during LockedAndLoaded already find it.
  enemies.emplace_back(boss);
  boss->LockedAndLoaded();
}

// ---- The bomb defence's boss ----------------------------------------------------------------------------------------

void EnemyManager::AppearDangeonBoss(int node_id) {
  Manager* manager = m.get();
  engine::Runtime* runtime = engine::Runtime::current();
  const engine::TemplateData* templ = runtime ? runtime->assets().templ(kDangeonBossTemplate) : nullptr;
  if (!manager || !enemy_managed || !templ) {
    Utils::Error("The bomb defence's boss cannot appear");
    return;
  }
  engine::Object* made = runtime->Instantiate(*templ, &manager->object());
  EnemyBossDangeon* boss = made ? made->GetComponent<EnemyBossDangeon>() : nullptr;
  if (!boss) {
    Utils::Error("The bomb defence's template makes no boss");
    if (made) made->Destroy();
    return;
  }
  made->set_name(std::string(kDangeonBossName));
  Utils::SetLayer(made, Layer::Main);
  Data::EnemyData& slot = enemy_managed->boss;
  boss->Init(manager, &slot, area, region);
  slot.SetId(Enemy::EnemyDangeonBossId);
  slot.SetNode(node_id);
  enemies.emplace_back(boss);
  boss->standby();
  // The boss only stands by for now; the fight callback at the end of the scene calls its
  // LockedAndLoaded.
  SetPreBattle(boss);
}

namespace {

// The pre-battle scene's pauses: before the plea, and the speeds of the black-out and of its lifting.
constexpr float kPleaDelay = 2;
constexpr float kBlackOutSpeed = 200;
constexpr float kRevealSpeed = 50;
constexpr float kPleaHeight = 150;

// Both parameters are taken by value, so the routine keeps its own copies through the wait. A
// reference to the callback would dangle once the caller has returned.
engine::Routine After(float seconds, std::function<void()> next) {
  co_await engine::WaitSeconds{seconds};
  next();
}

}  // namespace

// The steps are written last to first, since each lambda needs the one that follows it. They run
// as a two-second wait, the plea, the black-out, the reveal and then the fight. Each holds its
// successor by value, because this method has returned long before they are called.
void EnemyManager::SetPreBattle(EnemyBossDangeon* boss) {
  UI* ui = UI::Instance();
  if (!ui) return;
  // A handle and not a pointer: the boss may be gone by the time the scene ends, and fight checks
  // for that.
  engine::Handle<EnemyBossDangeon> held(boss);
  const auto fight = [held] {
    Sound::PlayBgm(Sound::BgmType::Boss_0, true, false);
    Sound::UnPauseBgm();
    UITimer::Show();
    if (EnemyBossDangeon* b = held.get()) b->LockedAndLoaded();
    UIMenu::DisabledAll();
    if (Manager* manager = Manager::Instance()) {
      manager->SetModeAll();
      manager->SetChEnabled(true);
    }
    Map::SetEnabled(true);
  };
  const auto reveal = [fight] {
    // The hero is made visible before the film starts to lift, so the picture opens with him
    // already there.
    if (CharacterMain* hero = Manager::Main()) hero->SetVisibility(true);
    UI::ReverseFilmBlackOut(fight, false, kRevealSpeed);
  };
  const auto plea_closed = [reveal] { UI::SetFilmBlackOut(reveal, kBlackOutSpeed); };
  ui->StartRoutine(After(kPleaDelay, [plea_closed] {
    // Looked up again, as the UI found before the wait may no longer exist.
    if (UI* root = UI::Instance())
      UISerif::Show(&root->object(), UISerif::Type::SelfDispose, UISerif::TextType::PrincessHelpEscape, kPleaHeight,
                    nullptr, plea_closed);
  }));
}

// ---- The Kraken ---------------------------------------------------------------------------------------------------

void EnemyManager::AppearKraken(int node_id) {
  Manager* manager = m.get();
  // Found under the manager's object, not made from a template. A failure below therefore destroys
  // nothing, because the object belongs to the scene.
  engine::Object* made = manager ? manager->object().FindChild(kKrakenName) : nullptr;
  EnemyKraken* kraken = made ? made->GetComponent<EnemyKraken>() : nullptr;
  if (!kraken || !enemy_managed) {
    Utils::Error("The Kraken cannot appear");
    return;
  }
  made->set_name(std::string(kKrakenName));
  Utils::SetLayer(made, region == Region::Field ? Layer::Main : Layer::Popup);
  Data::EnemyData& slot = enemy_managed->boss;
  kraken->Init(manager, &slot, area, region);
  slot.SetId(Enemy::EnemyKrakenId);
  slot.SetNode(node_id);
  enemies.emplace_back(kraken);
  kraken->standby();
}

// ---- Taking enemies back ----------------------------------------------------------------------------------------

Enemy* EnemyManager::Take() {
  // Handles whose enemy is gone or has no slot are dropped on the way. Callers write to enemy_data
  // without a check and rely on this.
  while (!unused.empty()) {
    // Copied before the pop, which ends the life of the front element.
    engine::Handle<Enemy> next = unused.front();
    unused.pop_front();
    if (Enemy* enemy = next.get(); enemy && enemy->enemy_data) {
      enemies.push_back(next);
      return enemy;
    }
  }
  return nullptr;
}

void EnemyManager::Return(Enemy* enemy) {
  const auto at = std::find_if(enemies.begin(), enemies.end(),
                               [enemy](const engine::Handle<Enemy>& e) { return e.get() == enemy; });
  if (at != enemies.end()) enemies.erase(at);
  // Keeps an enemy from entering the pool twice. Returned two times without this test, it could be
  // handed out by Take as two separate enemies sharing one slot.
  if (std::none_of(unused.begin(), unused.end(), [enemy](const engine::Handle<Enemy>& e) { return e.get() == enemy; }))
    unused.emplace_back(enemy);
  enemy->Dispose();
  // The target it was robbing may be chosen again.
  for (StealInfo& info : StealInfoData)
    if (info.enemy.get() == enemy) info.enemy.reset();
}

void EnemyManager::Dispose(Region region, Enemy* enemy) {
  EnemyManager* self = Live(region);
  if (!self || !enemy) return;
  self->Return(enemy);
}

void EnemyManager::DisposeBoss(Region region, Enemy* enemy) {
  EnemyManager* self = Live(region);
  if (!self || !enemy) return;
  Enemies& list = self->enemies;
  // Bypasses Return, so the boss is not added to unused and Take cannot send it out as a common
  // enemy.
  list.erase(
      std::remove_if(list.begin(), list.end(), [enemy](const engine::Handle<Enemy>& e) { return e.get() == enemy; }),
      list.end());
  enemy->Dispose();
}

void EnemyManager::DisposeAll(Region region) {
  EnemyManager* self = Live(region);
  if (!self) return;
  // Return erases from the live list, so the loop needs its own copy.
  const Enemies listed = self->enemies;
  // Goes from the newest back: with A, B and C out, the pool receives C, B, A, and Take hands them
  // out in that order.
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    Enemy* enemy = it->get();
    if (enemy && !self->IsNotSubjectExtinction(enemy->object().name())) self->Return(enemy);
  }
}

void EnemyManager::DeathAll(Region region) {
  EnemyManager* self = Live(region);
  if (!self) return;
  // A copy again, since an enemy that falls may leave the live list while the loop runs.
  const Enemies listed = self->enemies;
  for (const engine::Handle<Enemy>& e : listed) {
    Enemy* enemy = e.get();
    if (!enemy || enemy->state == CharacterState::Death) continue;
    // One caught in a swing, a flinch or the guard after a blow falls as well: otherwise it would fight on.
    if (enemy->state == CharacterState::Attack || enemy->state == CharacterState::Hurt)
      enemy->SetState(CharacterState::Idle);
    enemy->guard_time = 0;
    enemy->SetHurt(DeathAllDamage);
  }
}

// ---- Queries ------------------------------------------------------------------------------------------------------

EnemyManager* EnemyManager::GetInstance(Region region) {
  const int index = engine::ToInt(region);
  // A region whose number lies outside the table, such as one below 0, gives null instead of a
  // read past its end.
  return index >= 0 && index < static_cast<int>(instance.size()) ? instance[static_cast<std::size_t>(index)].get()
                                                                 : nullptr;
}

EnemyManager* EnemyManager::Live(Region region) { return GetInstance(region); }

const EnemyManager::Enemies& EnemyManager::GetEnemies(Region region) {
  EnemyManager* self = Live(region);
  return self ? self->enemies : NoEnemies();
}

int EnemyManager::GetEnemyCount(Region region) { return static_cast<int>(GetEnemies(region).size()); }

bool EnemyManager::IsDeathAll(Region region) {
  EnemyManager* self = Live(region);
  // A region without a manager counts as cleared, so a caller waiting for its last enemy is not
  // held up.
  if (!self) return true;
  if (region != Region::Dangeon) return self->enemies.empty();
  // In the dungeon an exempt gatekeeper may still stand: a list holding just gatekeeper_1 counts
  // as cleared, and so does an empty one.
  return std::all_of(self->enemies.begin(), self->enemies.end(), [self](const engine::Handle<Enemy>& e) {
    return e && self->IsNotSubjectExtinction(e->object().name());
  });
}

bool EnemyManager::IsBossBattle(Region region) {
  const Enemies& list = GetEnemies(region);
  return std::any_of(list.begin(), list.end(),
                     [](const engine::Handle<Enemy>& e) { return e && e->category == CharacterCategory::Boss; });
}

std::vector<int> EnemyManager::GetOtherEnemyNodeId(Region region, const Enemy* enemy) {
  std::vector<int> ids;
  // Enemies that have no node yet are left out, as they take up no place on the map.
  for (const engine::Handle<Enemy>& e : GetEnemies(region))
    if (e && e.get() != enemy && e->node) ids.push_back(e->node->id);
  return ids;
}

int EnemyManager::GetNextNodeID(int node_id) {
  std::vector<int> others;
  // The current point is left out, so an enemy is not sent to where it already is. At least nine
  // points remain, so the draw below has something to pick from.
  for (int point : WanderingPoint)
    if (point != node_id) others.push_back(point);
  return others[static_cast<std::size_t>(RandomBelow(static_cast<int>(others.size())))];
}

void EnemyManager::ChangeGround(Region region, int value) {
  for (const engine::Handle<Enemy>& e : GetEnemies(region))
    if (e && e->props_enemy_id == -1) e->ground = value;
}

bool EnemyManager::IsNotSubjectExtinction(std::string_view name) const {
  // Applies to the dungeon alone: an enemy named gatekeeper_1 in another region is cleared by
  // DisposeAll like the rest.
  return region == Region::Dangeon &&
         std::find(NotSubjectExtinction.begin(), NotSubjectExtinction.end(), name) != NotSubjectExtinction.end();
}

}  // namespace game
