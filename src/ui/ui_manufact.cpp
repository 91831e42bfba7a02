/*
 * Runs the crafting screen in two modes: Generate makes the one item it was opened for, Smithery
 * raises the level of a tool picked in the chooser. Open builds the screen, _Init finds its
 * children and wires the buttons, and _Show fills it and scales it in. SetCond lists the materials
 * of a step and leaves them in consume_items, which OnOK later pays from. OK, the level-up panel
 * and cancel all end in Close, which scales the screen out and destroys it. `closing` goes up once
 * and is not lowered again, so the first answer is the only one.
 */
#include "ui/ui_manufact.h"

#include <string>
#include <utility>

#include "actors/character_main.h"
#include "actors/selector.h"
#include "actors/touch_event.h"
#include "content/prefab_asset.h"
#include "content/se_type.h"
#include "content/sound.h"
#include "content/sprite_asset.h"
#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "labo/level_up.h"
#include "platform/game_center_manager.h"
#include "savedata/data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "story/events.h"
#include "ui/ui.h"
#include "world/props.h"
#include "world/props_manager.h"

namespace game {
namespace {

using I = ItemType;

constexpr std::string_view kClip = "manufact";
constexpr std::string_view kItem = "item";
constexpr std::string_view kSelect = "select";
constexpr std::string_view kSelector = "selector";
constexpr std::string_view kLevelup = "levelup";
// The screen scales in and out in ten steps of 0.01 s.
constexpr float kScaleInterval = 0.01f;
constexpr float kScaleStep = 0.1f;
// The anvil's second renderer shows the tool on it.
constexpr int kAnvilToolRenderer = 1;
// A held count is right-aligned so that its last digit stands here.
constexpr float kDigitLastX = 20;
// Digits stand this far apart, counted back from the last one: a three-digit count lies at x 12,
// 16 and 20, a single digit at 20.
constexpr float kDigitStep = 4;
constexpr float kDigitY = 1;

// The target children are named for the modes.
constexpr std::string_view kTargetNames[] = {"generate", "smithery"};

// The result has `count` entries in the order of the children's numbers, so entry i stands for the
// child whose name ends in i.
std::vector<engine::Handle<engine::SpriteRenderer>> Cells(engine::Object* t, std::string_view prefix, int count) {
  std::vector<engine::Handle<engine::SpriteRenderer>> cells;
  for (int i = 0; i < count; ++i)
    cells.emplace_back(Utils::GetComponent<engine::SpriteRenderer>(t, std::string(prefix) + std::to_string(i)));
  return cells;
}

Data::ItemData* Items() {
  Data* data = DataHolder::Get();
  return data ? data->item.get() : nullptr;
}

}  // namespace

// ---- Requirement rows ------------------------------------------------------------------------------------------

const std::map<ItemType, engine::Vec2>& UIManufact::Icon_Pos() {
  static const std::map<ItemType, engine::Vec2> map = {{I::ShellFossils, {-2, 0}},        {I::Ruby, {1, 1}},
                                                       {I::Aquamarine, {0, 1}},           {I::StoneBlock, {-1, -1}},
                                                       {I::MonsterEssencePlus, {-1, -1}}, {I::Stalactites, {0, 1}},
                                                       {I::MonsterEssence, {-1, -1}},     {I::EssenceSilver, {-1, -1}},
                                                       {I::EssenceDeepRed, {-2, 1}},      {I::EssenceGold, {-2, 1}},
                                                       {I::EssencePurple, {-2, -1}},      {I::SilverPlus, {-2.8f, 0}}};
  return map;
}

const std::map<ItemType, engine::Vec2>& UIManufact::Shadow_Pos() {
  static const std::map<ItemType, engine::Vec2> map = {
      {I::ShellFossils, {2, -1}},          {I::Ruby, {-1, -1}},
      {I::Aquamarine, {-0.5f, -1}},        {I::StoneBlock, {1, -1}},
      {I::MonsterEssencePlus, {1.3f, -1}}, {I::Stalactites, {0, -1}},
      {I::MonsterEssence, {1.3f, -1}},     {I::EssenceSilver, {1.3f, -1}},
      {I::EssenceDeepRed, {1.4f, -1.4f}},  {I::EssenceGold, {1.4f, -1.4f}},
      {I::EssencePurple, {1.65f, -1}},     {I::SilverPlus, {2, -1}}};
  return map;
}

// An item without an entry in the table gets the common offset; the table holds just the pictures
// that need another one.
engine::Vec2 UIManufact::IconPos(ItemType item) {
  const auto found = Icon_Pos().find(item);
  return found == Icon_Pos().end() ? engine::Vec2{-1, 1} : found->second;
}

engine::Vec2 UIManufact::ShadowPos(ItemType item) {
  const auto found = Shadow_Pos().find(item);
  return found == Shadow_Pos().end() ? engine::Vec2{1, -1} : found->second;
}

// Both numbers get kDigits cells: "quantity_" for what is held, on the left, and "required_" for
// what the step takes, on the right.
UIManufact::Cond::Cond(engine::Object* t) : root(t) {
  icon = Utils::GetComponent<engine::SpriteRenderer>(t, kItem);
  shadow = Utils::GetComponent<engine::SpriteRenderer>(t, "item/shadow");
  left_num_sr = Cells(t, "quantity_", kDigits);
  right_num_sr = Cells(t, "required_", kDigits);
}

void UIManufact::Cond::Show(ItemType type, int quantity, int required) {
  item = type;
  if (engine::SpriteRenderer* sr = icon.get()) {
    sr->set_sprite(SpriteAsset::GetUIItem(type));
    Utils::SetPosition(&sr->object(), IconPos(type));
  }
  if (engine::SpriteRenderer* sr = shadow.get()) {
    sr->set_sprite(SpriteAsset::GetUIItem(type));
    Utils::SetPosition(&sr->object(), ShadowPos(type));
  }
  // The held count turns red only when it falls short: 3 of 5 is red, 5 of 5 is not. The number of
  // digits is kept to align the cells.
  const int digits =
      UI::SetNumericSr(quantity, left_num_sr, quantity < required ? SpriteNumber::MiniRed : SpriteNumber::Mini);
  SetDigitsPos(digits);
  UI::SetNumericSr(required, right_num_sr, SpriteNumber::Mini);
}

void UIManufact::Cond::SetDigitsPos(int digit) {
  // A digit count outside the cells leaves them where they are, which also keeps the index below
  // in range.
  if (digit < 1 || digit > static_cast<int>(left_num_sr.size())) return;
  for (int i = 0; i < digit; ++i)
    if (engine::SpriteRenderer* sr = left_num_sr[i].get())
      Utils::SetPosition(&sr->object(),
                         engine::Vec2{kDigitLastX - kDigitStep * static_cast<float>(digit - 1 - i), kDigitY});
}

// The base constructor has already looked for the cells of a material row; both lists are replaced
// here with the two-cell numbers of the level row.
UIManufact::LevelupInfo::LevelupInfo(engine::Object* t) : Cond(t) {
  root = t;
  left_num_sr = Cells(t, "cur_", 2);
  right_num_sr = Cells(t, "next_", 2);
}

void UIManufact::LevelupInfo::Show(int cur, int next) {
  if (engine::Object* r = root.get()) r->SetActive(true);
  // The level now stands right-aligned before the arrow, the next one left-aligned after it.
  UI::SetNumericSr(cur, left_num_sr[1].get(), left_num_sr, false);
  UI::SetNumericSr(next, right_num_sr[0].get(), right_num_sr, false);
}

// ---- The chooser -----------------------------------------------------------------------------------------------

UIManufact::Select::Select(engine::Object* t, UIManufact* owner_) : data(DataHolder::Get()), root(t), owner(owner_) {
  // The touch handlers keep `this` and the slot number. The chooser is held through a unique_ptr,
  // so its address stays the same while the screen lives.
  for (int i = 0; i < kSlots; ++i) {
    engine::Object* slot = Utils::GetComponent<engine::Object>(t, "target_" + std::to_string(i));
    touches[i] = Utils::GetComponent<TouchEvent>(slot, "");
    item_sr[i] = Utils::GetComponent<engine::SpriteRenderer>(slot, kItem);
    label_sr[i] = Utils::GetComponent<engine::SpriteRenderer>(slot, "label");
    for (int d = 0; d < 2; ++d)
      level_sr[i][d] = Utils::GetComponent<engine::SpriteRenderer>(slot, "cur_" + std::to_string(d));
    if (TouchEvent* touch = touches[i].get()) touch->ClickUp.Add([this, i] { OnTouch(i); });
  }
}

void UIManufact::Select::Show() {
  if (engine::Object* r = root.get()) r->SetActive(true);
  for (int i = 0; i < kSlots; ++i) {
    const ItemType tool = IdToItem[i];
    // Since `owned` includes the check for data, the code after the `continue` can read the level
    // without another one.
    const bool owned = data && data->item->GetItemCount(tool) >= 1;
    // One helper serves renderers and touch areas alike. A tool not owned loses its picture,
    // label, level and touch, so its slot is blank and cannot be tapped.
    const auto show = [owned](auto& handle) {
      if (auto* c = handle.get()) c->object().SetActive(owned);
    };
    show(item_sr[i]);
    show(touches[i]);
    show(label_sr[i]);
    for (auto& cell : level_sr[i]) show(cell);
    if (!owned) continue;
    if (engine::SpriteRenderer* sr = item_sr[i].get())
      sr->set_sprite(tool == I::Sword ? GetSwordIcon(false) : SpriteAsset::GetUIItem(tool));
    UI::SetNumericSr(data->item->GetLevel(tool), level_sr[i][0].get(), level_sr[i], false);
  }
}

void UIManufact::Select::Hide() {
  if (engine::Object* r = root.get()) r->SetActive(false);
}

// A tap on the marked tool takes the choice back, and a tap on another one moves it. The owner
// then refreshes the target, materials and OK button through OnUnselect or OnSelect, and the
// cursor follows the choice.
void UIManufact::Select::OnTouch(int i) {
  if (!owner || owner->closing || i < 0 || i >= kSlots) return;
  const ItemType tool = IdToItem[i];
  Selector* cursor = owner->selector.get();
  if (tool == current) {
    current = I::None;
    if (cursor) cursor->Hide();
    owner->OnUnselect();
    return;
  }
  current = tool;
  owner->OnSelect(tool);
  if (!cursor) return;
  cursor->SetBackOrder(kOrderBase + kBackOrder);
  cursor->SetFrontOrder(kOrderBase + kFrontOrder);
  if (TouchEvent* touch = touches[i].get()) {
    // The cursor and the slots are both looked up under the chooser, so the slot's local position
    // serves as the cursor's place.
    const engine::Vec3 p = touch->object().local_position();
    cursor->Show({p.x, p.y}, Selector::CursorSmitherySelect);
  }
}

// ---- The screen ------------------------------------------------------------------------------------------------

void UIManufact::Register(engine::Registry& registry) { registry.Add<UIManufact>("UIManufact", {}); }

void UIManufact::Awake() { anim = object().GetComponent<engine::Animator>(); }

// Generate mode: the item is fixed from the start, and `attr` helps to pick its row of materials.
UIManufact* UIManufact::Show(ItemType item, int attr, OkCallback ok, CancelCallback cancel) {
  return Open(Type::Generate, item, attr, std::move(ok), std::move(cancel));
}

// Smithery mode: no tool is set yet, so the screen opens with no materials and OK off until the
// chooser reports one.
UIManufact* UIManufact::Show(OkCallback ok, CancelCallback cancel) {
  return Open(Type::Smithery, I::None, 0, std::move(ok), std::move(cancel));
}

UIManufact* UIManufact::Open(Type type, ItemType item, int attr, OkCallback ok, CancelCallback cancel) {
  UI* ui = UI::Instance();
  UIManufact* screen =
      Utils::Make<UIManufact>(PrefabAsset::GetUIManufact(), ui ? &ui->object() : nullptr, "the crafting screen");
  // On failure neither callback is called; the caller learns of it only from the null result.
  if (!screen) return nullptr;
  instance = screen;
  // _Init must come first: _Show uses the targets, material rows and buttons it finds.
  screen->_Init();
  screen->ok_callback = std::move(ok);
  screen->cancel_callback = std::move(cancel);
  // The chooser needs the room on the left, so the Smithery layout stands elsewhere.
  if (type == Type::Smithery) Utils::SetPosition(&screen->object(), SmitheryPos);
  screen->_Show(type, item, attr);
  return screen;
}

void UIManufact::_Init() {
  data = DataHolder::Get();
  // The animator is looked up here only if Awake has not stored it yet.
  if (!anim) anim = object().GetComponent<engine::Animator>();
  // The index into `target` is the numeric value of the mode, as SetTarget compares it, so
  // kTargetNames must keep the order of Type.
  for (int i = 0; i < static_cast<int>(target.size()); ++i)
    target[i] = Utils::GetComponent<engine::Object>(&object(), kTargetNames[i]);
  for (int i = 0; i < CondMax; ++i)
    conds.push_back(
        std::make_unique<Cond>(Utils::GetComponent<engine::Object>(&object(), "cond_" + std::to_string(i))));
  b_ok = Utils::GetComponent<engine::SpriteRenderer>(&object(), "b_ok");
  b_cancel = Utils::GetComponent<engine::SpriteRenderer>(&object(), "b_cancel");
  touch_ok = Utils::GetComponent<TouchEvent>(&object(), "b_ok");
  touch_cancel = Utils::GetComponent<TouchEvent>(&object(), "b_cancel");
  if (TouchEvent* t = touch_ok.get()) t->ClickUp.Add([this] { OnOK(false); });
  if (TouchEvent* t = touch_cancel.get()) t->ClickUp.Add([this] { OnCancel(); });
  levelup_info = std::make_unique<LevelupInfo>(Utils::GetComponent<engine::Object>(&object(), kLevelup));
  // The level row stays hidden until OnSelect finds a tool that can be raised. Generate mode does
  // not show it.
  if (engine::Object* r = levelup_info->root.get()) r->SetActive(false);
  engine::Object* chooser = Utils::GetComponent<engine::Object>(&object(), kSelect);
  select = std::make_unique<Select>(chooser, this);
  select->Hide();
  selector = Utils::GetComponent<Selector>(chooser, kSelector);
  if (Selector* s = selector.get()) s->Hide();
}

void UIManufact::_Show(Type type, ItemType item, int attr) {
  object().SetActive(true);
  // `work` is set before SetCond and ShowLevelUpItem, as both read the mode from it.
  work = {type, item};
  UI::SetFilm(true, false);
  // Both buttons stay off during the scale-in; its end turns on cancel, and OK only if the
  // materials are complete.
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  SetTarget(type, item);
  bool complete = false;
  float pose = 0;
  // A true answer from IsValidItem also means that save data exists, so data->item can be read
  // inside. In Smithery mode the item is None here, so this part is skipped and the pose stays 0.
  if (IsValidItem(type, item)) {
    bool can_use = false;
    const int n = SetCond(item, attr, data->item->GetLevel(item), complete, can_use);
    ShowLevelUpItem(can_use, n);
    pose = static_cast<float>(n) * kPosePerCond;
  }
  Pose(pose);
  scaling_ = Utils::RunCoroutine(*this,
                                 Utils::Scaling(&object(), 0, 1, kScaleInterval, kScaleStep,
                                                [self = engine::Handle<UIManufact>(this), complete] {
                                                  UIManufact* screen = self.get();
                                                  // A scale-in that ends after the screen began to
                                                  // close must not turn the buttons on again. The
                                                  // handle covers a screen that is already gone.
                                                  if (!screen || screen->closing) return;
                                                  if (TouchEvent* t = screen->touch_cancel.get()) t->SetEnabled(true);
                                                  screen->SetOKButton(complete);
                                                  if (screen->work.type == Type::Smithery) screen->select->Show();
                                                }),
                                 scaling_);
}

// The pose passed in is the number of material rows times kPosePerCond, so the position in the
// clip follows the length of the list; 0 stands for no list.
void UIManufact::Pose(float pose) {
  if (engine::Animator* a = anim.get()) a->Play(kClip, 0, pose);
}

void UIManufact::SetTarget(Type type, ItemType item) {
  // Only the child of the current mode is active, and the picture drawn by SetTargetItem is the
  // "item" renderer inside it.
  for (int i = 0; i < static_cast<int>(target.size()); ++i)
    if (engine::Object* t = target[i].get()) t->SetActive(i == engine::ToInt(type));
  const int active = engine::ToInt(type);
  target_item_sr = active >= 0 && active < static_cast<int>(target.size())
                       ? Utils::GetComponent<engine::SpriteRenderer>(target[active].get(), kItem)
                       : nullptr;
  SetTargetItem(item);
}

void UIManufact::SetTargetItem(ItemType item) {
  engine::SpriteRenderer* sr = target_item_sr.get();
  if (!sr) return;
  // With no item the picture's object is switched off, so the picture of an earlier choice does
  // not linger.
  sr->object().SetActive(item != I::None);
  if (item == I::None) return;
  sr->set_sprite(item == I::Sword ? GetSwordIcon(true) : SpriteAsset::GetUIItem(item));
}

// The sword's picture depends on its level. The chooser asks with `next` false for the sword as it
// is, while the target and the anvil ask with true for the sword after the step: at level 9 they
// get the picture for level 10. Without save data the level counts as 0.
const engine::Sprite* UIManufact::GetSwordIcon(bool next) {
  const Data::ItemData* items = Items();
  const int level = (items ? items->GetLevel(I::Sword) : 0) + (next ? 1 : 0);
  // From kSwordShineLevel on this picture wins, and the attribute worked out from the level is not
  // asked for.
  if (level >= kSwordShineLevel) return SpriteAsset::GetSwordType(engine::ToInt(CharacterAttribute::Shine));
  return SpriteAsset::GetSwordType(engine::ToInt(Data::ItemData::GetSwordAttribute(level)));
}

// Tells whether the step can be offered at all, apart from its materials. Callers go on to read
// the save data after a true answer, so missing data must give false.
bool UIManufact::IsValidItem(Type type, ItemType item) {
  const Data::ItemData* items = Items();
  if (!items || item == I::None) return false;
  switch (type) {
    case Type::Smithery: {
      if (items->GetItemCount(item) < 1) return false;
      // The level cap is looked up by tool and by release stage. The test is strict: under a cap
      // of 50, a tool at 49 can still be raised and one at 50 cannot.
      const int stage = items->GetLevelReleaseValue(item);
      return items->GetLevel(item) < Data::Item::ItemLevelMax()[engine::Index(item)][stage];
    }
    case Type::Generate: return items->CanAddItem(item);
    default: return false;
  }
}

// Fills the material rows and answers how many materials the step has. `complete` tells whether
// all are held, `can_use` whether the level-up panel may be offered; both start true and are only
// ever lowered. The caller must have set `work` and checked that data exists.
int UIManufact::SetCond(ItemType item, int attr, int level, bool& complete, bool& can_use) {
  complete = true;
  can_use = true;
  if (work.type == Type::Generate && Data::Item::NotUseLvUpItem().contains(item)) can_use = false;
  // Cleared before the row is looked up, so the costs of an earlier choice cannot be charged when
  // no row is found.
  consume_items.clear();
  const CondRow* row = ManufactConds::Find(item, attr, level);
  if (!row) {
    Utils::Warning("No materials are listed for " + std::string(engine::NameOf(item)) + " " + std::to_string(attr) +
                   " at level " + std::to_string(level));
    complete = false;
    // With no row the step counts as incomplete, which keeps OK off, and the pose drops to 0.
    return 0;
  }
  for (std::size_t i = 0; i < row->size() && i < conds.size(); ++i) {
    const Data::Item& need = (*row)[i];
    const int have = data->item->GetItemCount(need.type);
    conds[i]->Show(need.type, have, need.count);
    // Each shown material is noted even when too few are held, since the list states the cost and
    // `complete` decides whether it can be paid.
    consume_items.push_back(need);
    if (have < need.count) {
      // Holding 3 of 5 makes the step incomplete. That alone does not rule out the level-up panel;
      // it also takes a true answer from IsFirst for the missing material.
      complete = false;
      if (data->item->IsFirst(need.type)) can_use = false;
    }
  }
  return static_cast<int>(row->size());
}

void UIManufact::ShowLevelUpItem(bool can_use, int line_count) {
  // The old panel goes first, so nothing is left of it when the new choice does not allow one.
  LevelUp::Dispose();
  if (!can_use || !data || !data->item->IsShowLevelUpItem()) return;
  LevelUp::Show(
      &object(), LevelUp::Location::Manufact, 1, line_count,
      [self = engine::Handle<UIManufact>(this)] {
        if (UIManufact* screen = self.get()) screen->OnLevelUP();
      },
      nullptr, work.type);
}

// The touch and the look change together, so a dimmed button is also one that takes no tap.
void UIManufact::SetOKButton(bool enabled) {
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(enabled);
  if (engine::SpriteRenderer* sr = b_ok.get()) sr->set_alpha(enabled ? 1 : kOkDisabledAlpha);
}

Props* UIManufact::GetAnvil() {
  const Data* d = DataHolder::Get();
  // The base camp has an anvil type of its own; elsewhere, or without save data, Anvil_0 is used.
  const bool camp = d && d->property->area == Area::BaseCamp_0;
  return PropsManager::GetProps(Region::Field, camp ? PropsType::Anvil_1 : PropsType::Anvil_0, PropsCategory::Spot, 0,
                                true);
}

void UIManufact::SetAnvilItem(const engine::Sprite* sprite) {
  // A null sprite takes the tool off the anvil, which is how OnUnselect and OnCancel clear it.
  if (Props* anvil = GetAnvil()) anvil->SetSprite(kAnvilToolRenderer, sprite);
}

void UIManufact::OnSelect(ItemType tool) {
  work.item = tool;
  SetTargetItem(tool);
  // `complete` stays false for a tool that cannot be raised, so the last line of the method turns
  // OK off for it.
  bool complete = false;
  float pose = 0;
  if (IsValidItem(Type::Smithery, tool)) {
    const int level = data->item->GetLevel(tool);
    // The row shows the step itself, for example 12 and 13 for a tool at level 12.
    levelup_info->Show(level, level + 1);
    bool can_use = false;
    const int n = SetCond(tool, 0, level, complete, can_use);
    SetAnvilItem(tool == I::Sword ? GetSwordIcon(true) : SpriteAsset::GetFieldItem(tool));
    ShowLevelUpItem(can_use, n);
    pose = static_cast<float>(n) * kPosePerCond;
  } else {
    if (engine::Object* r = levelup_info->root.get()) r->SetActive(false);
    SetAnvilItem(nullptr);
    // A panel left from the tool chosen before would pay for a step that cannot be taken.
    LevelUp::Dispose();
    consume_items.clear();
  }
  Pose(pose);
  SetOKButton(complete);
}

void UIManufact::OnUnselect() {
  // With the item back at None, OnOK returns at its first check.
  work.item = I::None;
  SetAnvilItem(nullptr);
  SetTargetItem(I::None);
  if (engine::Object* r = levelup_info->root.get()) r->SetActive(false);
  consume_items.clear();
  Pose(0);
  SetOKButton(false);
  LevelUp::Dispose();
}

// Books the result and the cost, saves, closes the screen and then calls back. `use_item` is true
// when the level-up panel pays, and the materials are then left alone.
void UIManufact::OnOK(bool use_item) {
  if (closing || !data || work.item == I::None) return;
  // Raised before anything is booked, so a second tap cannot add the item or take the costs twice.
  closing = true;
  Data::ItemData& items = *data->item;
  // A site waiting to be built takes its price and gives what it makes only as it stands, when the work ends.
  Props* site = nullptr;
  if (const CharacterMain* hero = Manager::Main()) site = hero->target_props.get();
  // `site` stays set only in Generate mode and only while the prop is in the Prepare state;
  // otherwise the inventory is changed at once.
  if (site && (work.type != Type::Generate || site->GetState() != PropsState::Prepare)) site = nullptr;
  Props::Price price;
  if (work.type == Type::Smithery) {
    items.AddLevel(work.item);
    // Read after AddLevel, so the level compared is the new one. The delayed event runs on the UI,
    // because this screen destroys itself once it has scaled out.
    if (work.item == I::Sword && items.GetLevel(I::Sword) == kTreasureSwordLevel)
      if (UI* ui = UI::Instance())
        ui->StartRoutine(Utils::Delay(kTreasureDelay, [] {
          Events::Fire(Events::Trigger::AppearTreasureBox, Area::Island, Region::Field, nullptr, false);
        }));
  } else if (work.type == Type::Generate) {
    if (site)
      price.made = work.item;
    else
      items.AddItem(work.item, 1);
    if (work.item == I::Protection)
      Events::Fire(Events::Trigger::EnemyLevel_4, data->property->area, data->property->region, nullptr, false);
  }
  // When the level-up panel pays, the loop is skipped and a site's `paid` list stays empty.
  if (!use_item)
    for (const Data::Item& need : consume_items) {
      if (site)
        price.paid.emplace_back(need.type, need.count);
      else
        items.DelItem(need.type, need.count);
    }
  if (site) site->price = std::move(price);
  consume_items.clear();
  // Saved after both the gain and the payment, so the inventory is not stored with just one of
  // them.
  data->Save();
  const ItemType made = work.item;
  // The callback is copied and called after Close, so a film it switches on for its own use is not
  // switched off again by Close.
  OkCallback callback = ok_callback;
  Close();
  if (callback) callback(made);
}

void UIManufact::OnLevelUP() {
  if (closing) return;
  if (CharacterMain* hero = Manager::Main())
    if (Props* target_props = hero->target_props.get()) target_props->is_use_lvup_item = true;
  OnOK(true);
}

void UIManufact::BackClose() {
  // The back key takes the same path as the cancel button, including the cancel callback and the
  // check of `closing`.
  if (UIManufact* screen = instance.get()) screen->OnCancel();
}

void UIManufact::OnCancel() {
  if (closing) return;
  closing = true;
  // After OK the tool's picture stays on the anvil; after a cancel it is taken off.
  if (work.type == Type::Smithery) SetAnvilItem(nullptr);
  CancelCallback callback = cancel_callback;
  Close();
  if (callback) callback();
}

void UIManufact::Close() {
  closing = true;
  // The checks run on each close, cancelled or not. After OK they see the raised level, since OnOK
  // adds it before calling Close.
  CheckSwordAchievement();
  CheckPickAxeAchievement();
  CheckShovelAchievement();
  Sound::PlaySe(SeType::Cancel_0);
  UI::SetFilm(false, false);
  if (TouchEvent* t = touch_ok.get()) t->SetEnabled(false);
  if (TouchEvent* t = touch_cancel.get()) t->SetEnabled(false);
  if (engine::Object* r = levelup_info->root.get()) r->SetActive(false);
  select->Hide();
  // The panel beside the costs goes with the screen; it must not take a tap while the screen shrinks.
  LevelUp::Dispose();
  scaling_ = Utils::RunCoroutine(*this,
                                 Utils::Scaling(&object(), 1, 0, kScaleInterval, kScaleStep,
                                                [self = engine::Handle<UIManufact>(this)] {
                                                  if (UIManufact* screen = self.get()) screen->OnHideCompleted();
                                                }),
                                 scaling_);
}

// The last step of the scale-out: only here is the object destroyed, so the code after Close in
// OnOK and OnCancel still has a live screen.
void UIManufact::OnHideCompleted() {
  if (Selector* s = selector.get()) s->Hide();
  object().SetActive(false);
  object().Destroy();
}

void UIManufact::CheckSwordAchievement() {
  const Data::ItemData* items = Items();
  const int level = items ? items->GetLevel(I::Sword) : 0;
  using A = AchievementType;
  // The steps must stay in rising order, as the loop stops at the first one not reached. A sword
  // at level 60 sends the entries for 41 and 56 and stops at 71.
  static constexpr std::pair<int, A> kSteps[] = {
      {41, A::Sword_Lv41}, {56, A::Sword_Lv56}, {71, A::Sword_Lv71}, {86, A::Sword_Lv86}, {99, A::Sword_Lv99}};
  for (const auto& [at, kind] : kSteps) {
    if (level < at) break;
    GameCenterManager::SendAchievement(kind, false);
  }
}

void UIManufact::CheckPickAxeAchievement() {
  const Data::ItemData* items = Items();
  // The test is "at least", so each later close with the tool at this level sends the achievement
  // again.
  if (items && items->GetLevel(I::Pickaxe) >= Data::Item::PickaxeLevelMaxRelease2)
    GameCenterManager::SendAchievement(AchievementType::PickAxe_Lv99, false);
}

void UIManufact::CheckShovelAchievement() {
  const Data::ItemData* items = Items();
  if (items && items->GetLevel(I::Shovel) >= Data::Item::ShovelLevelMaxRelease2)
    GameCenterManager::SendAchievement(AchievementType::Shovel_Lv99, false);
}

}  // namespace game
