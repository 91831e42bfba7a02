/*
 * Runs the life of objects that are worked on once. FinishedAction is the centre: it pays the
 * reward, records NotExist, sets off what belongs to the type, saves, and only then takes the
 * object out of the sort and disposes of it. Coins are added to the save data at once, while
 * FlyingCoin moves the counter on screen later. Bombs follow another path: Init hides them,
 * PlayAnim starts the clip, and the clip's events come back through OnAnimationEvent to the blast
 * and the hiding.
 */
#include "world/props_obstacle.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "actors/character.h"
#include "actors/character_main.h"
#include "actors/effect_flying.h"
#include "actors/enemy.h"
#include "actors/enemy_boss_dangeon.h"
#include "actors/enemy_manager.h"
#include "actors/increasing_coins.h"
#include "actors/scattered_item.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/enum.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "platform/achievement_type.h"
#include "platform/game_center_manager.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "story/events.h"
#include "story/submarine.h"
#include "ui/ui.h"
#include "ui/ui_coin.h"
#include "ui/ui_progress.h"
#include "world/anode.h"
#include "world/map.h"
#include "world/props_ch.h"
#include "world/props_fields.h"
#include "world/props_manager.h"

namespace game {

namespace {

// The cages' achievements are the underground arrival series from its second entry on.
constexpr int kFirstCageAchievement = static_cast<int>(AchievementType::Arrival_Underground_1);
// Ids 0 to 3 send achievements; the fifth cage, id 4, has a fairy in FairyId but sends none.
constexpr int kCagesWithAchievement = 4;
// The freed fairies are the story characters "mob_<n>" of the manager's story-character root.
constexpr std::string_view kFairiesRoot = "props_ch";
constexpr std::string_view kFairyPrefix = "mob_";

}  // namespace

void PropsObstacle::Register(engine::Registry& r) {
  std::vector<engine::FieldSpec> fields = Props::FieldSpecs();
  PropsFields::AddReward(fields);
  // The two event names must match the strings compared in OnAnimationEvent, or the clip's events
  // fall through to the base class.
  r.Add<PropsObstacle>("PropsObstacle", std::move(fields), {"HitCountDownAnimation", "EndCountDownAnimation"});
}

const std::array<std::vector<int>, 5>& PropsObstacle::FairyId() {
  static const std::array<std::vector<int>, 5> table = {{{8, 9}, {10, 11}, {12, 13}, {14, 15}, {16}}};
  return table;
}

std::vector<int> PropsObstacle::GetAroundNodeId(int center_id, int area) {
  constexpr int kColumns = 32;  // the field grid
  const int side = 2 * area + 1;
  std::vector<int> ids;
  if (side <= 0) return ids;
  const int cells = side * side;
  ids.reserve(static_cast<std::size_t>(cells));
  // Going back one row and one cell per step of `area` lands on the lowest corner. For centre 500
  // and area 1 that is 500 - 33 = 467, so the rows are 467 to 469, 499 to 501 and 531 to 533. Near
  // the side of the grid the ids run over into the neighbouring row.
  const int first = center_id - (kColumns + 1) * area;
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) ids.push_back(first + row * kColumns + column);
  }
  return ids;
}

int PropsObstacle::FlyingCoinCount(int coin) {
  // Small rewards still make a handful; large ones one icon per ten coins, at most twenty.
  constexpr int kFew = 5, kMany = 20, kCoinsPerIcon = 10, kSmall = 50;
  if (coin < kSmall) return kFew;
  // 50 coins give 50 / 10 = 5 icons, the same as the small rewards; 120 give 12, and from 200 on
  // it stays at 20.
  return std::min(coin / kCoinsPerIcon, kMany);
}

void PropsObstacle::Configure(const engine::Fields& fields) {
  Props::Configure(fields);
  PropsFields::ReadReward(fields, reward_item);
}

void PropsObstacle::Init(Area area_, Region region_, PropsManager* props_m_) {
  Props::Init(area_, region_, props_m_);
  if (type == Type::Bomb) {
    // Every bomb is hidden when the scene starts, whatever was saved; the dungeon boss lights them.
    SetStateRef();
    StateTransition(State::NotExist, false);
  }
}

void PropsObstacle::ChkError() {
  if (reward_item.type == ItemType::Coin || reward_item.count < kRewardCountOver) return;
  Utils::Error(fmt::format("reward count over. ({}) {} {} {}", reward_item.count, engine::NameOf(type),
                           engine::NameOf(category), id));
}

