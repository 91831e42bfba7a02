// An enemy's table row, its colour, and how it takes and deals blows.

#include "actors/enemy.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "actors/scattered_item.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "ui/ui.h"
#include "ui/ui_failures.h"
#include "ui/ui_menu.h"
#include "ui/ui_progress.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props_fields.h"

namespace game {

namespace {

constexpr std::string_view kItemPicture = "contents/sr_1";
constexpr float kFullTurn = 360.0f;
// A hurt enemy that had only begun to wait for its next swing comes back sooner.
constexpr float kSwingBackLow = 0.3f;
constexpr float kSwingBackHigh = 0.5f;
constexpr int kPercent = 100;

using Item = ItemType;
using Drop = Data::DropItem;

CharacterMain* Hero() { return PropsFields::Hero(); }

bool Owns(const Data::ItemData& items, Item item) { return items.GetItemCount(item) >= 1; }

// The ring's share of the evasion rate, 0 unless a ring is both owned and equipped. Whole division
// drops the rest: an avoid_p of 25 gives 2.
int RingAvoid(const Data& data) {
  if (!Owns(*data.item, Item::Ring) || !data.polish) return 0;
  const Data::PolishData::Ring* ring = data.polish->GetEqRing();
  return ring ? ring->avoid_p / 10 : 0;
}

}  // namespace

// ---- The kinds table ------------------------------------------------------------------------------------------

Enemy::Parameter::Parameter(int level_, Attr attr_, int power_, float attack_interval_, int hue_id_,
                            std::vector<Data::DropItem> drops)
    : level(level_),
      attr(attr_),
      power(power_),
      hue_id(hue_id_),
      attack_interval(attack_interval_),
      drop_items(std::move(drops)) {
  // The chances are weights out of 100, and whatever is missing goes to an entry that leaves
  // nothing. The row with bones at 28, 28, 28 and 16 already sums to 100 and gets no extra entry;
  // a list summing to 60 gets a None entry of 40. An empty list becomes a single None entry of
  // 100.
  const int sum = std::accumulate(drop_items.begin(), drop_items.end(), 0,
                                  [](int total, const Drop& d) { return total + d.probability; });
  if (drop_items.empty() || sum < kPercent) drop_items.emplace_back(Item::None, 1, kPercent - sum);
}

// Offset of the hit-point gauge from the enemy's position, read with the Attr value as index. The
// entries must stay in the order of that enum: a shorter or swapped list still compiles and puts
// gauges at the wrong height.
const std::array<engine::Vec2, engine::kCount<Enemy::Attr>> Enemy::GaugePos{{
    {-10, 18},  // Skeleton_0
    {-10, 18},  // Goblin_0
    {-10, 15},  // Slime_0
    {-10, 23},  // Dr
    {-10, 23},  // Kraken
    {-10, 23},  // DangeonBoss
    {-10, 18},  // Snake_0
    {-10, 18},  // Bats_0
    {-10, 18},  // Mummy_0
}};

// Hue shifts as fractions of a full turn, picked by a row's hue_id. InitMaterials turns them into
// degrees: 0.25 would be 90, and 0.7 becomes 252.
const std::array<float, 6> Enemy::HueMap{0.0f, 0.532f, 0.248f, 0.7f, 0.75f, 0.8f};

// The boss ids stay -1 until InitEnemyID has searched the table, so that must run before IsEnemyId
// is asked.
int Enemy::EnemyDrId = -1;
int Enemy::EnemyKrakenId = -1;
int Enemy::EnemyDangeonBossId = -1;
std::array<float, 6> Enemy::materials{};
std::array<float, 6> Enemy::UI_materials{};

const std::vector<Enemy::Parameter>& Enemy::Parameters() {
  using A = Attr;
  // Built once, on the first call, and constant from then on, so references into it stay valid. A
  // row's position is its enemy id: the hunt record and the speeds in GetBaseSpeed go by that
  // number, so a new row belongs at the end. InitEnemyID finds the bosses by kind, wherever they
  // stand.
  static const std::vector<Parameter> table = [] {
    const Drop none = Drop::NonDropItem();
    // Takes a count and a chance for each of the four bones in turn, so (3, 25, 3, 25, 2, 25, 2,
    // 25) leaves three of one of the first two or two of one of the last two, each with a chance
    // of 25.
    auto bones = [](int c0, int p0, int c1, int p1, int c2, int p2, int c3, int p3) {
      return std::vector<Drop>{
          {Item::Bone_0, c0, p0}, {Item::Bone_1, c1, p1}, {Item::Bone_2, c2, p2}, {Item::Bone_3, c3, p3}};
    };
    return std::vector<Parameter>{
        {1, A::Skeleton_0, 2, 10, 0, {none}},
        {2, A::Skeleton_0, 2, 5, 1, {none}},
        {3, A::Goblin_0, 2, 4, 0, {{Item::Bone_0, 5}}},
        {4, A::Slime_0, 2, 3.5f, 0, {{Item::Bone_0, 60}}},
        {5, A::Goblin_0, 3, 3, 1, {{Item::Bone_0, 60}, {Item::Bone_1, 40}}},
        {6, A::Slime_0, 4, 2.5f, 1, {{Item::Bone_0, 50}, {Item::Bone_1, 40}, {Item::Bone_2, 10}}},
        {8, A::Skeleton_0, 5, 2, 2, {{Item::Bone_0, 40}, {Item::Bone_1, 40}, {Item::Bone_2, 20}}},
        {10, A::Slime_0, 6, 1.5f, 2, {{Item::Bone_0, 30}, {Item::Bone_1, 30}, {Item::Bone_2, 40}}},
        {12, A::Goblin_0, 8, 1.5f, 2, {{Item::Bone_0, 20}, {Item::Bone_1, 30}, {Item::Bone_2, 50}}},
        {12, A::Dr, 60, 2, 0, {none}},
        {18, A::Slime_0, 8, 1.5f, 3, {none}},
        {21, A::Skeleton_0, 8, 1.5f, 3, {{Item::FairyItem, 20}}},
        {24, A::Goblin_0, 8, 1.5f, 3, {{Item::FairyItem, 20}}},
        {24, A::Kraken, 120, 2, 0, {none}},
        {24, A::Snake_0, 6, 2, 0, {{Item::Bone_0, 30}, {Item::Bone_1, 30}, {Item::Bone_2, 30}, {Item::FairyItem, 10}}},
        {32, A::Bats_0, 6, 1, 0, {{Item::Bone_0, 30}, {Item::Bone_1, 30}, {Item::Bone_2, 30}, {Item::FairyItem, 10}}},
        {40, A::Mummy_0, 10, 2.5f, 0, bones(1, 28, 1, 28, 1, 28, 1, 16)},
        {45, A::Bats_0, 8, 1, 1, bones(1, 25, 1, 25, 1, 25, 1, 25)},
        {51, A::Snake_0, 8, 2, 1, bones(1, 25, 1, 25, 1, 25, 1, 25)},
        {56, A::Mummy_0, 12, 2.5f, 1, bones(1, 25, 1, 25, 1, 25, 1, 25)},
        {56, A::Snake_0, 8, 2, 2, bones(3, 25, 3, 25, 2, 25, 2, 25)},
        {57, A::Bats_0, 8, 1, 2, bones(2, 25, 2, 25, 3, 25, 3, 25)},
        {60, A::Mummy_0, 14, 2.5f, 2, bones(3, 25, 3, 25, 3, 25, 3, 25)},
        {70, A::Snake_0, 200, 0.2f, 3, {none}},
        {80, A::Bats_0, 400, 0.1f, 3, {none}},
        {90, A::Mummy_0, 800, 0.01f, 3, {none}},
        {24, A::DangeonBoss, 120, 2, 0, {none}},
    };
  }();
  return table;
}

const Enemy::Parameter& Enemy::GetParameter(int enemy_id) {
  const std::vector<Parameter>& table = Parameters();
  // With 27 rows the valid ids are 0 to 26. Any other id is reported and answered with the first
  // row, so callers get a usable reference.
  if (enemy_id < 0 || enemy_id >= static_cast<int>(table.size())) {
    Utils::Error("No enemy kind " + std::to_string(enemy_id));
    return table.front();
  }
  return table[enemy_id];
}

int Enemy::GetLevel(int enemy_id) { return GetParameter(enemy_id).level; }
int Enemy::GetEnemyTypeMax() { return static_cast<int>(Parameters().size()); }

bool Enemy::IsEnemyId(int id) { return id == EnemyDrId || id == EnemyKrakenId || id == EnemyDangeonBossId; }

void Enemy::InitEnemyID() {
  const std::vector<Parameter>& table = Parameters();
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    if (table[i].attr == Attr::Dr) EnemyDrId = i;
    if (table[i].attr == Attr::Kraken) EnemyKrakenId = i;
    if (table[i].attr == Attr::DangeonBoss) EnemyDangeonBossId = i;
  }
}

