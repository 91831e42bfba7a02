/*
 * Runs objects that are used, wait and grow back. FinishedAction starts the wait and pays the
 * reward; _Update tests the timer about once a second and, when it has run out, draws the next
 * reward, blocks the nodes, shows the grown pose and clears the timer. Init makes the same choice
 * from the saved timer at set-up. The timer's value carries the state: Ignore means no wait,
 * WAIT_DRINK_TIME a drink on hold, and other values are start times.
 */
#include "world/props_reuse.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "actors/character.h"
#include "actors/character_main.h"
#include "actors/enemy.h"
#include "actors/enemy_manager.h"
#include "actors/increasing_coins.h"
#include "actors/scattered_item.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/enum.h"
#include "engine/fields.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "savedata/dangeon_data.h"
#include "savedata/enemy_managed.h"
#include "savedata/item_data.h"
#include "savedata/props_data_base_camp0.h"
#include "ui/ui_cash.h"
#include "world/anode.h"
#include "world/props_fields.h"

namespace game {

namespace {

Data* SaveData() { return DataHolder::Get(); }

void Flush() {
  if (Data* data = SaveData()) data->Save();
}

}  // namespace

void PropsReuse::Register(engine::Registry& r) {
  std::vector<engine::FieldSpec> fields = Props::FieldSpecs();
  PropsFields::AddReward(fields);
  r.Add<PropsReuse>("PropsReuse", std::move(fields), {"HitCountDownAnimation", "EndCountDownAnimation"});
}

// Base waits in seconds, before GetLimit adds the level part; RecoveryDrink's 43200 is 12 hours. A
// type without a row gets a base of 0 there.
const OrderedMap<PropsType, int>& PropsReuse::Interval() {
  using T = PropsType;
  static const OrderedMap<PropsType, int> table = [] {
    OrderedMap<PropsType, int> rows;
    for (const auto& [type, seconds] : std::initializer_list<std::pair<PropsType, int>>{
             {T::Tree_0, 30},
             {T::Tree_1, 10},
             {T::Rock_0, 10},
             {T::Rock_1, 30},
             {T::Iron, 30},
             {T::Silver, 30},
             {T::Ivy_0, 10},
             {T::FairyItem, 10},
             {T::RecoveryDrink, 43200},
             {T::Dangeon_Tree_1, 10},
             {T::Dangeon_Rock_1, 10},
             {T::Dangeon_Ivy_1, 10},
             {T::Stalactites_1, 60},
             {T::Pillar_Ruby, 120},
             {T::Increasing_Coins, 600},
             {T::Dangeon_Treasure_0, 120},
             {T::Shell_Fossils, 120},
             {T::White_Pearl, 120},
             {T::Black_Pearl, 120},
             {T::Bomb, 10},
             {T::Dangeon_iron, 30},
             {T::Dangeon_silver, 30},
             {T::Dangeon_Mithril, 30},
             {T::Dangeon_Copper, 30},
             {T::Dangeon_Scrap, 240},
             {T::Ruby, 90},
             {T::Aquamarine, 120},
             {T::Monster_Fossil, 120},
             {T::Lab_Box, 240},
         }) {
      rows.Add(type, seconds);
    }
    return rows;
  }();
  return table;
}

std::vector<int> PropsReuse::GetAroundNodeId(int center_id, int area) {
  // The dungeon grid is 168 cells wide; the first row starts one row and one cell further per step of `area`.
  constexpr int kColumns = 168;
  const int side = 2 * area + 1;
  std::vector<int> ids;
  if (side <= 0) return ids;
  const int cells = side * side;
  ids.reserve(static_cast<std::size_t>(cells));
  // For centre 1000 and area 1 the first id is 1000 - 169 = 831, giving 831 to 833, 999 to 1001
  // and 1167 to 1169. The square is not clipped at the grid's edges.
  const int first = center_id - (kColumns + 1) * area;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) ids.push_back(first + row * kColumns + column);
  }
  return ids;
}

void PropsReuse::Configure(const engine::Fields& fields) {
  Props::Configure(fields);
  PropsFields::ReadReward(fields, reward_item);
}

