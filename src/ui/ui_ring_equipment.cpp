/*
 * Shows the ring stock as a row of slots, lists the powers of a tapped ring and lets the player
 * wear it. MakeRings() builds the slot views from the saved stock, and each slot reports a tap to
 * its Select owner; for this panel that is receiver_, which passes it on to OnSelect(). The tapped
 * slot is kept in ring, and OnEquipment() later reads it to change the worn id and save. Slot
 * building and ring drawing depend only on the group and owner passed in, so another screen can
 * use them too.
 */
#include "ui/ui_ring_equipment.h"

#include <fmt/format.h>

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
#include "savedata/data.h"
#include "ui/ui.h"

namespace game {
namespace {

constexpr std::string_view kIcon = "item";
constexpr std::string_view kEq = "eq";
constexpr std::string_view kPedestal = "pedestal";
constexpr std::string_view kRingGroup = "ring";
constexpr std::string_view kEffectGroup = "ring_effect";
constexpr float kFullTurn = 360;

}  // namespace

// ---- A stock slot -----------------------------------------------------------------------------------------------

UIRingEquipment::Materials UIRingEquipment::Ring::MakeMaterials() {
  Materials materials{};
  // Colour 0 keeps a hue of 0, and colour 25 gives 25 * 0.02 * 360 = 180 degrees. The last of the
  // 50 colours stops at 352.8, so it does not fall back on the first.
  for (std::size_t i = 0; i < materials.size(); ++i) materials[i] = static_cast<float>(i) * kHueStep * kFullTurn;
  return materials;
}

void UIRingEquipment::Ring::Draw(engine::SpriteRenderer* sr, const RingData& ring, const Materials& materials) {
  if (!sr) return;
  sr->set_sprite(SpriteAsset::GetRingIcon(static_cast<int>(ring.GetRarity())));
  const int colour = ring.GetColor();
  // A colour outside the table draws with no hue turn instead of reading past its end.
  sr->set_hue(colour >= 0 && colour < static_cast<int>(materials.size()) ? materials[colour] : 0);
}

// The slot keeps its own copy of the ring, so a later change to the stock does not show in it.
// With a stock of 3, ids 0 to 2 are open and ids 3 and 4 are closed. Without a scene object the
// slot finds no children and hooks up no touch.
UIRingEquipment::Ring::Ring(engine::Object* t, const std::optional<RingData>& ring_, Select* owner_, int id_)
    : data(DataHolder::Get()), root(t), ring(ring_), owner(owner_), id(id_), ring_materials(MakeMaterials()) {
  if (!t) return;
  icon = Utils::GetComponent<engine::SpriteRenderer>(t, kIcon);
  eq = Utils::GetComponent<engine::SpriteRenderer>(t, kEq);
  touch = Utils::GetComponent<TouchEvent>(t, kPedestal);
  // The callback holds this slot's address. The slot cannot be copied and MakeRings() keeps it
  // behind a unique_ptr, so the address stays the same when the vector grows.
  if (TouchEvent* button = touch.get()) button->ClickUp.Add([this] { OnTouch(); });
  SetEquipped(data && data->polish->eq_id == id);
  const bool open = data && id < data->polish->GetRingStock();
  if (open) {
    if (TouchEvent* button = touch.get()) button->SetEnabled(Holds());
    if (engine::SpriteRenderer* sr = icon.get()) {
      // Clears the template's picture first, so an open but empty slot shows nothing rather than a
      // padlock.
      sr->set_sprite(nullptr);
      if (Holds()) Draw(sr, *ring, ring_materials);
    }
  } else {
    if (TouchEvent* button = touch.get()) button->SetEnabled(false);
    if (engine::SpriteRenderer* sr = icon.get()) {
      engine::Object& o = sr->object();
      // Only x and y move; z is kept, so the padlock stays at its depth.
      o.set_local_position({kClosedIconPos.x, kClosedIconPos.y, o.local_position().z});
    }
  }
}

bool UIRingEquipment::Ring::Holds() const {
  // The stock size is read at each call, while the ring is the copy taken at construction. A ring
  // whose slot is not open does not count.
  return data && id < data->polish->GetRingStock() && ring && !ring->empty();
}

void UIRingEquipment::Ring::SetEquipped(bool equipped) {
  if (engine::SpriteRenderer* sr = eq.get()) sr->object().SetActive(equipped);
}

void UIRingEquipment::Ring::OnTouch() {
  if (owner) owner->OnSelect(*this);
}

// ---- A power row ------------------------------------------------------------------------------------------------

UIRingEquipment::Effect::Effect(engine::Object* t) : data(DataHolder::Get()), root(t) {
  lv_plus = Utils::GetComponent<CustomText>(t, "text");
  message = Utils::GetComponent<CustomText>(t, "message");
  if (CustomText* text = lv_plus.get()) text->Init();
  if (CustomText* text = message.get()) text->Init();
}

// The index picks both the value and the name, so the two texts of a row belong to the same power.
void UIRingEquipment::Effect::SetLvPlus(const RingData& ring, Effects index) {
  if (CustomText* text = lv_plus.get()) text->SetText(EffectText(ring.GetLvUpPlus(index)), -1);
  if (CustomText* text = message.get()) text->SetText(TextData::GetRingEffectText(index), -1);
}

// ---- The panel --------------------------------------------------------------------------------------------------

void UIRingEquipment::Register(engine::Registry& registry) { registry.Add<UIRingEquipment>("UIRingEquipment", {}); }

std::string UIRingEquipment::EffectText(int value) {
  // Whole percents drop the decimal: 50 reads "+5%" and 0 reads "+0%", while 5 reads "+0.5%".
  if (value % 10 == 0) return fmt::format("+{}%", value / 10);
  return fmt::format("+{}.{}%", value / 10, value % 10);
}

// A slot missing from the scene is warned about and left out, so a position in the result can
// differ from the slot number. Use the ring's id, not its index, to reach the stock.
std::vector<std::unique_ptr<UIRingEquipment::Ring>> UIRingEquipment::MakeRings(engine::Object* group, Select* owner) {
  std::vector<std::unique_ptr<Ring>> out;
  const Data* data = DataHolder::Get();
  for (int i = 0; i < Data::PolishData::STOCK_MAX; ++i) {
    engine::Object* t = Utils::GetComponent<engine::Object>(group, "item_" + std::to_string(i));
    if (!t) {
      Utils::Warning("The ring stock has no slot " + std::to_string(i));
      continue;
    }
    std::optional<RingData> ring = data ? data->polish->GetRing(i) : std::nullopt;
    out.push_back(std::make_unique<Ring>(t, ring, owner, i));
  }
  return out;
}

UIRingEquipment* UIRingEquipment::Show() {
  UI* ui = UI::Instance();
  UIRingEquipment* panel =
      Utils::Make<UIRingEquipment>(PrefabAsset::GetUIRingEquipment(), ui ? &ui->object() : nullptr, "the ring panel");
  if (!panel) return nullptr;
  Sound::PlaySe(SeType::Smoke_0);
  panel->Init();
  // Set only after Init(), so Instance() and BackClose() do not hand out a half-built panel
  // through this call.
  instance = panel;
  return panel;
}

void UIRingEquipment::BackClose() {
  if (UIRingEquipment* panel = instance.get()) panel->OnClose();
}

void UIRingEquipment::Init() {
  UIMenuContents::Init();
  selector = Utils::GetComponent<Selector>(&object(), "selector");
  if (Selector* s = selector.get()) {
    s->SetBackOrder(kSelectorOrder);
    s->SetFrontOrder(kSelectorOrder);
    s->Hide();
  }
  title_text = Utils::GetComponent<CustomText>(&object(), "title/text");
  if (CustomText* t = title_text.get()) {
    t->Init();
    t->SetText(TextData::GetRingStockText(), -1);
  }
  ring_t = Utils::GetComponent<engine::Object>(&object(), kRingGroup);
  // The panel is not a Select itself, so the slots get receiver_, which forwards their taps to it.
  rings = MakeRings(ring_t.get(), &receiver_);
  effect_t = Utils::GetComponent<engine::Object>(&object(), kEffectGroup);
  effect_title_text = Utils::GetComponent<CustomText>(effect_t.get(), "title/text");
  if (CustomText* t = effect_title_text.get()) {
    t->Init();
    t->SetText(TextData::GetRingDetailText(), -1);
  }
  // One row for each power, in enum order; OnSelect() relies on this when it turns a row's
  // position into the power.
  for (int i = 0; i < static_cast<int>(Effects::Max); ++i)
    effects.push_back(
        std::make_unique<Effect>(Utils::GetComponent<engine::Object>(effect_t.get(), "status_" + std::to_string(i))));
  b_eq = Utils::GetComponent<engine::SpriteRenderer>(effect_t.get(), "b_eq");
  touch_eq = Utils::GetComponent<TouchEvent>(effect_t.get(), "b_eq");
  if (TouchEvent* t = touch_eq.get()) t->ClickUp.Add([this] { receiver_.OnEquipment(); });
  // The powers and the equip button stay hidden until a ring is tapped, as there is nothing to
  // show before that.
  if (engine::Object* e = effect_t.get()) e->SetActive(false);
}

void UIRingEquipment::OnClose() {
  // A second tap while the panel already goes would run the closing twice.
  if (closing) return;
  closing = true;
  UIMenuContents::OnClose();
  for (auto& r : rings)
    if (TouchEvent* t = r->touch.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_eq.get()) t->SetEnabled(false);
}

// Takes only a slot that holds a ring, which is also what allows selected.ring to be dereferenced
// below without another test.
void UIRingEquipment::OnSelect(Ring& selected) {
  if (closing || !selected.Holds()) return;
  ring = &selected;
  if (Selector* s = selector.get()) {
    if (engine::Object* slot = selected.root.get()) {
      // The slots' group stands at the panel's origin.
      const engine::Vec3 p = slot->local_position();
      s->Show({p.x, p.y}, Selector::CursorItemSelect);
    }
  }
  for (int i = 0; i < static_cast<int>(effects.size()); ++i) effects[i]->SetLvPlus(*selected.ring, Effects(i));
  // Set before the group is shown, so the button appears in the right state for this ring.
  SetEnableEqButton();
  if (engine::Object* e = effect_t.get()) e->SetActive(true);
}

// Works out the button from the present state, so it is called after each change to the selection
// or the worn ring. With no ring tapped, or while closing, it is off and faded.
void UIRingEquipment::SetEnableEqButton() {
  const bool can_equip = !closing && ring && data && ring->id != data->polish->eq_id;
  if (TouchEvent* t = touch_eq.get()) t->SetEnabled(can_equip);
  if (engine::SpriteRenderer* sr = b_eq.get()) sr->set_alpha(can_equip ? 1 : kEqDisabledAlpha);
}

// Tests the same conditions as the button again, so a call that comes another way cannot wear a
// ring twice or act without a selection.
void UIRingEquipment::OnEquipment() {
  if (closing || !ring || !data || ring->id == data->polish->eq_id) return;
  Sound::PlaySe(SeType::Complete_0);
  // Goes through every slot, so the mark leaves the ring worn before and lands on the tapped one
  // alone.
  for (auto& r : rings) r->SetEquipped(r.get() == ring);
  data->polish->SetEquipmentID(ring->id);
  data->Save();
  // The tapped ring is now the worn one, so this turns the button off until another ring is
  // chosen.
  SetEnableEqButton();
}

}  // namespace game
