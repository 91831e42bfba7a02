// The dungeon's enemies, treasures and rusty rings, on a controller of their own over a fresh save.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../content/game_runtime.h"
#include "core/game_components.h"
#include "dangeon_foes_scene.h"
#include "dungeon/dangeon.h"
#include "engine/object.h"
#include "savedata/dangeon_data.h"
#include "savedata/data.h"
#include "savedata/enemy_managed.h"
#include "savedata/item_data.h"
#include "savedata/polish_data.h"
#include "world/props.h"
#include "world/props_spot.h"

namespace game::testing {
namespace {

using Ring = Data::PolishData::Ring;
using I = ItemType;

// Builds the controller by hand, without loading a scene, so the tests call its methods directly
// and nothing is in reach until Chests adds it. Both raw pointers lead to things the game or the
// engine keeps; the fixture frees neither.
class DangeonFoesTest : public ::testing::Test {
 protected:
  // The game comes first because the save belongs to it. The controller is then handed that same
  // save, so what a test changes through data_ is what the controller reads.
  DangeonFoesTest() : game_(nullptr) {
    RegisterGameComponents();
    data_ = &game_.Saved();
    dangeon_ = engine::Object::Create("dangeon")->AddComponent<Dangeon>();
    dangeon_->data = data_;
  }

  /// `count` chests with ids from 0 in the list of those within reach.
  void Chests(int count) {
    // Ids start from 0 on each call and the list is only appended to. A second call therefore
    // repeats ids: Chests(5) and then Chests(1) leaves six chests, with id 0 twice.
    for (int id = 0; id < count; ++id) {
      Props* chest = engine::Object::Create("chest")->AddComponent<Props>();
      chest->type = PropsType::Dangeon_Treasure_0;
      chest->id = id;
      dangeon_->treasure_list.emplace_back(chest);
    }
  }
  // Slot 0 is filled and then named as the equipped one. A later call overwrites that slot, so
  // each case of a loop compares with its own ring only.
  void Equip(Ring ring) {
    data_->polish->SetRing(ring, 0);
    data_->polish->SetEquipmentID(0);
  }
  // The level is kept per area, so the area serves both as the index of the record and as its
  // first argument.
  void SetEnemyLevel(int level) {
    data_->enemy_managed[engine::Index(Area::Dangeon_0)]->SetLevel(Area::Dangeon_0, level);
  }
  const Ring& Dirty() const { return data_->polish->GetDirtyRing(); }

