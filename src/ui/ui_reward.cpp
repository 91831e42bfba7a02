/*
 * Runs the rewarded-video offer from the HUD button's timer to the payout. _Update counts play
 * time and slides the button in with an offer type; a tap, or another screen through Show, opens
 * the dialog, and OK hands over to the advert scheduler. Its two callbacks lead either to the
 * payout and Close or to the failure notice and OnFailure. Opening the dialog blocks play, and
 * both endings give it back after their closing animation. The static functions act on the one
 * instance that Init registers, and the closing flag keeps an offer from being answered twice.
 */
#include "ui/ui_reward.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "actors/character_main.h"
#include "actors/enemy_manager.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/layer.h"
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
#include "labo/labo.h"
#include "platform/ad_manager.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "savedata/props_data_base_camp0.h"
#include "savedata/setting.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_cash.h"
#include "ui/ui_heart_store.h"
#include "ui/ui_menu.h"
#include "ui/ui_timer.h"
#include "world/map.h"
#include "world/props_manager.h"
#include "world/props_reuse.h"

namespace game {
namespace {

using I = ItemType;

// An area without an enemy record counts as level 0, the value that GetRewardType and GetMax read
// as a dungeon not yet completed.
int DangeonLevel(const Data& data) {
  const auto& managed = data.enemy_managed[engine::Index(Area::Dangeon_0)];
  return managed ? managed->level : 0;
}

// Returns a pointer so that a missing entry can be told from a stored number; GetMax relies on
// this to fall through from table to table.
const int* Find(const std::map<I, int>& table, I item) {
  const auto it = table.find(item);
  return it == table.end() ? nullptr : &it->second;
}

constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;
// The body's layouts: a third apart, the two language groups one row of items, then two rows.
constexpr float kLayouts = 3;
// Added to the language pattern 0 or 1, this gives layouts 0 to 3, which kLayouts maps to 0, 1/3,
// 2/3 and 1.
constexpr float kTwoRowExtra = 2;
// One eighth for each listed item: three items give 0.375 and a full list of eight gives 1.
constexpr float kItemStep = 0.125f;
// One fifth for each digit, matching the five digit sprites: a three-digit amount gives 0.6.
constexpr float kPriceStep = 0.2f;

template <class T>
T* Find(engine::Object* root, std::string_view path) {
  return Utils::GetComponent<T>(root, std::string(path));
}

void SetActiveObject(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

void UIReward::Register(engine::Registry& registry) {
  registry.Add<UIReward>("UIReward", {{"help_cursor_offset", engine::FieldKind::Vec2}});
}

void UIReward::Configure(const engine::Fields& fields) {
  help_cursor_offset = fields.GetVec2("help_cursor_offset", help_cursor_offset);
}

bool UIReward::IsItems(Type type) {
  switch (type) {
    case Type::Items:
    case Type::ItemsUnderGround:
    case Type::ItemsDangeon:
    case Type::ItemsMaterial:
    case Type::ItemsRandom:
    case Type::ItemsAlchemy: return true;
    default: return false;
  }
}

void UIReward::SetElapsedTime(float /*min_coef*/, float /*max_coef*/) { elapsed_time = 0; }

// Without data the area counts as None, so only the last battle can make this true.
bool UIReward::IsBossBattle() const {
  if (Labo::IsLastBattle()) return true;
  const Area area = data ? data->property->area : Area::None;
  return (area == Area::UnderGround || area == Area::BaseCamp_0) && UITimer::GetState() != UITimer::State::None;
}

UIReward::Type UIReward::GetRewardType(const Data& data) {
  // The iron check comes before all others, so while it holds neither the heart maximum nor the
  // offer count matters.
  if (data.item->IsFirst(I::Iron)) return Type::Present;
  const Area area = data.property->area;
  if (data.property->heart.max >= Data::Property::HeartMax && (area == Area::Island || area == Area::UnderGround))
    return Type::ItemsRandom;
  // The offers rotate by remainder: a count of 4 leaves 1 and gives random items, 5 leaves 2 and
  // gives coins, 6 leaves 0 and gives alchemy items, or random ones while the dungeon level is 0.
  switch (data.property->GetRewardCount() % 3) {
    case 1: return Type::ItemsRandom;
    case 0: return DangeonLevel(data) != 0 ? Type::ItemsAlchemy : Type::ItemsRandom;
    default: return Type::Present;
  }
}

const std::vector<ItemType>& UIReward::GetList(Type type) {
  switch (type) {
    case Type::Items: return Data::Item::WorthOrder();
    case Type::ItemsDangeon: return Data::Item::WorthOrderDangeon();
    case Type::ItemsMaterial: return Data::Item::WorthOrderMaterial();
    case Type::ItemsRandom: return Data::Item::WorthOrderAll();
    case Type::ItemsAlchemy: return Data::Item::WorthOrderComplete();
    // Serves ItemsUnderGround and also each type that is no item offer, so a caller gets a valid
    // list whatever it passes.
    default: return Data::Item::WorthOrderUnderground();
  }
}

// Looks in the area's own table first, then in the dungeon's, then in the completed dungeon's, and
// ends at 1, so an item in none of them can still be offered singly.
int UIReward::GetMax(const Data& data, ItemType item) {
  const Area area = data.property->area;
  const bool dungeon_side = area == Area::BaseCamp_0 || area == Area::Dangeon_0;
  const std::map<I, int>& dungeon =
      DangeonLevel(data) != 0 ? Data::Item::RewardMaxDangeonComplete() : Data::Item::RewardMaxDangeon();
  const std::map<I, int>& table = dungeon_side                       ? dungeon
                                  : data.property->IsHuntFirstBoss() ? Data::Item::RewardMaxFirstClear()
                                                                     : Data::Item::RewardMax();
  if (const int* max = Find(table, item)) return *max;
  // An item the area's table leaves out (a dungeon or alchemy item owned on the island) is capped as the dungeon
  // caps it, and as its completed dungeon does when even that has no entry.
  if (const int* max = Find(dungeon, item)) return *max;
  const int* max = Find(Data::Item::RewardMaxDangeonComplete(), item);
  return max ? *max : 1;
}

std::vector<Data::Item> UIReward::SetRewardList(const Data& data, Type type) {
  struct Candidate {
    I item;
    int count;
  };
  std::vector<Candidate> candidates;
  // Having ever owned the item is what qualifies it, not holding it now: an item used up has a
  // count of 0 and ranks among the most wanted.
  for (I item : GetList(type))
    if (data.item->GetTotal(item) >= 1) candidates.push_back({item, std::max(data.item->GetItemCount(item), 0)});
  std::vector<int> counts;
  for (const Candidate& c : candidates) counts.push_back(c.count);
  std::sort(counts.begin(), counts.end());
  if (counts.size() > kListMax) counts.resize(kListMax);
  // The limit is the eighth smallest count, or the largest when there are fewer than eight. With
  // counts 0, 0, 1, 1, 2, 2, 3, 5, 5, 9 it is 5: the item held 9 times is out, nine pass, and the
  // first eight in the set's order are taken.
  const int limit = counts.empty() ? 0 : counts.back();
  std::vector<Data::Item> list;
  for (const Candidate& c : candidates) {
    if (list.size() >= kListMax) break;
    if (c.count > limit) continue;
    // With a cap of 5, a lifetime total of 3 gives 0 and is raised to 1, 20 gives 4, and 37 gives
    // 7 and is cut to 5. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
    const int amount = std::clamp(data.item->GetTotal(c.item) / kTotalShare, 1, std::max(GetMax(data, c.item), 1));
    list.emplace_back(c.item, amount, 0, 0);
  }
  return list;
}

int UIReward::ButtonCoins(const Data& data) {
  const Area area = data.property->area;
  // The same row, chosen from the player's data, indexes either price list, so both lists need an
  // entry for each row that UIHeartStore::Row can return.
  const int row = UIHeartStore::Row(data);
  // The camp and the dungeon pay the reward column of their own, cheaper price list, as the field pays its
  // own; the store's price column would pay there several times what a heart costs.
  if (area == Area::BaseCamp_0 || area == Area::Dangeon_0)
    return std::min(UIHeartStore::Prices_Dungeon()[row].reward, kDungeonCoinCap);
  return UIHeartStore::Prices()[row].reward;
}

// ---- Displays ------------------------------------------------------------------------------------------------------

UIReward::PriceInfo::PriceInfo(engine::Object* t) : root(t) {
  // A missing object leaves the handles empty, and Hide then has nothing to switch off.
  if (!t) return;
  anim = t->GetComponent<engine::Animator>();
  for (std::size_t i = 0; i < num_sr.size(); ++i)
    num_sr[i] = Find<engine::SpriteRenderer>(t, "num_" + std::to_string(i));
}

void UIReward::PriceInfo::Show(int coin) {
  SetActiveObject(root.get(), true);
  const int digits = UI::SetNumericSr(coin, num_sr, UI::Number::Mini);
  if (engine::Animator* a = anim.get()) Utils::Play(a, "prices", 0, static_cast<float>(digits) * kPriceStep, false);
}

void UIReward::PriceInfo::Hide() { SetActiveObject(root.get(), false); }

UIReward::Item::Item(engine::Object* t) {
  sr = Find<engine::SpriteRenderer>(t, "item");
  num_sr[0] = Find<engine::SpriteRenderer>(t, "num_0");
  num_sr[1] = Find<engine::SpriteRenderer>(t, "num_1");
}

UIReward::ItemInfo::ItemInfo(engine::Object* t) : root(t) {
  if (!t) return;
  anim = t->GetComponent<engine::Animator>();
  for (std::size_t i = 0; i < kListMax; ++i) items.emplace_back(t->FindChild("item_" + std::to_string(i)));
}

void UIReward::ItemInfo::Show(const std::vector<Data::Item>& list) {
  SetActiveObject(root.get(), true);
  // Bounded by both sizes, so a list longer than the cells is cut off. Cells past the end of the
  // list keep their old sprites; the clip position set below decides how many are seen.
  for (std::size_t k = 0; k < list.size() && k < items.size(); ++k) {
    if (engine::SpriteRenderer* sr = items[k].sr.get()) sr->set_sprite(SpriteAsset::GetUIItem(list[k].type));
    UI::SetNumericSr(list[k].count, items[k].num_sr[1].get(), items[k].num_sr, false);
  }
  if (engine::Animator* a = anim.get())
    Utils::Play(a, "ui_reward_items", 0, static_cast<float>(list.size()) * kItemStep, false);
}

void UIReward::ItemInfo::Hide() { SetActiveObject(root.get(), false); }

// ---- Set-up
// ----------------------------------------------------------------------------------------------------------

void UIReward::Init(engine::Object* t) {
  UIReward* reward = t ? t->GetComponent<UIReward>() : nullptr;
  // Assigned even when null, so a scene without the component drops the previous instance and the
  // static functions that check it do nothing.
  instance = reward;
  if (reward) reward->_Init();
}

// Collects the handles and wires the taps once for the scene. The displays must exist before a
// dialog opens, since _Show and the closing steps use price_info and item_info without a check.
void UIReward::_Init() {
  data = DataHolder::Get();
  engine::Object* root = &object();
  contents = root->FindChild("contents");
  engine::Object* body = contents.get();
  anim = body ? body->GetComponent<engine::Animator>() : nullptr;
  text = Find<CustomText>(body, "text");
  if (CustomText* t = text.get()) t->Init();
  b_ok = Find<engine::SpriteRenderer>(body, "b_ok");
  b_cancel = Find<engine::SpriteRenderer>(body, "b_cancel");
  touch_ok = Find<TouchEvent>(body, "b_ok");
  touch_cancel = Find<TouchEvent>(body, "b_cancel");
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
  price_info = std::make_unique<PriceInfo>(body ? body->FindChild("price") : nullptr);
  item_info = std::make_unique<ItemInfo>(body ? body->FindChild("items") : nullptr);
  if (UI* ui = UI::Instance()) {
    b_reward = Find<TouchEvent>(&ui->object(), "b_reward/button");
    b_reward_sr = Find<engine::SpriteRenderer>(&ui->object(), "b_reward/button");
  }
  if (TouchEvent* b = b_reward.get()) {
    b->ClickUp.Add([this] { OnReward(); });
    // The button starts off screen and disabled, the same state that sliding it out ends in.
    Utils::SetLocalPositionX(&b->object(), RewardHidePos);
    b->SetEnabled(false);
  }
  SetActiveObject(body, false);
  film = Find<engine::SpriteRenderer>(root, "film");
  SetActiveObject(film ? &film->object() : nullptr, false);
  failure = root->FindChild("failure");
  failure_text = Find<CustomText>(failure.get(), "text");
  if (CustomText* t = failure_text.get()) t->Init();
  b_failure = Find<TouchEvent>(failure.get(), "b_ok");
  if (TouchEvent* b = b_failure.get()) {
    b->ClickUp.Add([this] { OnFailure(); });
    b->SetEnabled(false);
  }
  SetActiveObject(failure.get(), false);
  icon = Find<engine::SpriteRenderer>(body, "icon");
  rest = body ? body->FindChild("rest") : nullptr;
  rest_text = Find<CustomText>(rest.get(), "text");
  if (CustomText* t = rest_text.get()) t->Init();
  time = body ? body->FindChild("time") : nullptr;
  hint = body ? body->FindChild("hint") : nullptr;
  SetActiveObject(time.get(), false);
  SetActiveObject(hint.get(), false);
  // Joins the update loop last, when the handles and displays that _Update and the dialog depend
  // on are in place.
  Manager::AddUpdate(this);
}

// ---- The HUD button ----------------------------------------------------------------------------------------------

void UIReward::_Update() {
  // Time counts only while the dialog is closed and the heart maximum is high enough, so neither
  // an open offer nor early play brings the next one closer.
  if (!data || (contents && contents->active_self())) return;
  if (data->property->heart.max < kMinHeartPoints) return;
  elapsed_time += Manager::DeltaTime();
  // A boss battle holds the offer back without resetting the timer, so a timer already past its
  // limit makes the offer as soon as the battle is over and a video is ready.
  if (elapsed_time < RewardTimeLimit || EnemyManager::IsBossBattle(data->property->region)) return;
  // Past the limit this runs on each update: the first pass asks for a video, and later ones wait
  // until it is loaded. The button itself isn't looked at, so an offer left untapped is replaced
  // by a new one after another 600 seconds.
  switch (AdManager::GetVideoState()) {
    case AdManager::State::NONE: AdManager::LoadVideo(); break;
    case AdManager::State::LOAD_COMPLETED:
      elapsed_time = 0;
      SetReward(true);
      break;
    case AdManager::State::PLAYING: elapsed_time = 0; break;
    default: break;
  }
}

void UIReward::SetReward(bool enabled) {
  UIReward* self = instance.get();
  if (!self || !self->b_reward) return;
  // The slide starts from where the button is now, so a change of direction half way causes no
  // jump.
  const float x = self->b_reward->object().local_position().x;
  if (!enabled) {
    self->Slide(x, RewardHidePos, false);
    return;
  }
  if (!self->data) return;
  // The type is fixed when the button comes in, so its picture and the dialog that OnReward opens
  // agree.
  self->type = GetRewardType(*self->data);
  if (engine::SpriteRenderer* sr = self->b_reward_sr.get()) sr->set_sprite(SpriteAsset::GetRewardButton(self->type));
  Sound::PlaySe(SeType::Coin_0);
  self->Slide(x, RewardShowPos, true);
  self->data->property->SetRewardCount(false);
}

void UIReward::Slide(float from_x, float to_x, bool enable) {
  TouchEvent* b = b_reward.get();
  if (!b) return;
  b->SetEnabled(!enable);
  const float y = b->object().local_position().y;
  // The slide outlasts this call, so its end callback holds a handle and checks it; the button may
  // be gone by then.
  engine::Handle<TouchEvent> button(b);
  StartRoutine(Utils::Move(
      &b->object(), {from_x, y}, {to_x, y},
      [button, enable] {
        if (TouchEvent* t = button.get()) t->SetEnabled(enable);
      },
      kSlideResolution, 1));
}

void UIReward::SetActive(bool enabled) {
  UIReward* self = instance.get();
  // Switches the parent and not the button, so the button's position and its enabled state survive
  // being hidden. IsActive notices through active_in_hierarchy.
  if (self && self->b_reward) self->b_reward->object().parent()->SetActive(enabled);
}

bool UIReward::IsActive() {
  UIReward* self = instance.get();
  if (!self || !self->b_reward) return false;
  TouchEvent* b = self->b_reward.get();
  return b->object().active_in_hierarchy() && b->GetEnabled();
}

void UIReward::SetHelpCursor(HelpType help) {
  // A hand already there is kept, whichever hint it belongs to, so repeated calls don't stack
  // hands on the button.
  if (help_cursor || !b_reward) return;
  help_cursor = HelpCursor::Set(help, help_cursor_offset, &b_reward->object());
  // The hand points at a screen button, so the screen camera draws it, over the button.
  if (engine::Object* hand = help_cursor.root.get()) {
    Utils::SetLayer(hand, Layer::UI);
    Utils::SetSortingLayer(hand, Layer::SL_UI);
  }
}

void UIReward::OnReward() {
  if (!data) return;
  // Worked out for item offers too, where the dialog doesn't show it and the payout ignores it.
  const int amount = ButtonCoins(*data);
  Show(type, amount, nullptr, nullptr);
  HelpCursor::OnTap(help_cursor);
  data->property->SetRewardTap(1);
  data->Save();
}

// ---- The dialog ----------------------------------------------------------------------------------------------------

void UIReward::Show(Type type, int coin, Action ok_callback, Action cancel_callback) {
  UIReward* self = instance.get();
  if (!self) return;
  // Both callbacks are replaced at each opening, even by null ones, so an offer from the HUD
  // button cannot run what an earlier screen left behind.
  self->ok_callback = std::move(ok_callback);
  self->cancel_callback = std::move(cancel_callback);
  self->_Show(type, coin);
}

void UIReward::PlayVideo(Action ok_callback, Action cancel_callback) {
  UIReward* self = instance.get();
  if (!self) return;
  // None marks a video without a dialog: OnVideoAdPlayed then pays nothing itself and leaves the
  // reward to ok_callback. A failure still goes through the notice, whose button calls
  // cancel_callback.
  self->type = Type::None;
  self->ok_callback = std::move(ok_callback);
  self->cancel_callback = std::move(cancel_callback);
  self->SetPlayVideo();
}

void UIReward::BackClose() {
  if (UIReward* self = instance.get()) self->OnCancel();
}

// The counterpart of GiveBackPlay. Whatever is switched off here has to be switched on there, or
// it stays off after the dialog.
void UIReward::BlockPlay() {
  if (Manager* m = Manager::Instance()) m->SetModeUIEvent(false);
  UIMenu::DisabledAll();
  Map::SetEnabled(false);
  if (Manager* m = Manager::Instance()) m->SetChEnabled(false);
}

void UIReward::_Show(Type type_, int coin_) {
  type = type_;
  coin = coin_;
  closing = false;
  BlockPlay();
  UI::DestroyUISelif();
  SetReward(false);
  SetActiveObject(contents.get(), true);
  SetIcon(type);
  if (CustomText* t = text.get()) {
    t->SetText(TextData::GetRewardVideo(type), -1);
    t->SetLineSpace(TextData::GetLineSpace());
  }
  // Both buttons stay off until the dialog has grown to full size; the callback at the end of
  // _Show turns them on.
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  SetActiveObject(rest.get(), false);
  SetActiveObject(time.get(), false);
  SetActiveObject(hint.get(), false);
  // Every face hides the groups of the others, so what a failed offer showed never lingers into the next one.
  item_info->Hide();
  price_info->Hide();
  const bool items = IsItems(type);
  reward_items.clear();
  if (type == Type::Present) {
    price_info->Show(coin);
  } else if (items) {
    // The list is kept in reward_items and not drawn again at the payout, so the player gets
    // exactly what the dialog showed, even if the counts change meanwhile.
    if (data) reward_items = SetRewardList(*data, type);
    item_info->Show(reward_items);
  } else if (type == Type::TimeSavingDrink) {
    SetActiveObject(rest.get(), true);
    if (CustomText* t = rest_text.get()) {
      const Data::PropsDataBaseCamp0* camp = data ? data->props_basecamp0.get() : nullptr;
      const int left = camp ? camp->GetDrinkAdsCount() : 0;
      t->SetText(TextData::GetDrinkAdsCountText() + std::to_string(left), -1);
    }
  } else if (type == Type::TimeSavingTransfer) {
    SetActiveObject(time.get(), true);
  } else if (type == Type::Hint) {
    SetActiveObject(hint.get(), true);
  }
  const bool two_rows = items && reward_items.size() >= kTwoRows;
  if (engine::SpriteRenderer* f = film.get()) {
    SetActiveObject(&f->object(), true);
    if (auto* a = f->object().GetComponent<engine::Animator>())
      Utils::Play(a, "ui_reward_film", 0, two_rows ? 1.0f : 0.0f, false);
  }
  if (engine::Animator* a = anim.get()) {
    const int lang = data ? engine::ToInt(data->setting->lang) : 0;
    // A language outside the table takes pattern 1, so a new enum value cannot read past the
    // array. Without data, language 0 is used.
    const int pattern = lang >= 0 && lang < static_cast<int>(ContentsPattern.size()) ? ContentsPattern[lang] : 1;
    // Pattern 1 with four items gives 1/3; with five items the second row adds 2 and gives 3/3 =
    // 1. Pattern 0 gives 0 and 2/3.
    Utils::Play(a, "ui_reward", 0, (static_cast<float>(pattern) + (two_rows ? kTwoRowExtra : 0)) / kLayouts, false);
  }
  StartRoutine(Utils::Scaling(contents.get(), 0, 1, kScaleInterval, kScaleStep, [this] {
    // BackClose can cancel while the dialog is still growing, since OnCancel doesn't ask whether
    // the buttons are on. Without this check they would come back on during the closing animation.
    if (closing) return;
    if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(true);
    if (TouchEvent* t = touch_ok.get()) t->SetEnabled(true);
  }));
}

void UIReward::SetIcon(Type type_) {
  // Coin and item offers share icon 0; only the three special offers have one of their own.
  int index = 0;
  if (type_ == Type::TimeSavingDrink) index = 1;
  if (type_ == Type::TimeSavingTransfer) index = 2;
  if (type_ == Type::Hint) index = 3;
  engine::SpriteRenderer* sr = icon.get();
  if (!sr) return;
  sr->set_sprite(SpriteAsset::GetRewardIcon(index));
  if (type_ == Type::Hint)
    if (engine::Object* shadow = sr->object().FindChild("shadow")) Utils::SetPosition(shadow, kHintShadow);
}

void UIReward::OnOK() {
  if (closing) return;
  // Stays true while the video plays, so neither a second OK nor the back action can answer the
  // offer again. The closing steps after the payout or the notice clear it.
  closing = true;
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  // Only the contents go; the film stays up through the video and is removed when the offer has
  // fully ended.
  SetActiveObject(contents.get(), false);
  Sound::PlaySe(SeType::Click_0);
  SetPlayVideo();
}

void UIReward::SetPlayVideo() {
  // The advert can outlive this object, for example across a scene change, so the callbacks hold a
  // handle and do nothing once it is empty.
  engine::Handle<UIReward> self(this);
  AdManager::PlayVideo(
      [self] {
        if (UIReward* r = self.get()) r->OnVideoAdPlayed();
      },
      [self] {
        if (UIReward* r = self.get()) r->OnVideoAdFailedToPlay();
      });
}

void UIReward::OnVideoAdPlayed() {
  if (type == Type::None) {
    // Called through a copy, because the callback may open another offer and so replace
    // ok_callback while it is still running.
    if (Action cb = ok_callback) cb();
    return;
  }
  Data* d = DataHolder::Get();
  switch (type) {
    case Type::Present: UICash::CoinAction(coin, nullptr); break;
    case Type::TimeSavingDrink:
      if (d && d->props_basecamp0) d->props_basecamp0->DecDrinkCount();
      // The scene may have no drink at the moment. The advert is counted and saved all the same;
      // only the shortening of the wait is skipped.
      if (auto* server = dynamic_cast<PropsReuse*>(
              PropsManager::GetProps(Region::Field, PropsType::RecoveryDrink, PropsCategory::Reuse, 0, false)))
        server->SetPassTime();
      if (d) d->Save();
      break;
    case Type::TimeSavingTransfer:
      if (d) {
        d->dangeondata->SetMobTimerIgnore();
        d->Save();
      }
      break;
    case Type::Hint: break;
    default:
      if (IsItems(type) && d) {
        for (const Data::Item& item : reward_items) d->item->AddItem(item.type, item.count);
        if (CharacterMain* hero = Manager::Main()) hero->GetItemAction(reward_items);
        d->Save();
        // Emptied once paid, so the same list cannot be added a second time.
        reward_items.clear();
      }
      break;
  }
  elapsed_time = 0;
  // Closing starts before the callback runs, but play comes back only when the shrinking has
  // ended, so the callback still finds play blocked.
  Close();
  if (Action cb = ok_callback) cb();
}

void UIReward::OnCancel() {
  // BackClose may call this at any time; without an open dialog, or once it has been answered,
  // nothing happens and no callback runs.
  if (closing || !contents || !contents->active_self()) return;
  closing = true;
  Close();
  Sound::PlaySe(SeType::Cancel_0);
  if (Action cb = cancel_callback) cb();
  elapsed_time = 0;
}

// Shared by the payout and the cancel. It only starts the shrinking; hiding the groups, removing
// the film and giving back play wait for OnHideCompleted.
void UIReward::Close() {
  closing = true;
  SetReward(false);
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  UI::DestroyUISelif();
  StartRoutine(Utils::Scaling(contents.get(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

void UIReward::OnHideCompleted() {
  price_info->Hide();
  item_info->Hide();
  SetActiveObject(contents.get(), false);
  SetActiveObject(film ? &film->object() : nullptr, false);
  GiveBackPlay();
  // Cleared last, so taps and back actions are ignored until the dialog has gone and play is back.
  closing = false;
}

void UIReward::GiveBackPlay() {
  if (Manager* m = Manager::Instance()) m->SetModeAll();
  UIMenu::EnabledAll();
  Map::SetEnabled(true);
  if (Manager* m = Manager::Instance()) m->SetChEnabled(true);
}

// ---- A video that did not finish ---------------------------------------------------------------------------------

void UIReward::OnVideoAdFailedToPlay() {
  engine::Object* notice = failure.get();
  if (!notice) return;
  notice->SetActive(true);
  if (CustomText* t = failure_text.get()) {
    t->SetText(TextData::GetFailureRewardVideo(), -1);
    t->SetLineSpace(TextData::GetLineSpace());
  }
  StartRoutine(Utils::Scaling(notice, 0, 1, kScaleInterval, kScaleStep, [this] {
    if (TouchEvent* b = b_failure.get()) b->SetEnabled(true);
    elapsed_time = 0;
  }));
}

void UIReward::OnFailure() {
  TouchEvent* b = b_failure.get();
  // The notice answers once: its button is off from the first tap until it shows again.
  if (!b || !failure || !b->GetEnabled()) return;
  b->SetEnabled(false);
  // The caller hears of the failure as a cancel, at the tap and before the notice has shrunk.
  if (Action cb = cancel_callback) cb();
  // Does the work of OnHideCompleted for this ending, which doesn't pass through Close: it clears
  // the notice, film and groups, gives back play and only then lets the next offer be answered.
  StartRoutine(Utils::Scaling(failure.get(), 1, 0, kScaleInterval, kScaleStep, [this] {
    SetActiveObject(failure.get(), false);
    SetActiveObject(film ? &film->object() : nullptr, false);
    elapsed_time = 0;
    price_info->Hide();
    item_info->Hide();
    SetActiveObject(contents.get(), false);
    GiveBackPlay();
    closing = false;
  }));
}

}  // namespace game
