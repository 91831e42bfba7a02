/*
 * Checks the kinds of world object with little behaviour of their own: doors, decorations, paths,
 * items, stations and enemy places. Where the starting state matters it is written to the save
 * before Prepare or Init, because set-up takes the state from there. The tests then call the
 * kind's own action or StateTransition and look at the sprite, the animator's current state, the
 * touch child or the save. Several of them check a call that must do nothing, and pair it with one
 * that must act, so that silence is not mistaken for success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/character_main.h"
#include "actors/effect_get_item.h"
#include "content/sound.h"
#include "engine/animator.h"
#include "engine/content.h"
#include "engine/object.h"
#include "platform/game_center_manager.h"
#include "props_fixture.h"
#include "savedata/dangeon_data.h"
#include "savedata/item_data.h"
#include "savedata/property.h"
#include "world/props_art.h"
#include "world/props_door.h"
#include "world/props_enemy.h"
#include "world/props_item.h"
#include "world/props_path.h"
#include "world/props_spot.h"

namespace game {
namespace {

class PropsPlainKindsTest : public testing::PropsScene {
 protected:
  // Gives the object the derived component T and as many numbered picture children as asked for;
  // the anvil needs a second one for the forged item. The renderers have no sprite until set-up or
  // a test gives them one.
  template <class T>
  T* MakeKind(Type type, Category category, int id, int renderers = 1) {
    engine::Object* o = engine::Object::Create(PropsManager::SnakeName(type) + "_" + std::to_string(id), root_);
    for (int n = 0; n < renderers; ++n) {
      engine::Object::Create("sr_" + std::to_string(n), o)->AddComponent<engine::SpriteRenderer>();
    }
    engine::Object* t = engine::Object::Create("touch", o);
    t->AddComponent<engine::BoxCollider>();
    t->AddComponent<TouchEvent>();
    T* p = o->AddComponent<T>();
    p->type = type;
    p->category = category;
    p->astar = grid_.get();
    return p;
  }
  // An empty name means that the renderer is gone or shows no sprite. An index past the list
  // throws, through at(), instead of reading beyond it.
  static std::string SpriteOf(const Props* p, std::size_t i = 0) {
    const engine::SpriteRenderer* sr = p->renderers.at(i).get();
    return sr && sr->sprite() ? sr->sprite()->name : "";
  }
  testing::LogLines log_;
};

TEST_F(PropsPlainKindsTest, AnIslandGateIsShownShutAfterEveryChangeAndOpensWhenAsked) {
  auto* gate = MakeKind<PropsDoor>(Type::FenceWood_0, Category::Door, 0);
  gate->object().AddComponent<engine::Animator>()->AddState(game_.runtime().assets().clip("props_fence_wood_0_0_door"));
  // Has to come before Prepare, which sets the gate up in the saved state.
  Saved(Type::FenceWood_0, Category::Door, 0, State::Exist);
  pm_->Prepare();
  gate->DoorAction(1);
  EXPECT_EQ(SpriteOf(gate), "fence_wood_0_open");
  // The gate is already in Exist, so this changes no state, yet it must still draw the gate shut.
  // The last DoorAction shows that the gate can be opened again after such a refresh.
  gate->StateTransition(State::Exist, false);
  EXPECT_EQ(SpriteOf(gate), "fence_wood_0");
  gate->DoorAction(1);
  EXPECT_EQ(SpriteOf(gate), "fence_wood_0_open");
}

TEST_F(PropsPlainKindsTest, ALaboratoryDoorHeldShutOpensLaterButAnOpenedOneOnlyOpensAgainFaster) {
  // The animator keeps its states by pointer, so they outlive the scene.
  static const engine::Clip opening{"lab_door", 1, false, {}, {}};
  static const engine::Clip other{"other", 1, false, {}, {}};
  auto* door = MakeKind<PropsDoor>(Type::Lab_Door, Category::Door, 2);
  auto* anim = door->object().AddComponent<engine::Animator>();
  anim->AddState(&opening);
  anim->AddState(&other);
  pm_->Prepare();

  // Speed 0 plays the opening clip but holds it at its start, so is_open has to stay false even
  // though the clip is current.
  door->LabDoorAction(0);
  EXPECT_FALSE(door->is_open) << "held on its first frame, the door is shut";
  EXPECT_EQ(anim->current_state(), "lab_door");
  // Moves the animator to an unrelated state as a marker: if the next call plays the opening, the
  // state returns to lab_door, and if it does nothing, other stays.
  anim->Play("other", 1, 0);
  door->LabDoorAction(1);
  EXPECT_TRUE(door->is_open);
  EXPECT_EQ(anim->current_state(), "lab_door") << "a shut door is seen to open";
  anim->Play("other", 1, 0);
  door->LabDoorAction(1);
  EXPECT_EQ(anim->current_state(), "other") << "an opened door does not open again at the usual speed";
  // The door is still open here, so a speed of 5 is what makes the clip play again where a speed
  // of 1 did not.
  door->LabDoorAction(5);
  EXPECT_EQ(anim->current_state(), "lab_door");
  EXPECT_FALSE(door->IsVertical());
}

TEST_F(PropsPlainKindsTest, DecorationsIdleOnceBuiltButADungeonWallOnlyStandsOrBreaksWhenTold) {
  static const engine::Clip fence_idle{"props_fence_wood_1_0", 1, true, {}, {}};
  static const engine::Clip wall_idle{"props_dangeon_wall_0", 1, true, {}, {}};
  static const engine::Clip wall_break{"wall_break", 1, false, {}, {}};
  auto* fence = MakeKind<PropsArt>(Type::FenceWood_1, Category::Art, 0);
  fence->object().AddComponent<engine::Animator>()->AddState(&fence_idle);
  auto* wall = MakeKind<PropsArt>(Type::Dangeon_Wall, Category::Art, 0);
  auto* wall_anim = wall->object().AddComponent<engine::Animator>();
  wall_anim->AddState(&wall_idle);
  wall_anim->AddState(&wall_break);
  // The fence starts in Prepare, so that its move to Exist can be seen to start the idle loop.
  Saved(Type::FenceWood_1, Category::Art, 0, State::Prepare);
  pm_->Prepare();
  EXPECT_EQ(fence->anim->current_state(), "") << "a fence still to be built stands still";
  fence->StateTransition(State::Exist, false);
  EXPECT_EQ(fence->anim->current_state(), "props_fence_wood_1_0");
  // The wall has its idle clip loaded just as the fence has, so the empty state means that set-up
  // did not start it, not that there was nothing to play.
  EXPECT_EQ(wall_anim->current_state(), "");
  wall->SetDangeonWall(false);
  EXPECT_EQ(wall_anim->current_state(), "wall_break");
}

TEST_F(PropsPlainKindsTest, AFinishedPathIsSavedBuiltTakesNoMoreTapsAndMovesWhatWaitedForIt) {
  const PKey path(Type::Path_0, Category::Path, 0);
  const PKey tent(Type::Tent_1, Category::Art, 0);
  // Node 20 is listed as blocked by the path. The event nodes are kept as one list per state, and
  // just the second list holds a node, 21.
  AddMeta(path, {20}, {}, {}, {}, PropsMeta::EventNodes{{{}, {21}, {}}});
  // The tent's rule is given as the exist rule, so it is answered when the path reaches Exist. In
  // the obstacle tests the other rule answers a thing going away.
  AddMeta(tent, {}, {}, PropsDependent(State::Exist, {path}));
  auto* p = MakeKind<PropsPath>(Type::Path_0, Category::Path, 0);
  Make(Type::Tent_1, Category::Art, 0);
  Saved(Type::Path_0, Category::Path, 0, State::Prepare);
  // The tent has to start absent, or finding it in Exist at the end would say nothing about the
  // rule.
  Saved(Type::Tent_1, Category::Art, 0, State::NotExist);
  pm_->Prepare();
  ASSERT_TRUE(p->touch->GetEnabled()) << "a path being prepared takes the tap";

  p->FinishedAction(CharacterState::Dig, nullptr);
  EXPECT_EQ(StoredState(Type::Path_0, Category::Path, 0), engine::ToInt(State::Exist));
  EXPECT_FALSE(p->touch->GetEnabled());
  // A built path is there to be walked on, so node 20 ends free although the layout record lists
  // it.
  EXPECT_EQ(Restrict(20), 0);
  EXPECT_FLOAT_EQ(p->renderers[0]->color().a, 1);
  EXPECT_EQ(PropsManager::GetProps(Region::Field, tent, false)->GetState(), State::Exist);
}

TEST_F(PropsPlainKindsTest, AnItemIsPickedUpOnceAndGoneForGood) {
  // The effect shows the find on the hero, so one has to stand under the manager's object, where
  // the effect is looked for afterwards.
  engine::Object::Create("main", &manager_->object())->AddComponent<CharacterMain>()->category =
      CharacterCategory::Main;
  auto* shovel = MakeKind<PropsItem>(Type::Shovel, Category::Item, 0);
  shovel->reward_item.type = ItemType::Shovel;
  shovel->reward_item.count = 1;
  Saved(Type::Shovel, Category::Item, 0, State::Exist);
  pm_->Prepare();
  ASSERT_TRUE(shovel->object().active_self());
  shovel->FinishedAction(CharacterState::Doing, nullptr);
  // An exact count works because the fresh save holds no shovel; the wood and coin checks compare
  // with an earlier count instead.
  EXPECT_EQ(game_.Saved().item->GetItemCount(ItemType::Shovel), 1);
  EXPECT_EQ(StoredState(Type::Shovel, Category::Item, 0), engine::ToInt(State::NotExist));
  EXPECT_FALSE(shovel->object().active_self());
  EXPECT_NE(manager_->object().GetComponentInChildren<EffectGetItem>(), nullptr) << "the hero shows what he found";
}

TEST_F(PropsPlainKindsTest, AStationJustBuiltSoundsUnlessTheHeroIsInTheLaboratoryOrItIsTheCarOrTheSubmarine) {
  Sound::Init();
  struct Case {
    Type type;
    Region hero_region;
    bool sound;
  };
  for (const Case& c : {Case{Type::Tent_0, Region::Field, true}, Case{Type::Tent_0, Region::Popup, false},
                        Case{Type::Minecar, Region::Field, false}, Case{Type::Submarine, Region::Field, false}}) {
    SCOPED_TRACE(::testing::Message() << engine::NameOf(c.type) << " " << engine::NameOf(c.hero_region));
    game_.Step(120);  // lets any earlier effect end, so a repeat is not held back
    // The hero's whereabouts are read from the save and not from a character in the scene, so no
    // hero is needed. Only the region differs between the two tent cases.
    game_.Saved().property->region = c.hero_region;
    auto* spot = MakeKind<PropsSpot>(c.type, Category::Spot, 0);
    // Each case makes and destroys a single object, so it is set up directly instead of through
    // Prepare.
    spot->Init(Area::Island, Region::Field, pm_);
    const int before = game_.Playing();
    spot->StateTransition(State::Exist, false);
    // Compares with the count taken just before the transition, so a sound already playing is not
    // credited to the station.
    EXPECT_EQ(game_.Playing() > before, c.sound);
    spot->object().Destroy();
  }
}

TEST_F(PropsPlainKindsTest, AFinishedAnvilDropsTheForgedItemItShowed) {
  auto* anvil = MakeKind<PropsSpot>(Type::Anvil_0, Category::Spot, 0, 2);
  Saved(Type::Anvil_0, Category::Spot, 0, State::Exist);
  pm_->Prepare();
  // Stands in for the forged item being shown; renderer 0 is the anvil itself and renderer 1 the
  // item on it.
  anvil->SetSprite(1, game_.runtime().assets().sprite("anvil_0"));
  ASSERT_EQ(SpriteOf(anvil, 1), "anvil_0");
  anvil->FinishedAction(CharacterState::Smithery, nullptr);
  EXPECT_EQ(SpriteOf(anvil, 1), "");
}

TEST_F(PropsPlainKindsTest, TheSection11LeverSolvesItsPuzzleOnlyOnce) {
  ASSERT_NE(GameCenterManager::Init(), nullptr);
  auto* lever = MakeKind<PropsSpot>(Type::Lever, Category::Spot, 1);
  // The lever is used without any set-up, so its id is given by hand.
  lever->id = 1;
  lever->TouchLever();
  lever->TouchLever();
  EXPECT_TRUE(game_.Saved().dangeondata->IsGimmickAchievement(DangeonGimmick::Section11));
  // The achievement flag would look the same after one touch or two, so it is the log that shows
  // the second touch reported nothing.
  EXPECT_EQ(log_.Count("Achivement!!!! :Clear_Section11"), 1);
}

// The cave lamp as its template builds it, set up as an underground world object.
TEST_F(PropsPlainKindsTest, AnAnnouncedLampStaysDarkAndLightsWithItsFlameOnceBuilt) {
  engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("lamp_0"), root_);
  o->set_name("lamp_0_5");
  auto* lamp = o->AddComponent<PropsArt>();
  lamp->type = Type::Lamp_0;
  lamp->category = Category::Art;
  lamp->id = 5;
  // The fixture's Saved writes to the island's store, so the underground state is written to its
  // own store here, before Init reads it.
  Data::PropsData& cave = *Data::PropsData::Get(Area::UnderGround, Region::Field);
  cave.SetState(*cave.GetState(Type::Lamp_0, Category::Art, 5), Type::Lamp_0, Category::Art, 5, State::Prepare);
  lamp->Init(Area::UnderGround, Region::Field, nullptr);
  const auto* glow = o->Find("light_0")->GetComponent<engine::SpriteRenderer>();
  EXPECT_FALSE(glow->enabled());
  // An announced lamp is drawn at half opacity, and becomes opaque once built.
  EXPECT_FLOAT_EQ(lamp->renderers.at(0)->color().a, 0.5f);

  lamp->StateTransition(State::Exist, false);
  EXPECT_TRUE(glow->enabled());
  EXPECT_FLOAT_EQ(lamp->renderers.at(0)->color().a, 1);
  // The flame's animator sits on the picture child sr_0, not on the lamp's root.
  EXPECT_EQ(o->Find("sr_0")->GetComponent<engine::Animator>()->current_state(), "props_lamp_0_move");
}

TEST_F(PropsPlainKindsTest, AnEnemyPlaceNeverMakesSmokeAtItselfEvenWhenForced) {
  auto* place = MakeKind<PropsEnemy>(Type::Arrow, Category::Enemy, 0);
  Props* plain = Make(Type::Arrow, Category::Art, 1);
  pm_->Prepare();
  place->StateTransition(State::Exist, true);
  EXPECT_EQ(Smokes(), 0);
  // The control: a plain object of the same type, forced in the same way, does make smoke. The
  // total of exactly one also shows that the enemy place added none late.
  plain->StateTransition(State::Exist, true);
  EXPECT_EQ(Smokes(), 1);
}

}  // namespace
}  // namespace game