// Must run before SetParameter colours a body: until then each shift is 0 and all variants look
// alike.
void Enemy::InitMaterials() {
  // A variant is a turn of the hue wheel; the renderer takes degrees.
  for (std::size_t i = 0; i < HueMap.size(); ++i) materials[i] = UI_materials[i] = HueMap[i] * kFullTurn;
}

float Enemy::GetUIMaterials(int index) {
  // An index outside the table means no shift of colour.
  return index >= 0 && index < static_cast<int>(UI_materials.size()) ? UI_materials[index] : 0.0f;
}

// Turns the sword's lead into a percentage in two steps: the lead is shrunk, then multiplied by
// the protection's level and halved, and the ring's share is added. With a lead of 7, protection
// at level 4 and an avoid_p of 50, the lead becomes 3, the protection gives 6, the ring 5, and the
// result is 11.
int Enemy::GetEvasionRate(int _value) {
  constexpr int kHalvedFrom = 2, kCappedFrom = 12, kCap = 5;
  int value = _value;
  // A lead of 1 stays 1, leads from 2 to 11 are halved to between 1 and 5, and from 12 on the
  // value stays at 5. The cap must be tested first, since a large lead also passes the second
  // test.
  if (value >= kCappedFrom)
    value = kCap;
  else if (value >= kHalvedFrom)
    value /= 2;
  const Data* data = DataHolder::Get();
  if (!data) return 0;
  const Data::ItemData& items = *data->item;
  const int p = Owns(items, Item::Protection) ? items.GetLevel(Item::Protection) : 0;
  // A foe above the sword leaves the protection nothing to give, but it takes nothing from the ring's share.
  int rate = std::max(static_cast<int>(static_cast<float>(value * p) * 0.5f), 0);
  rate += RingAvoid(*data);
  return rate;
}

