/*
 * Runs the screen that weighs a newly polished ring against the full ring stock and settles its
 * fate. Show() builds the screen, fills it and scales it in; a tap on a stock slot arrives through
 * OnSelect(), which redraws the table against that ring and makes OK available. OnOK() writes the
 * new ring over the tapped one and OnCancel() sells it, and both end in Close(). The closing flag
 * is raised there, so a decision is carried out once. After the scale-out the object is destroyed,
 * and the follow-up runs on the UI object instead.
 */
#include "ui/ui_ring.h"

#include <string>
#include <utility>

#include "actors/selector.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "story/ui_serif.h"
#include "ui/ui.h"
#include "ui/ui_cash.h"
#include "ui/ui_coin_store.h"
#include "ui/ui_polish.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game {
namespace {

constexpr std::string_view kPriceClip = "ui_submarine_price";
// Where the cells of a value of one to four digits stand; the last is always the tenths.
constexpr float kDigitX[4][4] = {{28}, {22, 28}, {18, 22, 28}, {14, 18, 22, 28}};

}  // namespace

void UIRing::Register(engine::Registry& registry) { registry.Add<UIRing>("UIRing", {}); }

// The order matters. _Init() finds the children that Post() fills, and the callbacks and the fee
// are in place before _Show() starts the scale-in. If the prefab cannot be made, the result is
// null and neither callback is ever called.
UIRing* UIRing::Show(Action ok_callback, Action cancel_callback, int polich_fee) {
  UI* ui = UI::Instance();
  UIRing* screen = Utils::Make<UIRing>(PrefabAsset::GetUIRing(), ui ? &ui->object() : nullptr, "the new-ring screen");
  if (!screen) return nullptr;
  instance = screen;
  screen->_Init();
  screen->Post();
  screen->ok_callback = std::move(ok_callback);
  screen->cancel_callback = std::move(cancel_callback);
  screen->polich_fee = polich_fee;
  screen->_Show();
  return screen;
}

void UIRing::SetNumPos(int digits, const Cells& cells) {
  // The count picks a row of kDigitX, so anything outside 1 to 4 has to stop here or the index
  // would leave the table.
  if (digits < 1 || digits > static_cast<int>(cells.size())) return;
  for (int i = 0; i < digits; ++i)
    if (engine::SpriteRenderer* sr = cells[i].get()) {
      engine::Object& o = sr->object();
      o.set_local_position({kDigitX[digits - 1][i], kDigitY, o.local_position().z});
    }
}

// Binds the prefab's children by name and hooks up the two buttons. The children are held in
// handles that are tested before each use, so a part the prefab lacks is skipped instead of
// dereferenced.
void UIRing::_Init() {
  data = DataHolder::Get();
  engine::Object* root = &object();
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(root, "b_ok");
  b_cancel = Utils::GetComponent<engine::SpriteRenderer>(root, "b_cancel");
  touch_ok = Utils::GetComponent<TouchEvent>(root, "b_ok");
  touch_cancel = Utils::GetComponent<TouchEvent>(root, "b_cancel");
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
  anim = root->GetComponent<engine::Animator>();
  if (CustomText* t = Utils::GetComponent<CustomText>(root, "text")) {
    t->Init();
    t->SetText(TextData::GetRingSellTitleText(), -1);
  }
  for (int i = 0; i < kPriceCells; ++i)
    num_sr[i] = Utils::GetComponent<engine::SpriteRenderer>(root, "cond/num_" + std::to_string(i));
  effect_t = Utils::GetComponent<engine::Object>(root, "effect");
  for (int row = 0; row < kRows; ++row) {
    engine::Object* status = Utils::GetComponent<engine::Object>(effect_t.get(), "status_" + std::to_string(row));
    for (int i = 0; i < 4; ++i) {
      old_sr[row][i] = Utils::GetComponent<engine::SpriteRenderer>(status, "count/num_" + std::to_string(i));
      new_sr[row][i] = Utils::GetComponent<engine::SpriteRenderer>(status, "diff/num_" + std::to_string(i));
    }
    old_symbol[row] = {Utils::GetComponent<engine::SpriteRenderer>(status, "count/point"),
                       Utils::GetComponent<engine::SpriteRenderer>(status, "count/per")};
    new_symbol[row] = {Utils::GetComponent<engine::SpriteRenderer>(status, "diff/point"),
                       Utils::GetComponent<engine::SpriteRenderer>(status, "diff/per")};
    arrow[row] = Utils::GetComponent<engine::SpriteRenderer>(status, "arrow");
    mark[row] = Utils::GetComponent<engine::SpriteRenderer>(status, "mark");
  }
  for (int i = 0; i < static_cast<int>(icons.size()); ++i)
    icons[i] = Utils::GetComponent<engine::SpriteRenderer>(root, "icons/icon_" + std::to_string(i));
  rings = UIRingEquipment::MakeRings(Utils::GetComponent<engine::Object>(root, "ring"), this);
  // Every slot computes the same tint table, so the first slot's copy will do; without slots it is
  // made afresh.
  ring_materials = rings.empty() ? UIRingEquipment::Ring::MakeMaterials() : rings.front()->ring_materials;
  // No stocked ring has been chosen yet, so the old ring's picture stays hidden until OnSelect()
  // shows it.
  if (engine::SpriteRenderer* sr = icons[engine::Index(Status::Old)].get()) sr->object().SetActive(false);
  selector = Utils::GetComponent<Selector>(root, "selector");
  if (Selector* s = selector.get()) {
    s->SetBackOrder(kSelectorOrder);
    s->SetFrontOrder(kSelectorOrder);
  }
}

