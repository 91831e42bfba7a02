// The dungeon brought back after its scene has loaded: the hero inside the saved section, and every section's world
// objects as the saved progress leaves them.

#include <string>

#include "actors/character.h"
#include "core/utils.h"
#include "dungeon/dangeon.h"
#include "savedata/character_data.h"
#include "savedata/data.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game {

namespace {
// How far in a hero woken on a section's edge is looked for a cell to stand on.
constexpr int kWakeInwardCells = 3;
}  // namespace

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
  if (inside) {
    if (IsInRange(section, centre)) return;
    // On that last cell over the edge the camera would show half of him: he wakes further in, on the first cell
    // inside the square that he can stand on and that starts no walk.
    using Step = int (*)(Region, int);
    const Step in = centre.x > corner.x + MOVE_POS   ? Step{ANode::GetLeft}
                    : centre.x < corner.x            ? Step{ANode::GetRight}
                    : centre.y > corner.y + MOVE_POS ? Step{ANode::GetLower}
                                                     : Step{ANode::GetUpper};
    const AStar* grid = Map::GetAStar(Region::Dangeon);
    const auto& triggers = EventTriggers0[static_cast<std::size_t>(section)];
    int node = data->ch_main->node_id;
    for (int cells = 0; cells < kWakeInwardCells && grid; ++cells) {
      node = in(Region::Dangeon, node);
      const ANode* cell = grid->GetNode(node);
      if (!cell || cell->IsRestrict(CharacterCategory::Main)) return;
      if (!IsInRange(section, ANode::GetCoord(Region::Dangeon, node) + engine::Vec2{half, half}) ||
          triggers.contains(node))
        continue;
      hero->ForcedNode(node);
      data->Save();
      return;
    }
    return;
  }
  const int back = section == kStartSection ? Map::StartNodeId_dangeon0
                   : section == 4           ? kSection4ReturnNode
                                            : EntryNodeOf(section);
  Utils::Log("The hero stood outside section " + std::to_string(section) + " : back to node " + std::to_string(back));
  hero->ForcedNode(back);
  data->Save();
}

}  // namespace game