// ---- Set-up -----------------------------------------------------------------------------------------------------

void Enemy::Register(engine::Registry& registry) {
  // The event names here are the ones OnAnimationEvent compares against, including the spelling of
  // FinsihedHurt. A name changed in one place only would silently stop its handler from running.
  registry.Add<Enemy>("Enemy",
                      {{"sound_unit", engine::FieldKind::Object},
                       {"stop", engine::FieldKind::Bool},
                       {"category", engine::FieldKind::Text}},
                      {"Attacked", "FinishedAttacked", "FinsihedHurt", "Died", "PlaySound"});
}

void Enemy::Init(Manager* m_, Data::CharacterData* ch_data_, Area area_, Region region_) {
  const Data* data = DataHolder::Get();
  // The dungeon's sections stand apart in the world: its enemies sort by where they stand there.
  if (area_ == Area::Dangeon_0) w_pos = true;
  // The ground is the current dungeon section; it is 0 in every other area and when no data is
  // loaded.
  ground = area_ == Area::Dangeon_0 && data ? data->dangeondata->GetCurrentSection() : 0;
  Character::Init(m_, ch_data_, area_, region_);
  // The cast is unchecked: callers must pass a slot that really is an EnemyData. The enemy keeps
  // only the pointer, so what it writes later goes straight into that slot.
  enemy_data = static_cast<Data::EnemyData*>(ch_data_);
  // A reused enemy must not go on with the blocked walk of its last life.
  retry_count = 0;
  retry_node_id = -1;
}

void Enemy::SetResource(Manager* m_, Data::CharacterData* ch_data_) {
  Character::SetResource(m_, ch_data_);
  // The picture over the head that ShowLoot fills. It starts empty, and the enemy also works
  // without this renderer, which is why each use tests it.
  item_sr = Utils::GetComponent<engine::SpriteRenderer>(&object(), kItemPicture);
  if (item_sr) item_sr->set_sprite(nullptr);
}