  GameRuntime game_;
  Data* data_ = nullptr;
  Dangeon* dangeon_ = nullptr;
};

// ---- Enemies ------------------------------------------------------------------------------------------------------

TEST(DangeonEnemyTables, EveryEnemyNodeStandsInItsOwnSection) {
  for (int s = 0; s < Dangeon::NORMAL_STAGE_SECTION_MAX; ++s) {
    SCOPED_TRACE(s);
    const std::vector<int>& nodes = Dangeon::SectionEnemyNodes[static_cast<std::size_t>(s)];
    // The id table is read by level first and section second, with -1 for no enemies. One level
    // with an enemy is enough to make the section need nodes, since the node list is shared by all
    // levels.
    bool has_enemies = false;
    for (const auto& level : Dangeon::SectionEnemyId) has_enemies |= level[static_cast<std::size_t>(s)] != -1;
    if (has_enemies) {
      EXPECT_FALSE(nodes.empty()) << "a section with enemies has nowhere to put them";
    }
    // Node ids run row by row, 168 to a row, in cells of 6 units from the corner (-404, -12). Node
    // 2099 is column 83 of row 12, so its middle is x = -404 + 498 + 3 = 97 and y = -12 + 72 + 3 =
    // 63.
    for (int node : nodes) {
      // The middle of the node's cell.
      const engine::Vec2 at{-404.0f + 6.0f * static_cast<float>(node % 168) + 3,
                            -12.0f + 6.0f * static_cast<float>(node / 168) + 3};
      EXPECT_TRUE(Dangeon::IsInRange(s, at)) << node;
    }
  }
}

TEST_F(DangeonFoesTest, TheBattleOpponentFollowsTheRankAndStaysStrongestPastTheThird) {
  // Ranks 0, 1 and 2 each have a kind of their own, 23 to 25. Ranks 3 and 7 must still give 25, so
  // a rank past the table is held at its last entry.
  for (const auto& [rank, id] : {std::pair{0, 23}, {1, 24}, {2, 25}, {3, 25}, {7, 25}}) {
    data_->property->battle_rank = rank;
    EXPECT_EQ(Dangeon::GetBattleEnemyID(), id) << rank;
  }
}

// ---- Drop lists ---------------------------------------------------------------------------------------------------

TEST_F(DangeonFoesTest, AScrapHeapDrawsFromTheListItsFindsHaveOpened) {
  // Each find opens a richer list, in this order; the completed dungeon gives the richest whatever was found.
  struct Step {
    // None stands for a step without a new find and adds nothing to the bag.
    I found;
    int enemy_level;
    int scrap;
  } steps[] = {
      {I::None, 0, 0}, {I::ShellFossils, 0, 1}, {I::Bone_3, 0, 2}, {I::FossilizedBone, 0, 3}, {I::None, 1, 4},
  };
  // The steps build on each other, since nothing found is taken away again. By the fourth row all
  // three finds are held and the index is 3; the last row adds only the enemy level and gets 4.
  // Reordering the rows would change what each one proves.
  for (const Step& step : steps) {
    if (step.found != I::None) data_->item->AddItem(step.found, 1);
    SetEnemyLevel(step.enemy_level);
    EXPECT_EQ(Dangeon::GetTreasureLv(PropsType::Dangeon_Scrap), step.scrap);
    // Addresses are compared, so the answer has to be the table's own list at that index and not a
    // copy with the same contents.
    EXPECT_EQ(&Dangeon::GetTreasure(PropsType::Dangeon_Scrap), &Dangeon::Scrap_Treasure[step.scrap]);
  }
}

// The step test reaches list 4 with all finds in the bag; here the bag is empty, which shows that
// the level alone decides.
TEST_F(DangeonFoesTest, TheCompletedDungeonsScrapIsRichestWithNothingFound) {
  SetEnemyLevel(1);
  EXPECT_EQ(Dangeon::GetTreasureLv(PropsType::Dangeon_Scrap), 4);
}

TEST_F(DangeonFoesTest, ChestsOfferStalactitesOnceTheyHaveBeenFound) {
  const auto has_stalactites = [](const std::vector<Data::DropItem>& list) {
    for (const Data::DropItem& d : list)
      if (d.item.type == I::Stalactites) return true;
    return false;
  };
  EXPECT_FALSE(has_stalactites(Dangeon::GetTreasure(PropsType::Dangeon_Treasure_0)));
  // Adding one and taking it away leaves none in the bag, so the list can only open through the
  // record of having found it, not through the count held.
  data_->item->AddItem(I::Stalactites, 1);
  data_->item->DelItem(I::Stalactites, 1);
  EXPECT_TRUE(has_stalactites(Dangeon::GetTreasure(PropsType::Dangeon_Treasure_0))) << "found once is enough";
  // Any other kind draws from the chests' list.
  EXPECT_EQ(&Dangeon::GetTreasure(PropsType::Tree_0), &Dangeon::Dangeon_Treasure[0]);
}

TEST_F(DangeonFoesTest, ALaboratoryBoxGivesItsRareListAboutOneDrawInFour) {
  int rare = 0;
  // Each comparison counts as 0 or 1. At one in four, 400 draws give about 100 with a spread of
  // about 9, so the limits of 60 and 140 lie more than four spreads away and chance hardly ever
  // crosses them.
  for (int i = 0; i < 400; ++i) rare += &Dangeon::GetTreasure(PropsType::Lab_Box) == &Dangeon::Lab_Box_Treasure[1];
  EXPECT_GT(rare, 60);
  EXPECT_LT(rare, 140);
}

TEST(DangeonTreasureTables, EveryListWeighsToAHundredAndGivesTwo) {
  // Pointers let the lists of all three tables go through one loop without being copied.
  std::vector<const std::vector<Data::DropItem>*> lists;
  for (const auto& l : Dangeon::Dangeon_Treasure) lists.push_back(&l);
  for (const auto& l : Dangeon::Lab_Box_Treasure) lists.push_back(&l);
  for (const auto& l : Dangeon::Scrap_Treasure) lists.push_back(&l);
  for (const auto* list : lists) {
    // The weights of a list have to add up to 100 for each to read as a percentage. Changing one
    // weight means changing another in the same list.
    int sum = 0;
    for (const Data::DropItem& d : *list) {
      sum += d.probability;
      EXPECT_EQ(d.item.count, 2);
    }
    EXPECT_EQ(sum, 100);
  }
}

// ---- The rusty ring -----------------------------------------------------------------------------------------------

TEST_F(DangeonFoesTest, TheNextRingIsDrawnWithinBoundsThatGrowWithThePolishes) {
  // Lower bounds are included and upper bounds are not. The rows for 100 and 101 polishes stand on
  // either side of a step: the attack's lower bound goes from 500 to 525 and the speed's from 400
  // to 501.
  struct Case {
    int polishes;
    int attack_lo, attack_hi, speed_lo, speed_hi, avoid_lo, avoid_hi;
  } cases[] = {
      {0, 20, 300, 10, 50, 10, 150},
      {100, 500, 1000, 400, 2000, 250, 500},
      {101, 525, 1000, 501, 2000, 262, 500},
      // The speed's range is empty from here: it is its lower bound.
      {1600, 900, 1000, 2000, 2000, 450, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.polishes);
    data_->polish->count = c.polishes;
    std::set<int> colours;
    for (int i = 0; i < 200; ++i) {
      // A ring that is waiting is not replaced, so without this reset the 200 rounds would look at
      // the first draw again and again.
      data_->polish->ResetDirtyRing();
      dangeon_->SetDirtyRing();
      const Ring r = Dirty();
      ASSERT_GE(r.attack_p, c.attack_lo);
      ASSERT_LT(r.attack_p, c.attack_hi);
      ASSERT_GE(r.avoid_p, c.avoid_lo);
      ASSERT_LT(r.avoid_p, c.avoid_hi);
      ASSERT_GE(r.speed_p, c.speed_lo);
      // With 1600 polishes both speed bounds are 2000. No value can be at least 2000 and below
      // 2000, so an empty range is checked for equality instead.
      if (c.speed_lo < c.speed_hi) {
        ASSERT_LT(r.speed_p, c.speed_hi);
      } else {
        ASSERT_EQ(r.speed_p, c.speed_lo);
      }
      colours.insert(r.color);
    }
    // The set is sorted, so its ends are the lowest and highest colours drawn. Both 0 and 49 have
    // to turn up, which shows that the range includes its two ends.
    EXPECT_EQ(*colours.begin(), 0);
    EXPECT_EQ(*colours.rbegin(), 49);
  }
  // The default of -1 would come back if nothing had been stored, and no drawn attack is that low.
  EXPECT_EQ(Data::GetInt(Data::Prefix::DIRTY_RING_ATTACK, -1), Dirty().attack_p) << "stored at once";
}

TEST_F(DangeonFoesTest, AWaitingRingIsNotDrawnAgain) {
  // The values go in as attack, speed, avoid and colour. None needs to beat an equipped ring here,
  // because the draw has to stop before any comparison.
  const Ring waiting(300, 400, 100, 5);
  data_->polish->SetDirtyRing(waiting);
  dangeon_->SetDirtyRing();
  EXPECT_EQ(Dirty().attack_p, 300);
  EXPECT_EQ(Dirty().speed_p, 400);
}

TEST_F(DangeonFoesTest, WithoutAnEquippedRingTheDrawStandsAndTheRunOfWeakRingsStartsOver) {
  // Two weak rings are put into the run first, so the zero at the end shows a reset and not a
  // counter that never moved.
  data_->polish->SetCeiling(false);
  data_->polish->SetCeiling(false);
  data_->polish->ResetDirtyRing();
  dangeon_->SetDirtyRing();
  EXPECT_FALSE(Dirty().empty());
  EXPECT_EQ(data_->polish->ceiling_count, 0);
}

TEST_F(DangeonFoesTest, TheThirdWeakRingInARowIsRaisedAboveTheEquippedOneWhereItHasRoom) {
  struct Case {
    Ring equipped;
    // The number is also the index into the value arrays below; -1 matches no index, so all three
    // values are then expected to stand.
    int raised;  // 0 attack, 1 speed, 2 avoid, -1 none
  } cases[] = {
      {Ring(500, 1000, 250, 0), 0},
      {Ring(995, 1000, 250, 0), 1},
      {Ring(995, 1995, 250, 0), 2},
      {Ring(995, 1995, 495, 0), -1},
  };
  // The raise tries attack, then speed, then avoid. Values of 995, 1995 and 495 are five short of
  // 1000, 2000 and 500, the highest upper bounds of the draw, and count as having no room. Each
  // row closes one more value until none is left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raised);
    Equip(c.equipped);
    // Passing true starts the run at zero, so that it is the third comparison of this case, and no
    // earlier one, that raises a value.
    data_->polish->SetCeiling(true);
    // One below the equipped ring in all three values is the least that counts as weak. Colour 7
    // differs from the equipped 0, to show that a raise leaves the drawn colour alone.
    const Ring weak(c.equipped.attack_p - 1, c.equipped.speed_p - 1, c.equipped.avoid_p - 1, 7);
    dangeon_->ComparisonRing(weak);
    dangeon_->ComparisonRing(weak);
    EXPECT_EQ(Dirty().attack_p, weak.attack_p) << "the first two stand as drawn";
    EXPECT_EQ(data_->polish->ceiling_count, 2);
    dangeon_->ComparisonRing(weak);
    EXPECT_EQ(data_->polish->ceiling_count, 0);
    const int values[] = {Dirty().attack_p, Dirty().speed_p, Dirty().avoid_p};
    const int equipped[] = {c.equipped.attack_p, c.equipped.speed_p, c.equipped.avoid_p};
    // For the first case the attack must land in 505 to 519, while speed stays at 999 and avoid at
    // 249. In the last case 994, 1994 and 494 stand as drawn, and the run is over all the same.
    for (int v = 0; v < 3; ++v) {
      if (v == c.raised) {
        EXPECT_GE(values[v], equipped[v] + 5);
        EXPECT_LT(values[v], equipped[v] + 20);
      } else {
        EXPECT_EQ(values[v], equipped[v] - 1);
      }
    }
    EXPECT_EQ(Dirty().color, 7);
  }
}

TEST_F(DangeonFoesTest, ARingWeakerInOnlyTwoValuesEndsTheRun) {
  Equip(Ring(500, 1000, 250, 0));
  data_->polish->SetCeiling(false);
  data_->polish->SetCeiling(false);
  // Attack and avoid are one lower, but the speed of 1001 beats 1000. One better value is enough:
  // the count goes to zero and the ring is kept unchanged.
  dangeon_->ComparisonRing(Ring(499, 1001, 249, 3));
  EXPECT_EQ(data_->polish->ceiling_count, 0);
  EXPECT_EQ(Dirty().speed_p, 1001);
}

TEST_F(DangeonFoesTest, TheRingIsHiddenOnlyOnceTheLastOneIsPolishedAndItsWaitIsOver) {
  Chests(3);
  // Clears both the hiding place and the wait, because either one left over from the step before
  // would decide the next step by itself.
  const auto fresh_start = [&] {
    data_->dangeondata->ResetRingTreasure();
    data_->polish->SetTimerIgnore();
  };
  // Still holding the rusty ring.
  fresh_start();
  data_->item->AddItem(I::DirtyRing, 1);
  dangeon_->SetRingTreasure();
  EXPECT_FALSE(data_->dangeondata->IsSetRing());
  data_->item->DelItem(I::DirtyRing, 1);
  // Polished just now: the wait runs for a second.
  fresh_start();
  // The wait is measured on the game's clock, which stands still until the test advances it, so
  // the first call surely falls inside the second.
  data_->polish->SetTimer();
  dangeon_->SetRingTreasure();
  EXPECT_FALSE(data_->dangeondata->IsSetRing());
  EXPECT_NE(data_->polish->timer, Data::Ignore);
  game_.clock().Advance(1);
  dangeon_->SetRingTreasure();
  ASSERT_TRUE(data_->dangeondata->IsSetRing());
  EXPECT_EQ(data_->polish->timer, Data::Ignore);
  EXPECT_EQ(data_->dangeondata->get_ring_props_type, PropsType::Dangeon_Treasure_0);
  EXPECT_LT(data_->dangeondata->get_ring_props_id, 3);
  // A ring already hidden stays where it is.
  const int id = data_->dangeondata->get_ring_props_id;
  // With three chests a fresh draw could land elsewhere, so repeated calls have to leave the id
  // alone.
  for (int i = 0; i < 20; ++i) dangeon_->SetRingTreasure();
  EXPECT_EQ(data_->dangeondata->get_ring_props_id, id);
}

TEST_F(DangeonFoesTest, WithNoChestInReachTheRingWaitsForTheNextVisitButItsTimerStops) {
  // No chests are made, so the list within reach is empty. The clock is moved two seconds on, past
  // the one-second wait, which leaves the missing chest as the only reason for not hiding the
  // ring.
  data_->dangeondata->ResetRingTreasure();
  data_->polish->SetTimer();
  game_.clock().Advance(2);
  dangeon_->SetRingTreasure();
  EXPECT_FALSE(data_->dangeondata->IsSetRing());
  EXPECT_EQ(data_->polish->timer, Data::Ignore);
}

// ---- The gold -----------------------------------------------------------------------------------------------------

TEST_F(DangeonFoesTest, TheGoldGoesToAnyChestIdButTheRingsOnceSixAreInReach) {
  Chests(6);
  data_->dangeondata->SetRingTreasure(PropsType::Dangeon_Treasure_0, 2);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    // Puts the gold back into chest 0 before each draw, since a gold already found is not moved
    // again.
    data_->dangeondata->SetGoldTreasure(0);
    dangeon_->SetGoldTreasure();
    drawn.insert(data_->dangeondata->GetGoldTreasureID());
  }
  // Chest 2 holds the ring and must never be drawn; 200 draws over the other five make a missing
  // id practically impossible.
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 3, 4, 5}));
}

