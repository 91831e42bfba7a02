#include "ui/ui_item.h"

#include <string>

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
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/alchemy_data.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "ui/ui.h"

namespace game {
namespace {

constexpr std::string_view kIcon = "item";
constexpr std::string_view kCount = "count";
constexpr std::string_view kPedestal = "pedestal";

}  // namespace

UIItem::Item::Item(engine::Object* t, ItemType item, int id_, Select* owner_, int sheet_id_)
    : data(DataHolder::Get()), root(t), type(item), id(id_), owner(owner_), sheet_id(sheet_id_) {
  if (!t) return;
  icon = Utils::GetComponent<engine::SpriteRenderer>(t, kIcon);
  if (engine::SpriteRenderer* sr = icon.get()) sr->set_sprite(SpriteAsset::GetUIItem(item));
  touch = Utils::GetComponent<TouchEvent>(t, kPedestal);
  if (TouchEvent* button = touch.get()) button->ClickUp.Add([this] { OnTouch(); });
  count = Utils::GetComponent<engine::Object>(t, kCount);
  if (engine::Object* c = count.get()) default_x = c->local_position().x;
  const bool never_had = !data || data->item->IsFirst(item);
  if (never_had) {
    if (engine::SpriteRenderer* sr = icon.get()) sr->set_sprite(nullptr);
    if (engine::Object* c = count.get()) c->SetActive(false);
  } else {
    for (std::size_t i = 0; i < num.size(); ++i)
      num[i] = Utils::GetComponent<engine::SpriteRenderer>(count.get(), "num_" + std::to_string(i));
    SetCount();
    if (engine::SpriteRenderer* sr = icon.get(); sr && data->item->GetItemCount(item) < 1) sr->set_alpha(kFadedAlpha);
  }
  SetEnabled(false, -1);
}

int UIItem::Item::Positions(ItemType item) { return Data::Item::HasLevel().contains(item) ? 2 : 3; }

void UIItem::Item::SetEnabled(bool enabled, int active_sheet_id) {
  TouchEvent* button = touch.get();
  if (!button) return;
  const bool other_sheet = sheet_id != -1 && sheet_id != active_sheet_id;
  button->SetEnabled(enabled && !other_sheet && data && data->item->GetItemCount(type) >= 1);
}

void UIItem::Item::SetCount() {
  if (!data) return;
  const int positions = Positions(type);
  const int number = positions == 2 ? data->item->GetLevel(type) : data->item->GetItemCount(type);
  // A level has two cells: one of 100 or more is drawn as 99, never cut to its last digits.
  const UI::Cells cells(num.data(), static_cast<std::size_t>(positions));
  const int digits = UI::SetNumericSr(number, cells, UI::Number::Mini);
  if (engine::Object* c = count.get())
    Utils::SetLocalPositionX(c, default_x + Offset * static_cast<float>(positions - digits));
}

void UIItem::Item::OnTouch() {
  if (owner) owner->OnSelect(*this);
}

}  // namespace game

