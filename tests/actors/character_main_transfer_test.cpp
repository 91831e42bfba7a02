// The hero leaving where he stands: placed on a node by force, a transfer point whose area is not there yet, a
// warp at an object that cannot warp, and the mine car's tracks and warp keys.

#include <gtest/gtest.h>

#include <string>

#include "actors/character_main.h"
#include "character_fixture.h"
#include "content/layer.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/dangeon_data.h"
#include "ui/ui_transfer.h"
#include "world/props.h"
#include "world/props_ch.h"

namespace game {
namespace {

using State = Character::State;
using MineCar = CharacterMain::MineCar;

// The baked content without the base camp's scene, so that every move there finds its area missing.
const engine::Assets& PackWithoutTheBaseCamp() {
  static const engine::Assets assets = [] {
    engine::Assets a;
    const engine::Assets& pack = testing::Pack();
    a.SetSettings(pack.settings());
    for (const auto& s : pack.sprites()) a.AddSprite(*s);
    for (const auto& c : pack.clips()) a.AddClip(*c);
    for (const auto& t : pack.templates()) a.AddTemplate(*t);
    for (const auto& m : pack.tilemaps()) a.AddTileMap(*m);
    for (const auto& s : pack.sounds()) a.AddSound(*s);
    for (const auto& s : pack.scenes())
      if (s->name != "basecamp_0") a.AddScene(*s);
    a.SetLayers(pack.layers());
    return a;
  }();
  return assets;
}

class CharacterTransferTest : public testing::CharacterTest {
 protected:
  static constexpr int kAt = 2 + 1 * kColumns;

  CharacterTransferTest() : CharacterTest(&PackWithoutTheBaseCamp()) {
    Grid({"......", "......", "......"});
    engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("hero"), &manager_->object());
    hero_ = o->GetComponent<CharacterMain>();
    data_->ch_main->node_id = kAt;
    hero_->Init(manager_, data_->ch_main.get(), Area::Island, Region::Field);
    hero_->Post();
    game_.Step();
  }

  /// A world object of `type` beside the hero, made his target.
  Props* Target(PropsType type, PropsCategory category, int id) {
    engine::Object* o = engine::Object::Create("target_" + std::to_string(id), &manager_->object());
    o->set_local_position({Node(kAt)->pos + engine::Vec2{8, 0}, 0});
    auto* p = o->AddComponent<PropsCh>();
    p->type = type;
    p->category = category;
    p->id = id;
    p->area = Area::Island;
    p->region = Region::Field;
    p->SetStateRef();
    p->state->state = PropsState::Exist;
    hero_->target_props = p;
    return p;
  }

  /// Idle, without a target, on his node, and the player may tap the ground again.
  void ExpectInPlay() const {
    EXPECT_EQ(hero_->state, State::Idle);
    EXPECT_FALSE(hero_->target_props);
    EXPECT_TRUE(map_->running);
    ASSERT_NE(hero_->node, nullptr);
    EXPECT_TRUE(hero_->node->occupied_ch.Is(hero_));
  }