TEST_F(DangeonFoesTest, TheGoldStaysPutWithFewChestsAndOnceFound) {
  Chests(5);
  data_->dangeondata->SetGoldTreasure(4);
  dangeon_->SetGoldTreasure();
  EXPECT_EQ(data_->dangeondata->GetGoldTreasureID(), 4);
  // Brings the list to six, enough for a draw, so that only the found mark can be what keeps the
  // gold from being placed again.
  Chests(1);
  data_->dangeondata->SetGoldTreasure(Data::Ignore);
  dangeon_->SetGoldTreasure();
  EXPECT_EQ(data_->dangeondata->GetGoldTreasureID(), Data::Ignore) << "found on this visit";
}

// ---- On the scene -------------------------------------------------------------------------------------------------

class DangeonFoesSceneTest : public DangeonFoesScene {
 protected:
  void SetEnemyLevel(int level) {
    Saved().enemy_managed[engine::Index(Area::Dangeon_0)]->SetLevel(Area::Dangeon_0, level);
  }
  /// Loads the dungeon with the hero where a walk into the section leaves him.
  void EnterSection(int section) { Enter(section, Dangeon::EntryNodeOf(section)); }
  /// The kinds of the enemies out, and checks that each chases the hero on a node of its own in the section.
  std::vector<int> Out(int section) {
    // Kinds go into a list and nodes into a set. Two enemies on one node shrink only the set,
    // which the size check then notices, and the returned list lets a caller compare number and
    // kind at once.
    std::vector<int> kinds;
    std::set<int> at;
    for (const auto& e : Enemies()) {
      kinds.push_back(e->enemy_data->enemy_id);
      EXPECT_EQ(e->enemy_data->purpose, EnemyPurpose::Chasing);
      EXPECT_TRUE(Dangeon::IsInRange(section, e->node->pos)) << e->node->id;
      at.insert(e->node->id);
    }
    EXPECT_EQ(at.size(), kinds.size()) << "two on one node";
    return kinds;
  }
};

