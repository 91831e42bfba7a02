/*
 * Runs the workshop dialog that sells the submarine's next part. Show makes the dialog, binds its
 * children and the material rows of the saved level, fills in the figures and lets it grow; only
 * then do its buttons answer. A purchase raises the saved level, takes the payment and saves,
 * while a cancel takes nothing. Both end in Close, and once the dialog has shrunk OnHideCompleted
 * brings what the level has earned and destroys the object. The level is read afresh each time, so
 * it means the part on sale before payment and the parts built after it.
 */
#include "story/ui_develop.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "actors/character_main.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "labo/level_up.h"
#include "platform/achievement_type.h"
#include "platform/game_center_manager.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/pkey.h"
#include "savedata/property.h"
#include "story/submarine.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_coin.h"
#include "ui/ui_coin_store.h"
#include "ui/ui_menu.h"
#include "world/map.h"
#include "world/props.h"
#include "world/props_manager.h"
#include "world/props_spot.h"

namespace game {
namespace {

using T = PropsType;
using C = PropsCategory;

// Child paths under the dialog's root. kPriceDigit and kRow are prefixes to which _init adds a
// number, so material slot 2 is looked up as parts_2.
constexpr std::string_view kOk = "buttons/b_ok";
constexpr std::string_view kCancel = "buttons/b_cancel";
constexpr std::string_view kCoins = "coins";
constexpr std::string_view kPriceDigit = "coins/cond/num_";
constexpr std::string_view kComma = "coins/cond/comma";
constexpr std::string_view kNextParts = "next_parts";
constexpr std::string_view kRow = "parts_";
constexpr std::string_view kTitle = "title/name";
constexpr std::string_view kPartsNumber = "parts_number";

// The alchemist, whom the first closing brings with the first pot.
const PKey kAlchemist(T::Mob, C::Ch, 23);
const PKey kFirstPot(T::AlchemyMachine, C::Spot, 0);

// `level` counts the parts built, the purchase just made included; `pot` is the id in the pot's
// PKey.
struct PotStep {
  int level;
  int pot;
};
// One more pot of alchemy at these build levels.
constexpr std::array<PotStep, 3> kAlchemyPlus{{{30, 3}, {50, 4}, {70, 5}}};

struct AchievementStep {
  int level;
  AchievementType type;
};
// Keep the levels ascending: CheckDevAchievement stops at the first one not reached, so an entry
// out of order could hide those behind it.
constexpr std::array<AchievementStep, 7> kDevAchievements{{
    {1, AchievementType::Submarine_Lv1},
    {10, AchievementType::Submarine_Lv10},
    {30, AchievementType::Submarine_Lv30},
    {50, AchievementType::Submarine_Lv50},
    {70, AchievementType::Submarine_Lv70},
    {90, AchievementType::Submarine_Lv90},
    {110, AchievementType::Submarine_Lv110},
}};

// Null without a map or while the map has no submarine; OnOK goes on with the purchase even then,
// only without the crane.
Submarine* TheSubmarine() {
  Map* map = Map::Instance();
  return map ? map->submarine.get() : nullptr;
}

// A prop that cannot be found answers false, the same as one that is present, so the caller
// requests no transition for it.
bool IsNotExist(const PKey& key) {
  const Props* props = PropsManager::GetProps(Region::Field, key, true);
  return props && props->GetState() == PropsState::NotExist;
}

}  // namespace

// ---- A material row -----------------------------------------------------------------------------------------------

UIDevelop::Parts::Parts(engine::Object* row, const Data::Item& requirement) : obj(row), dev_item(requirement) {}

// Binds the row's picture and its two groups of digit cells; Post can fill them only after this.
void UIDevelop::Parts::Init() {
  engine::Object* row = obj.get();
  item = Utils::GetComponent<engine::SpriteRenderer>(row, "item");
  if (engine::SpriteRenderer* icon = item.get()) {
    icon->set_sprite(SpriteAsset::GetUIItem(dev_item.type));
    Utils::SetPosition(&icon->object(), IconPos(dev_item.type));
  }
  for (int i = 0; i < kOwnedCells; ++i)
    left_num[i] = Utils::GetComponent<engine::SpriteRenderer>(row, "count/num_" + std::to_string(i));
  // The cur_ cells take the count the part needs, the num_ cells above the count the player owns.
  for (int i = 0; i < kNeededCells; ++i)
    right_num[i] = Utils::GetComponent<engine::SpriteRenderer>(row, "count/cur_" + std::to_string(i));
}

// Writes owned and needed counts and answers whether the stock is enough; with 3 owned of 4 needed
// the 3 turns red. `is_first` is an output, and without save data it comes back true, which makes
// _Show withhold the material balls.
bool UIDevelop::Parts::Post(bool& is_first) {
  const Data* data = DataHolder::Get();
  const Data::ItemData* items = data ? data->item.get() : nullptr;
  is_first = !items || items->IsFirst(dev_item.type);
  const int owned = items ? items->GetItemCount(dev_item.type) : 0;
  const bool enough = owned >= dev_item.count;
  SetDigitsPos(UI::SetNumericSr(owned, left_num, enough ? UI::Number::Mini : UI::Number::MiniRed));
  UI::SetNumericSr(dev_item.count, right_num, UI::Number::Mini);
  return enough;
}

// Keeps the last digit at kDigitsRight however long the number is. With three digits, cell 0
// stands two steps left of it, cell 1 one step and cell 2 on it. A digit count outside the cells
// leaves the positions as they are.
void UIDevelop::Parts::SetDigitsPos(int digit) {
  if (digit < 1 || digit > kOwnedCells) return;
  for (int i = 0; i < digit; ++i)
    if (engine::SpriteRenderer* sr = left_num[i].get())
      Utils::SetPosition(&sr->object(),
                         engine::Vec2{kDigitsRight - kDigitStep * static_cast<float>(digit - 1 - i), kDigitsY});
}

// ---- Opening ------------------------------------------------------------------------------------------------------

void UIDevelop::Register(engine::Registry& registry) { registry.Add<UIDevelop>("UIDevelop", {}); }

// Types without an entry take the common place: Coal lands on (4, 9), StoneBlock on (5, 8.4).
engine::Vec2 UIDevelop::IconPos(ItemType type) {
  static const std::map<ItemType, engine::Vec2> Icon_Pos = {
      {ItemType::GlassPlate, {3, 7}}, {ItemType::Steel, {3, 7}},      {ItemType::CopperPlus, {3, 7}},
      {ItemType::SteelPlus, {3, 7}},  {ItemType::SilverPlus, {3, 7}}, {ItemType::StoneBlock, {5, 8.4f}},
  };
  const auto found = Icon_Pos.find(type);
  return found != Icon_Pos.end() ? found->second : engine::Vec2{4, 9};
}

// The callbacks are stored before the dialog starts to grow, so no answer can come ahead of them.
// On null neither callback will run, and the caller must carry on by itself.
UIDevelop* UIDevelop::Show(Action ok_callback, Action cancel_callback) {
  UIDevelop* dialog = Init();
  if (!dialog) return nullptr;
  dialog->ok_callback = std::move(ok_callback);
  dialog->cancel_callback = std::move(cancel_callback);
  dialog->_Show();
  return dialog;
}

UIDevelop* UIDevelop::Init() {
  UI* ui = UI::Instance();
  UIDevelop* dialog =
      Utils::Make<UIDevelop>(PrefabAsset::GetUIDevelop(), ui ? &ui->object() : nullptr, "the submarine workshop");
  if (!dialog) return nullptr;
  instance = dialog;
  dialog->_init();
  return dialog;
}

// The number of parts built is also the index of the next one: at 12 the dialog asks for the
// materials of row 12 and shows 12/110.
int UIDevelop::Level() const { return data ? data->dangeondata->GetSubmarineLv() : 0; }

void UIDevelop::_init() {
  m = Manager::Instance();
  data = DataHolder::Get();
  engine::Object* root = &object();
  anim = root->GetComponent<engine::Animator>();
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(root, kOk);
  b_cancel = Utils::GetComponent<engine::SpriteRenderer>(root, kCancel);
  touch_ok = Utils::GetComponent<TouchEvent>(root, kOk);
  touch_cancel = Utils::GetComponent<TouchEvent>(root, kCancel);
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(false); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
  anim_coin = Utils::GetComponent<engine::Animator>(root, kCoins);
  for (int i = 0; i < kPriceCells; ++i)
    num_sr[i] = Utils::GetComponent<engine::SpriteRenderer>(root, std::string(kPriceDigit) + std::to_string(i));
  comma_sr = Utils::GetComponent<engine::SpriteRenderer>(root, kComma);
  next_parts = Utils::GetComponent<engine::SpriteRenderer>(root, kNextParts);
  for (int j = 0; j < PARTS_MAX; ++j) {
    const Data::Item* requirement = SetDevelopItemList(j);
    engine::Object* row = Utils::GetChild<engine::Object>(root, std::string(kRow) + std::to_string(j));
    // A slot without a material or without a child in the prefab keeps a null row. Rows are bound
    // once, to the level at opening, so they still describe the part being paid for after OnOK has
    // raised the level.
    if (!requirement || !row) continue;
    parts[j] = std::make_unique<Parts>(row, *requirement);
    parts[j]->Init();
  }
  title = Utils::GetComponent<CustomText>(root, kTitle);
  if (CustomText* t = title.get()) t->Init();
  parts_number = Utils::GetComponent<CustomText>(root, kPartsNumber);
  if (CustomText* t = parts_number.get()) t->Init();
}

// Changes nothing despite its name: it looks up slot `j` for the current level.
const Data::Item* UIDevelop::SetDevelopItemList(int j) const { return Submarine::GetNeedItems(Level(), j); }

int UIDevelop::GetPrice() const { return Submarine::GetPrice(); }

// The first null row ends the list, which works because materials fill the slots from 0. A part
// without rows counts as paid for; with rows but no item data the answer is false.
bool UIDevelop::IsEnoughItems() const {
  const Data::ItemData* items = data ? data->item.get() : nullptr;
  for (const auto& row : parts) {
    if (!row) break;
    if (!items || items->GetItemCount(row->dev_item.type) < row->dev_item.count) return false;
  }
  return true;
}

std::string UIDevelop::TitleText() const { return TextData::GetDevelopTitleText(); }

std::string UIDevelop::PartsNumberText() const {
  return std::to_string(Level()) + "/" + std::to_string(Submarine::PARTS_MAX);
}

void UIDevelop::SetPartsPos() {
  engine::SpriteRenderer* sr = next_parts.get();
  if (!sr) return;
  const engine::Vec2 scale = sr->object().local_scale();
  const engine::Vec2 size = Utils::GetTextureSize(sr->sprite());
  // Half the drawn size, cut to whole units, so that the picture stays on the pixel grid.
  const float half_w = std::trunc(size.x * std::abs(scale.x) / 2);
  // The absolute value keeps the size positive for a picture mirrored by a negative scale. A width
  // of 25 at scale 1 gives 12, not 12.5.
  const float half_h = std::trunc(size.y * std::abs(scale.y) / 2);
  Utils::SetPosition(&sr->object(), engine::Vec2{-half_w, kPartsY - half_h});
}

void UIDevelop::_Show() {
  object().SetActive(true);
  UI::SetFilm(true, false);
  // Both buttons stay off while the dialog grows; OnCompleted turns them on.
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  if (CustomText* t = title.get()) t->SetText(TitleText(), -1);
  if (CustomText* t = parts_number.get()) t->SetText(PartsNumberText(), -1);

  int rows = 0;
  // The material balls are offered only for materials the player has come across.
  bool offer = true;
  for (const auto& row : parts) {
    if (!row) continue;
    bool is_first = false;
    row->Post(is_first);
    ++rows;
    if (is_first) offer = false;
  }
  // The row count chooses the pose of the clip, so this has to follow the loop that counts the
  // rows.
  if (engine::Animator* a = anim.get()) Utils::Play(a, kClip, 0, static_cast<float>(rows) * kPosePerRow, true);

  // Kept for OnOK, which charges after the level has gone up; asking for the price again there
  // would give that of the following part.
  need_coin = GetPrice();
  const bool short_of_coins = !data || data->property->coin.Get() < need_coin;
  const int digits = UI::SetNumericSr(need_coin, num_sr, short_of_coins ? UI::Number::MiniRed : UI::Number::Mini);
  // A ball stands in for the materials only. The coins are still charged, so without them there is
  // nothing to offer.
  if (short_of_coins) offer = false;
  completable = !short_of_coins && IsEnoughItems();
  if (engine::Animator* a = anim_coin.get()) Utils::Play(a, kPriceClip, 0, UICoinStore::Pose(digits), true);

  const int level = Level();
  // The piece laid on the hull is a sliver of the boat; the dialog shows a picture of its kind.
  if (engine::SpriteRenderer* sr = next_parts.get()) sr->set_sprite(SpriteAsset::GetSubmarinePartIcon(level));
  // Has to come after set_sprite, since it measures the picture now shown.
  SetPartsPos();
  ShowLevelUpItem(offer, rows);

  const bool enabled = completable;
  StartRoutine(Utils::Scaling(&object(), 0, 1, UICoinStore::kScaleInterval, UICoinStore::kScaleStep,
                              [this, enabled] { OnCompleted(enabled); }));
}

void UIDevelop::ShowLevelUpItem(bool onoff, int count) {
  if (!onoff) return;
  LevelUp::Show(
      &object(), LevelUp::Location::Develop, Submarine::GetLevelUpItems(), count, [this] { OnLevelUP(); }, nullptr,
      UIManufactType::None);
}

// If an answer has already come while the dialog was growing, the buttons must stay off, hence the
// first test. Cancel is enabled in either case, OK only when coins and materials both suffice.
void UIDevelop::OnCompleted(bool enabled) {
  if (closing) return;
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(true);
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(enabled);
  if (engine::SpriteRenderer* sr = b_ok.get()) sr->set_alpha(enabled ? 1 : UICoinStore::kDisabledAlpha);
  if (UI* ui = UI::Instance())
    UISerif::Show(&ui->object(), UISerifType::NotDisappearing, UISerifTextType::DevFirst, kSerifY, nullptr, {}, -1);
}

// ---- Answers ------------------------------------------------------------------------------------------------------

void UIDevelop::OnLevelUP() { OnOK(true); }

// `use_item` is true when the material-ball panel answers. That way skips the `completable` test,
// as the panel appears only when the coins suffice and the missing materials are just what it
// replaces.
void UIDevelop::OnOK(bool use_item) {
  if (closing || !data) return;
  if (!use_item && !completable) return;
  const int level = Level();
  Submarine* sub = TheSubmarine();
  // The crane may be started later, from the hero's action, so the lambda holds a handle and
  // checks it rather than keep a raw pointer to a submarine that may be gone.
  engine::Handle<Submarine> fitting(sub);
  const auto down = [fitting] {
    if (Submarine* s = fitting.get()) s->DownClane();
  };
  // The popup shows the part just paid for, so it starts before the level rises.
  if (CharacterMain* hero = Manager::Main())
    hero->GetPartsAction(SpriteAsset::GetSubmarinePartIcon(level), down);
  else
    down();
  data->dangeondata->SetSubmarineLv();
  data->property->DelCoin(need_coin);
  UICoin::Set(-need_coin);
  // Bought with a ball, the part leaves the materials untouched.
  if (!use_item) {
    for (const auto& row : parts) {
      if (!row) break;
      data->item->DelItem(row->dev_item.type, row->dev_item.count);
    }
  }
  // Saved once, after level, coins and materials have all changed, so that the file does not hold
  // a part without its payment.
  data->Save();
  Close();
  // Level() already counts the new part: buying the part at level 109 makes it 110, and only then
  // is this true.
  if (Level() > Submarine::PARTS_MAX - 1) {
    // The finished boat's entrance holds the world still until it is over.
    UIMenu::DisabledAll();
    Map::SetEnabled(false);
    if (Manager* mgr = m.get()) mgr->DisabledMode();
  }
  // Runs while the dialog is still shrinking; its object is destroyed later, in OnHideCompleted.
  if (ok_callback) ok_callback();
}

void UIDevelop::OnCancel() {
  if (closing) return;
  Sound::PlaySe(SeType::Cancel_0);
  Close();
  if (cancel_callback) cancel_callback();
}

// `closing` is set before anything else and never cleared, so a second answer or a second Close
// does nothing.
void UIDevelop::Close() {
  if (closing) return;
  closing = true;
  // The material-ball panel goes at once, so that it cannot take balls for a dialog that no longer answers.
  if (LevelUp* panel = LevelUp::Instance(); panel && panel->root.get() == &object()) LevelUp::Dispose();
  UI::SetFilm(false, false);
  UI::DestroyUISelif();
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  StartRoutine(Utils::Scaling(&object(), 1, 0, UICoinStore::kScaleInterval, UICoinStore::kScaleStep,
                              [this] { OnHideCompleted(); }));
}

// Reached after a cancel as well as a purchase, so the alchemist can come even if the first visit
// bought nothing.
void UIDevelop::OnHideCompleted() {
  object().SetActive(false);
  if (IsNotExist(kAlchemist)) {
    // On the manager, since the dialog is gone by then.
    if (Manager* mgr = m.get())
      mgr->StartRoutine(Utils::Delay(kAlchemistDelay, [] {
        PropsManager::RequestStateTransition(Region::Field, kAlchemist, PropsState::Exist, false);
        PropsManager::RequestStateTransition(Region::Field, kFirstPot, PropsState::Exist, false);
      }));
  }
  SetAlchemyPlus();
  CheckDevAchievement();
  // Destroyed last, because the steps above still read the dialog's members.
  object().Destroy();
}

// Goes through all steps on every closing, so a pot not brought earlier is caught up on. At level
// 55 pots 3 and 4 qualify and pot 5 does not; a pot in a state other than NotExist is left alone.
void UIDevelop::SetAlchemyPlus() {
  const int level = Level();
  for (const PotStep& step : kAlchemyPlus) {
    if (level < step.level) continue;
    const PKey key(T::AlchemyMachine, C::Spot, step.pot);
    Props* pot = PropsManager::GetProps(Region::Field, key, true);
    if (!pot || pot->GetState() != PropsState::NotExist) continue;
    PropsManager::RequestStateTransition(Region::Field, key, PropsState::Prepare, true);
    if (auto* spot = dynamic_cast<PropsSpot*>(pot)) spot->SetAlchemyAnimation();
  }
}

// Sends every step reached, not just the newest: level 35 sends those for 1, 10 and 30 and stops
// at 50. They are sent again at each closing.
void UIDevelop::CheckDevAchievement() {
  const int level = Level();
  for (const AchievementStep& step : kDevAchievements) {
    if (level < step.level) break;
    GameCenterManager::SendAchievement(step.type, false);
  }
}

}  // namespace game