// Called from Enter, so each entry into play starts with full hit points and a fresh draw. The row
// is copied into param, which leaves the shared table untouched.
void Enemy::SetParameter() {
  if (!enemy_data) return;
  param = GetParameter(enemy_data->enemy_id);
  cur_power = param->power;
  AttackInterval = param->attack_interval;
  if (body) body->set_hue(materials[static_cast<std::size_t>(param->hue_id)]);
  // What the enemy leaves is decided now, not when it falls. Clearing first matters, because
  // drawing a None entry sets nothing and would otherwise keep the drop of the previous life.
  drop_item.reset();
  const std::vector<int> weights = Drop::GetRandomIndex(param->drop_items);
  const int drawn = Utils::GetRandomVariableIndex(weights);
  if (drawn >= 0 && drawn < static_cast<int>(param->drop_items.size()) &&
      param->drop_items[drawn].item.type != Item::None)
    drop_item = param->drop_items[drawn];
}

// Replaces the drawn drop. It must come after SetParameter, which draws anew. The probability is
// only stored: GiveSpoils hands the drop over without another roll.
void Enemy::SetDropItem(ItemType item, int count, int probability) { drop_item = Drop(item, count, probability); }

void Enemy::SetPrefix() {
  if (!param) return;
  // The name comes from the row's kind, so SetParameter has to have filled param; without a row
  // the prefix stays as it was.
  prefix = "ch_" + Utils::CorrectStr(engine::NameOf(param->attr));
}

// Uses two layers and returns the next free one: for order 10 the body takes 10, the loot picture
// 11, and 12 is handed back.
int Enemy::SetSortingOrder(int order) {
  if (body) body->set_order(order);
  if (item_sr) item_sr->set_order(order + 1);
  return order + 2;
}

void Enemy::SetMask(engine::MaskMode mask) {
  Character::SetMask(mask);
  if (item_sr) item_sr->set_mask(mask);
}

void Enemy::SetVisibility(bool visibility) {
  Character::SetVisibility(visibility);
  if (item_sr) item_sr->set_enabled(visibility);
}

float Enemy::GetBaseSpeed() const {
  constexpr float kCommon = 20, kDungeon = 25, kIslandPopup = 25;
  if (area == Area::Dangeon_0) {
    const int enemy_id = enemy_data ? enemy_data->enemy_id : -1;
    switch (enemy_id) {
      // Ids 23, 24 and 25 are the table's Snake_0, Bats_0 and Mummy_0 rows of levels 70, 80 and
      // 90. Inserting a row before them would give these speeds to other enemies.
      case 23: return 30;
      case 24: return 40;
      case 25: return 60;
      default: return kDungeon;
    }
  }
  if (area == Area::Island && region == Region::Popup) return kIslandPopup;
  return kCommon;
}

// ---- Fighting ---------------------------------------------------------------------------------------------------

bool Enemy::SetHurt(int damage) {
  if (!Character::SetHurt(damage)) return false;
  const int level = param ? param->level : 0;
  if (damage == 0) SetFailure(UIFailuresReason::NotEnoughLevel, Item::Sword, level);
  // With an interval of 2 seconds, an enemy that has waited 0.4 is below the limit of 0.6, so its
  // timer jumps to somewhere between 0.4 and 1.0. The lower bound is its present wait, so a blow
  // never sets the swing back.
  if (attack_time < kSwingBackLow * AttackInterval)
    attack_time = engine::Runtime::current()->random().Range(attack_time, kSwingBackHigh * AttackInterval);

  // A gatekeeper fights with its own count of hit points, whatever its row says.
  const int full = props_enemy_id != -1 ? GateKeeperPower : (param ? param->power : 1);
  const engine::Vec2 pos = object().local_position().xy();
  const Attr attr = param ? param->attr : Attr::Skeleton_0;
  UIProgress* gauge =
      UIProgress::Show(GaugeWidth, pos + GaugePos[static_cast<std::size_t>(attr)], true, UI::CountUpOIL());
  // Stopping at 0 lets the test for death below be an exact comparison, however large the blow.
  cur_power = std::max(cur_power - damage, 0);
  if (gauge) {
    // An enemy with 5 hit points hit for 2 shows a bar of 0.6. The lower bound of 1 keeps a full
    // count of 0 from dividing by zero.
    gauge->SetBar(static_cast<float>(cur_power) / static_cast<float>(std::max(full, 1)));
    gauge->Dispose(GaugeTime);
  }

  if (cur_power == 0) {
    SetDeath();
    // The spoils are handed out at once, while the slot still holds the stolen goods; Dispose,
    // reached later through Died, wipes them.
    GiveSpoils();
    if (enemy_data && enemy_data->purpose == Purpose::GateKeep) ClearGatePost();
    SetFirstHunt();
  } else if (damage > 0 && !IsNonRetreat()) {
    CharacterMain* hero = Hero();
    // The push only stands if the pathfinder accepts a route from the present node to the chosen
    // one; otherwise it is dropped and the enemy stays put. update then does the sliding.
    push_node_id = hero && node ? node->GetPushedNode(region, hero->object().local_position().xy(), pos) : -1;
    if (push_node_id != -1 && !(astar && astar->Set(routes, push_node_id, {node->id, category}, false)))
      push_node_id = -1;
  }
  return true;
}

