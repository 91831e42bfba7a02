// The laboratory rooms of the dungeon: which of its doors have opened and the colour of each culture medium. Both
// are kept for the visit only; every load of the scene shuts the sliding doors again and turns the media off.

#include "dungeon/dangeon.h"
#include "world/props_door.h"
#include "world/props_manager.h"
#include "world/props_spot.h"

namespace game {

namespace {

bool IsDoor(int index) { return index >= 0 && index < Dangeon::LAB_DOOR_MAX; }
bool IsMedium(int id) { return id >= 0 && id < Dangeon::LAB_CULTURE_MEDEIUM_MAX; }

}  // namespace

void Dangeon::CloseLabDoor(int id) {
  auto* door = dynamic_cast<PropsDoor*>(
      PropsManager::GetProps(Region::Dangeon, PropsType::Lab_Door, PropsCategory::Door, id, true));
  // The doors across the way keep what their room's set-up showed.
  if (door && door->IsVertical()) door->LabDoorAction(0);
}

void Dangeon::ReSetCultureColor(int id) {
  auto* medium = dynamic_cast<PropsSpot*>(
      PropsManager::GetProps(Region::Dangeon, PropsType::Lab_Culturemedium, PropsCategory::Spot, id, true));
  if (medium) medium->SetCultureMediumColor(CultureMedium::OFF);
}

void Dangeon::ChangeCultureColor(int props_id, CultureMedium medium) {
  Dangeon* self = GetInstance();
  if (!self || !IsMedium(props_id)) return;
  self->lab_culture_medeium_color[static_cast<std::size_t>(props_id)] = engine::ToInt(medium);
}

Dangeon::CultureMedium Dangeon::GetMediumColor(int props_id) {
  const Dangeon* self = GetInstance();
  if (!self || !IsMedium(props_id)) return CultureMedium::OFF;
  return static_cast<CultureMedium>(self->lab_culture_medeium_color[static_cast<std::size_t>(props_id)]);
}

void Dangeon::SetLabDoorState(int index, int onoff) {
  if (IsDoor(index)) lab_door_open[static_cast<std::size_t>(index)] = onoff;
}

bool Dangeon::IsLabDoorOpen(int index) const {
  return IsDoor(index) && lab_door_open[static_cast<std::size_t>(index)] == 1;
}

}  // namespace game
