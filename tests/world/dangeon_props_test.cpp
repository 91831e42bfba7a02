#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/sprite_asset.h"
#include "engine/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/touch.h"
#include "props_fixture.h"
#include "savedata/dangeon_data.h"
#include "world/props_item.h"
#include "world/props_obstacle.h"
#include "world/props_reuse.h"

namespace game {
namespace {

using Type = PropsType;
using Category = PropsCategory;

class DangeonPropsTest : public testing::PropsScene {
 protected:
  /// The template set up under an inactive holder: configured, but not yet woken.
  engine::Object* Place(const std::string& name) {
    const engine::TemplateData* data = game_.runtime().assets().templ(name);
    if (!data) return nullptr;
    if (!holder_) {
      holder_ = engine::Object::Create("holder", root_);
      holder_->SetActive(false);
    }
    return game_.runtime().Instantiate(*data, holder_);
  }

  engine::Object* holder_ = nullptr;
};

std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> names;
  for (int id = first; id <= last; ++id) names.push_back(prefix + "_" + std::to_string(id));
  return names;
}

// Every kind the rooms place has its template, with the component of its category, and its animator holds each
// pose the kind's code asks for by name: a renewable object its grown and used poses under the prefix it plays
// (shared by the variants that share their looks), an obstacle its stroke, the idle loops of the lamps and people
// for each id they are placed with, and the named clips of the levers, pads, dishes, doors and walls. A pose the
// animator lacks is simply not played, so a misnamed one would leave the object frozen in its first look.
TEST_F(DangeonPropsTest, EveryKindHasItsTemplateWithThePosesItsCodePlays) {
  struct Case {
    const char* templ;
    Type type;
    Category category;
    std::vector<std::string> poses;  // beyond the renewable and obstacle poses derived from the type
  };
  const std::vector<Case> cases = {
      {"dangeon_tree_0_obstacle", Type::Dangeon_Tree_0, Category::Obstacle, {}},
      {"dangeon_tree_1_reuse", Type::Dangeon_Tree_1, Category::Reuse, {}},
      {"dangeon_rock_0_obstacle", Type::Dangeon_Rock_0, Category::Obstacle, {}},
      {"dangeon_rock_1_reuse", Type::Dangeon_Rock_1, Category::Reuse, {}},
      {"dangeon_ivy_0_obstacle", Type::Dangeon_Ivy_0, Category::Obstacle, {}},
      {"dangeon_ivy_1_reuse", Type::Dangeon_Ivy_1, Category::Reuse, {}},
      {"dangeon_iron_reuse", Type::Dangeon_iron, Category::Reuse, {}},
      {"dangeon_silver_reuse", Type::Dangeon_silver, Category::Reuse, {}},
      {"dangeon_copper_reuse", Type::Dangeon_Copper, Category::Reuse, {}},
      {"dangeon_mithril_reuse", Type::Dangeon_Mithril, Category::Reuse, {}},
      {"dangeon_stalactites_0_obstacle", Type::Stalactites_0, Category::Obstacle, {}},
      {"dangeon_stalactites_1_reuse", Type::Stalactites_1, Category::Reuse, {}},
      {"dangeon_big_stone_obstacle", Type::Dangeon_BigStone, Category::Obstacle, {}},
      {"dangeon_big_stone_art", Type::Dangeon_BigStone, Category::Art, {}},
      {"dangeon_scrap_reuse", Type::Dangeon_Scrap, Category::Reuse, {}},
      {"dangeon_treasure_0_reuse", Type::Dangeon_Treasure_0, Category::Reuse, {}},
      {"dangeon_shell_fossils_reuse", Type::Shell_Fossils, Category::Reuse, {}},
      {"dangeon_monster_fossil_reuse", Type::Monster_Fossil, Category::Reuse, {}},
      {"dangeon_white_pearl_reuse", Type::White_Pearl, Category::Reuse, {}},
      {"dangeon_white_pearl_art", Type::White_Pearl, Category::Art, {}},
      {"dangeon_black_pearl_reuse", Type::Black_Pearl, Category::Reuse, {}},
      {"dangeon_black_pearl_art", Type::Black_Pearl, Category::Art, {}},
      {"dangeon_ruby_reuse", Type::Ruby, Category::Reuse, {}},
      {"dangeon_aquamarine_reuse", Type::Aquamarine, Category::Reuse, {}},
      {"dangeon_pillar_ruby_reuse", Type::Pillar_Ruby, Category::Reuse, {}},
      {"dangeon_alchemy_book_item", Type::Alchemy_Book, Category::Item, {}},
      {"dangeon_alchemy_book_gold_item", Type::Alchemy_Book, Category::Item, {}},
      {"dangeon_key_0_item", Type::Dangeon_Key_0, Category::Item, {}},
      {"dangeon_lamp_0_art", Type::Dangeon_Lamp_0, Category::Art, Numbered("props_dangeon_lamp_0", 0, 25)},
      {"dangeon_lamp_1_art", Type::Dangeon_Lamp_1, Category::Art, Numbered("props_dangeon_lamp_1", 0, 7)},
      {"dangeon_wall_art", Type::Dangeon_Wall, Category::Art, {"wall_normal", "wall_break"}},
      {"dangeon_anonymous_art", Type::Dangeon_Anonymous, Category::Art, {}},
      {"dangeon_anonymous_lock_art", Type::Dangeon_Anonymous, Category::Art, {}},
      {"dangeon_anonymous_bridge_art", Type::Dangeon_Anonymous, Category::Art, {}},
      {"dangeon_gimmick_0_art", Type::Dangeon_Gimmick_0, Category::Art, {}},
      {"dangeon_gimmick_0_block_art", Type::Dangeon_Gimmick_0, Category::Art, {}},
      {"dangeon_gimmick_1_obstacle", Type::Dangeon_Gimmick_1, Category::Obstacle, {}},
      {"dangeon_stand_art", Type::Dangeon_Stand, Category::Art, {}},
      {"dangeon_bridge_path", Type::Dangeon_Bridge, Category::Path, {}},
      {"dangeon_bridge_vertical_path", Type::Dangeon_Bridge, Category::Path, {}},
      {"dangeon_move_spot_up", Type::MoveSpot_0, Category::Spot, {}},
      {"dangeon_move_spot_down", Type::MoveSpot_0, Category::Spot, {}},
      {"dangeon_move_spot_left", Type::MoveSpot_0, Category::Spot, {}},
      {"dangeon_move_spot_right", Type::MoveSpot_0, Category::Spot, {}},
      {"dangeon_move_spot_stairs", Type::MoveSpot_0, Category::Spot, {}},
      {"dangeon_minecar_spot", Type::Minecar, Category::Spot, {"minecar"}},
      {"dangeon_minecar_front_spot", Type::Minecar, Category::Spot, {"minecar"}},
      {"dangeon_lever_spot", Type::Lever, Category::Spot, {"lever_on", "lever_off"}},
      {"dangeon_transfer_hole_spot", Type::Transfer_Hole, Category::Spot, {}},
      {"dangeon_transfer_spot", Type::Dangeon_Transfer, Category::Spot, {"transfer_on", "transfer_off"}},
      {"dangeon_lab_machine_art", Type::Lab_Machine, Category::Art, {"props_lab_machine_0"}},
      {"dangeon_lab_box_reuse", Type::Lab_Box, Category::Reuse, {}},
      {"dangeon_lab_certification_spot", Type::Lab_Certification, Category::Spot, {}},
      {"dangeon_lab_culturemedium_art_red", Type::Lab_Culturemedium, Category::Art, {}},
      {"dangeon_lab_culturemedium_spot",
       Type::Lab_Culturemedium,
       Category::Spot,
       {"culturemedium_color_off", "culturemedium_color_red", "culturemedium_color_green"}},
      {"dangeon_lab_door_door", Type::Lab_Door, Category::Door, {"lab_door"}},
      {"dangeon_lab_door_vertical_door", Type::Lab_Door, Category::Door, {"lab_door_vertical"}},
      {"dangeon_increasing_coins_obstacle", Type::Increasing_Coins, Category::Obstacle, {}},
      {"dangeon_fairy_item_reuse", Type::FairyItem, Category::Reuse, {}},
      {"dangeon_fairy_stand_art", Type::FairyStand, Category::Art, Numbered("props_fairy_stand", 5, 8)},
      {"dangeon_transfer_mob_ch", Type::Dangeon_Transfer_Mob, Category::Ch,
       Numbered("props_dangeon_transfer_mob", 0, 3)},
      {"dangeon_hint_mob_ch", Type::Dangeon_Hint_Mob, Category::Ch, Numbered("props_dangeon_hint_mob", 0, 4)},
      {"dangeon_battle_mob_ch", Type::Battle_Mob, Category::Ch, Numbered("props_battle_mob", 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templ);
    engine::Object* o = Place(c.templ);
    ASSERT_NE(o, nullptr);
    Props* p = o->GetComponent<Props>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->type, c.type);
    EXPECT_EQ(p->category, c.category);

    std::vector<std::string> poses = c.poses;
    const std::string prefix = Props::GetPrefix(Props::PrefixOf(c.type));
    if (c.category == Category::Reuse || c.category == Category::Obstacle) poses.push_back(prefix + "_enable");
    if (c.category == Category::Reuse) poses.push_back(prefix + "_disable");
    const engine::Animator* animator = o->GetComponent<engine::Animator>();
    for (const std::string& pose : poses) {
      EXPECT_TRUE(animator && animator->FindState(pose)) << pose;
      EXPECT_NE(game_.runtime().assets().clip(pose), nullptr) << pose;
    }

    // The picture stands on sr_0, and where the kind takes taps its box is at least a fingertip wide.
    const engine::Object* sr = o->FindChild("sr_0");
    ASSERT_NE(sr, nullptr);
    const auto* renderer = sr->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(renderer->sprite(), nullptr);
    if (c.category != Category::Door) {
      const engine::Object* touch = o->FindChild("touch");
      ASSERT_NE(touch, nullptr);
      const engine::Vec2 size = touch->GetComponent<engine::BoxCollider>()->size();
      EXPECT_GE(size.x, 12);
      EXPECT_GE(size.y, 12);
    }
  }
}

// A renewable object with a reward of four or more stops the game at set-up, and a chest's picture comes from the
// three the sprite registry holds for a plain, a gold and a ring chest.
TEST_F(DangeonPropsTest, RewardsStayWithinWhatTheKindsAcceptAndTheChestsHaveTheirThreeLooks) {
  for (const engine::TemplateData* data : [this] {
         std::vector<const engine::TemplateData*> ours;
         for (const auto& t : game_.runtime().assets().templates())
           if (t->name.starts_with("dangeon_")) ours.push_back(t.get());
         return ours;
       }()) {
    SCOPED_TRACE(data->name);
    engine::Object* o = Place(data->name);
    ASSERT_NE(o, nullptr);
    if (const auto* reuse = o->GetComponent<PropsReuse>(); reuse && reuse->reward_item.type != ItemType::None) {
      EXPECT_GE(reuse->reward_item.count, 1);
      EXPECT_LE(reuse->reward_item.count, 3);
    }
    if (const auto* item = o->GetComponent<PropsItem>()) {
      EXPECT_EQ(item->reward_item.count, 1);
    }
  }
  for (int look = 0; look < 3; ++look) EXPECT_NE(SpriteAsset::Getgoddess(look), nullptr) << look;
}

// A chest sets its closed picture itself, plain, gold or ring by what it holds, just before it takes its grown
// pose, and puts the plain one back as it is emptied: its grown pose must leave the picture to it, and its used
// pose must still show it open.
TEST_F(DangeonPropsTest, AChestShowsWhatItHoldsWhileFullAndStaysOpenWhileEmpty) {
  engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("dangeon_treasure_0_reuse"), root_);
  auto* chest = o->GetComponent<PropsReuse>();
  chest->id = 3;
  chest->astar = grid_.get();
  Data& data = game_.Saved();
  data.dangeondata->SetGoldTreasure(3);
  chest->Init(Area::Dangeon_0, Region::Dangeon, nullptr);
  const auto* picture = o->FindChild("sr_0")->GetComponent<engine::SpriteRenderer>();
  const auto name = [picture] { return picture->sprite() ? picture->sprite()->name : std::string(); };
  ASSERT_TRUE(chest->CanGetItem());
  EXPECT_EQ(name(), "dangeon_treasure_0_gold");

  chest->FinishedAction(CharacterState::Mining, nullptr);
  game_.Step(3);
  EXPECT_EQ(name(), "dangeon_treasure_0_open");

  // Filled again, with the gold in it once more.
  data.dangeondata->SetGoldTreasure(3);
  game_.clock().Advance(chest->GetLimit());
  manager_->initialization = true;
  manager_->running = true;
  game_.Run(1.5f);
  ASSERT_TRUE(chest->CanGetItem());
  EXPECT_EQ(name(), "dangeon_treasure_0_gold");
}

}  // namespace
}  // namespace game
