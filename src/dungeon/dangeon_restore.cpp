// The dungeon brought back after its scene has loaded: the hero inside the saved section, and every section's world
// objects as the saved progress leaves them.

#include <string>

#include "actors/character.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "savedata/character_data.h"
#include "savedata/data.h"
#include "world/anode.h"
#include "world/map.h"

namespace game {

void Dangeon::CheckMainInSection(int section) {
  Character* hero = main.get();
  if (!hero || !data) return;
  // A game closed halfway through a walk keeps the section he left and a node on his way into the next one. The
  // ways out of a section may lie a cell over its edge, so only a cell further out counts as outside.
  const float half = static_cast<float>(ANode::Size) / 2;
  const engine::Vec2 centre = ANode::GetCoord(Region::Dangeon, data->ch_main->node_id) + engine::Vec2{half, half};
  const engine::Vec2 corner = SectionPosCorrection[static_cast<std::size_t>(section)];
  const float margin = static_cast<float>(ANode::Size);
  const bool inside = centre.x > corner.x - margin && centre.x < corner.x + MOVE_POS + margin &&
                      centre.y > corner.y - margin && centre.y < corner.y + MOVE_POS + margin;
  if (inside) return;
  const int back = section == kStartSection ? Map::StartNodeId_dangeon0
                   : section == 4           ? kSection4ReturnNode
                                            : EntryNodeOf(section);
  Utils::Log("The hero stood outside section " + std::to_string(section) + " : back to node " + std::to_string(back));
  hero->ForcedNode(back);
  data->Save();
}

}  // namespace game
