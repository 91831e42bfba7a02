/*
 * Shows the player's items on four sheets under two tabs, with details of the one tapped and the
 * offer to raise a tool by a level. Init finds the parts by name and fills the slots from the item
 * tables; a tapped slot reaches OnSelect through its owner, which refreshes the details, the foe
 * list and the next-level row. `current_sheet_id` tells which sheet is shown and may take taps,
 * and `closing` turns the tap handlers away once the panel is leaving. `work` and
 * `need_item_count` carry the chosen tool from SetNextLevel to OnLevelUP and on to the hero's
 * reaction after the panel has gone.
 */
#include "ui/ui_item.h"

#include <algorithm>
#include <string>

#include "actors/character_main.h"
#include "actors/enemy.h"
#include "actors/selector.h"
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
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "savedata/alchemy_data.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "savedata/property.h"
#include "ui/ui.h"
#include "ui/ui_menu.h"
#include "ui/ui_ring_equipment.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game {
namespace {

constexpr std::string_view kIcon = "item";
constexpr std::string_view kCount = "count";
constexpr std::string_view kPedestal = "pedestal";
constexpr std::string_view kEnemyText = "text";

}  // namespace

// A slot has three looks: never held shows neither picture nor count, held once but used up shows
// a faded picture with its count, and held shows both in full. It starts deaf to taps; the panel
// enables it later. A null object leaves a slot without parts, which the other methods tolerate.
UIItem::Item::Item(engine::Object* t, ItemType item, int id_, Select* owner_, int sheet_id_)
    : data(DataHolder::Get()), root(t), type(item), id(id_), owner(owner_), sheet_id(sheet_id_) {
  if (!t) return;
  icon = Utils::GetComponent<engine::SpriteRenderer>(t, kIcon);
  if (engine::SpriteRenderer* sr = icon.get()) sr->set_sprite(SpriteAsset::GetUIItem(item));
  touch = Utils::GetComponent<TouchEvent>(t, kPedestal);
  // The handler keeps `this`, so an Item must not move in memory. The panel therefore stores its
  // slots by unique_ptr, and a growing vector leaves them in place.
  if (TouchEvent* button = touch.get()) button->ClickUp.Add([this] { OnTouch(); });
  count = Utils::GetComponent<engine::Object>(t, kCount);
  // Kept once as the base for SetCount, which would otherwise shift the count further with each
  // call.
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

// The number of digit cells: two for an item with a level, three for a counted one. SetCount also
// reads the two as the sign to show the level, so a counted item must not be given two cells.
int UIItem::Item::Positions(ItemType item) { return Data::Item::HasLevel().contains(item) ? 2 : 3; }

void UIItem::Item::SetEnabled(bool enabled, int active_sheet_id) {
  TouchEvent* button = touch.get();
  if (!button) return;
  // A slot made with sheet -1 belongs to no sheet and passes this test whatever sheet is active.
  const bool other_sheet = sheet_id != -1 && sheet_id != active_sheet_id;
  // The item must be held as well: a used-up or never held item stays deaf even when its sheet is
  // enabled.
  button->SetEnabled(enabled && !other_sheet && data && data->item->GetItemCount(type) >= 1);
}

void UIItem::Item::SetCount() {
  if (!data) return;
  const int positions = Positions(type);
  const int number = positions == 2 ? data->item->GetLevel(type) : data->item->GetItemCount(type);
  // A level has two cells: one of 100 or more is drawn as 99, never cut to its last digits.
  const UI::Cells cells(num.data(), static_cast<std::size_t>(positions));
  const int digits = UI::SetNumericSr(number, cells, UI::Number::Mini);
  // Fewer digits move the count by one Offset per unused cell: a count of 7 fills one of three
  // cells and moves by 2 * Offset, while a level of 12 fills both of its cells and stays.
  if (engine::Object* c = count.get())
    Utils::SetLocalPositionX(c, default_x + Offset * static_cast<float>(positions - digits));
}

void UIItem::Item::OnTouch() {
  if (owner) owner->OnSelect(*this);
}

UIItem::EnemyData::EnemyData(engine::Object* t, int id_) : data(DataHolder::Get()), id(id_) {
  if (!t) return;
  body = t->GetComponent<engine::SpriteRenderer>();
  text = Utils::GetComponent<CustomText>(t, kEnemyText);
  // The text has to be initialised before SetDetail writes to it.
  if (CustomText* c = text.get()) c->Init();
  SetDetail(t);
}

void UIItem::EnemyData::SetDetail(engine::Object* t) {
  if (!t || !data) return;
  const bool hunted = data->property->IsEnemyHunt(id);
  // A foe not yet hunted has its whole row hidden and keeps its default tint.
  t->SetActive(hunted);
  if (hunted)
    if (engine::SpriteRenderer* sr = body.get()) sr->set_hue(Enemy::GetUIMaterials(Enemy::GetParameter(id).hue_id));
  if (CustomText* c = text.get())
    c->SetText(GetEvasionText(data->item->GetLevel(ItemType::Sword) - Enemy::GetLevel(id)), -1);
}

std::string UIItem::EnemyData::GetEvasionText(int level_difference) const {
  if (!data || !data->property->IsEnemyHunt(id)) return "---";
  // Without the ring a sword no better than the foe gives no evasion at all. With it,
  // GetEvasionRate is asked even for a difference of zero or less.
  if (level_difference < 1 && data->item->GetItemCount(ItemType::Ring) < 1) return "0%";
  return std::to_string(Enemy::GetEvasionRate(level_difference)) + "%";
}

}  // namespace game

