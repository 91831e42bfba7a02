// The hero's set-up, his lying-down start, what he shows, his walks and the way back to play.

#include "actors/character_main.h"

#include <cctype>

#include "core/data_holder.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/animator.h"
#include "engine/content.h"
#include "engine/fields.h"
#include "engine/render/raster.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/dangeon_data.h"
#include "savedata/property.h"
#include "ui/ui_failures.h"
#include "ui/ui_menu.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/popup.h"
#include "world/props.h"

namespace game {

namespace {

// Both hang under "contents" and so turn with him in SetDir.
constexpr std::string_view kSweat = "contents/sr_1";
constexpr std::string_view kWeapon = "contents/weapon";

// May be null, so callers test it before use.
Manager* TheManager() { return Manager::Instance(); }

}  // namespace

void CharacterMain::Register(engine::Registry& registry) {
  // The method names match the branches of OnAnimationEvent by text; a renamed or added clip event
  // must be changed in both places.
  registry.Add<CharacterMain>(
      "CharacterMain", {{"sound_unit", engine::FieldKind::Object}, {"stop", engine::FieldKind::Bool}},
      {"Hit", "SetPropsAction", "SetIdle", "Attacked", "PlaySound", "ChangeAttackWeapon", "Died"});
}

void CharacterMain::Configure(const engine::Fields& fields) {
  Character::Configure(fields);
  // Set after the base so that no field can change it. The refusal to leave Death and the forced
  // node in Ready both depend on Main.
  category = Category::Main;
}

void CharacterMain::OnAnimationEvent(std::string_view method, const engine::EventArg& arg) {
  if (method == "Hit") {
    // An argument that is no text or no known item still counts as a stroke, with item None; an
    // unknown sound below is dropped instead.
    const auto item = arg.kind == engine::EventArg::Kind::Text ? engine::ParseEnum<ItemType>(arg.text) : std::nullopt;
    Hit(item.value_or(ItemType::None));
  } else if (method == "SetPropsAction") {
    SetPropsAction();
  } else if (method == "SetIdle") {
    SetIdle();
  } else if (method == "Attacked") {
    Attacked();
  } else if (method == "PlaySound") {
    if (auto se = engine::ParseEnum<SeType>(arg.text)) PlaySound(*se);
  } else if (method == "ChangeAttackWeapon") {
    ChangeAttackWeapon(arg.i);
  } else if (method == "Died") {
    Died();
  }
}

// ---- Set-up -------------------------------------------------------------------------------------------------------

void CharacterMain::SetGround(Area area_) {
  const Data* data = DataHolder::Get();
  // The draw list he is filed in: the saved section in the dungeon, 0 elsewhere.
  ground = area_ == Area::Dangeon_0 && data ? data->dangeondata->section_number : 0;
}

void CharacterMain::Init(Manager* m_, Data::CharacterData* ch_data_, Area area_, Region region_) {
  // Must precede the base Init, whose Ready files him under this ground.
  SetGround(area_);
  Character::Init(m_, ch_data_, area_, region_);
  // Possible from here on, as the base Init has found the sweat renderer through SetResource.
  SetSweat(false);
  // A hero saved inside the laboratory window finds it open again.
  if (region_ == Region::Popup) Popup::Open(true);
  penalties_coin = 0;
}

void CharacterMain::SetResource(Manager* m_, Data::CharacterData* ch_data_) {
  Character::SetResource(m_, ch_data_);
  sweat = Utils::GetComponent<engine::SpriteRenderer>(&object(), kSweat);
  weapon = Utils::GetComponent<engine::SpriteRenderer>(&object(), kWeapon);
}

void CharacterMain::Post() {
  Character::Post();
  const Data* data = DataHolder::Get();
  // After the base Post, which sets him running; OnDown needs the frame loop to count the wait.
  if (data && data->property->down_state == Data::On) SetDown();
}

void CharacterMain::SetPrefix() {
  std::string name(engine::NameOf(category));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Gives "ch_main", the start of his clip names.
  prefix = "ch_" + name;
}

// ---- Lying down at the start ----------------------------------------------------------------------------------------

void CharacterMain::SetDown() {
  Map::SetEnabled(false);
  if (Manager* mgr = TheManager()) mgr->SetModeUIEvent(true);
  // SetState with Play starts the clip even if he is Down already, where ChangeState would skip
  // it.
  if (SetState(State::Down)) Play();
}

void CharacterMain::OnDown() {
  const Data* data = DataHolder::Get();
  const bool opening = data && data->property->opening == Data::On;
  // Two seconds at the opening, one otherwise; until then the input locks are renewed on each
  // call.
  if (!WaitForTime(opening ? DownWaitOpening : DownWait)) {
    // Nothing may start while he lies: a screen closing meanwhile would hand the ground back too early.
    Map::SetEnabled(false);
    if (Manager* mgr = TheManager()) mgr->SetModeUIEvent(true);
    return;
  }
  DoAction(State::Jump, ItemType::None);
  // The jump starts now, and the routine gives input back a frame later.
  StartRoutine(StandUp());
}

engine::Routine CharacterMain::StandUp() {
  co_await engine::NextFrame{};
  Map::SetEnabled(true);
  if (Manager* mgr = TheManager()) mgr->SetModeAll();
  if (Data* data = DataHolder::Get()) {
    // Post reads this flag at the next start, so it is cleared and saved here, or he would lie
    // down again.
    data->property->SetDownState(Data::Off);
    data->property->SetOpening(Data::Off);
    data->Save();
  }
}

// ---- Display ------------------------------------------------------------------------------------------------------

int CharacterMain::SetSortingOrder(int order) {
  // Three slots from bottom to top: given 10, body 10, sweat 11, weapon 12, and 13 comes back. A
  // missing part still keeps its slot.
  if (body) body->set_order(order);
  if (sweat) sweat->set_order(order + 1);
  if (weapon) weapon->set_order(order + 2);
  return order + 3;
}

void CharacterMain::SetMask(engine::MaskMode mask) {
  Character::SetMask(mask);
  if (sweat) sweat->set_mask(mask);
}

void CharacterMain::SetVisibility(bool visible) {
  Character::SetVisibility(visible);
  if (sweat) sweat->set_enabled(visible);
  if (weapon) weapon->set_enabled(visible);
}

void CharacterMain::SetLayer(int layer) {
  Character::SetLayer(layer);
  if (sweat) sweat->object().set_layer(layer);
  if (weapon) weapon->object().set_layer(layer);
}

void CharacterMain::SetSweat(bool enabled) {
  // Switches the object, while SetVisibility switches the renderer, so showing the hero does not
  // bring back sweat that is turned off.
  if (sweat) sweat->object().SetActive(enabled);
}

bool CharacterMain::update() {
  // Checked on each update, so a swing broken off by a hurt does not leave the sword in view.
  if (weapon && state != State::Attack) weapon->object().SetActive(false);
  return Character::update();
}

// ---- Walks and the way back
// -------------------------------------------------------------------------------------------

bool CharacterMain::RequestMove(int node_id, bool chk_occupied) {
  if (state == State::Death) {
    // A scripted walk of a dead hero: he stays where he fell.
    Utils::Warning(object().name() + " : death -> " + std::string(engine::NameOf(State::Run)) + " refused");
    return false;
  }
  // -1 means no node. He also needs a grid that knows the goal and a node to start from.
  if (node_id == -1 || !astar || !astar->HasNode(node_id) || !node) return false;
  // Planned before the target is dropped: when no route is found, the object he was sent to stays
  // his target.
  if (!astar->Set(routes, node_id, {node->id, category}, chk_occupied)) return false;
  CancelProps();
  return DoMove(false, false);
}

void CharacterMain::CancelProps() {
  // The object is told before the handle is cleared; a target that is already gone is just
  // forgotten.
  if (Props* target = target_props.get()) target->Release(this);
  target_props.reset();
}

void CharacterMain::CancelMove() {
  // A late cancel must not move a dead hero or take his target.
  if (state == State::Death) return;
  CancelProps();
  StopMove();
}

void CharacterMain::CancelAction() {
  // Forgets the half-made choice of the closed screen, so a later action does not pick it up.
  manufact_work = {};
  levelrelease_item = ItemType::None;
  UIMenu::EnabledAll();
  Map::SetEnabled(true);
  if (Manager* mgr = TheManager()) {
    mgr->SetModeAll();
    mgr->SetChEnabled(true);
  }
  CancelProps();
  // Goes through SetState, so a screen closing after his death gives the controls back but leaves
  // him in Death.
  ChangeState(State::Idle);
  Occupy();
}

void CharacterMain::SetPropsAction() {
  // The target may have gone while the clip was playing; the stroke then does nothing.
  if (Props* target = target_props.get()) target->Reaction(this);
}

}  // namespace game
