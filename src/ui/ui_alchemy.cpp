/*
 * Runs the alchemy screen, where the player picks a recipe on the solid or liquid sheet, sets a
 * quantity and starts a run in one pot. Show builds the screen and OnTabTouch puts a sheet in
 * front; OnSelect then hands the chosen product to the Volume box and fills the material rows.
 * Volume limits the count and passes it to OnFix, which stores the run, takes the materials and
 * saves. Material lookups read current_sheet_id, so the sheet must be set before them. Both ways
 * out go through Close, and the object is destroyed once the shrink has ended.
 */
#include "ui/ui_alchemy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "actors/selector.h"
#include "actors/touch_event.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "content/template_text_type.h"
#include "content/text_data.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/alchemy_data.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/item.h"
#include "savedata/item_data.h"
#include "story/ui_serif.h"
#include "ui/alchemy_timer.h"
#include "ui/hold_repeat.h"
#include "ui/ui.h"
#include "world/props_manager.h"
#include "world/props_spot.h"

namespace game {
namespace {

using B = UIAlchemyButton;

constexpr std::string_view kItem = "item";
constexpr std::string_view kPedestal = "pedestal";
constexpr std::string_view kCount = "count";
// The held count of a material row ends at x 20; shorter numbers move right.
constexpr float kDigitLastX = 20;
// The distance between digits: a three-digit count stands at x 12, 16 and 20, a single digit at
// 20.
constexpr float kDigitStep = 4;
constexpr float kDigitY = 1;
// The cursor draws over the recipe icons.
constexpr int kCursorBackOrder = 205;
constexpr int kCursorFrontOrder = 215;
// The text widths the labels wrap to.
constexpr int kNameLimit = 80;
constexpr int kLabelLimit = 40;
constexpr int kTitleLimit = 90;
// The two pots that appear with the first run, ready to be bought.
constexpr int kFirstStandMachine = 1;
constexpr int kSecondStandMachine = 2;

// Null while there is no save data, so callers must check it.
Data::ItemData* Items() {
  Data* data = DataHolder::Get();
  return data ? data->item.get() : nullptr;
}

// Without save data this answers 0, which makes every material with a cost look short.
int Held(ItemType item) {
  const Data::ItemData* items = Items();
  return items ? items->GetItemCount(item) : 0;
}

std::string Lower(std::string_view name) {
  std::string out(name);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char can hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Collects N digit cells by numbered child name: the prefix "count/num_" with N = 2 looks up
// "count/num_0" and "count/num_1", in drawing order.
template <std::size_t N>
std::array<engine::Handle<engine::SpriteRenderer>, N> Cells(const engine::Object* t, std::string_view prefix) {
  std::array<engine::Handle<engine::SpriteRenderer>, N> cells;
  for (std::size_t i = 0; i < N; ++i)
    cells[i] = Utils::GetComponent<engine::SpriteRenderer>(t, std::string(prefix) + std::to_string(i));
  return cells;
}

void SetText(CustomText* text, const std::string& str, int limit) {
  if (text) text->SetText(str, limit);
}

}  // namespace

// ---- Recipe icons ----------------------------------------------------------------------------------------------

UIAlchemy::Item::Item(engine::Object* t, ItemType type_, int id_, int sheet_id_, Select* owner_)
    : data(DataHolder::Get()), root(t), type(type_), id(id_), owner(owner_), sheet_id(sheet_id_) {
  icon = Utils::GetComponent<engine::SpriteRenderer>(t, kItem);
  engine::Object* count = Utils::GetComponent<engine::Object>(t, kCount);
  num = Cells<kDigits>(count, "num_");
  // The resting x is read before the first SetCount, which moves this object and works out each
  // new position from default_x.
  default_x = count ? count->local_position().x : 0;
  touch = Utils::GetComponent<TouchEvent>(t, kPedestal);
  // The handler keeps the address of this Item, so the Item must not move in memory; the sheets
  // hold their items through unique_ptr for that reason.
  if (TouchEvent* touch_ = touch.get()) touch_->ClickUp.Add([this] { OnTouch(); });
  if (engine::SpriteRenderer* sr = icon.get()) sr->set_sprite(SpriteAsset::GetUIItem(type));
  if (IsUnlocked()) {
    // Products listed in HasLevel show their level here, the others the number held.
    if (data) SetCount(Data::Item::HasLevel().contains(type) ? data->item->GetLevel(type) : Held(type));
  } else {
    // A locked recipe stays on the sheet as a black silhouette without a number.
    if (engine::SpriteRenderer* sr = icon.get()) sr->set_color({0, 0, 0, 1});
    if (count) count->SetActive(false);
  }
  // Touch stays off until SetEnabled finds the item's sheet in front and its recipe unlocked.
  if (TouchEvent* touch_ = touch.get()) touch_->SetEnabled(false);
}

// Asked anew at each call, since the answer depends on the alchemy books held at that moment.
bool UIAlchemy::Item::IsUnlocked() const { return IsCreate(id, sheet_id == 1 ? Type::Liquid : Type::Solid); }

// Enabling is a request, not an order: an item on the hidden sheet or with a locked recipe stays
// off even when `enabled` is true. Callers can therefore pass the same values to every item.
void UIAlchemy::Item::SetEnabled(bool enabled, int active_sheet_id) {
  if (TouchEvent* t = touch.get()) t->SetEnabled(enabled && sheet_id == active_sheet_id && IsUnlocked());
}

// Moves the whole count by one Offset for each unused cell, so a number that fills all kDigits
// cells rests at default_x. The shift starts from default_x and not from the current x, so
// repeated calls do not add up.
void UIAlchemy::Item::SetCount(int t) {
  const int digits = UI::SetNumericSr(t, num, SpriteNumber::Mini);
  engine::Object* count = num[0] ? num[0]->object().parent() : nullptr;
  if (count) Utils::SetLocalPositionX(count, default_x + Offset * static_cast<float>(kDigits - digits));
}

void UIAlchemy::Item::OnTouch() {
  if (owner) owner->OnSelect(*this);
}

// ---- Material rows ---------------------------------------------------------------------------------------------

UIAlchemy::NeedItem::NeedItem(engine::Object* t, UIAlchemy* owner_) : owner(owner_), data(DataHolder::Get()), root(t) {
  item = Utils::GetComponent<engine::SpriteRenderer>(t, kItem);
  left_num = Cells<kDigits>(t, "count/num_");
  right_num = Cells<kDigits>(t, "count/cur_");
  UI::SetNumericSr(0, left_num, SpriteNumber::Mini);
  UI::SetNumericSr(0, right_num, SpriteNumber::Mini);
  SetDigitsPos(1);
}

// Fills one row with the held amount on the left and the needed amount on the right. An empty slot
// loses its icon and shows 0 on both sides, so nothing of the previous recipe remains.
void UIAlchemy::NeedItem::Post(int index, int slot, int value) {
  const std::optional<Material> material = GetMaterial(index, slot);
  engine::SpriteRenderer* sr = item.get();
  if (!material) {
    if (sr) sr->set_sprite(nullptr);
    SetDigitsPos(UI::SetNumericSr(0, left_num, SpriteNumber::Mini));
    UI::SetNumericSr(0, right_num, SpriteNumber::Mini);
    return;
  }
  if (sr) {
    sr->set_sprite(SpriteAsset::GetUIItem(material->type));
    // Icons with an entry in Icon_Pos get their own position, and the others return to the
    // default. It is set on every call because the row's one renderer is reused for different
    // materials.
    const auto found = Icon_Pos().find(material->type);
    Utils::SetPosition(&sr->object(), found == Icon_Pos().end() ? kDefaultIconPos : found->second);
  }
  // A quantity of 0 shows the cost of one unit. With 3 per unit, a value of 0 or 1 needs 3 and a
  // value of 5 needs 15; holding 12 would then turn the held number red.
  const int need = material->value * std::max(value, 1);
  const int held = Held(material->type);
  SetDigitsPos(UI::SetNumericSr(held, left_num, held < need ? SpriteNumber::MiniRed : SpriteNumber::Mini));
  UI::SetNumericSr(need, right_num, SpriteNumber::Mini);
}

// Right-aligns the held count, whose digits start at cell 0. For two digits, cell 0 goes to 20 - 4
// * 1 = 16 and cell 1 to 20. A digit count outside 1 to kDigits moves nothing, which also keeps
// the loop inside left_num.
void UIAlchemy::NeedItem::SetDigitsPos(int digit) {
  if (digit < 1 || digit > kDigits) return;
  for (int i = 0; i < digit; ++i)
    if (engine::SpriteRenderer* sr = left_num[i].get())
      Utils::SetPosition(&sr->object(),
                         engine::Vec2{kDigitLastX - kDigitStep * static_cast<float>(digit - 1 - i), kDigitY});
}

// ---- Quantity selector -----------------------------------------------------------------------------------------

UIAlchemy::Volume::Volume(engine::Object* t, UIAlchemy* owner_) : data(DataHolder::Get()), root(t), owner(owner_) {
  name_text = Utils::GetComponent<CustomText>(t, "name");
  label_text = Utils::GetComponent<CustomText>(t, "text");
  left_num = Cells<2>(t, "count/num_");
  for (int i = 0; i < kButtons; ++i) {
    const auto type = static_cast<bType>(i);
    // The child names come from the enum names in lower case, so Minus_10 looks for "b_minus_10".
    // Renaming an enum value without its prefab child would lose the button.
    const std::string name = "b_" + Lower(engine::NameOf(type));
    touch[i] = Utils::GetComponent<TouchEvent>(t, name);
    b_sr[i] = Utils::GetComponent<engine::SpriteRenderer>(t, name);
    TouchEvent* button = touch[i].get();
    if (!button) continue;
    // OnTouch reads its step size back from value1. Fix and Cancel also receive 1 but do not use
    // it.
    button->param.value1 = (type == bType::Minus_10 || type == bType::Plus_10) ? 10 : 1;
    button->ClickUp.Add([this, type] { OnTouch(type, false); });
    // Only the single-step buttons repeat while held; the steps of ten react to the release alone.
    if (type == bType::Minus || type == bType::Plus) {
      button->ClickDown.Add([this, type] { HoldTouch(type, true); });
      button->ClickCancel.Add([this, type] { HoldTouch(type, false); });
    }
  }
  for (int i = 0; i < kButtons; ++i) SetButtonEnabled(static_cast<bType>(i), false);
  SetText(name_text.get(), "", kNameLimit);
  // The box counts units to make: the sale panel's word does not belong here.
  SetText(label_text.get(), TextData::GetTemplateText(TemplateTextType::Make), kLabelLimit);
  ShowCount();
}

// Choosing the same product again returns early and leaves the count to SetVolumeButton, which
// OnSelect calls next.
void UIAlchemy::Volume::Select(ItemType item) {
  if (item == select_item) return;
  select_item = item;
  produce_count = 0;
  SetText(name_text.get(), TextData::GetItem(item), kNameLimit);
  ShowCount();
}

// Sets the count and buttons for a newly chosen product: 1 when a unit can be made, otherwise 0
// with Plus and Fix dark. Select must come first, because GetItemMax works on select_item and
// answers -1 without one.
void UIAlchemy::Volume::SetVolumeButton(bool error) {
  // A product already at its stock cap cannot take a single unit more: it is treated as short.
  if (error || GetItemMax() < 1) {
    produce_count = 0;
    SetButtonEnabled(bType::Plus, false);
    SetButtonEnabled(bType::Plus_10, false);
    SetButtonEnabled(bType::Fix, false);
  } else {
    SetButtonEnabled(bType::Plus, true);
    SetButtonEnabled(bType::Plus_10, true);
    SetVolumeOne();
    SetButtonEnabled(bType::Fix, true);
  }
  // Both Minus buttons start dark even at a count of 1; the first Plus lights them.
  SetButtonEnabled(bType::Minus, false);
  SetButtonEnabled(bType::Minus_10, false);
  ShowCount();
}

void UIAlchemy::Volume::SetVolumeOne() {
  produce_count = 1;
  ShowCount();
}

void UIAlchemy::Volume::Reset() {
  select_item = ItemType::None;
  produce_count = 0;
  SetText(name_text.get(), "", kNameLimit);
  ShowCount();
  for (int i = 0; i < kButtons; ++i) SetButtonEnabled(static_cast<bType>(i), false);
}

// Handles real releases and the repeats of a held button. `outside` is true for a repeat coming
// from _Update and false for a release on the button itself.
void UIAlchemy::Volume::OnTouch(bType type, bool outside) {
  if (!owner || owner->IsClosing()) return;
  // A release that ends a hold is swallowed here, so it does not add one more step to those
  // already made.
  if (IsHoldEnd(type, outside)) return;
  const TouchEvent* button = touch[engine::Index(type)].get();
  const int step = button ? button->param.value1 : 1;
  switch (type) {
    case bType::Fix:
      // Fix is never lit below one unit; a stray release at 0 starts nothing.
      if (produce_count < 1) return;
      Sound::PlaySe(SeType::Click_0);
      owner->OnFix(select_item, produce_count);
      return;
    case bType::Cancel:
      // Unlike SetButtonEnabled, this also switches Cancel off, so a second press cannot follow.
      SetAllButtonInvalid();
      owner->OnCancel();
      return;
    case bType::Minus:
    case bType::Minus_10:
      Sound::PlaySe(SeType::Click_1);
      // The count stops at 0: taking 10 from 7 gives 0, not -3.
      produce_count = std::max(produce_count - step, 0);
      if (produce_count == 0) {
        SetButtonEnabled(bType::Minus, false);
        SetButtonEnabled(bType::Minus_10, false);
        SetButtonEnabled(bType::Fix, false);
      }
      // Any step down leaves room below the limit, so both Plus buttons are lit again.
      SetButtonEnabled(bType::Plus, true);
      SetButtonEnabled(bType::Plus_10, true);
      owner->SetNeedItemValue(select_item, produce_count);
      break;
    case bType::Plus:
    case bType::Plus_10: {
      Sound::PlaySe(SeType::Click_1);
      // The limit is worked out at each press from the current stock. With a limit of 8, Plus_10
      // at a count of 1 gives min(11, 8) = 8 and then goes dark.
      const int max = GetItemMax();
      produce_count = std::min(produce_count + step, max);
      if (produce_count == max) {
        SetButtonEnabled(bType::Plus, false);
        SetButtonEnabled(bType::Plus_10, false);
      }
      SetButtonEnabled(bType::Minus, true);
      SetButtonEnabled(bType::Minus_10, true);
      SetButtonEnabled(bType::Fix, produce_count >= 1);
      owner->SetNeedItemValue(select_item, produce_count);
      break;
    }
    default: return;
  }
  ShowCount();
}

void UIAlchemy::Volume::HoldTouch(bType type, bool on_off) {
  if (owner) HoldRepeat::Touch(*owner, type, on_off);
}

// Only a real release of Minus or Plus can end a hold. Repeats are let through at once, otherwise
// they would be taken for the release.
bool UIAlchemy::Volume::IsHoldEnd(bType type, bool outside) {
  if (outside || !owner || (type != bType::Minus && type != bType::Plus)) return false;
  return HoldRepeat::End(*owner, type);
}

// The most units that can be made now: the smallest of the free stock room, what each material
// allows, and PRODUCTION_MAX. With room for 40, 17 of a material costing 3 and 8 of one costing 1,
// the limits are 40, 5 and 8, so the answer is 5, if PRODUCTION_MAX is not lower. It is -1 when no
// product is chosen, and can also be below 0 when the stock is over its cap.
int UIAlchemy::Volume::GetItemMax() const {
  if (select_item == ItemType::None || !data || !owner) return -1;
  int max = Data::ItemData::GetMax(data->item->item_count_bonus) - data->item->GetItemCount(select_item);
  const int index = owner->GetListIndex(select_item);
  for (int slot = 0; slot < Material_MAX; ++slot) {
    const std::optional<Material> material = GetMaterial(index, slot);
    // Skipping costs below 1 also keeps the division below from dividing by zero.
    if (!material || material->value < 1) continue;
    max = std::min(max, data->item->GetItemCount(material->type) / material->value);
  }
  return std::min(max, PRODUCTION_MAX);
}

// Cancel ignores `enabled` and stays lit, so the loops that darken all buttons still leave a way
// out of the screen.
void UIAlchemy::Volume::SetButtonEnabled(bType type, bool enabled) {
  const bool on = enabled || type == bType::Cancel;
  const std::size_t i = engine::Index(type);
  if (TouchEvent* t = touch[i].get()) t->SetEnabled(on);
  if (engine::SpriteRenderer* sr = b_sr[i].get()) sr->set_alpha(on ? 1.0f : kDisabledAlpha);
}

bool UIAlchemy::Volume::IsButtonEnabled(bType type) const {
  TouchEvent* t = touch[engine::Index(type)].get();
  return t && t->GetEnabled();
}

void UIAlchemy::Volume::SetAllButtonInvalid() {
  for (auto& t : touch)
    if (TouchEvent* button = t.get()) button->SetEnabled(false);
}

// Passing the second cell puts a single digit on the right: 7 goes into cell 1, while 12 fills
// both. A count above 99 would leave the box blank.
void UIAlchemy::Volume::ShowCount() { UI::SetNumericSr(produce_count, left_num[1].get(), left_num, false); }

// ---- The screen ------------------------------------------------------------------------------------------------

void UIAlchemy::Register(engine::Registry& registry) { registry.Add<UIAlchemy>("UIAlchemy", {}); }

// Opens the screen for pot `id`, whose object is `root`; the answer is null when the screen could
// not be made, and then neither callback is kept. `instance` must be set before a recipe is
// chosen, because the static GetMaterial finds the current sheet through it.
UIAlchemy* UIAlchemy::Show(engine::Object* root, int id, Action ok_callback, Action cancel_callback) {
  UI* ui = UI::Instance();
  UIAlchemy* screen =
      Utils::Make<UIAlchemy>(PrefabAsset::GetUIAlchemy(), ui ? &ui->object() : nullptr, "the alchemy screen");
  if (!screen) return nullptr;
  screen->object().set_name("ui_alchemy");
  instance = screen;
  screen->root = root;
  screen->machine_id = id;
  screen->ok_callback = std::move(ok_callback);
  screen->cancel_callback = std::move(cancel_callback);
  screen->SetUp();
  screen->object().SetActive(true);
  UI::SetFilm(true, false);
  // The player can cancel while the screen is still growing; the check on `closing` keeps the end
  // of the growth from switching the icons on again.
  screen->StartRoutine(Utils::Scaling(&screen->object(), 0, 1, kScaleInterval, kScaleStep, [screen] {
    if (!screen->closing) screen->SetAllItemsEnabled(true);
  }));
  Manager::AddUpdate(screen);
  return screen;
}

void UIAlchemy::SetUp() {
  data = DataHolder::Get();
  engine::Object* view = &object();
  anim = Utils::GetComponent<engine::Animator>(view, "material");
  volume = std::make_unique<Volume>(Utils::GetComponent<engine::Object>(view, "volume"), this);
  const auto make_sheet = [&](int sheet, const std::vector<ItemType>& products) {
    auto& list = ItemsOf(sheet);
    for (int i = 0; i < static_cast<int>(products.size()) && i < kRecipes; ++i) {
      // The position in the product list is also the recipe id that indexes the level and material
      // tables. The lists and tables must keep the same order, or a product would show another
      // one's cost.
      engine::Object* t =
          Utils::GetComponent<engine::Object>(view, "sheet_" + std::to_string(sheet) + "/item_" + std::to_string(i));
      list.push_back(std::make_unique<Item>(t, products[i], i, sheet, &select_hook));
    }
  };
  // The icons ask the current sheet for their recipe: it is the Solid one while they are built.
  current_sheet_id = 0;
  make_sheet(0, Data::AlchemyData::AlchemySolid());
  make_sheet(1, Data::AlchemyData::AlchemyLiquid());
  materials = Utils::GetComponent<engine::Object>(view, "material");
  if (engine::Object* m = materials.get()) m->SetActive(false);
  for (int i = 0; i < Material_MAX; ++i)
    needItems[i] = std::make_unique<NeedItem>(
        Utils::GetComponent<engine::Object>(view, "material/material_" + std::to_string(i)), this);
  for (int k = 0; k < TAB_MAX; ++k) {
    sheets[k] = Utils::GetComponent<engine::Object>(view, "sheet_" + std::to_string(k));
    tab_b[k] = Utils::GetComponent<engine::Object>(view, "tab_" + std::to_string(k));
    if (TouchEvent* t = Utils::GetComponent<TouchEvent>(tab_b[k].get(), "touch")) {
      t->param.value1 = k;
      t->ClickUp.Add([this, t] { OnTabTouch(t->param.value1); });
    }
  }
  title_text = Utils::GetComponent<CustomText>(view, "title/text");
  selector = Utils::GetComponent<Selector>(view, "selector");
  if (Selector* s = selector.get()) {
    s->SetBackOrder(kCursorBackOrder);
    s->SetFrontOrder(kCursorFrontOrder);
    s->Hide();
  }
  // The first tab is opened like any other, which sets the visible sheet, title, tab positions and
  // icon touch in one go.
  OnTabTouch(0);
}

std::vector<std::unique_ptr<UIAlchemy::Item>>& UIAlchemy::ItemsOf(int sheet) {
  return sheet == 1 ? items_liquid : items_solid;
}

void UIAlchemy::SetAllItemsEnabled(bool enabled) {
  for (auto& item : items_solid) item->SetEnabled(enabled, current_sheet_id);
  for (auto& item : items_liquid) item->SetEnabled(enabled, current_sheet_id);
}

void UIAlchemy::ShowTitle() {
  SetText(title_text.get(), TextData::GetAlchemyTitleText(current_sheet_id == 1 ? Type::Liquid : Type::Solid),
          kTitleLimit);
}

// Changes the sheet and drops the current choice, since a product of the old sheet has no recipe
// index on the new one. current_sheet_id must change before SetAllItemsEnabled and ShowTitle,
// which both read it.
void UIAlchemy::OnTabTouch(int id) {
  if (closing || id < 0 || id >= TAB_MAX) return;
  if (Selector* s = selector.get()) s->Hide();
  if (volume) volume->Reset();
  if (engine::Object* m = materials.get()) m->SetActive(false);
  current_sheet_id = id;
  for (int k = 0; k < TAB_MAX; ++k)
    if (engine::Object* sheet = sheets[k].get()) sheet->SetActive(k == id);
  SetAllItemsEnabled(true);
  ShowTitle();
  for (int k = 0; k < TAB_MAX; ++k)
    if (engine::Object* tab = tab_b[k].get()) Utils::SetLocalPositionX(tab, k == id ? TAB_COICE_X : TAB_NOT_COICE_X);
}

void UIAlchemy::OnSelect(Item& item) {
  if (closing) return;
  UI::DestroyUISelif();
  if (Selector* s = selector.get())
    if (engine::Object* t = item.root.get()) {
      const engine::Vec3 p = t->local_position();
      s->Show({p.x, p.y}, Selector::CursorItemSelect);
    }
  // The product is set first because SetVolumeButton asks for its limit. IsErrorItems covers the
  // materials, GetItemMax the stock cap as well.
  volume->Select(item.type);
  volume->SetVolumeButton(IsErrorItems(item.type));
  // The panel is shown before it is posed: a clip does not pose a hidden object.
  if (engine::Object* m = materials.get()) m->SetActive(true);
  const float pose = static_cast<float>(GetMaterialCount(item.type)) * kPosePerMaterial;
  if (engine::Animator* a = anim.get()) a->Play(kClip, 0, pose);
  // With 0 the rows show the cost of one unit, whether or not it can be paid.
  SetNeedItemValue(item.type, 0);
}

// Tells whether the stock falls short for a single unit; one short material is enough. A product
// that is not on the current sheet has no materials here and answers false.
bool UIAlchemy::IsErrorItems(ItemType item) const {
  const int index = GetListIndex(item);
  for (int slot = 0; slot < Material_MAX; ++slot) {
    const std::optional<Material> material = GetMaterial(index, slot);
    if (material && Held(material->type) < material->value) return true;
  }
  return false;
}

// Counts filled slots up to the first empty one, so a recipe has to fill its slots from 0 without
// gaps to be posed correctly.
int UIAlchemy::GetMaterialCount(ItemType item) const {
  const int index = GetListIndex(item);
  int count = 0;
  while (count < Material_MAX && GetMaterial(index, count)) ++count;
  return count;
}

// Searches the current sheet only: a product of the other sheet gives -1, which GetMaterial
// answers with an empty slot.
int UIAlchemy::GetListIndex(ItemType type) const {
  const auto& list = current_sheet_id != 0 ? Data::AlchemyData::AlchemyLiquid() : Data::AlchemyData::AlchemySolid();
  const auto found = std::find(list.begin(), list.end(), type);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void UIAlchemy::SetNeedItemValue(ItemType type, int value) {
  if (type == ItemType::None) return;
  const int index = GetListIndex(type);
  for (int s = 0; s < Material_MAX; ++s)
    if (needItems[s]) needItems[s]->Post(index, s, value);
}

// Static, so that rows and the Volume box can use it without an owner; the sheet comes from the
// open screen, or is 0 when there is none. The range checks come before the table access, so an
// index of -1 from GetListIndex is allowed.
std::optional<UIAlchemy::Material> UIAlchemy::GetMaterial(int index, int id) {
  const UIAlchemy* screen = instance.get();
  const int sheet = screen ? screen->current_sheet_id : 0;
  if (index < 0 || index >= kRecipes || id < 0 || id >= Material_MAX) return std::nullopt;
  if (sheet == 0) return MaterialSolidList()[index][id];
  if (sheet == 1) return MaterialLiquidList()[index][id];
  return std::nullopt;
}

// A recipe opens once the number of alchemy books held reaches its level: level 2 is locked with
// one book and open with two or more.
bool UIAlchemy::IsCreate(int id, Type type) {
  if (id < 0 || id >= kRecipes) return false;
  const int books = Held(ItemType::AlchemyBook);
  return books >= (type == Type::Liquid ? Level_Liquid()[id] : Level_Solid()[id]);
}

// Starts the run: the pot's data is written first, then the timer is shown and the materials are
// taken. It does not compare the cost with the stock; it relies on Volume having kept the count
// within GetItemMax.
void UIAlchemy::OnFix(ItemType item, int produce_count) {
  if (closing || !data || item == ItemType::None || produce_count < 1) return;
  if (machine_id < 0 || machine_id >= Data::AlchemyData::kMachines) return;
  data->alchemy->SetMachine(machine_id, item, produce_count);
  if (engine::Object* pot = root.get()) AlchemyTimer::Show(pot, machine_id);
  const int index = GetListIndex(item);
  // Each slot costs its unit price times the count: 3 units at 2 each take 6. The sheet must still
  // be the one the product was chosen on.
  for (int slot = 0; slot < Material_MAX; ++slot)
    if (const std::optional<Material> material = GetMaterial(index, slot))
      data->item->DelItem(material->type, produce_count * material->value);
  // Saving after both changes puts the run and its cost into the same save.
  data->Save();
  OnOK();
}

// Close comes first, so the callback already finds the screen closing, with its object still there
// for the shrink.
void UIAlchemy::OnOK() {
  Close(true);
  if (ok_callback) ok_callback();
}

void UIAlchemy::OnCancel() {
  // Without this check a second call would repeat the sound and the callback, as Close alone
  // guards only its own work.
  if (closing) return;
  Sound::PlaySe(SeType::Cancel_0);
  Close(false);
  if (cancel_callback) cancel_callback();
}

// Stops all input at once and leaves the rest to OnHideCompleted after the shrink; `alchemy` tells
// it whether a run was started. Later calls do nothing.
void UIAlchemy::Close(bool alchemy) {
  if (closing) return;
  closing = true;
  // Clearing the hold flags ends a repeat in progress, so a button still held down does not keep
  // counting.
  pre_touch_hold = false;
  touch_hold = false;
  if (volume) volume->SetAllButtonInvalid();
  UI::SetFilm(false, false);
  UI::DestroyUISelif();
  SetAllItemsEnabled(false);
  for (auto& tab : tab_b)
    if (TouchEvent* t = Utils::GetComponent<TouchEvent>(tab.get(), "touch")) t->SetEnabled(false);
  StartRoutine(
      Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep, [this, alchemy] { OnHideCompleted(alchemy); }));
}

// Runs after the shrink. The screen leaves the update list before it is destroyed, so the manager
// is not left with a pointer to it.
void UIAlchemy::OnHideCompleted(bool alchemy) {
  Manager::RemoveUpdate(this);
  object().SetActive(false);
  if (alchemy) {
    const Data* saved = DataHolder::Get();
    UI* ui = UI::Instance();
    // The delayed hint runs on the UI root because this object is destroyed below, and its
    // callback captures nothing of the screen. It appears only while the level stored for
    // Dangeon_0 is 0.
    if (saved && ui && saved->enemy_managed[engine::Index(Area::Dangeon_0)]->level == 0)
      ui->StartRoutine(Utils::Delay(kTimeSerifDelay, [] {
        if (UI* u = UI::Instance())
          UISerif::Show(&u->object(), UISerifType::SelfDispose, UISerifTextType::Alchemytime, kSerifY, nullptr, {});
      }));
    const PKey first(PropsType::AlchemyMachine, PropsCategory::Spot, kFirstStandMachine);
    const Props* stand = PropsManager::GetProps(Region::Field, first, true);
    // The first stand answers for both: once it has left NotExist, later runs skip this block and
    // do not set the pots back to Prepare.
    if (stand && stand->GetState() == PropsState::NotExist) {
      for (const int id : {kFirstStandMachine, kSecondStandMachine}) {
        const PKey key(PropsType::AlchemyMachine, PropsCategory::Spot, id);
        PropsManager::RequestStateTransition(Region::Field, key, PropsState::Prepare, true);
        if (auto* pot = dynamic_cast<PropsSpot*>(PropsManager::GetProps(Region::Field, key, true)))
          pot->SetAlchemyAnimation();
      }
    }
  }
  // Destruction comes last, since the code above still uses this screen.
  object().Destroy();
}

// Turns a held Minus or Plus into repeated steps. Each time HoldRepeat::Step answers true, one
// step goes through OnTouch, with `outside` set so that it is not taken for the release.
void UIAlchemy::_Update() {
  if (!pre_touch_hold || closing) return;
  if (HoldRepeat::Step(*this, Manager::DeltaTime()) && volume) volume->OnTouch(btype, true);
}

}  // namespace game