  CharacterMain* hero_ = nullptr;
};

TEST_F(CharacterTransferTest, APlacementByForceFreesTheNodeHeLeavesAndEndsHisWalk) {
  const int far = Id(5, 2);
  const int forced = Id(0, 0);
  ASSERT_TRUE(hero_->RequestMove(far, false));
  game_.Step(4);
  ASSERT_EQ(hero_->state, State::Run);
  ANode* left = hero_->node;
  left->SetOccupied(engine::Handle<Character>(hero_));

  hero_->ForcedNode(forced);
  EXPECT_FALSE(left->occupied_ch);
  EXPECT_TRUE(hero_->routes.empty());
  EXPECT_EQ(hero_->node, Node(forced));
  EXPECT_EQ(hero_->object().local_position().xy(), Node(forced)->pos);
  EXPECT_EQ(data_->ch_main->node_id, forced);
  EXPECT_EQ(hero_->state, State::Idle);
  EXPECT_TRUE(Node(forced)->occupied_ch.Is(hero_));
  // Nothing walks him on afterwards.
  game_.Run(1);
  EXPECT_EQ(hero_->node, Node(forced));
}

TEST_F(CharacterTransferTest, ATransferPointToAnAreaNotYetThereBringsHimBackDownIntoPlay) {
  // From the dungeon every rise leads to the base camp, whose scene is missing here.
  data_->property->area = Area::Dangeon_0;
  Target(PropsType::Transfer, PropsCategory::Ch, 1);
  const engine::Vec2 stood = hero_->object().local_position().xy();
  const int body_layer = hero_->body->sorting_layer();
  hero_->DoAction(State::Transfer, ItemType::None);
  game_.Run(0.2f);
  ASSERT_TRUE(UITransfer::IsActive());
  EXPECT_EQ(UITransfer::instance->type, UITransfer::Type::Island);
  EXPECT_FALSE(map_->running);
  UITransfer::instance->OnOK();
  game_.Run(0.3f);
  // On his way up, in front of everything.
  EXPECT_GT(hero_->object().local_position().y, stood.y + 100);
  EXPECT_EQ(hero_->body->sorting_layer(), Layer::SL_Foreground);
  game_.Run(0.5f);
  EXPECT_EQ(data_->property->area, Area::Dangeon_0);
  EXPECT_EQ(hero_->object().local_position().xy(), stood);
  EXPECT_EQ(hero_->body->sorting_layer(), body_layer);
  ExpectInPlay();
}

TEST_F(CharacterTransferTest, EveryOtherMoveToASceneNotYetThereLeavesHimSeenAndInPlay) {
  struct Case {
    PropsType type;
    PropsCategory category;
    int id;
    State action;
    bool asks;
  };
  for (const Case c : {Case{PropsType::Dangeon_Transfer_Mob, PropsCategory::Ch, 0, State::Transfer, true},
                       Case{PropsType::MoveSpot_0, PropsCategory::Spot, 0, State::MoveDangeon, false}}) {
    SCOPED_TRACE(engine::NameOf(c.type));
    // The transfer character's rise leads from the island to the underground, which is drawn; from the dungeon it
    // leads to the base camp, which is missing here. (The stairs down from the camp lead to the dungeon, which is
    // drawn.)
    const Area from = c.type == PropsType::Dangeon_Transfer_Mob ? Area::Dangeon_0 : Area::Island;
    data_->property->area = from;
    Target(c.type, c.category, c.id);
    hero_->DoAction(c.action, ItemType::None);
    game_.Run(0.2f);
    ASSERT_EQ(UITransfer::IsActive(), c.asks);
    if (c.asks) {
      EXPECT_EQ(UITransfer::instance->type, UITransfer::Type::Dangeon);
      UITransfer::instance->OnOK();
      game_.Run(1);
    }
    EXPECT_EQ(data_->property->area, from);
    EXPECT_TRUE(hero_->body->enabled());
    ExpectInPlay();
  }
  // The transfer character rests from the moment it was asked, even when the move could not happen.
  EXPECT_NE(data_->dangeondata->mob_timer, Data::Ignore);
}

TEST_F(CharacterTransferTest, AWarpAtAnObjectThatCannotWarpGivesPlayBack) {
  Target(PropsType::Mob, PropsCategory::Ch, 3);
  hero_->DoAction(State::WarpSection, ItemType::None);
  game_.Step();
  ExpectInPlay();
}

TEST_F(CharacterTransferTest, TheTransferHolesCountTheirWarpKeysFromThirty) {
  EXPECT_EQ(CharacterMain::TransferKey(PropsType::Transfer_Hole, 2), 32);
  EXPECT_EQ(CharacterMain::TransferKey(PropsType::Transfer_Hole, 0), 30);
  EXPECT_EQ(CharacterMain::TransferKey(PropsType::Dangeon_Transfer, 2), 2);
}

TEST_F(CharacterTransferTest, TheMineCarOfEachSectionTakesItsTrackAndItsWarp) {
  struct Case {
    int section;
    MineCar car;
    int key;
    engine::Vec2 first, last;
  };
  for (const Case c :
       {Case{5, MineCar::Front, 12, {-372, 368}, {-235, 238}}, Case{2, MineCar::Side, 5, {-60, 55}, {-193, 55}},
        Case{7, MineCar::Side, 5, {-60, 55}, {-193, 55}}}) {
    SCOPED_TRACE(c.section);
    EXPECT_EQ(CharacterMain::CarFor(c.section), c.car);
    EXPECT_EQ(CharacterMain::MinecarWarpKey(c.car), c.key);
    EXPECT_EQ(CharacterMain::MinePos(c.car, 0), c.first);
    const int points = c.car == MineCar::Front ? 4 : 6;
    EXPECT_EQ(CharacterMain::MinePos(c.car, points - 1), c.last);
  }
}

TEST_F(CharacterTransferTest, TheFrontRideJumpsInThenTurnsTheCarAtEachPointOfItsTrack) {
  data_->dangeondata->section_number = CharacterMain::kFrontCarSection;
  hero_->RideMinecar();
  EXPECT_EQ(hero_->state, State::Jump);
  // Mid-way through each 0.1 s leg, after the 0.6 s in the jump: front, side, front.
  game_.Run(0.66f);
  EXPECT_EQ(hero_->state, State::MinecarFront);
  game_.Run(0.11f);
  EXPECT_EQ(hero_->state, State::MinecarSide);
  game_.Run(0.11f);
  EXPECT_EQ(hero_->state, State::MinecarFront);
  game_.Run(0.2f);
  EXPECT_EQ(hero_->object().local_position().xy(), CharacterMain::MinePos(MineCar::Front, 3));
  EXPECT_FALSE(map_->running);
}

}  // namespace
}  // namespace game