namespace game {
namespace {

constexpr std::string_view kSelectorName = "selector";
constexpr std::string_view kDetail = "detail";
constexpr std::string_view kTouchName = "touch";
// The sheets' objects by sheet.
constexpr std::string_view kSheetNames[] = {"sheet_item_0", "sheet_item_1", "sheet_alchemy_0", "sheet_alchemy_1"};
// Over the slots' pictures and counts.
constexpr int kSelectorOrder = 205;

}  // namespace

void UIItem::Register(engine::Registry& registry) { registry.Add<UIItem>("UIItem", {}); }

const std::vector<ItemType>& UIItem::SheetItems(Sheet sheet) {
  switch (sheet) {
    case Sheet::Item0: return Data::Item::Order();
    case Sheet::Item1: return Data::Item::Order1();
    case Sheet::Alchemy0: return Data::AlchemyData::AlchemySolid();
    default: return Data::AlchemyData::AlchemyLiquid();
  }
}

UIItem* UIItem::Show() {
  const engine::TemplateData* templ = PrefabAsset::GetUIItem();
  UI* ui = UI::Instance();
  engine::Runtime* runtime = engine::Runtime::current();
  if (!templ || !ui || !runtime) return nullptr;
  Sound::PlaySe(SeType::Smoke_0);
  engine::Object* made = runtime->Instantiate(*templ, &ui->object());
  UIItem* panel = made ? made->GetComponent<UIItem>() : nullptr;
  if (!panel) {
    Utils::Warning("The item panel's template has no panel");
    if (made) made->Destroy();
    return nullptr;
  }
  panel->Init();
  instance = panel;
  return panel;
}

void UIItem::BackClose() {
  if (UIItem* panel = instance.get()) panel->OnClose();
}

void UIItem::Init() {
  UIMenuContents::Init();
  selector = Utils::GetComponent<Selector>(&object(), kSelectorName);
  if (Selector* s = selector.get()) {
    s->SetBackOrder(kSelectorOrder);
    s->SetFrontOrder(kSelectorOrder);
    s->Hide();
  }
  detail = Utils::GetComponent<engine::Object>(&object(), kDetail);
  item_name = Utils::GetComponent<CustomText>(detail.get(), "name");
  if (CustomText* t = item_name.get()) {
    t->Init();
    t->SetText("", -1);
  }
  detail_bg = Utils::GetComponent<engine::SpriteRenderer>(detail.get(), "bg");
  if (engine::SpriteRenderer* bg = detail_bg.get()) {
    Utils::SetLocalPositionY(&bg->object(), BG_DEFAULT_Y);
    bg->set_size({BG_DEFAULT_W, BG_DEFAULT_H});
  }
  detail_text = Utils::GetComponent<CustomText>(detail.get(), "text");
  if (CustomText* t = detail_text.get()) {
    t->Init();
    t->object().SetActive(false);
  }
  title_text = Utils::GetComponent<CustomText>(&object(), "title/text");
  if (CustomText* t = title_text.get()) t->Init();

  for (Sheet sheet : engine::EnumValues<Sheet>()) {
    const int index = engine::ToInt(sheet);
    sheets[index] = Utils::GetComponent<engine::Object>(&object(), kSheetNames[index]);
    const std::vector<ItemType>& table = SheetItems(sheet);
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
      engine::Object* t = Utils::GetComponent<engine::Object>(sheets[index].get(), "item_" + std::to_string(i));
      if (!t) {
        Utils::Warning("The item panel has no slot " + std::to_string(i) + " on " + std::string(kSheetNames[index]));
        continue;
      }
      slots[index].push_back(std::make_unique<Item>(t, table[i], i, &receiver_, index));
    }
  }
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    tabs[i] = Utils::GetComponent<engine::Object>(&object(), "tab_" + std::to_string(i));
    if (TouchEvent* t = Utils::GetComponent<TouchEvent>(tabs[i].get(), kTouchName)) {
      t->param.value1 = i;
      t->ClickUp.Add([this, t] { OnTab(t->param.value1); });
    }
  }
  for (int i = 0; i < BUTTON_MAX; ++i) {
    touch_b[i] = Utils::GetComponent<engine::Object>(&object(), "buttons/button_" + std::to_string(i));
    if (TouchEvent* t = Utils::GetComponent<TouchEvent>(touch_b[i].get(), kTouchName)) {
      t->param.value1 = i;
      t->ClickUp.Add([this, t] { OnPage(t->param.value1); });
    }
  }
  if (CustomText* t = title_text.get()) t->SetText(TextData::GetUIItemLabelText(0), -1);
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
    if (engine::Object* t = tabs[i].get()) Utils::SetLocalPositionX(t, i == 0 ? TAB_COICE_X : TAB_NOT_COICE_X);
  for (auto& b : touch_b)
    if (engine::Object* o = b.get()) o->SetActive(true);
  current_sheet_id = 0;
  SheetActive(current_sheet_id);
  ReSetDetail();
  SetNormalActive();
}

void UIItem::OnCompleted() {
  if (closing) return;
  UIMenuContents::OnCompleted();
  SetItemtouchEnable(current_sheet_id);
}

void UIItem::OnClose() {
  // A second tap while the panel already goes would run the closing twice.
  if (closing) return;
  closing = true;
  Sound::PlaySe(SeType::Cancel_0);
  UIMenuContents::OnClose();
  for (auto& list : slots)
    for (auto& slot : list) slot->SetEnabled(false, -1);
}

void UIItem::OnHideCompleted() {
  UIMenuContents::OnHideCompleted();
  instance.reset();
}

void UIItem::OnSelect(Item& item) {
  if (closing) return;
  // The Ring opens the ring equipment panel here once that panel is on the scene.
  if (Selector* s = selector.get()) {
    if (engine::Object* slot = item.root.get()) {
      // A slot's place is in its sheet, which stands at the panel's origin.
      const engine::Vec3 p = slot->local_position();
      s->Show({p.x, p.y}, Selector::CursorItemSelect);
    }
  }
  if (CustomText* t = item_name.get()) t->SetText(TextData::GetItem(item.type), -1);
  SetDetail(item.type);
}

