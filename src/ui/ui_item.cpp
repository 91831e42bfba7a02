#include "ui/ui_item.h"

#include <string>

#include "actors/touch_event.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/utils.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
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
