// The hero's fights: his swing and its sword frames, the blows he deals and takes, his hearts, the offer of a
// recovery drink at the last blow, his death with its penalty and the way back to his base, and the tent's rest.

#include "actors/character_main.h"
#include "actors/effect.h"
#include "actors/effect_attack.h"
#include "actors/enemy.h"
#include "actors/enemy_kraken.h"
#include "actors/enemy_manager.h"
#include "content/animation_asset.h"
#include "content/sound.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "platform/ad_manager.h"
#include "platform/game_center_manager.h"
#include "savedata/character_data.h"
#include "savedata/dangeon_data.h"
#include "savedata/item_data.h"
#include "savedata/labo_data.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "savedata/props_data.h"
#include "story/help.h"
#include "ui/ui.h"
#include "ui/ui_game_over.h"
#include "ui/ui_heart.h"
#include "ui/ui_heart_recovery.h"
#include "ui/ui_menu.h"
#include "ui/ui_progress.h"
#include "ui/ui_timer.h"
#include "world/anode.h"
#include "world/map.h"
#include "world/props.h"

namespace game {

namespace {

// Where the miss mark shows beside the hero.
constexpr engine::Vec2 kMissOffset{-9, 8};
constexpr float kRecoverBarWidth = 20;
constexpr float kGameOverWait = 1.0f;
// A ring's attack_p is measured against this roll, so it counts in thousandths: an attack_p of 50
// turns about one blow in twenty into a critical one.
constexpr int kCriticalRoll = 1000;
constexpr int kCriticalFactor = 3;
// The bottle tints: a half turn of the hue wheel, a doubled contrast.
constexpr float kSpeedUpHue = 180;
constexpr float kInvincibleContrast = 2;
constexpr float kPlainContrast = 1;

/// Where the hearts of a recovery start: over the hero (the gauge allows for the dungeon's camera).
engine::Vec2 HeartsFrom(const CharacterMain& hero) { return hero.object().local_position().xy(); }

Data* SavedData() { return DataHolder::Get(); }

engine::Object* ManagerObject() {
  Manager* mgr = Manager::Instance();
  return mgr ? &mgr->object() : nullptr;
}

// Gives null for a colour that has no sword frames; ChangeAttackWeapon then leaves the blade as it
// was.
const engine::Sprite* SwordFrame(CharacterAttribute colour, int key) {
  using A = CharacterAttribute;
  switch (colour) {
    case A::Normal: return AnimationAsset::GetSwordNormal(key);
    case A::Red: return AnimationAsset::GetSwordRed(key);
    case A::Blue: return AnimationAsset::GetSwordBlue(key);
    case A::Black: return AnimationAsset::GetSwordBlack(key);
    case A::Shine: return AnimationAsset::GetSwordShine(key);
    case A::Green: return AnimationAsset::GetSwordGreen(key);
    default: return nullptr;
  }
}

// Undoes TakePlayAway, switch for switch: menu, manager modes, characters and map. A switch added
// to one of the two belongs in the other as well.
void PlayBack() {
  UIMenu::EnabledAll();
  if (Manager* mgr = Manager::Instance()) {
    mgr->SetModeAll();
    mgr->SetChEnabled(true);
  }
  Map::SetEnabled(true);
}

void TakePlayAway() {
  UIMenu::DisabledAll();
  if (Manager* mgr = Manager::Instance()) {
    mgr->SetModeUIEvent(false);
    mgr->SetChEnabled(false);
  }
  Map::SetEnabled(false);
}

}  // namespace

// ---- Opponents and the swing --------------------------------------------------------------------------------------

bool CharacterMain::ExistEnemy() {
  // Emptied before the early return, so after a false answer SetAttack cannot turn him towards an
  // opponent found by an earlier call.
  enemies.clear();
  // While a progress bar runs the answer is false. The node has to be set from here on, since both
  // the neighbour test and the Kraken test read it.
  if (progress || !Character::ExistEnemy() || !node) return false;
  for (const engine::Handle<Enemy>& e : EnemyManager::GetEnemies(region)) {
    Enemy* enemy = e.get();
    // A handle may have outlived its enemy, and an enemy may stand on no node; both are passed
    // over, like enemies in a state other than idle or running.
    if (!enemy || !enemy->node || (enemy->state != State::Idle && enemy->state != State::Run)) continue;
    // The Kraken, waiting in the water, is also reached from the nodes listed for where it stands.
    const bool kraken = enemy->state == State::Idle && enemy->param && enemy->param->attr == Enemy::Attr::Kraken &&
                        EnemyKraken::instance && EnemyKraken::IsHit(node->id);
    if (node->IsAround(enemy->node->id) || kraken) enemies.emplace_back(enemy);
  }
  return !enemies.empty();
}

void CharacterMain::SetAttack() {
  const Data* data = SavedData();
  if (!data || !data->item->HasItem(ItemType::Sword, 1)) {
    // The last argument is false so that the end of the notice does not release the object he was
    // walking to, which ResumeTarget takes up again below.
    SetFailure(Reason::NoItem, ItemType::Sword, -1, false);
    if (Character* first = enemies.empty() ? nullptr : enemies.front().get())
      SetDir(Utils::GetDir(dir, object().local_position().xy(), first->object().local_position().xy()));
  } else if (!progress) {
    if (weapon) weapon->object().SetActive(true);
    Character::SetAttack();
  }
  ResumeTarget();
}

// Sends him on towards his object after a swing or a blow. The goal is worked out afresh from
// where he stands now, because the fight may have caught him on another side of it.
void CharacterMain::ResumeTarget() {
  Props* target = target_props.get();
  if (!target) return;
  const int goal = target->GetEventNodeId(object().local_position().xy(), this);
  // A walk drops the target first; it is taken up again with its cursor.
  if (!RequestMove(goal, false)) return;
  target_props = target;
  target->SetSelector();
}

void CharacterMain::SetAttackIntervalOnPassing() { attack_time = AttackInterval; }

void CharacterMain::ChangeAttackWeapon(int key) {
  const Data* data = SavedData();
  // The key indexes both the sword sprites and WeaponPos, so a frame without a position is ignored
  // instead of reading past the table.
  if (!data || key < 0 || key >= static_cast<int>(WeaponPos.size())) return;
  const CharacterAttribute colour = Data::ItemData::GetSwordAttribute(data->item->GetLevel(ItemType::Sword));
  const engine::Sprite* frame = SwordFrame(colour, key);
  if (!frame || !weapon) return;
  weapon->set_sprite(frame);
  engine::Object& blade = weapon->object();
  // The table gives x and y; z is carried over so that the blade keeps its depth.
  blade.set_local_position({WeaponPos[static_cast<std::size_t>(key)], blade.local_position().z});
}

// Damage is the sword's level plus one, less the enemy's level, and not below 0. A level 3 sword
// deals 2 to a level 2 enemy, 6 on a critical blow, and 0 to a level 5 enemy. A character that is
// no Enemy, or an enemy without param, counts as level 0.
int CharacterMain::GetDamage(Character* ch) {
  const Data* data = SavedData();
  const auto* enemy = dynamic_cast<const Enemy*>(ch);
  if (!data) return 0;
  const int enemy_level = enemy && enemy->param ? enemy->param->level : 0;
  const int d = data->item->GetLevel(ItemType::Sword) + 1 - enemy_level;
  const Data::PolishData::Ring* ring =
      data->item->HasItem(ItemType::Ring, 1) && data->polish ? data->polish->GetEqRing() : nullptr;
  // The roll is drawn only with a ring equipped. A critical blow shows the attack effect and
  // returns before the damage sound.
  if (ring && engine::Runtime::current()->random().Range(0, kCriticalRoll) < ring->attack_p) {
    EffectAttack::Show(&object(), dir);
    return std::max(kCriticalFactor * d, 0);
  }
  Sound::PlaySe(Sound::SeType::Damage_0);
  return std::max(d, 0);
}

// ---- Blows taken --------------------------------------------------------------------------------------------------

bool CharacterMain::SetHurt(int damage) {
  Data* data = SavedData();
  // Zero damage is a miss: the mark appears, no heart is lost and the caller gets false. It is
  // tested before the progress bar, so the mark shows even while he works.
  if (damage == 0) {
    Effect* miss = Effect::Create(Effect::Type::Miss, ManagerObject(), object().local_position().xy() + kMissOffset);
    if (miss) Utils::SetLayer(&miss->object(), OverlayLayer());
    return false;
  }
  // A running bar or a refusal by the base class ends the blow here, before hearts, drink or coins
  // are touched.
  if (progress || !Character::SetHurt(damage)) return false;
  if (target_props) ResumeTarget();
  if (!data) return true;
  // heart.min holds the points left, heart.max the full gauge. The blow that takes the last point
  // does not kill: with 2 points and 5 damage, 2 are consumed and he stands at 0. The next blow
  // that lands brings death or the drink's offer.
  const int points = data->property->heart.min;
  if (points > 0) {
    UIHeart::Consume(std::min(damage, points));
    EffectDissapearHeart();
  } else if (!data->item->HasItem(ItemType::RecoveryDrink, 1)) {
    SetDeath();
  } else {
    // DoAction stills the map but leaves the menu and the characters running for this state, so
    // they are stopped before the offer opens.
    TakePlayAway();
    DoAction(State::PreDeath, ItemType::RecoveryDrink);
  }
  return true;
}

// Takes half the coins and saves before the offer opens, so the saved game carries the loss while
// the player decides. Of 100 coins, 50 wait in penalties_coin; either answer puts them back.
void CharacterMain::DoPreDeath(ItemType /*item*/) {
  Data* data = SavedData();
  if (!data) return;
  penalties_coin = data->property->coin.Get() / 2;
  data->property->DelCoin(penalties_coin);
  data->property->SetDeathPenalty(true);
  data->Save();
  engine::Handle<CharacterMain> self(this);
  UIHeartRecovery::Show(
      UIHeartRecovery::Type::Monster,
      [self] {
        CharacterMain* hero = self.get();
        Data* d = SavedData();
        if (!hero || !d) return;
        d->item->DelItem(ItemType::RecoveryDrink, 1);
        d->property->AddCoin(hero->penalties_coin);
        hero->penalties_coin = 0;
        d->Save();
        // The amount is whatever the gauge lacks, so the drink fills it at any size: max 6 and min
        // 0 give 6.
        const auto& heart = d->property->heart;
        UIHeart::Recovery(heart.max - heart.min, HeartsFrom(*hero), true);
      },
      [self] {
        CharacterMain* hero = self.get();
        Data* d = SavedData();
        if (!hero || !d) return;
        d->property->AddCoin(hero->penalties_coin);
        // Emptied before SetDeath, which calls WithdrawDrinkOffer: with the prompt still standing,
        // that would add the same coins a second time.
        hero->penalties_coin = 0;
        d->Save();
        hero->SetDeath();
        PlayBack();
      });
}

// ---- Death --------------------------------------------------------------------------------------------------------

bool CharacterMain::SetDeath() {
  // A second call while he is dying stops here, so the penalty and the way back are settled once
  // per death. The result is false on every path and does not tell whether he died.
  if (state == State::Death) return false;
  StopAllRoutines();
  if (SetState(State::Death)) Play();
  Data* data = SavedData();
  if (!data) return false;
  // This has to come before the penalties: the coins held back must be in the purse again, or the
  // death would reckon from a purse already halved.
  WithdrawDrinkOffer(*data);
  UIGameOver::SetPenalties();
  data->ch_main->SetNode(Map::GetRecoverNode(data->property->area));
  data->dangeondata->SetCurrentSection(2);
  data->property->SetDownState(Data::On);
  data->Save();
  AdManager::LoadVideo();
  UITimer::StopTimer();
  return false;
}

bool CharacterMain::_setDeath() { return SetDeath(); }

void CharacterMain::WithdrawDrinkOffer(Data& data) {
  // A death that comes while the drink is still offered after a lethal blow (the countdown ran out meanwhile)
  // ends the offer unanswered and gives back the coins it held back, so that the death takes its half once.
  UIHeartRecovery* prompt = UIHeartRecovery::Instance();
  // An offer of the Props type held back no coins and is left alone.
  if (!prompt || prompt->type != UIHeartRecovery::Type::Monster || !prompt->cancel_callback) return;
  // Both callbacks go before Close, so that closing cannot run either answer.
  prompt->ok_callback = nullptr;
  prompt->cancel_callback = nullptr;
  prompt->Close();
  data.property->AddCoin(penalties_coin);
  penalties_coin = 0;
  data.Save();
}

// Closes a death in order: controls and music off, then the film, then AfterGameOverFilm once the
// film calls back. If the hero is gone by then, nothing follows.
void CharacterMain::Died() {
  Help::SetActive(false);
  UIMenu::DisabledAll();
  if (Manager* mgr = Manager::Instance()) mgr->SetModeUIEvent(false);
  Map::SetEnabled(false);
  Sound::StopBgm();
  Sound::PlaySe(Sound::SeType::GameOver_0);
  engine::Handle<CharacterMain> self(this);
  UI::SetGameOverFilm([self] {
    if (CharacterMain* hero = self.get()) hero->AfterGameOverFilm();
  });
}

void CharacterMain::AfterGameOverFilm() {
  if (Manager* mgr = Manager::Instance()) mgr->SetChEnabled(false);
  // The game over screen waits on a routine while the lines below run at once, so the enemies are
  // cleared and the new place saved before it opens.
  StartRoutine(Utils::Delay(kGameOverWait, [] { UIGameOver::Show(nullptr); }));
  EnemyManager::DisposeAll(Region::Field);
  EnemyManager::DisposeAll(Region::Popup);
  EnemyManager::DisposeAll(Region::Dangeon);
  Data* data = SavedData();
  if (!data) return;
  data->labo->SetFloor(0);
  data->property->SetRegion(Region::Field);
  // A death in the dungeon leads to the camp, and this node replaces the one SetDeath saved for
  // the dungeon's area. Elsewhere the node from SetDeath stands.
  if (data->property->area == Area::Dangeon_0) {
    data->property->SetArea(Area::BaseCamp_0);
    data->ch_main->SetNode(BaseCampRecoverNode);
  }
  data->Save();
}

// ---- Drinks and the tent ------------------------------------------------------------------------------------------

void CharacterMain::SetHeartRecovery() {
  // Without a drink there is no offer, and the failure notice that Arrived has shown is left to
  // speak for itself. No coins are held back here, so a refusal needs no callback.
  const Data* data = SavedData();
  if (!data || !data->item->HasItem(ItemType::RecoveryDrink, 1)) return;
  engine::Handle<CharacterMain> self(this);
  UIHeartRecovery::Show(
      UIHeartRecovery::Type::Props,
      [self] {
        CharacterMain* hero = self.get();
        Data* d = SavedData();
        if (!hero || !d) return;
        UIMenu::DisabledAll();
        Map::SetEnabled(false);
        if (Manager* mgr = Manager::Instance()) {
          mgr->DisabledMode();
          mgr->SetChEnabled(false);
        }
        // The drink is used up and saved before the gauge starts to fill, so leaving the game
        // meanwhile does not bring it back.
        d->item->DelItem(ItemType::RecoveryDrink, 1);
        d->Save();
        const auto& heart = d->property->heart;
        UIHeart::Recovery(heart.max - heart.min, HeartsFrom(*hero), true);
      },
      nullptr);
}

// DoAction has switched the menu and the map on before coming here, so with full hearts or no
// target play simply goes on. They are stopped again only when a rest begins. With max 10 and min
// 4, the rest gives back 6 at its end.
void CharacterMain::Recover() {
  Data* data = SavedData();
  const int missing = data ? data->property->heart.max - data->property->heart.min : 0;
  Props* target = target_props.get();
  if (missing > 0 && target) {
    target->FinishedAction(State::Recover, this);
    UIMenu::DisabledAll();
    Map::SetEnabled(false);
    if (Manager* mgr = Manager::Instance()) mgr->SetModeUIEvent(false);
    engine::Handle<CharacterMain> self(this);
    progress =
        UIProgress::Show(static_cast<float>(RecoverTime), kRecoverBarWidth, target->GetGaugePos(), [self, missing] {
          // The controls come back before the hero is looked up, so play resumes even if he has
          // gone meanwhile.
          UIMenu::EnabledAll();
          Map::SetEnabled(true);
          if (Manager* mgr = Manager::Instance()) mgr->SetModeAll();
          CharacterMain* hero = self.get();
          if (!hero) return;
          hero->progress.reset();
          UIHeart::Recovery(missing, HeartsFrom(*hero), false);
        });
    if (UIProgress* bar = progress.get()) {
      const Data::PropsData* island = Data::PropsData::Get(Area::Island, Region::Field);
      if (island && island->GetState(PropsType::Mob, PropsCategory::Ch, 0)->state == PropsState::Exist)
        bar->SetInterstitial();
      bar->SetHeart();
    }
    data->property->SetRecoverd(Data::On);
    data->Save();
  }
  // Sent on each call, also when his hearts were full and no rest began.
  GameCenterManager::SendAchievement(AchievementType::Arrival_Island, false);
}

void CharacterMain::SetBodyColor(UIBottleType type) {
  engine::SpriteRenderer* sr = body.get();
  if (!sr) return;
  // Speed changes the hue and invincibility the contrast, so the two tints can show together. None
  // resets both at once, whichever was set.
  switch (type) {
    case UIBottleType::Speed_up: sr->set_hue(kSpeedUpHue); break;
    case UIBottleType::Invincible: sr->set_contrast(kInvincibleContrast); break;
    case UIBottleType::None:
      sr->set_hue(0);
      sr->set_contrast(kPlainContrast);
      break;
    default: break;
  }
}

}  // namespace game