namespace game {
namespace {

constexpr std::string_view kSelectorName = "selector";
constexpr std::string_view kDetail = "detail";
constexpr std::string_view kEnemies = "enemies";
constexpr std::string_view kDebug = "debug";
constexpr std::string_view kTouchName = "touch";
// The sheets' objects by sheet.
constexpr std::string_view kSheetNames[] = {"sheet_item_0", "sheet_item_1", "sheet_alchemy_0", "sheet_alchemy_1"};
// Over the slots' pictures and counts.
constexpr int kSelectorOrder = 205;

}  // namespace

void UIItem::Register(engine::Registry& registry) { registry.Add<UIItem>("UIItem", {}); }

// The place in the table is also the number of the slot's child: entry 3 belongs to "item_3" on
// that sheet. Reordering a table therefore moves items to other slots of the panel.
const std::vector<ItemType>& UIItem::SheetItems(Sheet sheet) {
  switch (sheet) {
    case Sheet::Item0: return Data::Item::Order();
    case Sheet::Item1: return Data::Item::Order1();
    case Sheet::Alchemy0: return Data::AlchemyData::AlchemySolid();
    default: return Data::AlchemyData::AlchemyLiquid();
  }
}

UIItem* UIItem::Show() {
  UI* ui = UI::Instance();
  UIItem* panel = Utils::Make<UIItem>(PrefabAsset::GetUIItem(), ui ? &ui->object() : nullptr, "the item panel");
  if (!panel) return nullptr;
  Sound::PlaySe(SeType::Smoke_0);
  panel->Init();
  // Registered after Init, so `instance` does not lead to a panel whose parts are still being
  // collected.
  instance = panel;
  return panel;
}

void UIItem::BackClose() {
  if (UIItem* panel = instance.get()) {
    panel->OnClose();
    return;
  }
  // Tapping the ring replaces this panel by the ring equipment, so with no item panel open the
  // request goes there.
  UIRingEquipment::BackClose();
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
        // A skipped slot leaves no gap in the vector, so the place in `slots` may differ from the
        // item's number; the Item is given `i` as its own id for that reason.
        continue;
      }
      slots[index].push_back(std::make_unique<Item>(t, table[i], i, &receiver_, index));
    }
  }
  // A row for every foe but the three great ones, in the order of the foes.
  enemy_list = Utils::GetComponent<engine::Object>(&object(), kEnemies);
  // `id` runs over all foes while `k` counts only those that get a row: if foe 1 is skipped, foe 2
  // takes "enemy_1".
  for (int id = 0, k = 0; id < Enemy::GetEnemyTypeMax(); ++id) {
    if (Enemy::IsEnemyId(id)) continue;
    engine::Object* row = Utils::GetComponent<engine::Object>(enemy_list.get(), "enemy_" + std::to_string(k++));
    if (row) enemies.push_back(std::make_unique<EnemyData>(row, id));
  }
  if (engine::Object* list = enemy_list.get()) list->SetActive(false);
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    tabs[i] = Utils::GetComponent<engine::Object>(&object(), "tab_" + std::to_string(i));
    if (TouchEvent* t = Utils::GetComponent<TouchEvent>(tabs[i].get(), kTouchName)) {
      t->param.value1 = i;
      // The handler belongs to `t` itself, so the captured pointer lives as long as the handler
      // does. The tab number is read from the parameter at the time of the tap.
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
  level_list = Utils::GetComponent<engine::Object>(&object(), "next_level");
  levelup_info =
      std::make_unique<UIManufact::LevelupInfo>(Utils::GetComponent<engine::Object>(level_list.get(), "levelup"));
  for (int i = 0; i < kLevelConds; ++i)
    conds.push_back(std::make_unique<UIManufact::Cond>(
        Utils::GetComponent<engine::Object>(level_list.get(), "cond_" + std::to_string(i))));
  if (engine::Object* row = level_list.get()) row->SetActive(false);
  levelup_item = Utils::GetComponent<engine::Object>(level_list.get(), "use_item");
  levelup_ok = Utils::GetComponent<TouchEvent>(levelup_item.get(), "b_ok");
  if (TouchEvent* t = levelup_ok.get()) {
    // need_item_count is read when the button is tapped, not now, so the value set by the latest
    // SetNextLevel is spent.
    t->ClickUp.Add([this] { OnLevelUP(need_item_count); });
    t->SetEnabled(false);
  }
  for (int i = 0; i < static_cast<int>(levelup_number.size()); ++i)
    levelup_number[i] =
        Utils::GetComponent<engine::SpriteRenderer>(levelup_item.get(), "number/num_l_" + std::to_string(i));
  if (engine::Object* debug = Utils::GetComponent<engine::Object>(&object(), kDebug)) {
    const bool on = DataHolder::DebugMode();
    debug->SetActive(on);
    debug_item = nullptr;
    // Outside debug mode the loop does not start, so the hidden buttons get no handlers.
    for (int i = 0; on && i < DEBUG_BUTTON_MAX; ++i) {
      debug_b[i] = Utils::GetComponent<engine::Object>(debug, "button_" + std::to_string(i));
      if (TouchEvent* t = Utils::GetComponent<TouchEvent>(debug_b[i].get(), ""))
        t->ClickUp.Add([this, i] { OnDebug(i); });
    }
  }
  if (CustomText* t = title_text.get()) t->SetText(TextData::GetUIItemLabelText(0), -1);
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
    if (engine::Object* t = tabs[i].get()) Utils::SetLocalPositionX(t, i == 0 ? TAB_COICE_X : TAB_NOT_COICE_X);
  for (auto& b : touch_b)
    if (engine::Object* o = b.get()) o->SetActive(true);
  // The opening state is set by the same calls as a change of tab. They come last because they
  // touch the sheets, slots, selector and next-level row found above.
  current_sheet_id = 0;
  SheetActive(current_sheet_id);
  ReSetDetail();
  // Has to follow the loop that shows both page buttons, which would otherwise bring back the ones
  // hidden here.
  SetNormalActive();
}