void PropsObstacle::FinishedAction(CharacterState action, Character* ch) {
  Props::FinishedAction(action, ch);
  Data* data = DataHolder::Get();
  if (reward_item.type == ItemType::Coin) {
    Getcoin(reward_item.count);
  } else if (reward_item.type != ItemType::None && data != nullptr) {
    // The burst and the crediting are separate steps, so AddItem has to follow. `ch` may be null,
    // and then no character is passed on and the left flag is false.
    ScatteredItem::Show(reward_item.type, reward_item.count, LocalPos(), ch ? &ch->object() : nullptr,
                        ch != nullptr && ch->dir == Dir::Left, region);
    data->item->AddItem(reward_item.type, reward_item.count);
  }
  if (props_data != nullptr && state) props_data->SetState(*state, type, category, id, State::NotExist);
  if (type == Type::TreasureBox && data != nullptr && data->property->vase_tap == 0) data->property->SetVaseTap(1);
  if (type == Type::Prison_0) SetFeelHappy();
  // Past the first wall the underground's own foes begin to come out.
  if (type == Type::DefensiveWall_0 && id == 0)
    Events::Fire(EventsTrigger::FirstFairyRescue, area, region, nullptr, false);
  if (type == Type::Prison_0 && id >= 0 && id < kCagesWithAchievement) CheckGCAchievement();
  if (type == Type::Increasing_Coins) IncreasingCoins::SetStartTime();
  // Comes after the state change and the vase tap so that both are in this save; Getcoin has
  // already saved the coins on its own.
  if (data != nullptr) data->Save();
  SortedManager::Remove(region, ground, this);
  Dispose(true);
  // Runs last, when the stone is already recorded as NotExist and out of play.
  if (area == Area::Dangeon_0 && type == Type::Dangeon_Gimmick_1) Dangeon::CheckGimmic(id);
}

void PropsObstacle::StateTransition(State activate, bool forced) {
  Props::StateTransition(activate, forced);
  // Puzzle stones are inactive while gone.
  if (activate == State::Exist && type == Type::Dangeon_Gimmick_1) object().SetActive(true);
}

void PropsObstacle::SetRewardItem(ItemType item, int count) {
  reward_item.type = item;
  reward_item.count = count;
}

void PropsObstacle::Getcoin(int coin) {
  Data* data = DataHolder::Get();
  if (data == nullptr) return;
  // The balance is changed and saved first; the hero's action and the icons come after it, so a
  // missing hero or UI costs no coins.
  data->property->AddCoin(coin);
  data->Save();
  if (CharacterMain* hero = PropsFields::Hero()) hero->GetItemAction(ItemType::Coin, coin, -1);
  if (UI* ui = UI::Instance()) ui->StartRoutine(FlyingCoin(coin, 1, {}));
}

// Static, and with `action` taken by value, because the routine outlives its caller:
// FinishedAction disposes of the object soon after Getcoin starts it, while the first icon leaves
// only after `delay_time`.
engine::Routine PropsObstacle::FlyingCoin(int coin, float delay_time, std::function<void()> action) {
  // The icons leave from just above the hero's head, a little scattered.
  constexpr float kAboveHead = 30;
  constexpr int kSpreadX = 5, kSpreadY = 3;
  constexpr int kSortingOrder = 10000;
  constexpr float kIconGap = 0.02f;
  co_await engine::WaitSeconds{delay_time};
  const int icons = FlyingCoinCount(coin);
  std::function<void()> arrived = [coin, action] {
    Sound::PlaySe(SeType::Coin_0);
    UICoin::Set(coin);
    if (action) action();
  };
  for (int i = 0; i < icons; ++i) {
    // Looked up again for each icon, since either may go during a wait. If one is missing before
    // the first icon, the routine ends without moving the counter or running `action`.
    UI* ui = UI::Instance();
    CharacterMain* hero = PropsFields::Hero();
    if (ui == nullptr || hero == nullptr) co_return;
    engine::Random& random = engine::Runtime::current()->random();
    const engine::Vec2 from = Manager::ConvLocalPos(hero->object().position().xy()) -
                              Dangeon::CurrentCameraPosCorrection() +
                              engine::Vec2{static_cast<float>(random.Range(-kSpreadX, kSpreadX)),
                                           kAboveHead + static_cast<float>(random.Range(-kSpreadY, kSpreadY))};
    // Only icon 0 carries the callback, so the full amount is counted once however many icons fly.
    EffectFlying::CreateCoin(&ui->object(), from, UICoin::GetTarget(), kSortingOrder, i == 0 ? arrived : nullptr);
    co_await engine::WaitSeconds{kIconGap};
  }
}