// Sets the state before a tap: the old column is filled from a ring of zero powers, so the new
// ring's values stand against 0%. The worn ring is drawn into the old icon, but that icon is still
// hidden.
void UIRing::Post() {
  SetRingData(data ? data->polish->eq_id : Data::Ignore, true);
  SetIcon(Status::Old, data ? data->polish->eq_id : Data::Ignore);
  SetIcon(Status::New, Data::Ignore);
  if (Selector* s = selector.get()) s->Hide();
}

void UIRing::_Show() {
  object().SetActive(true);
  UI::SetFilm(true, false);
  // Both buttons stay off during the scale-in. OnCompleted() turns cancel on, and OK as well if a
  // ring has been tapped by then.
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  // Fixed once here, so the price drawn, the amount passed to the speech and the coins paid in
  // OnCancel() are the same number. A fee of 101 gives 50.
  sell_coin = SellCoin(UIPolish::CurrentFee());
  const int digits = UI::SetNumericSr(sell_coin, num_sr, UI::Number::Mini);
  // The pose depends on the number of digits, which is known only after the price has been drawn.
  if (engine::Animator* a = anim.get()) Utils::Play(a, kPriceClip, 0, UICoinStore::Pose(digits), Utils::NonRebind);
  StartRoutine(Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep, [this] { OnCompleted(); }));
  if (UI* ui = UI::Instance())
    UISerif::Show(&ui->object(), UISerif::Type::NotDisappearing, UISerif::TextType::MobGrandfatherRingPolished, kSerifY,
                  nullptr, {}, sell_coin);
}

void UIRing::OnCompleted() {
  if (closing) return;
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(true);
  // A ring tapped while the screen was still scaling in counts.
  SetButtonEnable(ring != nullptr);
}

void UIRing::SetRingData(int ring_id, bool zero) {
  if (!data) return;
  // Stands in for the stored ring when zero is set, the id is out of range or the slot is empty,
  // so the comparison below needs no special case.
  const RingData blank(0, 0, 0, 0);
  const RingData* stored = &blank;
  if (!zero && ring_id >= 0 && ring_id < Data::PolishData::STOCK_MAX) {
    const std::optional<RingData>& slot = data->polish->GetRing(ring_id);
    if (slot && !slot->empty()) stored = &*slot;
  }
  const RingData& fresh = data->polish->GetDirtyRing();
  for (int row = 0; row < kRows; ++row) {
    const auto effect = RingData::Effect(row);
    const int old_value = stored->GetLvUpPlus(effect);
    SetNumPos(UI::SetNumericSr(old_value, old_sr[row], UI::Number::Mini), old_sr[row]);
    // A stored value of nothing reads "0%"; any other keeps its point, so that 5 reads 0.5 and not 5.
    if (engine::SpriteRenderer* point = old_symbol[row][0].get()) point->object().SetActive(old_value != 0);
    const int new_value = fresh.GetLvUpPlus(effect);
    // Only a strictly lower value counts as worse. With 50 stored, a new 30 picks index 1 and red
    // digits, while a new 50 or 70 picks index 0 and the plain ones. The same index chooses the
    // arrow, mark, point and percent sprites, so a row keeps one look.
    const bool worse = new_value < old_value;
    const int index = worse ? 1 : 0;
    SetNumPos(UI::SetNumericSr(new_value, new_sr[row], worse ? UI::Number::MiniRed : UI::Number::Mini), new_sr[row]);
    if (engine::SpriteRenderer* sr = arrow[row].get()) sr->set_sprite(SpriteAsset::GetDiffArrow(index));
    if (engine::SpriteRenderer* sr = mark[row].get()) sr->set_sprite(SpriteAsset::GetDiffMark(index));
    if (engine::SpriteRenderer* sr = new_symbol[row][0].get()) sr->set_sprite(SpriteAsset::GetNumberPoint(index));
    if (engine::SpriteRenderer* sr = new_symbol[row][1].get()) sr->set_sprite(SpriteAsset::GetNumberPer(index));
  }
}