void UIItem::OnCompleted() {
  // The slide in may end after the closing has begun; the slots must not come alive then.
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
  // With `closing` already set this switches the level-up button off whatever the stock of
  // level-up items.
  SetTouch(false);
  for (auto& list : slots)
    for (auto& slot : list) slot->SetEnabled(false, -1);
}

void UIItem::OnHideCompleted() {
  UIMenuContents::OnHideCompleted();
  // The hero reacts once the panel is out of the way. `work` still names the raised tool, since
  // OnSelect ignores taps while closing, and the level read here is already the new one.
  if (use_lvup_item) {
    use_lvup_item = false;
    if (CharacterMain* hero = Manager::Main())
      hero->GetItemAction(work.item, -1, data ? data->item->GetLevel(work.item) : -1);
  }
  instance.reset();
}

void UIItem::OnSelect(Item& item) {
  if (closing) return;
  // The ring has a panel of its own, so it gets no cursor, name or details here.
  if (item.type == ItemType::Ring) {
    ToRingEquipment();
    return;
  }
  if (Selector* s = selector.get()) {
    if (engine::Object* slot = item.root.get()) {
      // A slot's place is in its sheet, which stands at the panel's origin.
      const engine::Vec3 p = slot->local_position();
      s->Show({p.x, p.y}, Selector::CursorItemSelect);
    }
  }
  if (CustomText* t = item_name.get()) t->SetText(TextData::GetItem(item.type), -1);
  SetDetail(item.type);
  SetEnemies(item.type);
  SetNextLevel(item.type);
  // The pointer stays good while the panel lives, because the slots are not removed or rebuilt
  // after Init.
  if (DataHolder::DebugMode()) debug_item = &item;
}