void PropsObstacle::SetFeelHappy() {
  const auto& cages = FairyId();
  // The id indexes the table, so ids outside 0 to 4 do nothing. Cage 1 looks for mob_10 and
  // mob_11; a child that is not found is skipped.
  if (id < 0 || id >= static_cast<int>(cages.size())) return;
  Manager* manager = Manager::Instance();
  engine::Object* fairies = manager ? manager->object().FindChild(kFairiesRoot) : nullptr;
  if (fairies == nullptr) return;
  for (const int fairy : cages[static_cast<std::size_t>(id)]) {
    engine::Object* o = fairies->FindChild(std::string(kFairyPrefix) + std::to_string(fairy));
    if (PropsCh* ch = o ? o->GetComponent<PropsCh>() : nullptr) ch->EffectHappy();
  }
}

void PropsObstacle::CheckGCAchievement() {
  // Cage 2 sends entries 0, 1 and 2, so those of the cages before it are sent again. The sum below
  // needs the series' enum values to be consecutive.
  for (int i = 0; i <= id; ++i) {
    GameCenterManager::SendAchievement(static_cast<AchievementType>(kFirstCageAchievement + i), false);
  }
}

void PropsObstacle::PlayAnim() { Play("_countdown", 1, 0); }

void PropsObstacle::HitCountDownAnimation() {
  // The blast reaches five nodes every way, and the hull bar shows a moment under the countdown.
  constexpr int kBlastReach = 5;
  constexpr int kBlastDamage = 2;
  constexpr float kHullBarWidth = 60;
  constexpr engine::Vec2 kHullBarPos{90, 145};
  constexpr float kHullBarTime = 1;
  Map* map = Map::Instance();
  Submarine* submarine = map ? map->submarine.get() : nullptr;
  // The blast counts only in battle; outside it neither the hero, the foes nor the hull are
  // touched.
  if (!submarine || submarine->IsState() != SubmarineState::Battle) return;
  if (id < 0 || id >= static_cast<int>(EnemyBossDangeon_1::BOM_NODE_ID.size())) return;
  const std::vector<int> blast =
      GetAroundNodeId(EnemyBossDangeon_1::BOM_NODE_ID[static_cast<std::size_t>(id)], kBlastReach);
  const auto in_blast = [&blast](const ANode* node) {
    return node && std::find(blast.begin(), blast.end(), node->id) != blast.end();
  };
  if (CharacterMain* hero = PropsFields::Hero(); hero && in_blast(hero->node)) hero->SetHurt(kBlastDamage);
  const EnemyManager::Enemies listed = EnemyManager::GetEnemies(region);
  for (const auto& handle : listed) {
    Enemy* enemy = handle.get();
    if (!enemy || !enemy->param || enemy->param->attr == EnemyAttr::Dr || enemy->param->attr == EnemyAttr::DangeonBoss)
      continue;
    // Foes in a state other than Idle or Run go unhurt even inside the square.
    if ((enemy->state == CharacterState::Idle || enemy->state == CharacterState::Run) && in_blast(enemy->node))
      enemy->SetHurt(kBlastDamage);
  }
  Sound::PlaySe(SeType::Bomb_0);
  // The hull pays on each blast in battle, whether or not anyone stood near.
  const int hp = submarine->SetHp();
  if (UIProgress* bar = UIProgress::Show(kHullBarWidth, kHullBarPos, false, -1)) {
    // Each point is a quarter of the bar: 3 left gives 0.75. The clamp keeps a negative value at
    // 0.
    bar->SetBar(static_cast<float>(std::max(hp, 0)) * 0.25f);
    bar->Dispose(kHullBarTime);
  }
  if (hp < 1) {
    Utils::Log("GAME OVER");
    submarine->SetSinking();
  } else {
    submarine->SetBombShake();
  }
}

// Goes by key through the Field region's registry and not through `this`, so the bomb registered
// there under the same id is the one hidden.
void PropsObstacle::EndCountDownAnimation() {
  PropsManager::RequestStateTransition(Region::Field, PKey(Type::Bomb, Category::Obstacle, id), State::NotExist, false);
}

void PropsObstacle::RepopCoin() {
  // Only a place whose coins were taken changes: it is saved as holding coins, shown and sorted again.
  Dangeon::ResetProps(Type::Increasing_Coins, Category::Obstacle, id, State::Exist);
}

void PropsObstacle::OnAnimationEvent(std::string_view method, const engine::EventArg& arg) {
  if (method == "EndCountDownAnimation") {
    EndCountDownAnimation();
    return;
  }
  if (method == "HitCountDownAnimation") {
    HitCountDownAnimation();
    return;
  }
  Props::OnAnimationEvent(method, arg);
}

}  // namespace game