TEST_F(DangeonFoesSceneTest, EachSectionSendsItsKindEightInAMonsterRoomAndFourElsewhere) {
  // A count of 0 makes the expected list empty, so the -1 beside it is never compared.
  struct Case {
    int section, level, count, enemy_id;
  } cases[] = {
      {7, 0, 8, 16},  {7, 1, 0, -1},  {7, 2, 0, -1}, {18, 2, 8, 24}, {5, 2, 4, 21},
      {15, 0, 0, -1}, {24, 2, 0, -1}, {0, 0, 4, 14}, {23, 1, 8, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "section " << c.section << " level " << c.level);
    // The level has to be in place before the section is entered, as the enemies are sent while
    // the scene starts.
    SetEnemyLevel(c.level);
    EnterSection(c.section);
    EXPECT_EQ(Out(c.section), std::vector<int>(static_cast<std::size_t>(c.count), c.enemy_id));
    // The node list is shared by all controllers and outlives a scene, so a quiet section must not
    // keep the nodes of the one visited before it, as section 7 at level 1 follows it at level 0.
    if (c.count == 0) {
      EXPECT_TRUE(Dangeon::enemy_node_list.empty());
    }
  }
}

TEST_F(DangeonFoesSceneTest, EveryRoomWithEnemiesHasThemAllOutWhereverTheyStart) {
  // Every node of the lists is walkable in its room's drawing and leads to the hero, so no enemy is lost.
  for (int level = 0; level < 3; ++level) {
    for (int s = 0; s < Dangeon::NORMAL_STAGE_SECTION_MAX; ++s) {
      const int id = Dangeon::SectionEnemyId[static_cast<std::size_t>(level)][static_cast<std::size_t>(s)];
      if (id == -1) continue;
      SCOPED_TRACE(::testing::Message() << "section " << s << " level " << level);
      SetEnemyLevel(level);
      EnterSection(s);
      // A full count of 8 or 4 shows that none went back to the pool for want of a node.
      EXPECT_EQ(EnemyCount(), Dangeon::IsMonsterRoom(s) ? 8 : 4);
    }
  }
}

