// The hero's passage between the regions of one scene: the island's field and the laboratory window over it.

#include "actors/character_main.h"
#include "content/layer.h"
#include "core/data_holder.h"
#include "core/sorted_manager.h"
#include "engine/render/raster.h"
#include "savedata/property.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"
#include "world/props.h"

namespace game {

void CharacterMain::ChgRegion(Region region_, int ground_, int node_id) {
  Release();
  routes.clear();
  SortedManager::Remove(region, ground, this);
  Data* data = DataHolder::Get();
  if (data) data->property->SetRegion(region_);
  // Inside the window the hero shows only within its frame.
  SetMask(region_ == Region::Field ? engine::MaskMode::None : engine::MaskMode::Inside);
  SortedManager::Add(region_, ground_, this);
  region = region_;
  ground = ground_;
  astar = Map::GetAStar(region);
  if (ANode* next = astar ? astar->GetNode(node_id) : nullptr) SetNode(nullptr, next);
  if (data) data->Save();
  if (state != State::Idle) ChangeState(State::Idle);
  Occupy();
  if (Props* target = target_props.get()) target->Release(this);
  target_props.reset();
  SetLayer(region == Region::Popup ? Layer::Popup : Layer::Main);
}

}  // namespace game
