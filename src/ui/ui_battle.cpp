/*
 * Runs the question before a rank battle from opening to removal. Show builds the dialog under the
 * UI, stores the caller's actions, fills pictures and texts from the saved rank and scales it in.
 * The end of that scaling opens it for input and brings up the keeper's speech bubble. OK and
 * cancel both go through Close, which shuts input, starts the scale-out and returns at once, so
 * the caller's action runs while the dialog is still shrinking. The object is destroyed when the
 * scaling ends.
 */
#include "ui/ui_battle.h"

#include <string>
#include <utility>

#include "actors/enemy.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "engine/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/data.h"
#include "savedata/property.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_mini_map.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game {
namespace {

// These are names of child objects in the dialog prefab; a child renamed there has to be renamed
// here too.
constexpr std::string_view kOk = "b_ok";
constexpr std::string_view kCancel = "b_cancel";
constexpr std::string_view kImage = "image";
constexpr std::string_view kTitle = "title";
constexpr std::string_view kRank = "rank";
constexpr std::string_view kText = "text";
constexpr std::string_view kLv = "lv";
// The view scales in and out in ten steps of 0.01 s.
constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;

// The coliseum keeper, who steps aside while the battle runs.
const PKey kBattleMob{PropsType::Battle_Mob, PropsCategory::Ch, 0};

}  // namespace

void UIBattle::Register(engine::Registry& registry) { registry.Add<UIBattle>("UIBattle", {}); }

int UIBattle::GetRecommendLv(int rank) {
  switch (rank) {
    case 0: return 70;
    case 1: return 80;
    case 2: return 90;
    default: return 0;
  }
}

std::string_view UIBattle::GetRankLabel(int rank) {
  switch (rank) {
    case 1: return "B";
    case 2: return "A";
    default: return "C";
  }
}

// The data and both actions are stored before _Show, which reads the rank from data. When Init
// fails, the actions are dropped without being called.
UIBattle* UIBattle::Show(Action ok_callback, Action cancel_callback) {
  UIBattle* dialog = Init();
  if (!dialog) return nullptr;
  dialog->data = DataHolder::Get();
  dialog->ok_callback = std::move(ok_callback);
  dialog->cancel_callback = std::move(cancel_callback);
  dialog->_Show();
  return dialog;
}

UIBattle* UIBattle::Init() {
  UI* ui = UI::Instance();
  UIBattle* dialog =
      Utils::Make<UIBattle>(PrefabAsset::GetUIBattle(), ui ? &ui->object() : nullptr, "the battle dialog");
  if (!dialog) return nullptr;
  // Set only once the prefab has been made, so a failed Init leaves the earlier handle as it was.
  instance = dialog;
  dialog->object().set_name(std::string(kObjectName));
  dialog->_init();
  return dialog;
}

// Each part is kept as a handle and checked before use, so a child missing from the prefab costs
// its own text or button and not the dialog. The texts are initialised here, before _Show writes
// to them.
void UIBattle::_init() {
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), kOk);
  touch_cancel = Utils::GetComponent<TouchEvent>(&object(), kCancel);
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
  enemy = Utils::GetComponent<engine::SpriteRenderer>(&object(), kImage);
  title = Utils::GetComponent<CustomText>(&object(), kTitle);
  rank = Utils::GetComponent<engine::SpriteRenderer>(&object(), kRank);
  recommendation = Utils::GetComponent<CustomText>(&object(), kText);
  lv = Utils::GetComponent<CustomText>(&object(), kLv);
  for (CustomText* text : {title.get(), recommendation.get(), lv.get()})
    if (text) text->Init();
}

void UIBattle::_Show() {
  // One rank picks the opponent's picture, the badge and the level: rank 1 shows 80. Without save
  // data the dialog shows rank 0 and level 70. The tint comes from the enemy the dungeon names for
  // the battle.
  const int r = data ? data->property->GetBattleRank() : 0;
  if (engine::SpriteRenderer* sr = enemy.get()) {
    sr->set_sprite(SpriteAsset::GetBattleEnemy(r));
    sr->set_hue(Enemy::GetUIMaterials(Enemy::GetParameter(Dangeon::GetBattleEnemyID()).hue_id));
  }
  if (CustomText* t = title.get()) t->SetText(TextData::GetBattleTitleText(), -1);
  if (engine::SpriteRenderer* sr = rank.get()) sr->set_sprite(SpriteAsset::GetBattleRank(r));
  if (CustomText* t = recommendation.get()) t->SetText(TextData::GetBattleRecoText(), -1);
  if (CustomText* t = lv.get()) t->SetText(std::to_string(GetRecommendLv(r)), -1);
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this] { OnCompleted(); }));
}

void UIBattle::OnCompleted() {
  // OnOK and OnCancel return early until this is set, so a tap during the scale-in does nothing.
  is_open = true;
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(true);
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(true);
  // Reads the stored battle_rank, not GetBattleRank as _Show does: values 0 to 2 give the first
  // greeting, 3 and above the completed one.
  const int wins = data ? data->property->battle_rank : 0;
  const UISerif::TextType text =
      wins < kTitles ? UISerif::TextType::MobBattleFirst : UISerif::TextType::MobBattleComplete;
  // The bubble hangs on the UI and not on the dialog, so it doesn't scale or vanish with it; Close
  // has to remove it separately.
  if (UI* ui = UI::Instance())
    UISerif::Show(&ui->object(), UISerif::Type::NotDisappearing, text, kSerifY, nullptr, nullptr, -1);
  UIMiniMap::CheckRankAchievement();
}

void UIBattle::OnOK() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Click_0);
  if (Dangeon* dangeon = Dangeon::GetInstance()) dangeon->is_battle_mode = true;
  const Props* keeper = PropsManager::GetProps(Region::Dangeon, kBattleMob, true);
  // The keeper is asked to leave only if he is there now.
  if (keeper && keeper->GetState() == PropsState::Exist)
    PropsManager::RequestStateTransition(Region::Dangeon, kBattleMob, PropsState::NotExist, false);
  Close();
  Sound::PlayBgm(BgmType::Boss_0, true, true);
  if (ok_callback) ok_callback();
}

void UIBattle::OnCancel() {
  if (!is_open) return;
  Sound::PlaySe(SeType::Cancel_0);
  Close();
  if (cancel_callback) cancel_callback();
}

void UIBattle::Close() {
  // Cleared before anything else, so a second press during the scale-out of about 0.1 s can't run
  // either action again.
  is_open = false;
  UI::SetFilm(false, false);
  UI::DestroyUISelif();
  SetButtons(false);
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

// Destroys the object this component sits on, so nothing may use the dialog's members after it.
void UIBattle::OnHideCompleted() {
  object().SetActive(false);
  object().Destroy();
}

void UIBattle::SetButtons(bool enabled) {
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(enabled);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(enabled);
}

}  // namespace game