void UIItem::SetEnemies(ItemType item) {
  if (engine::Object* list = enemy_list.get()) list->SetActive(item == ItemType::Protection);
}

void UIItem::OnDebug(int button) {
  if (closing || !data || !debug_item) return;
  const ItemType type = debug_item->type;
  const bool has_level = Data::Item::HasLevel().contains(type);
  constexpr int kSome = 10;
  constexpr int kLots = 500;
  // Button 0 adds a level or 10 pieces, button 1 takes 10 and button 2 adds 500. The last two
  // leave an item with a level as it is, and an unknown button returns before saving.
  switch (button) {
    case 0:
      if (has_level)
        data->item->AddLevel(type);
      else
        data->item->AddItem(type, kSome);
      break;
    case 1:
      if (!has_level) data->item->DelItem(type, kSome);
      break;
    case 2:
      if (!has_level) data->item->AddItem(type, kLots);
      break;
    default: return;
  }
  data->Save();
  debug_item->SetCount();
}

// Leaves by a slide of its own instead of OnClose, so `closing` is set and the slots, the level-up
// button and the close button are switched off by hand. The panel keeps its height and is
// destroyed when the slide ends.
void UIItem::ToRingEquipment() {
  closing = true;
  SetTouch(false);
  for (auto& list : slots)
    for (auto& slot : list) slot->SetEnabled(false, -1);
  if (TouchEvent* close = b_close.get()) close->SetEnabled(false);
  const engine::Vec3 p = object().local_position();
  StartRoutine(Utils::Move(
      &object(), {p.x, p.y}, {HideX, p.y}, [this] { ShowUIRingEquipment(); }, kSlideResolution, 1));
}

void UIItem::ShowUIRingEquipment() {
  UIRingEquipment::Show();
  // An open menu stays marked as showing the items while the ring panel is up; None stays None, so
  // no menu is marked where none was open.
  if (UIMenu::current_menu != UIMenu::Type::None) UIMenu::current_menu = UIMenu::Type::Item;
  object().Destroy();
  instance.reset();
}