void PropsReuse::Init(Area area_, Region region_, PropsManager* props_m_) {
  Props::Init(area_, region_, props_m_);
  if (props_data != nullptr) timer = props_data->GetTimer(type, category, id);
  // Without a timer the object is not added to the update list here, and IsPassedTime treats it as
  // grown.
  if (!timer) return;  // the store has logged the missing cell
  Data* data = SaveData();
  // A drink on hold starts its wait at set-up once the count held is back at kDrinkHoldMax or
  // below. _Update cannot do this, as a drink on hold does not count as passed.
  if (type == Type::RecoveryDrink && timer->time == WAIT_DRINK_TIME && data != nullptr &&
      data->item->GetItemCount(::game::ItemType::RecoveryDrink) <= kDrinkHoldMax) {
    Utils::Log("RecoveryDrink SetTIMER: ");
    StartTimer();
    Flush();
  }
  Manager::AddUpdate(this);
  if (IsPassedTime()) {
    PoseGrown();
    SetDangeonTreasureItem();
    SetTresureImage();
    ClearTimer();
  } else if (type == Type::RecoveryDrink) {
    SetDrinkAnim();
  } else {
    Play(SuffixDisable, 1, 0);
  }
}

void PropsReuse::ChkError() {
  if (reward_item.count < kRewardCountOver) return;
  Utils::Error(fmt::format("reward count over. ({}) {} {} {}", reward_item.count, engine::NameOf(type),
                           engine::NameOf(category), id));
}

int PropsReuse::GetLimit() const {
  const int* row = Interval().Find(type);
  const int base = row != nullptr ? *row : 0;
  // Level 1 gives the base alone and each further level adds kSecondsPerLevel: Tree_0 at level 3
  // comes to 30 + 2 x kSecondsPerLevel. The drink returns before the INTERVAL_MAX cap is applied.
  const int limit = base + kSecondsPerLevel * level - kSecondsPerLevel;
  if (type == Type::RecoveryDrink) return limit;
  return std::min(limit, INTERVAL_MAX);
}

bool PropsReuse::IsPassedTime() const {
  if (!timer) return true;
  // The coin fountain's source is used once; the fountain itself refills the coins.
  if (type == Type::Increasing_Coins) return timer->time == Data::Ignore;
  if (timer->time == Data::Ignore) return true;
  // Has to come before the elapsed-time test: the mark is not a start time, so PassedTime of it
  // would mean nothing.
  if (timer->time == WAIT_DRINK_TIME) return false;
  return Utils::PassedTime(timer->time) >= GetLimit();
}

void PropsReuse::_Update() {
  if (!timer || timer->time == Data::Ignore) return;
  // The clock is read once a second of play, not every frame.
  elapsed_time += Manager::DeltaTime();
  if (elapsed_time < 1) return;
  elapsed_time = 0;
  // The coin source does not get past this check: its only passed value is Ignore, on which the
  // update has already returned.
  if (!IsPassedTime()) return;
  SetDangeonTreasureItem();
  SetTresureImage();
  BlockNodes();
  PoseGrown();
  ClearTimer();
  Flush();
}

void PropsReuse::OnTouch() {
  if (IsPassedTime()) {
    Props::OnTouch();
    return;
  }
  // Not grown back yet: the tap only stops the hero where he is.
  if (CharacterMain* hero = PropsFields::Hero()) hero->CancelMove();
}

void PropsReuse::FinishedAction(CharacterState action, Character* ch) {
  Props::FinishedAction(action, ch);
  UnsetInvalidNodes();
  Data* data = SaveData();
  // Starts the wait by type. The coin source and the bomb return without a reward, and the bomb's
  // timer starts only in EndCountDownAnimation. The drink is left for later, because the count
  // after its reward decides between timer and hold.
  switch (type) {
    case Type::Increasing_Coins:
      Play(SuffixDisable, 1, 0);
      StartTimer();
      Flush();
      IncreasingCoins::SetStartTime();
      return;
    case Type::Bomb: Play("_countdown", 1, 0); return;
    case Type::RecoveryDrink: break;  // the count held decides below
    default:
      Play(SuffixDisable, 1, 0);
      StartTimer();
      Flush();
      break;
  }
  // At most one of the three rewards is paid: the ring first, then the gold, then the ordinary
  // item. The ring and gold marks are reset as they are paid, so each mark pays once.
  if (data != nullptr && data->dangeondata->IsRingTreasure(type, id)) {
    if (CharacterMain* hero = PropsFields::Hero()) hero->GetItemAction(::game::ItemType::DirtyRing, -1, -1);
    data->item->AddItem(::game::ItemType::DirtyRing, 1);
    data->dangeondata->ResetRingTreasure();
    Flush();
  } else if (data != nullptr && type == Type::Dangeon_Treasure_0 && data->dangeondata->GetGoldTreasureID() == id) {
    data->dangeondata->SetGoldTreasure(-1);
    PayGold();
  } else if (data != nullptr && reward_item.type != ::game::ItemType::None) {
    BurstInto(ch);
    data->item->AddItem(reward_item.type, reward_item.count);
    Flush();
  }
  if (type == Type::Dangeon_Treasure_0) {
    SetGoddessImage(ItemType::Normal);
    return;
  }
  if (type == Type::RecoveryDrink) {
    const int held = data != nullptr ? data->item->GetItemCount(::game::ItemType::RecoveryDrink) : 0;
    // The count is read after the reward was added. Exactly kDrinkHoldMax still starts the timer;
    // one more puts the drink on hold, matching the test in Init.
    if (held > kDrinkHoldMax) {
      Utils::Log(fmt::format("wait : {}", held));
      Play("_wait", 1, 0);
      WaitTimer();
    } else {
      Play(SuffixDisable, 1, 0);
      StartTimer();
    }
    Flush();
  }
}

