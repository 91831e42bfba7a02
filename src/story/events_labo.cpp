// The laboratory's story moments: its door on the island opens as the hero comes near and shuts behind him, the
// window opens at the door and closes at the cottage's way out, the stairs change floors, and the walls of floors
// 10 and 20 fall once their floor is clear of enemies.

#include <algorithm>

#include "actors/character.h"
#include "actors/enemy_manager.h"
#include "actors/selector.h"
#include "core/data_holder.h"
#include "engine/object.h"
#include "labo/labo.h"
#include "savedata/data.h"
#include "savedata/labo_data.h"
#include "savedata/pkey.h"
#include "savedata/props_data.h"
#include "story/events.h"
#include "world/anode.h"
#include "world/popup.h"
#include "world/props.h"
#include "world/props_door.h"
#include "world/props_manager.h"

namespace game {

namespace {

using PT = PropsType;
using PC = PropsCategory;
using PS = PropsState;

bool IsState(Events::Area area, Events::Region region, PT type, PC category, int id, PS state) {
  const Data::PropsData* store = Data::PropsData::Get(area, region);
  return store && store->GetSavedState(type, category, id) == state;
}

bool LaboStands(Events::Area area, Events::Region region) {
  return IsState(area, region, PT::Labo, PC::Spot, 0, PS::Exist);
}

void LaboDoor(Events::Region region, bool open) {
  if (auto* door = dynamic_cast<PropsDoor*>(PropsManager::GetProps(region, PT::Labo, PC::Door, 0, true)))
    door->DoorAction(open ? 1 : 0);
}

// Whether the hero is on his way to the stairs (or the passage) he stands on, tapped: walking over them on the way
// to something else, the elevator or a vase beyond, takes him to no other floor.
bool IsHeading(Events::Region region, Events::Object obj) {
  const Selector* selector = PropsManager::GetSelector(region);
  if (!selector || !selector->object().active_self()) return false;
  const auto* hero = dynamic_cast<const Character*>(obj);
  const Props* target = hero ? hero->target_props.get() : nullptr;
  if (!hero || !hero->node || !target || !target->meta) return false;
  if (target->type != PT::Stair && target->type != PT::Arrow) return false;
  const PS state = target->GetState();
  if (state == PS::None || state == PS::Max) return false;
  const auto& nodes = target->meta->event_nodes[engine::Index(state)];
  return std::find(nodes.begin(), nodes.end(), hero->node->id) != nodes.end();
}

}  // namespace

bool Events::OpenLabo(Area area, Region region, Object obj, bool /*force*/) {
  if (area != Area::Island || !IsMain(obj)) return false;
  if (!LaboStands(area, region)) return false;
  LaboDoor(region, true);
  return true;
}

bool Events::CloseLabo(Area area, Region region, Object obj, bool force) {
  if (!force && (area != Area::Island || !IsMain(obj))) return false;
  if (!LaboStands(area, region)) return false;
  LaboDoor(region, false);
  return true;
}

bool Events::EnterLabo(Area area, Region region, Object obj, bool force) {
  if (!force && (area != Area::Island || !IsMain(obj))) return true;
  // The last iron fence comes into play once the first two stand.
  if (IsState(area, region, PT::FenceIron_0, PC::Art, 0, PS::Exist) &&
      IsState(area, region, PT::FenceIron_1, PC::Art, 0, PS::Exist) &&
      IsState(area, region, PT::FenceIron_2, PC::Art, 0, PS::NotExist)) {
    for (int id = 0; id < 3; ++id)
      PropsManager::RequestStateTransition(region, PKey(PT::FenceIron_2, PC::Art, id), PS::Prepare, false);
    PropsManager::RequestStateTransition(region, PKey(PT::FenceIron_2, PC::Door, 0), PS::Prepare, false);
  }
  Popup::Open(false);
  return true;
}

bool Events::ExitLabo(Area area, Region /*region*/, Object obj, bool force) {
  if (!force && (area != Area::Island || !IsMain(obj))) return true;
  Popup::Close();
  return true;
}

bool Events::UpStairsLabo(Area /*area*/, Region region, Object obj, bool force) {
  if ((force || IsMain(obj)) && IsHeading(region, obj)) Labo::UpStairs();
  return true;
}

bool Events::DownStairsLabo(Area /*area*/, Region region, Object obj, bool force) {
  if ((force || IsMain(obj)) && IsHeading(region, obj)) Labo::DownStairs();
  return true;
}

bool Events::DestroyLaboWall(Area area, Region region, Object obj, bool force, int floor, int wall_id) {
  if (area != Area::Island || region != Region::Popup) return false;
  if (!force && !IsMain(obj)) return false;
  const Data* data = DataHolder::Get();
  if (!data || data->labo->floor != floor) return false;
  if (EnemyManager::GetEnemyCount(region) != 0) return false;
  PropsManager::RequestStateTransition(region, PKey(PT::Wall_0, PC::Obstacle, wall_id), PS::NotExist, false);
  return true;
}

bool Events::DestroyLaboWall_0(Area area, Region region, Object obj, bool force) {
  return DestroyLaboWall(area, region, obj, force, 10, 0);
}

bool Events::DestroyLaboWall_1(Area area, Region region, Object obj, bool force) {
  return DestroyLaboWall(area, region, obj, force, 20, 1);
}

}  // namespace game