void UIItem::OnTab(int id) {
  if (closing || id < 0 || id >= static_cast<int>(engine::kCount<Tab>)) return;
  // A tab opens on its first sheet, even when its second one was showing or the same tab is tapped
  // again.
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
  // The sheets are numbered 0 and 1 for items, 2 and 3 for alchemy. Button 0 on sheet 3 gives 4
  // and wraps to 2; on sheet 1 it gives 2, which belongs to the other tab, and so becomes 0.
  if (button == 0) {
    if (next > engine::ToInt(Sheet::Alchemy1)) next = engine::ToInt(Sheet::Alchemy0);
    if (next == engine::ToInt(Sheet::Alchemy0) && current_sheet_id == engine::ToInt(Sheet::Item1))
      next = engine::ToInt(Sheet::Item0);
  } else {
    // The same backwards: from sheet 0 the -1 becomes 1, and from sheet 2 the 1 becomes 3. The
    // second test looks at the sheet being left, so the 1 reached from sheet 0 is kept.
    if (next < 0) next = engine::ToInt(Sheet::Item1);
    if (next == engine::ToInt(Sheet::Item1) && current_sheet_id == engine::ToInt(Sheet::Alchemy0))
      next = engine::ToInt(Sheet::Alchemy1);
  }
  current_sheet_id = next;
  SheetActive(current_sheet_id);
  ReSetDetail();
}

// `current_sheet_id` must already equal `index`: SetItemtouchEnable hands it to the slots, and a
// slot whose sheet is not the current one refuses taps.
void UIItem::SheetActive(int index) {
  for (int i = 0; i < static_cast<int>(sheets.size()); ++i)
    if (engine::Object* s = sheets[i].get()) s->SetActive(i == index);
  SetItemtouchEnable(index);
  // The cursor marks a slot of the sheet just left and would otherwise stay over the new one.
  if (Selector* s = selector.get()) s->Hide();
  if (TouchEvent* close = b_close.get())
    Utils::SetLocalPositionY(&close->object(),
                             index == engine::ToInt(Sheet::Item0) ? CLOSE_DEFAULT_Y_ITEM0 : CLOSE_DEFAULT_Y);
}

// The close button serves as the sign that the panel is at rest. All slots are visited, so those
// of the hidden sheets are switched off in the same pass.
void UIItem::SetItemtouchEnable(int sheet) {
  // Nothing takes a tap during the slides.
  const bool still = !closing && b_close && b_close->GetEnabled();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i)
    for (auto& slot : slots[i]) slot->SetEnabled(still && i == sheet, current_sheet_id);
}

void UIItem::SetNormalActive() {
  // With the alchemy book the tabs and page buttons stay as Init left them. Without it the tabs
  // go, and the page buttons stay only for a player who holds either form of the ring.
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
  // None takes SetDetail, SetEnemies and SetNextLevel down their empty paths, which hide the text,
  // the foe list and the next-level row of the former choice.
  SetDetail(ItemType::None);
  SetEnemies(ItemType::None);
  // With no slot chosen there is no tool to raise.
  SetNextLevel(ItemType::None);
}

int UIItem::BootsPercent() const {
  if (!data) return 0;
  int percent = data->item->GetLevel(ItemType::Boots) * Data::Item::BootsPlus;
  if (data->item->GetItemCount(ItemType::Ring) >= 1)
    if (const Data::PolishData::Ring* ring = data->polish->GetEqRing()) percent += ring->speed_p / 10;
  return percent;
}