bool PropsReuse::CanGetItem() const { return Props::CanGetItem() && IsPassedTime(); }

void PropsReuse::StateTransition(State activate, bool forced) {
  Props::StateTransition(activate, forced);
  SetDangeonTreasureItem();
}

void PropsReuse::SetRewardItem(::game::ItemType item, int count) {
  reward_item.type = item;
  reward_item.count = count;
}

void PropsReuse::SetAnimation() {
  if (IsPassedTime()) {
    PoseGrown();
  } else {
    Play(SuffixDisable, 1, 0);
  }
}

// The reward bursts out and is returned by value, but is not added to the player's items here. The
// wait starts as after normal work, without the base finish or the ring and gold rewards.
Data::Item PropsReuse::StealAction(CharacterState /*action*/, Character* ch) {
  UnsetInvalidNodes();
  Play(SuffixDisable, 1, 0);
  BurstInto(ch);
  StartTimer();
  Flush();
  return reward_item;
}

void PropsReuse::SetTime() {
  Play(SuffixDisable, 1, 0);
  StartTimer();
  Flush();
}

// Ends the wait at once; unlike _Update it leaves the reward and the picture as they are.
void PropsReuse::SetPassTime() {
  BlockNodes();
  PoseGrown();
  ClearTimer();
  Flush();
}

int PropsReuse::GetDrinkRemainingTime() const {
  Data* data = SaveData();
  if (data == nullptr || !data->props_basecamp0 || !data->props_basecamp0->timer_recoverydrink_0) {
    return DRINK_INTERVAL_MAX;
  }
  // Reads the base camp's drink timer, not this object's own, so any instance gives the same
  // answer. The result is not clamped: 5 seconds past DRINK_INTERVAL_MAX it is -5.
  return DRINK_INTERVAL_MAX - Utils::PassedTime(data->props_basecamp0->timer_recoverydrink_0->time);
}

void PropsReuse::SetTresureImage() {
  if (type != Type::Dangeon_Treasure_0) return;
  Data* data = SaveData();
  if (data == nullptr) return;
  // Same order as in FinishedAction, ring before gold, so the picture agrees with what is paid.
  if (data->dangeondata->IsRingTreasure(type, id)) {
    SetGoddessImage(ItemType::Ring);
  } else if (data->dangeondata->GetGoldTreasureID() == id) {
    SetGoddessImage(ItemType::Gold);
  } else {
    SetGoddessImage(ItemType::Normal);
  }
}

void PropsReuse::HitCountDownAnimation() {
  if (id < 0 || id >= static_cast<int>(Dangeon::Bomb_nodeID.size())) return;
  const std::vector<int> blast = GetAroundNodeId(Dangeon::Bomb_nodeID[static_cast<std::size_t>(id)], kBlastReach);
  const auto in_blast = [&blast](const ANode* node) {
    return node != nullptr && std::find(blast.begin(), blast.end(), node->id) != blast.end();
  };
  if (CharacterMain* hero = PropsFields::Hero(); hero != nullptr && in_blast(hero->node)) hero->SetHurt(kBlastDamage);
  // Copied: a struck foe may leave the pool while the blast goes round it.
  const EnemyManager::Enemies listed = EnemyManager::GetEnemies(region);
  for (const auto& handle : listed) {
    Enemy* enemy = handle.get();
    if (enemy == nullptr || !enemy->param) continue;
    // The bosses are knocked off their feet by the bang wherever they stand.
    if (enemy->param->attr == EnemyAttr::Dr || enemy->param->attr == EnemyAttr::DangeonBoss) {
      enemy->SetBombHit();
      continue;
    }
    if ((enemy->state == CharacterState::Idle || enemy->state == CharacterState::Run) && in_blast(enemy->node))
      enemy->SetHurt(kBlastDamage);
  }
}

// Starting the timer here makes the bomb's wait count from the end of the count-down, not from the
// work that lit it.
void PropsReuse::EndCountDownAnimation() {
  Play(SuffixDisable, 1, 0);
  StartTimer();
  Flush();
}