TEST_F(DangeonFoesSceneTest, TheRankBattleSendsTenOfTheRanksKindOntoTheColiseum) {
  for (const auto& [rank, enemy_id] : {std::pair{0, 23}, {3, 25}}) {
    EnterSection(Dangeon::BATTLE_SECTION);
    Saved().property->battle_rank = rank;
    ASSERT_EQ(EnemyCount(), 0) << "the coliseum has no enemies of its own";
    // The battle opens once the coliseum's puzzle is solved and its blocks are gone.
    Floor(Dangeon::SectionEnemyNodes[Dangeon::BATTLE_SECTION]);
    // The number is given outright instead of following from the room, and the kind comes from the
    // rank set above.
    Controller().ForceSetEnemy(Dangeon::BATTLE_SECTION, 10);
    EXPECT_EQ(Out(Dangeon::BATTLE_SECTION), std::vector<int>(10, enemy_id)) << rank;
  }
}

TEST_F(DangeonFoesSceneTest, AnEnemyWithNoFreeNodeGoesBackToThePool) {
  SetEnemyLevel(0);
  EnterSection(0);
  ClearEnemies();
  // All but two of the section's nodes are blocked.
  const std::vector<int>& nodes = Dangeon::SectionEnemyNodes[0];
  // Only the first two nodes stay free. The enemies sent on entering were pooled beforehand, so
  // they hold none of these nodes.
  for (std::size_t i = 2; i < nodes.size(); ++i) Map::GetAStar(Region::Dangeon)->GetNode(nodes[i])->SetRestrict();
  Controller().SetEnemys(0);
  EXPECT_EQ(Out(0).size(), 2u);
  // The pool has ten in all. Four are asked for and two find a node, so the other two must be back
  // among the eight unused.
  EXPECT_EQ(EnemyManager::GetInstance(Region::Dangeon)->unused.size(), 8u);
}

TEST_F(DangeonFoesSceneTest, AMediumCyclesThroughItsColoursAndEveryLoadTurnsThemAllOff) {
  Enter(kEntrance, kEntranceNode);
  PropsSpot* medium = engine::Object::Create("lab_culturemedium_3")->AddComponent<PropsSpot>();
  medium->type = PropsType::Lab_Culturemedium;
  medium->id = 3;
  using C = Dangeon::CultureMedium;
  // The medium starts switched off, so four changes run through the whole cycle and one step
  // beyond. It ends on red, which gives the reload below a colour to clear.
  for (C expected : {C::RED, C::GREEN, C::OFF, C::RED}) {
    medium->ChangeMediumColor();
    EXPECT_EQ(Dangeon::GetMediumColor(3), expected);
  }
  EXPECT_EQ(Dangeon::GetMediumColor(4), C::OFF) << "each medium keeps its own";
  Start();
  for (int id = 0; id < Dangeon::LAB_CULTURE_MEDEIUM_MAX; ++id) EXPECT_EQ(Dangeon::GetMediumColor(id), C::OFF);
}

}  // namespace
}  // namespace game::testing