void Enemy::GiveSpoils() {
  Data* data = DataHolder::Get();
  CharacterMain* hero = Hero();
  const bool carrying = enemy_data && enemy_data->steal_item.type != Item::None;
  // Stolen goods go before the row's drop: a thief caught with loot gives that back and leaves
  // nothing of its own. An enemy with neither loot nor a drop changes nothing and saves nothing.
  if (!carrying && drop_item && data) {
    const Data::Item& item = drop_item->item;
    if (hero)
      ScatteredItem::Show(item.type, item.count, hero->object().local_position().xy(), &hero->object(),
                          hero->dir == Dir::Left, region);
    data->item->AddItem(item.type, item.count);
    data->Save();
  } else if (carrying) {
    if (hero) hero->Regain(enemy_data->steal_item);
    // Emptying the slot keeps the goods from being returned twice, and keeps a pending ShowLoot
    // from drawing them over the fallen thief.
    enemy_data->SetStealItem(Item::None, 0);
    if (item_sr) item_sr->set_sprite(nullptr);
    if (data) data->Save();
  }
}

int Enemy::GetDamage(Character* /*ch*/) {
  const Data* data = DataHolder::Get();
  if (!data) return Damage;
  const Data::ItemData& items = *data->item;
  const int sword = Owns(items, Item::Sword) ? items.GetLevel(Item::Sword) : 0;
  const int d = sword - (param ? param->level : 0);
  // The ring alone is reason enough to roll, since its share counts even when the sword is no
  // better than the enemy.
  if (d > 0 || Owns(items, Item::Ring)) {
    const int roll = engine::Runtime::current()->random().Range(0, kPercent);
    // The roll runs from 0 to 99, so a rate of 11 lets 11 rolls in 100 miss, and a rate of 0 none.
    if (roll < GetEvasionRate(d)) return 0;
  }
  return Damage;
}

void Enemy::SetFailure(UIFailuresReason reason, ItemType item, int required_level) {
  ShowFailure(reason, item, required_level, FailureHeight);
}

void Enemy::ShowFailure(UIFailuresReason reason, ItemType item, int required_level, float height) {
  Sound::PlaySe(Sound::SeType::Beep_0);
  UIFailures::Dispose(ui_failure);
  // The notice may close after the enemy is gone, so its callback holds a handle and looks the
  // enemy up again instead of keeping a plain pointer.
  engine::Handle<Enemy> self(this);
  const engine::Vec2 pos = object().local_position().xy() + engine::Vec2{0, height};
  ui_failure = UIFailures::Show(reason, item, required_level, pos, [self] {
    if (Enemy* enemy = self.get()) enemy->ui_failure.reset();
  });
}

void Enemy::StepBesideHero() {
  CharacterMain* hero = PropsFields::Hero();
  if (hero && hero->node) {
    // The nodes of the other enemies are passed along so that two of them don't head for the same
    // cell.
    const std::vector<int> others = EnemyManager::GetOtherEnemyNodeId(region, this);
    if (RequestMove(hero->node->GetAround(others), false)) return;
  }
  SetIdle();
}

void Enemy::EndBossFight() {
  UIMenu::DisabledAll();
  if (Manager* manager = Manager::Instance()) manager->DisabledMode();
  Map::SetEnabled(false);
  Sound::StopBgm();
  UI::Ending();
}