void UIItem::OnTab(int id) {
  if (closing || id < 0 || id >= static_cast<int>(engine::kCount<Tab>)) return;
  current_sheet_id = id == engine::ToInt(Tab::Item) ? engine::ToInt(Sheet::Item0) : engine::ToInt(Sheet::Alchemy0);
  SheetActive(current_sheet_id);
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
    if (engine::Object* t = tabs[i].get()) Utils::SetLocalPositionX(t, i == id ? TAB_COICE_X : TAB_NOT_COICE_X);
  if (CustomText* t = title_text.get()) t->SetText(TextData::GetUIItemLabelText(id), -1);
  ReSetDetail();
}

void UIItem::OnPage(int button) {
  if (closing) return;
  // Each tab holds two sheets, so either button turns to the other one.
  int next = current_sheet_id + (button == 0 ? 1 : -1);
  if (button == 0) {
    if (next > engine::ToInt(Sheet::Alchemy1)) next = engine::ToInt(Sheet::Alchemy0);
    if (next == engine::ToInt(Sheet::Alchemy0) && current_sheet_id == engine::ToInt(Sheet::Item1))
      next = engine::ToInt(Sheet::Item0);
  } else {
    if (next < 0) next = engine::ToInt(Sheet::Item1);
    if (next == engine::ToInt(Sheet::Item1) && current_sheet_id == engine::ToInt(Sheet::Alchemy0))
      next = engine::ToInt(Sheet::Alchemy1);
  }
  current_sheet_id = next;
  SheetActive(current_sheet_id);
  ReSetDetail();
}

void UIItem::SheetActive(int index) {
  for (int i = 0; i < static_cast<int>(sheets.size()); ++i)
    if (engine::Object* s = sheets[i].get()) s->SetActive(i == index);
  SetItemtouchEnable(index);
  if (Selector* s = selector.get()) s->Hide();
  if (TouchEvent* close = b_close.get())
    Utils::SetLocalPositionY(&close->object(),
                             index == engine::ToInt(Sheet::Item0) ? CLOSE_DEFAULT_Y_ITEM0 : CLOSE_DEFAULT_Y);
}

void UIItem::SetItemtouchEnable(int sheet) {
  // Nothing takes a tap during the slides.
  const bool still = !closing && b_close && b_close->GetEnabled();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i)
    for (auto& slot : slots[i]) slot->SetEnabled(still && i == sheet, current_sheet_id);
}

void UIItem::SetNormalActive() {
  if (!data || data->item->GetItemCount(ItemType::AlchemyBook) >= 1) return;
  for (auto& t : tabs)
    if (engine::Object* o = t.get()) o->SetActive(false);
  const bool ring = data->item->GetItemCount(ItemType::DirtyRing) >= 1 || data->item->GetItemCount(ItemType::Ring) >= 1;
  for (auto& b : touch_b)
    if (engine::Object* o = b.get()) o->SetActive(ring);
}

void UIItem::ReSetDetail() {
  if (engine::Object* d = detail.get())
    Utils::SetLocalPositionY(
        d, current_sheet_id == engine::ToInt(Sheet::Item0) ? BG_POS_DEFAULT_Y_ITEM0 : BG_POS_DEFAULT_Y);
  if (CustomText* t = item_name.get()) t->SetText("", -1);
  SetDetail(ItemType::None);
}

int UIItem::BootsPercent() const {
  if (!data) return 0;
  int percent = data->item->GetLevel(ItemType::Boots) * Data::Item::BootsPlus;
  if (data->item->GetItemCount(ItemType::Ring) >= 1)
    if (const Data::PolishData::Ring* ring = data->polish->GetEqRing()) percent += ring->speed_p / 10;
  return percent;
}

void UIItem::SetDetail(ItemType item) {
  const bool has_text = item == ItemType::Boots || item == ItemType::Protection;
  if (engine::Object* d = detail.get())
    Utils::SetLocalPositionY(
        d, has_text || current_sheet_id == engine::ToInt(Sheet::Item0) ? BG_POS_DEFAULT_Y_ITEM0 : BG_POS_DEFAULT_Y);
  if (engine::SpriteRenderer* bg = detail_bg.get()) {
    Utils::SetLocalPositionY(&bg->object(), has_text ? BG_DETAIL_Y : BG_DEFAULT_Y);
    bg->set_size({BG_DEFAULT_W, has_text ? BG_DETAIL_H : BG_DEFAULT_H});
  }
  CustomText* t = detail_text.get();
  if (!t) return;
  t->object().SetActive(has_text);
  if (item == ItemType::Boots) t->SetText(TextData::GetBootsDetailText() + std::to_string(BootsPercent()) + "%", -1);
  if (item == ItemType::Protection) t->SetText(TextData::GetProtectionDetailText(), -1);
}

}  // namespace game
