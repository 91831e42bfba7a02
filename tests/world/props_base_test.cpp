/*
 * Checks the behaviour shared by the objects placed in the world, from the names of their sprites
 * to the node a worker walks to. An object is made with its numbered children, then set up either
 * by its own Init or by the manager's Prepare, which also ties it to its metadata and saved state.
 * From there a state change drives the rest: opacity, lights, touch, blocked nodes and the stored
 * value. Metadata and saved states therefore have to be in place before Prepare, and the tests add
 * them in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/character.h"
#include "engine/render/sprite_renderer.h"
#include "props_fixture.h"
#include "savedata/item_data.h"
#include "tables/props_data.h"
#include "world/light_object.h"

namespace game {
namespace {

using State = PropsState;
using Type = PropsType;
using Category = PropsCategory;

class PropsBaseTest : public testing::PropsScene {};

TEST(PropsNames, PrefixesAreTheSnakeNameRemappedSoVariantsShareOneSetOfStates) {
  struct Case {
    Type type;
    std::string prefix;
  };
  // Both dungeon rocks end in _0 because they share one set of sprites, and the dungeon's ores
  // lose the dungeon part of their name altogether. A new variant needs its own remapping only if
  // it is to share another type's states.
  for (const Case& c : {
           Case{Type::Tree_0, "props_tree_0"},
           Case{Type::UnderGroundRock, "props_rock_1"},
           Case{Type::Dangeon_Rock_1, "props_dangeon_rock_0"},
           Case{Type::Dangeon_Rock_0, "props_dangeon_rock_0"},
           Case{Type::Stalactites_1, "props_stalactites"},
           Case{Type::Dangeon_Tree_1, "props_dangeon_tree_0"},
           Case{Type::Dangeon_Ivy_1, "props_dangeon_ivy_0"},
           Case{Type::Dangeon_silver, "props_silver"},
           Case{Type::Dangeon_Mithril, "props_mithril"},
           Case{Type::Dangeon_iron, "props_iron"},
           Case{Type::Furnace_1, "props_furnace_0"},
           Case{Type::Dangeon_Treasure_0, "props_dangeon_treasure_0"},
           Case{Type::AlchemyMachineStand, "props_alchemy_machine_stand"},
       }) {
    EXPECT_EQ(Props::GetPrefix(Props::PrefixOf(c.type)), c.prefix) << engine::NameOf(c.type);
  }
  // Being a treasure does not follow from the name: Lab_Box counts and TreasureBox does not.
  EXPECT_TRUE(Props::IsTreasure(Type::Lab_Box));
  EXPECT_FALSE(Props::IsTreasure(Type::TreasureBox));
}

TEST_F(PropsBaseTest, NumberedChildrenAreTakenFromZeroToTheFirstGapOnTheTypesSortingLayer) {
  struct Case {
    Type type;
    bool fix_order;
    int layer;
  };
  for (const Case& c : {Case{Type::Tree_0, false, Layer::SL_Default}, Case{Type::Submarine, false, Layer::SL_Bg},
                        Case{Type::Arrow, false, Layer::SL_Ground}, Case{Type::Tree_0, true, Layer::SL_Ground},
                        Case{Type::Fog_0, false, Layer::SL_Front}}) {
    SCOPED_TRACE(std::string(engine::NameOf(c.type)) + (c.fix_order ? " fixed" : ""));
    // The last argument is the number of renderers, here sr_0 and sr_1. With the extra sr_3 the
    // numbering has a gap at 2, where collecting must stop.
    Props* p = Make(c.type, Category::Scenery, 0, 2);
    // Number 3 after a gap and number 10 are never taken.
    for (const char* name : {"sr_3", "sr_10", "shadow_0", "shadow_1", "shadow_3"})
      engine::Object::Create(name, &p->object())->AddComponent<engine::SpriteRenderer>();
    // Both fields are set before Init because it reads them when it assigns layers and orders. A
    // fixed tree moves from the default layer to the ground layer.
    p->fix_order = c.fix_order;
    p->order_offset = 40;
    p->Init(Area::Island, Region::Field, pm_);
    ASSERT_EQ(p->renderers.size(), 2u);
    EXPECT_EQ(p->shadows.size(), 2u);
    for (int n = 0; n < 2; ++n) {
      EXPECT_EQ(p->renderers[n]->sorting_layer(), c.layer);
      EXPECT_EQ(p->renderers[n]->order(), 40 + n);
    }
    EXPECT_EQ(p->shadows[0]->sorting_layer(), Layer::SL_Default);
    // Its order is still 0, which shows that the renderer after the gap was left alone rather than
    // numbered 43.
    EXPECT_EQ(p->object().FindChild("sr_3")->GetComponent<engine::SpriteRenderer>()->order(), 0);
    // A fixed object stays out of the height sort.
    EXPECT_EQ(Sorted(p), !c.fix_order);
    p->object().Destroy();
  }
}

TEST_F(PropsBaseTest, DrawOrdersRunFromBackToFrontOverRenderersLightsSparkAndCursor) {
  Props* bare = Make(Type::Tree_0, Category::Scenery, 0, 0);
  bare->Init(Area::Island, Region::Field, pm_);
  EXPECT_TRUE(bare->renderers.empty());
  // The result is the last order used, not the next free one: with no renderers, back takes 50 and
  // front takes 51.
  EXPECT_EQ(bare->SetSortingOrder(50), 51);
  EXPECT_EQ(bare->front_order, 51);

  Props* lamp = Make(Type::Lamp_1, Category::Scenery, 1, 2);
  for (const char* name : {"light_0", "light_1"}) {
    engine::Object* light = engine::Object::Create(name, &lamp->object());
    light->AddComponent<engine::SpriteRenderer>();
    light->AddComponent<LightObject>();
  }
  // The height is set before Init so that the touch depth can be checked below: 0.01 * 30 - 1
  // gives -0.7.
  lamp->object().set_local_position({0, 30, 0});
  lamp->Init(Area::Island, Region::Field, pm_);
  ASSERT_TRUE(lamp->particle);
  // The cursor must be on the lamp before the orders are set, since the same call also numbers the
  // cursor's corners.
  lamp->SetSelector();
  // back 100; renderers 101, 102; front 103; lights 104, 105; the spark 106.
  EXPECT_EQ(lamp->SetSortingOrder(100), 106);
  EXPECT_EQ(lamp->back_order, 100);
  EXPECT_EQ(lamp->renderers[1]->order(), 102);
  EXPECT_EQ(lamp->front_order, 103);
  EXPECT_EQ(lamp->lights[0]->order(), 104);
  EXPECT_EQ(lamp->lights[1]->order(), 105);
  EXPECT_EQ(lamp->particle->GetComponent<engine::Renderer>()->order(), 106);
  // The cursor encloses the object: one corner takes the back order, the other the front order, so
  // the lights and the spark are still drawn over both.
  EXPECT_EQ(pm_->selector->cursor[engine::Index(Selector::Cusor::LT)]->order(), 100);
  EXPECT_EQ(pm_->selector->cursor[engine::Index(Selector::Cusor::RB)]->order(), 103);
  // The lower the object stands, the nearer its touch box comes.
  EXPECT_FLOAT_EQ(lamp->touch->object().local_position().z, 0.01f * 30 - 1);
}

TEST_F(PropsBaseTest, TheStateDecidesOpacityLightsAndSparkAndFogSwitchesItsWholeObject) {
  struct Case {
    State state;
    bool shown;
    float alpha;
    bool lit;
  };
  Props* lamp = Make(Type::Lamp_1, Category::Scenery, 1);
  Props* lab_lamp = Make(Type::Lab_Lamp, Category::Scenery, 1);
  for (Props* p : {lamp, lab_lamp}) {
    engine::Object* light = engine::Object::Create("light_0", &p->object());
    light->AddComponent<engine::SpriteRenderer>();
    light->AddComponent<LightObject>();
    p->Init(Area::Island, Region::Field, pm_);
  }
  // Fog is checked by the active flag of its object, whereas a lamp stays active and has its
  // renderers switched.
  Props* fog = Make(Type::Fog_1, Category::Scenery, 0);
  fog->Init(Area::Island, Region::Field, pm_);
  for (const Case& c : {Case{State::NotExist, false, 0, false}, Case{State::Prepare, true, 0.5f, false},
                        Case{State::Exist, true, 1, true}}) {
    SCOPED_TRACE(std::string(engine::NameOf(c.state)));
    for (Props* p : {lamp, lab_lamp, fog}) p->SetVisibility(c.state);
    EXPECT_EQ(lamp->renderers[0]->enabled(), c.shown);
    EXPECT_EQ(lamp->renderers[0]->color().a, c.alpha);
    EXPECT_EQ(lamp->lights[0]->enabled(), c.lit);
    EXPECT_EQ(fog->object().active_self(), c.shown);
  }
  // Lit once, the lamp keeps one spark however often it is shown; the laboratory's lamps never spark.
  lamp->SetVisibility(State::Exist);
  int sparks = 0;
  // This finds only the spark the lamp still points to. A second, forgotten one would show up in
  // the child total, which is 4 here against 3 for the laboratory lamp.
  for (int i = 0; i < lamp->object().child_count(); ++i) sparks += lamp->object().child(i) == lamp->particle.get();
  EXPECT_EQ(sparks, 1);
  EXPECT_EQ(lamp->object().child_count(), 4);
  EXPECT_FALSE(lab_lamp->particle);
  EXPECT_EQ(lab_lamp->object().child_count(), 3);
}

TEST_F(PropsBaseTest, ANodeListedByTwoObjectsIsFreeOnlyOnceBothHaveFreedIt) {
  // Obstacles block their nodes while they exist; node 99 is off the strip of grid and is skipped.
  AddMeta(PKey(Type::Tree_0, Category::Obstacle, 0), {5, 6, 99}, {CharacterCategory::Main});
  AddMeta(PKey(Type::Tree_0, Category::Obstacle, 1), {6}, {CharacterCategory::Main});
  Props* a = Make(Type::Tree_0, Category::Obstacle, 0);
  Props* b = Make(Type::Tree_0, Category::Obstacle, 1);
  pm_->Prepare();
  // Only nodes that were really blocked are remembered, so freeing later touches exactly these and
  // never the skipped 99.
  EXPECT_EQ(a->invalid_nodes, (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(Restrict(5), 1);
  // A block is a count, not a flag: each object adds one to node 6. The allow list likewise gets
  // one entry from each object, even though both name the same category.
  EXPECT_EQ(Restrict(6), 2);
  EXPECT_EQ(grid_->GetNode(6)->arrow_list.size(), 2u);
  EXPECT_FALSE(grid_->GetNode(6)->IsRestrict(CharacterCategory::Main));
  EXPECT_TRUE(grid_->GetNode(6)->IsRestrict(CharacterCategory::Enemy));

  a->StateTransition(State::NotExist, false);
  EXPECT_TRUE(a->invalid_nodes.empty());
  EXPECT_EQ(Restrict(5), 0);
  EXPECT_EQ(Restrict(6), 1);
  // Freeing takes out one matching entry, not every equal one; otherwise b's block would lose its
  // exception for the hero.
  EXPECT_EQ(grid_->GetNode(6)->arrow_list.size(), 1u);
  // Freeing again changes nothing, and the count never goes below 0.
  a->UnsetInvalidNodes();
  // This lowers the count directly on a node that is already at 0, past the object's own list, to
  // reach the lower limit.
  grid_->GetNode(5)->UnsetRestrict();
  EXPECT_EQ(Restrict(5), 0);
  b->StateTransition(State::NotExist, false);
  EXPECT_EQ(Restrict(6), 0);
  EXPECT_TRUE(grid_->GetNode(6)->arrow_list.empty());
  // Back in Exist it blocks its nodes again, once.
  a->StateTransition(State::Exist, false);
  // Entering Exist twice must not count twice, or a single later change to NotExist would leave
  // the node blocked.
  a->StateTransition(State::Exist, false);
  EXPECT_EQ(Restrict(5), 1);
}

TEST_F(PropsBaseTest, KeysTheStoreDoesNotKeepShareOneCellThatReadsExist) {
  // The island keeps no state for a Lever.
  Props* a = Make(Type::Lever, Category::Spot, 0);
  Props* b = Make(Type::Lever, Category::Spot, 1);
  pm_->Prepare();
  EXPECT_EQ(a->GetState(), State::Exist);
  // state points to a cell, so this compares addresses: both levers share the same one. A change
  // through one is therefore seen by the other, as the next lines show.
  EXPECT_EQ(a->state, b->state);
  a->StateTransition(State::Prepare, false);
  EXPECT_EQ(b->GetState(), State::Prepare);
  EXPECT_EQ(StoredState(Type::Lever, Category::Spot, 0), engine::ToInt(State::Prepare));

  // A kept key has its own cell, read from the save.
  Saved(Type::Tent_0, Category::Spot, 0, State::Prepare);
  Props* tent = Make(Type::Tent_0, Category::Spot, 0);
  pm_->Prepare();
  EXPECT_EQ(tent->GetState(), State::Prepare);
  EXPECT_NE(tent->state, a->state);
}

TEST_F(PropsBaseTest, FinishingWorkOnAnObjectBeingBuiltCompletesItAndWorkOnAStandingOneChangesNothing) {
  // A path blocks its nodes until it is dug and takes a tap only while being dug.
  AddMeta(PKey(Type::Path_0, Category::Path, 1), {10, 11});
  Saved(Type::Path_0, Category::Path, 1, State::NotExist);
  Props* path = Make(Type::Path_0, Category::Path, 1);
  pm_->Prepare();
  // A path works the other way round from an obstacle: it blocks while it does not exist and frees
  // its nodes from Prepare on.
  EXPECT_EQ(Restrict(10), 1);
  EXPECT_FALSE(path->touch->GetEnabled());

  path->StateTransition(State::Prepare, false);
  EXPECT_EQ(Restrict(10), 0);
  EXPECT_TRUE(path->touch->GetEnabled());
  EXPECT_EQ(path->renderers[0]->color().a, 0.5f);
  // Set by hand so that the check below can see finishing the work clear it.
  path->is_use_lvup_item = true;

  path->FinishedAction(CharacterState::Dig, nullptr);
  EXPECT_EQ(path->GetState(), State::Exist);
  // Finishing the work also writes the new state to the store, so it is not only the object in the
  // scene that changes.
  EXPECT_EQ(StoredState(Type::Path_0, Category::Path, 1), engine::ToInt(State::Exist));
  EXPECT_EQ(path->renderers[0]->color().a, 1.0f);
  EXPECT_FALSE(path->touch->GetEnabled());
  EXPECT_FALSE(path->is_use_lvup_item);
  EXPECT_EQ(Restrict(10), 0);

  path->FinishedAction(CharacterState::Dig, nullptr);
  EXPECT_EQ(path->GetState(), State::Exist);
}

TEST_F(PropsBaseTest, AForcedChangeMakesSmokeAtTheObjectAndTheTableAddsItsOwnPuff) {
  struct Case {
    State state;
    bool forced;
    int smokes;
  };
  Props* tree = Make(Type::Tree_0, Category::Reuse, 0);
  pm_->Prepare();
  // The two sources add up: a forced change gives one puff and Exist gives one of its own, hence
  // 2, 1, 1 and 0.
  for (const Case& c : {Case{State::Exist, true, 2}, Case{State::Exist, false, 1}, Case{State::NotExist, true, 1},
                        Case{State::NotExist, false, 0}}) {
    SCOPED_TRACE(std::string(engine::NameOf(c.state)) + (c.forced ? " forced" : ""));
    // Smoke from earlier cases may still be there, so only the difference is compared.
    const int before = Smokes();
    tree->SetSmoke(c.state, c.forced);
    EXPECT_EQ(Smokes() - before, c.smokes);
  }
}

TEST_F(PropsBaseTest, MoveSpotsAndTheDungeonExitTakeNoCursor) {
  Props* spot = Make(Type::MoveSpot_0, Category::Spot, 0);
  Props* tree = Make(Type::Tree_0, Category::Reuse, 0);
  pm_->Prepare();
  // The spot goes first because all objects share the manager's one cursor: after the tree has
  // taken it, its active flag would say nothing about the spot.
  spot->SetSelector();
  EXPECT_FALSE(spot->selector);
  EXPECT_FALSE(pm_->selector->object().active_self());
  tree->SetSelector();
  EXPECT_TRUE(tree->selector);
  EXPECT_TRUE(pm_->selector->object().active_self());
}

TEST_F(PropsBaseTest, PowerStationsAndHeartsFollowTheTables) {
  Props* tree = Make(Type::Tree_0, Category::Reuse, 0);
  Props* lever = Make(Type::Lever, Category::Spot, 0);
  pm_->Prepare();
  tree->level = 1;
  EXPECT_EQ(tree->GetPower(), 3);
  tree->level = 4;
  EXPECT_EQ(tree->GetPower(), 6);
  // An object with no power of its own answers -1, so callers must not take the result for a
  // usable amount unchecked.
  EXPECT_EQ(lever->GetPower(), -1);
  EXPECT_TRUE(tree->HasConsumeHeart());
  EXPECT_FALSE(lever->HasConsumeHeart());
  EXPECT_TRUE(tree->CanGetItem());
  EXPECT_EQ(lever->GetGenerateItem(), nullptr);
  EXPECT_EQ(lever->GetLevelReleaseItem(), ItemType::None);
}

TEST_F(PropsBaseTest, AStationOffersTheFirstToolNotYetMadeAndThenKeepsOfferingTheLast) {
  // The island's smith makes the axe, then the pickaxe.
  Props* smith = Make(Type::Mob, Category::Ch, 1);
  pm_->Prepare();
  // This is a reference to the inventory the smith consults, so each added tool changes the next
  // offer without another Prepare.
  Data::ItemData& inventory = *game_.Saved().item;
  ASSERT_NE(smith->GetGenerateItem(), nullptr);
  EXPECT_EQ(smith->GetGenerateItem()->item, ItemType::Axe);
  inventory.AddItem(ItemType::Axe, 1);
  EXPECT_EQ(smith->GetGenerateItem()->item, ItemType::Pickaxe);
  inventory.AddItem(ItemType::Pickaxe, 1);
  // With both tools owned there is nothing left to make, yet the result is the last entry and not
  // null.
  EXPECT_EQ(smith->GetGenerateItem()->item, ItemType::Pickaxe);
}

TEST_F(PropsBaseTest, TheWorkNodeIsTheNearestTheWorkerMayEnterAndTheFirstWhenAllAreBlocked) {
  struct Case {
    std::vector<int32_t> nodes;
    std::vector<int> blocked;
    engine::Vec2 from;
    int node;
  };
  engine::Object* o = engine::Object::Create("main", &manager_->object());
  Character* hero = o->AddComponent<Character>();
  hero->category = CharacterCategory::Main;
  // Nodes 0 to 7 lie along the bottom row of the grid, 6 units apart.
  const engine::Vec2 at3 = grid_->GetNode(3)->pos;
  // In the second case nodes 1 and 5 are both 12 units from node 3, so the order in the list
  // decides. With no nodes at all the answer is -1.
  for (const Case& c : {
           Case{{1, 3, 5}, {}, at3, 3},
           Case{{1, 3, 5}, {3}, at3, 1},        // equally near: the earlier listed
           Case{{1, 3, 5}, {1, 3, 5}, at3, 1},  // all blocked: the first, and the route search decides
           Case{{99, 5}, {5}, at3, 5},          // a node off the grid is logged and passed over
           Case{{}, {}, at3, -1},
       }) {
    SCOPED_TRACE(::testing::Message() << "case " << c.node);
    // Every case uses the same key, so the previous case's metadata must be gone before the new
    // entry is added.
    metas_ = {};
    PropsMeta::EventNodes events;
    // Event nodes are kept per state. The list goes under Exist, the state this tree is in when it
    // is asked.
    events[engine::Index(State::Exist)] = c.nodes;
    AddMeta(PKey(Type::Tree_0, Category::Reuse, 0), {}, {}, {}, {}, events);
    Props* tree = Make(Type::Tree_0, Category::Reuse, 0);
    pm_->Prepare();
    for (int id : c.blocked) grid_->GetNode(id)->SetRestrict();
    // Created only after Prepare, so that the count covers the lines logged by the search itself.
    testing::LogLines log;
    EXPECT_EQ(tree->GetEventNodeId(c.from, hero), c.node);
    // The empty check comes first because front() on an empty vector is undefined.
    EXPECT_EQ(log.Count("null id 99"), !c.nodes.empty() && c.nodes.front() == 99 ? 1 : 0);
    // The grid is shared by all cases, so the blocks are taken back; left in place, node 3 would
    // still be blocked in later ones.
    for (int id : c.blocked) grid_->GetNode(id)->UnsetRestrict();
    tree->object().Destroy();
  }
}

TEST_F(PropsBaseTest, InTheDungeonAnObjectSortsWithItsSectionByItsWorldPosition) {
  engine::Object* section = engine::Object::Create("section_12", root_);
  Props* rock = Make(Type::Dangeon_Rock_0, Category::Scenery, 0, 1, section);
  // Init is called without a manager here, so the section number and prefix below are found from
  // the object and its parent alone.
  rock->Init(Area::Dangeon_0, Region::Dangeon, nullptr);
  // The 12 matches the number at the end of the parent's name, the only place in this test that
  // holds it.
  EXPECT_EQ(rock->ground, 12);
  EXPECT_TRUE(rock->w_pos);
  EXPECT_EQ(rock->prefix, "props_dangeon_rock_0");
}

}  // namespace
}  // namespace game