void Enemy::SetFirstHunt() {
  Data* data = DataHolder::Get();
  if (!data || !enemy_data) return;
  const int enemy_id = enemy_data->enemy_id;
  const std::vector<int>& hunted = data->property->enemy_first_hunt;
  // Marks only the first kill of a kind: an entry of 1 means it is already recorded, and returning
  // here also spares a save. The bounds test covers ids the stored list has no entry for.
  if (enemy_id < 0 || enemy_id >= static_cast<int>(hunted.size()) || hunted[enemy_id] == 1) return;
  data->property->SetEnemyHuntFirst(enemy_id);
  data->Save();
}

bool Enemy::IsNonRetreat() const {
  return (enemy_data && enemy_data->purpose == Purpose::GateKeep) || (param && param->attr == Attr::Kraken);
}

void Enemy::Died() { EnemyManager::Dispose(region, this); }

void Enemy::FinsihedHurt() {
  // Only a hurt enemy goes back to standing, so an event arriving after the blow turned out deadly
  // can't bring it to its feet.
  if (state == State::Hurt) SetIdle();
}

void Enemy::OnAnimationEvent(std::string_view method, const engine::EventArg& arg) {
  if (method == "Attacked") {
    Attacked();
  } else if (method == "FinishedAttacked") {
    FinishedAttacked();
  } else if (method == "FinsihedHurt") {
    FinsihedHurt();
  } else if (method == "Died") {
    Died();
  } else if (method == "PlaySound") {
    // The sound's name comes from the animation's data; a text that names no SeType is ignored.
    if (auto se = engine::ParseEnum<SeType>(arg.text)) PlaySound(*se);
  }
}

// ---- Entering play ----------------------------------------------------------------------------------------------

bool Enemy::Enter() {
  SetParameter();
  Ready(area, region);
  if (!node) return false;
  Post();
  return true;
}

bool Enemy::LockedAndLoaded() {
  retry_count = 0;
  retry_node_id = -1;
  if (!Enter()) return false;
  CharacterMain* hero = Hero();
  if (!hero || !hero->node) return false;
  return RequestMove(hero->node->GetAround(), false);
}

bool Enemy::Wandering() {
  if (!Enter()) return false;
  const std::array<int, 10>& points = EnemyManager::WanderingPoint;
  retry_count = 0;
  // The point is noted before the walk is asked for, so after a refusal OnIdle still has a target
  // to try again.
  retry_node_id =
      points[static_cast<std::size_t>(engine::Runtime::current()->random().Range(0, static_cast<int>(points.size())))];
  ANode* point = astar ? astar->GetNode(retry_node_id) : nullptr;
  return point && RequestMove(point->GetAround(), false);
}

bool Enemy::IsTagetMain() {
  constexpr int kEntranceLast = 401;
  CharacterMain* hero = Hero();
  return hero && hero->node && hero->node->id > kEntranceLast;
}

// ---- The frame ----------------------------------------------------------------------------------------------------

bool Enemy::update() {
  // The push runs on top of the normal frame, and only when the base class says to go on.
  if (!Character::update()) return false;
  if (push_node_id != -1) {
    ANode* target = astar ? astar->GetNode(push_node_id) : nullptr;
    // The push ends on reaching the node, or at once if the node can't be found, so the enemy
    // can't stay stuck in it.
    if (!target || MoveTowards(target->pos, NodeMargin, PushSpeed)) push_node_id = -1;
  }
  return true;
}

void Enemy::Dispose() {
  // A thief's turn home and its loot picture must not reach the enemy once it is back in the pool.
  StopAllRoutines();
  Character::Dispose();
  push_node_id = -1;
  UIFailures::Dispose(ui_failure);
  if (enemy_data) {
    // Returns the slot to its unused state: no loot, no kind, no aim and no node. The save comes
    // last so that it records the freed slot.
    enemy_data->SetStealItem(Item::None, 0);
    enemy_data->SetId(Data::Ignore);
    enemy_data->SetPurpose(Purpose::None);
    enemy_data->node_id = Data::CharacterData::kNoNode;
  }
  if (item_sr) item_sr->set_sprite(nullptr);
  if (Data* data = DataHolder::Get()) data->Save();
}

}  // namespace game