void UIItem::SetDetail(ItemType item) {
  // Only these two items have a text below the name. It needs the taller background, and puts the
  // details at the first sheet's height on the other sheets too.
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

// Shows what the next level of `item` needs, or hides the row when the step is not on offer. Every
// early return hides it, so the row of the tool chosen before cannot linger.
void UIItem::SetNextLevel(ItemType item) {
  engine::Object* row = level_list.get();
  if (!row) return;
  const auto hide = [row] { row->SetActive(false); };
  if (!data || item == ItemType::None) return hide();
  // On the island the step needs the anvil standing.
  if (data->property->area == Area::Island) {
    // Checked on the island only; in other areas the row does not depend on an anvil.
    const Props* anvil = PropsManager::GetProps(Region::Field, PropsType::Anvil_0, PropsCategory::Spot, 0, true);
    if (!anvil || anvil->GetState() != PropsState::Exist) return hide();
  }
  if (!data->item->IsShowLevelUpItem()) return hide();
  work = {UIManufactType::Smithery, item};
  if (!UIManufact::IsValidItem(UIManufactType::Smithery, item)) return hide();
  // Set before SetTouch and SetNumber, which both compare the stock of level-up items with it.
  need_item_count = 1;
  const bool can_use = SetLevel(item);
  row->SetActive(true);
  SetTouch(can_use);
  SetNumber();
}

bool UIItem::SetLevel(ItemType item) {
  // All conditions are hidden first, since the tool shown before may have needed more of them.
  for (auto& cond : conds)
    if (engine::Object* r = cond->root.get()) r->SetActive(false);
  consume_items.clear();
  const int level = data->item->GetLevel(item);
  bool can_use = true;
  if (const UIManufact::CondRow* need = ManufactConds::Find(item, 0, level)) {
    for (std::size_t j = 0; j < need->size() && j < conds.size(); ++j) {
      const Data::Item& entry = (*need)[j];
      if (engine::Object* r = conds[j]->root.get()) r->SetActive(true);
      conds[j]->Show(entry.type, data->item->GetItemCount(entry.type), entry.count);
      consume_items.push_back(entry);
      // Too few pieces alone do not forbid the step; the material must also never have been held.
      // With 2 of 5 pieces of a known material the level-up item can still be used.
      if (data->item->GetItemCount(entry.type) < entry.count && data->item->IsFirst(entry.type)) can_use = false;
    }
  }
  levelup_info->Show(level, level + 1);
  return can_use;
}

void UIItem::SetTouch(bool can_use) {
  // The order of the tests matters: when closing or when `can_use` is false the save data is not
  // read, so the closing paths may call this without any.
  const bool enabled = !closing && can_use && data->item->GetItemCount(ItemType::LevelupItem) >= need_item_count;
  if (TouchEvent* t = levelup_ok.get()) {
    t->SetEnabled(enabled);
    if (auto* sr = t->object().GetComponent<engine::SpriteRenderer>())
      sr->set_alpha(enabled ? 1 : kLevelOkDisabledAlpha);
  }
}

void UIItem::SetNumber() {
  const int count = data->item->GetItemCount(ItemType::LevelupItem);
  // The colour follows the true count and the digits the capped one: with none held and one
  // needed, a red 0 is drawn.
  const SpriteNumber set = count < need_item_count ? SpriteNumber::MiniRed : SpriteNumber::Mini;
  engine::SpriteRenderer* tens = levelup_number[0].get();
  engine::SpriteRenderer* ones = levelup_number[1].get();
  if (!tens || !ones) return;
  const int shown = std::min(count, Data::Item::LevelUpItemMax);
  // The cap must stay below 100, since shown / 10 is drawn as a single digit. 12 puts the 1 at x 0
  // and the 2 at x 4; a lone digit stands midway at x 2.
  if (shown >= 10) {
    tens->set_sprite(SpriteAsset::GetNumber(set, shown / 10));
    ones->set_sprite(SpriteAsset::GetNumber(set, shown % 10));
    Utils::SetPosition(&tens->object(), engine::Vec2{0, 0});
    Utils::SetPosition(&ones->object(), engine::Vec2{4, 0});
  } else {
    tens->set_sprite(nullptr);
    ones->set_sprite(SpriteAsset::GetNumber(set, shown));
    Utils::SetPosition(&ones->object(), engine::Vec2{2, 0});
  }
}

void UIItem::OnLevelUP(int value) {
  // OnClose below sets `closing`, so a second tap ends here and cannot spend another item.
  if (closing || !data || work.item == ItemType::None) return;
  use_lvup_item = true;
  // The level-up item is the whole cost: the materials listed by SetLevel are not taken. Cost and
  // level are saved together before the panel starts to close.
  data->item->DelItem(ItemType::LevelupItem, value);
  data->item->AddLevel(work.item);
  data->Save();
  OnClose();
}

}  // namespace game