void PropsReuse::OnAnimationEvent(std::string_view method, const engine::EventArg& arg) {
  if (method == "HitCountDownAnimation") {
    HitCountDownAnimation();
    return;
  }
  if (method == "EndCountDownAnimation") {
    EndCountDownAnimation();
    return;
  }
  Props::OnAnimationEvent(method, arg);
}

void PropsReuse::SetDangeonTreasureItem() {
  const int bonus = DungeonBonus();
  if (IsTreasure(type)) {
    DrawTreasure(bonus);
    return;
  }
  int count = std::min(reward_item.count + bonus, kRewardLimit);
  if (type == Type::RecoveryDrink) count = 1;
  SetRewardItem(reward_item.type, count);
}

void PropsReuse::DrawTreasure(int bonus) {
  const std::vector<Data::DropItem>& list = Dangeon::GetTreasure(type);
  const int drawn = Utils::GetRandomVariableIndex(Data::DropItem::GetRandomIndex(list));
  // A draw outside the list leaves the previous reward in place.
  if (drawn < 0 || drawn >= static_cast<int>(list.size())) return;
  const Data::DropItem& entry = list[static_cast<std::size_t>(drawn)];
  // A better tool finds more more often: the pickaxe at chests and boxes, the shovel in the scrap.
  const Data* data = SaveData();
  const ::game::ItemType tool = type == Type::Dangeon_Scrap ? ::game::ItemType::Shovel : ::game::ItemType::Pickaxe;
  const int tool_level = data != nullptr ? data->item->GetLevel(tool) : 0;
  // The number drawn must stay under the higher of kLuckyMin and the tool's level: at level 40,
  // with a lower kLuckyMin, 39 is lucky and 40 is not.
  lucky = engine::Runtime::current()->random().Range(0, 100) < std::max(kLuckyMin, tool_level);
  // With an entry count of 3 and a bonus of 2, a lucky draw gives 3 + 2 + 2 = 7 and a plain one 2
  // + 1 + 2 = 5, before the cap at kRewardLimit.
  const int count = (lucky ? entry.item.count + bonus : bonus + 1) + bonus;
  SetRewardItem(entry.item.type, std::min(count, kRewardLimit));
}

void PropsReuse::PayGold() {
  const Data* data = SaveData();
  const int pickaxe = data != nullptr ? data->item->GetLevel(::game::ItemType::Pickaxe) : 0;
  // Pickaxe level 5 draws between 5 and 15. At level 0 both bounds are 0 and no coin action runs.
  const int coins = engine::Runtime::current()->random().Range(pickaxe, 3 * pickaxe);
  if (coins > 0) UICash::CoinAction(coins, nullptr);
}

void PropsReuse::BurstInto(Character* ch) const {
  // StealAction comes here without testing the reward type, so None has to be stopped here.
  if (reward_item.type == ::game::ItemType::None) return;
  ScatteredItem::Show(reward_item.type, reward_item.count, LocalPos(), ch ? &ch->object() : nullptr,
                      ch != nullptr && ch->dir == Dir::Left, region);
}

void PropsReuse::SetGoddessImage(ItemType item_type) {
  if (renderers.empty()) return;
  // ItemType here is the class's own set with Normal, Ring and Gold, and its value picks the
  // picture; item kinds are therefore written ::game::ItemType in this class.
  SetSprite(0, SpriteAsset::Getgoddess(static_cast<int>(item_type)));
}

void PropsReuse::SetDrinkAnim() {
  if (timer && timer->time == WAIT_DRINK_TIME) {
    Play("_wait", 1, 0);
  } else {
    Play(SuffixDisable, 1, 0);
  }
}

void PropsReuse::PoseGrown() { Play(SuffixEnable, 0, 0); }

// Does nothing without a timer or a store. None of the three timer helpers calls Flush, so a
// caller that wants the change saved has to.
void PropsReuse::StartTimer() {
  if (timer && props_data != nullptr) props_data->SetTimer(*timer, type, category, id);
}

void PropsReuse::ClearTimer() {
  if (timer && props_data != nullptr) props_data->ClearTimer(*timer, type, category, id);
}

void PropsReuse::WaitTimer() {
  if (timer && props_data != nullptr) props_data->WaitTimer(*timer, type, category, id);
}

void PropsReuse::BlockNodes() {
  // Nodes already blocked are left alone, so they are not set twice.
  if (invalid_nodes.empty()) SetInvalidNodes();
}

int PropsReuse::DungeonBonus() {
  Data* data = SaveData();
  if (data == nullptr) return 0;
  // The level is read from Dangeon_0 whatever area the object is in; with no record the bonus is
  // 0.
  const auto& managed = data->enemy_managed[engine::Index(Area::Dangeon_0)];
  return managed ? managed->level : 0;
}

}  // namespace game
