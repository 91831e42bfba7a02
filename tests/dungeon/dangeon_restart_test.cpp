// A game started again in any room of the dungeon, its puzzle solved or not: the castaway wakes in that room, on
// ground of it, and can walk to one of its ways out.

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "dangeon_fixture.h"
#include "world/anode.h"
#include "world/astar.h"
#include "world/map.h"

namespace game {
namespace {

using testing::DangeonScene;

class DangeonRestartTest : public DangeonScene {
 protected:
  /// The stairs up to the base camp, where the entrance's way out begins.
  static constexpr int kStairsUp = 1764;

  /// Where a walk into `section` sets the hero down: the first such entry of the walk table.
  static int EntryOf(int section) {
    for (const auto& [id, next] : Dangeon::SectionMoveMap0)
      if (next.section == section && !next.nodes.empty()) return next.nodes.front();
    return -1;
  }

  /// The nodes of `section` that lead out of it: its walks' trigger nodes, and the stairs up in the entrance.
  static std::set<int> WaysOut(int section) {
    std::set<int> out;
    for (const auto& [node, spot] : Dangeon::TriggersToSpotID)
      if (Dangeon::EventTriggers0[static_cast<std::size_t>(section)].contains(node)) out.insert(node);
    if (section == kEntrance) out.insert(kStairsUp);
    return out;
  }

  /// Within the room's square or the passage just beyond its edge.
  static bool NearRoom(int section, engine::Vec2 p) {
    constexpr float kPassage = 12;
    const engine::Vec2 corner = Dangeon::SectionPosCorrection[static_cast<std::size_t>(section)];
    return p.x > corner.x - kPassage && p.x < corner.x + Dangeon::MOVE_POS + kPassage && p.y > corner.y - kPassage &&
           p.y < corner.y + Dangeon::MOVE_POS + kPassage;
  }

  /// Whether the hero can walk from where he stands to one of `targets`, over nodes he may cross now and that lie
  /// in `section` or its passages (side by side only, which the walk can always do too).
  bool CanWalkTo(int section, const std::set<int>& targets) {
    AStar* astar = Map::GetAStar(Region::Dangeon);
    CharacterMain* hero = Hero();
    if (!astar || !hero || !hero->node) return false;
    std::set<int> seen{hero->node->id};
    std::deque<int> open{hero->node->id};
    constexpr int kColumns = 168;
    while (!open.empty()) {
      const int id = open.front();
      open.pop_front();
      if (targets.contains(id)) return true;
      for (int next : {id + 1, id - 1, id + kColumns, id - kColumns}) {
        if (seen.contains(next) || !astar->IsValidNode(next, Character::Category::Main)) continue;
        const ANode* node = astar->GetNode(next);
        // A walk's trigger node may lie a cell or two over the room's edge, in the passage.
        if (!NearRoom(section, node->pos)) continue;
        seen.insert(next);
        open.push_back(next);
      }
    }
    return false;
  }
};

TEST_F(DangeonRestartTest, EveryRoomWakesTheHeroInsideItAbleToWalkOutBeforeAndAfterItsPuzzle) {
  for (bool solved : {false, true}) {
    for (int section = 0; section < Dangeon::NORMAL_STAGE_SECTION_MAX; ++section) {
      SCOPED_TRACE(::testing::Message() << "room " << section << (solved ? " solved" : " unsolved"));
      const int entry = EntryOf(section);
      ASSERT_GE(entry, 0);
      Save(section, entry);
      if (solved) {
        for (DangeonGimmick g : engine::EnumValues<DangeonGimmick>()) Saved().dangeondata->SetGimmickAchievement(g);
        Saved().Save();
      }
      Start();
      EXPECT_EQ(Section(), section);
      ASSERT_TRUE(Hero() && Hero()->node);
      EXPECT_TRUE(Dangeon::IsInRange(section, Hero()->node->pos)) << "node " << Hero()->node->id;
      const std::set<int> out = WaysOut(section);
      ASSERT_FALSE(out.empty());
      EXPECT_TRUE(CanWalkTo(section, out)) << "from node " << Hero()->node->id;
    }
  }
}

}  // namespace
}  // namespace game