// The new icon is drawn from the dirty ring and ignores ring_id. For the old icon, an id out of
// range or an empty slot leaves the picture as it was.
void UIRing::SetIcon(Status status, int ring_id) {
  if (!data) return;
  engine::SpriteRenderer* sr = icons[engine::Index(status)].get();
  if (!sr) return;
  if (status == Status::New) {
    UIRingEquipment::Ring::Draw(sr, data->polish->GetDirtyRing(), ring_materials);
    return;
  }
  if (ring_id < 0 || ring_id >= Data::PolishData::STOCK_MAX) return;
  const std::optional<RingData>& slot = data->polish->GetRing(ring_id);
  if (slot && !slot->empty()) UIRingEquipment::Ring::Draw(sr, *slot, ring_materials);
}

void UIRing::OnSelect(UIRingEquipment::Ring& selected) {
  if (closing || !selected.Holds()) return;
  // Points into rings, which owns the slot, so it stays valid only while that vector is left
  // alone. OnOK() reads the slot number from it.
  ring = &selected;
  if (Selector* s = selector.get()) {
    if (engine::Object* slot = selected.root.get()) {
      // The slots' group stands at the screen's origin.
      const engine::Vec3 p = slot->local_position();
      s->Show({p.x, p.y}, Selector::CursorItemSelect);
    }
  }
  SetRingData(selected.id, false);
  SetIcon(Status::Old, selected.id);
  if (engine::SpriteRenderer* sr = icons[engine::Index(Status::Old)].get()) sr->object().SetActive(true);
  // Before the scale-in ends the buttons wait for it.
  if (touch_cancel && touch_cancel->GetEnabled()) SetButtonEnable(true);
}

void UIRing::SetButtonEnable(bool enabled) {
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(enabled);
  if (engine::SpriteRenderer* sr = b_ok.get()) sr->set_alpha(enabled ? 1 : kOkDisabledAlpha);
}

void UIRing::OnOK() {
  if (closing || !ring || !data) return;
  Sound::PlaySe(SeType::Click_0);
  // The new ring takes the place of the tapped one; the worn slot stays the worn slot.
  data->item->DelItem(ItemType::DirtyRing, 1);
  // Taken as a copy and stored before ResetDirtyRing(), so the new ring is in the stock before its
  // source is cleared.
  const RingData fresh = data->polish->GetDirtyRing();
  data->polish->SetRing(fresh, ring->id);
  data->polish->ResetDirtyRing();
  data->Save();
  // Close() comes before the callback, so closing is already set when outside code runs. The
  // callback is called as the scale-out starts, not once the screen has gone.
  Close();
  if (ok_callback) ok_callback();
}

// Sells the new ring and leaves the stock untouched. The amount paid is the one fixed in _Show(),
// so it still matches the price on display after SetCount() has run.
void UIRing::OnCancel() {
  if (closing || !data) return;
  data->property->DelCoin(polich_fee);
  data->polish->SetCount();
  UICash::CoinAction(sell_coin, nullptr);
  data->item->DelItem(ItemType::DirtyRing, 1);
  data->polish->ResetDirtyRing();
  data->Save();
  Sound::PlaySe(SeType::Click_0);
  Close();
  if (cancel_callback) cancel_callback();
}

// Shared end of both decisions. It saves again because SetTimer() changes the polish data after
// the caller's own save. The slots' touch areas are turned off with the buttons, so no tap gets
// through during the scale-out.
void UIRing::Close() {
  if (closing) return;
  closing = true;
  UIPolish::CheckRingAchievement();
  if (data) {
    data->polish->SetTimer();
    data->Save();
  }
  Sound::PlaySe(SeType::Cancel_0);
  UI::SetFilm(false, false);
  UI::DestroyUISelif();
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  for (auto& r : rings)
    if (TouchEvent* t = r->touch.get()) t->SetEnabled(false);
  StartRoutine(Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this] { OnHideCompleted(); }));
}

void UIRing::OnHideCompleted() {
  object().SetActive(false);
  object().Destroy();
  // The wait runs on the UI object because this one has just been destroyed. For the same reason
  // FollowUp() is static and the lambda captures nothing.
  if (UI* ui = UI::Instance()) ui->StartRoutine(Utils::Delay(kFollowUpWait, [] { FollowUp(); }));
}

void UIRing::FollowUp() {
  Sound::UnPauseBgm();
  const Data* data = DataHolder::Get();
  if (!data) return;
  UI* ui = UI::Instance();
  // Level 9 still brings the hint and level 10 no longer does.
  if (ui && data->polish->GetLevel() <= kDirtyRingHintLevel)
    UISerif::Show(&ui->object(), UISerif::Type::SelfDispose, UISerif::TextType::MobGrandfatherDirtyRing,
                  kDirtyRingSerifY, nullptr, {}, -1);
  if (data->item->GetItemCount(ItemType::Ring) < 2) return;
  const PKey seller(PropsType::Mob, PropsCategory::Ch, kRingStockSellerId);
  const Props* props = PropsManager::GetProps(Region::Field, seller, true);
  // The seller is requested only from the NotExist state, so later visits to this screen do not
  // ask again once he is there.
  if (props && props->GetState() == Props::State::NotExist)
    PropsManager::RequestStateTransition(Region::Field, seller, Props::State::Exist, false);
}

}  // namespace game
