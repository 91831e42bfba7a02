/*
 * Drives the hero's arrival at a world object and checks what it sets off: work, a refusal notice,
 * waiting, or a jump once a screen is answered. The fixture stands the hero on node kAt; tests
 * plant an object with Tree, give him a tool with Hold and let Arrive send him to the node he is
 * already on, so one step settles the outcome. Others set the hero's fields and call his answer
 * methods directly. Saved hearts, the heart gauge and the popup instance outlast a loop round, so
 * the loops put them back between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/character_main.h"
#include "actors/effect_get_item.h"
#include "character_fixture.h"
#include "content/layer.h"
#include "core/utils.h"
#include "engine/content.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/item_data.h"
#include "savedata/props_data.h"
#include "ui/ui_failures.h"
#include "ui/ui_heart.h"
#include "ui/ui_progress.h"
#include "world/props.h"
#include "world/props_reuse.h"

namespace game {
namespace {

using State = Character::State;
using Mode = TouchManager::eMode;

// The hero arrives at a lone tree on the island, a one-shot obstacle of power 3 that takes the axe and costs a
// heart to cut.
class CharacterArrivalTest : public testing::CharacterTest {
 protected:
  // Column 2 of grid row 1, which is node 34 at 32 columns a row and lies in the middle of the
  // three rows drawn below.
  static constexpr int kAt = 2 + 1 * kColumns;

  // The grid has to be drawn first, because the hero's node must exist when he is set up. His
  // record gets the node before Init is handed that record, and Post follows Init as it does for
  // the fixture's other characters.
  CharacterArrivalTest() {
    Grid({"......", "......", "......"});
    data_->property->down_state = Data::Off;
    engine::Object* o = game_.runtime().Instantiate(*game_.runtime().assets().templ("hero"), &manager_->object());
    hero_ = o->GetComponent<CharacterMain>();
    data_->ch_main->node_id = kAt;
    hero_->Init(manager_, data_->ch_main.get(), Area::Island, Region::Field);
    hero_->Post();
    game_.Step();
  }

  // Builds the object as a T, so that a test can ask for a PropsReuse with its timer. The type,
  // id, area and region are filled in before SetStateRef, and SetStateRef comes before the first
  // write through the state pointer.
  template <class T = Props>
  T* Tree(int level, PropsCategory category = PropsCategory::Obstacle) {
    engine::Object* o = engine::Object::Create("tree_0_0", &manager_->object());
    o->set_local_position({Node(kAt)->pos + engine::Vec2{8, 0}, 0});
    T* p = o->AddComponent<T>();
    p->type = PropsType::Tree_0;
    p->category = category;
    p->id = 0;
    p->level = level;
    p->area = Area::Island;
    p->region = Region::Field;
    p->SetStateRef();
    p->state->state = PropsState::Exist;
    return p;
  }

  // The level is written straight into the item's entry after the add, so a later call in the same
  // test replaces the level of an earlier one.
  void Hold(ItemType item, int level) {
    data_->item->AddItem(item, 1);
    data_->item->items[engine::Index(item)].level = level;
  }

  /// Sends the hero to the tree on his own node and lets him arrive.
  void Arrive(Props* tree) {
    // A failed assertion here returns from this helper only, and the calling test carries on with
    // its own checks.
    ASSERT_TRUE(hero_->RequestMove(kAt, tree));
    game_.Step();
  }

  // An empty string stands for no notice, for a notice without the item child and for one without
  // a sprite, so a table row with "" expects that no icon is seen.
  std::string NoticeIcon() const {
    const UIFailures* notice = hero_->ui_failure.get();
    if (!notice) return "";
    const auto* icon = Utils::GetComponent<engine::SpriteRenderer>(&notice->object(), "item");
    return icon && icon->sprite() ? icon->sprite()->name : "";
  }

  CharacterMain* hero_ = nullptr;
};

// The rows pair a refusal with the nearest case that passes: axe 1 against tree 2 fails and axe 2
// passes, one heart point fails and two pass. A heart is therefore two points here, and the tool
// must at least equal the tree's level.
TEST_F(CharacterArrivalTest, TheToolItsLevelAndTheHeartsDecideWhetherTheWorkStarts) {
  struct Case {
    const char* name;
    int axe_level;  // -1: no axe at all
    int tree_level;
    int heart_points;
    State starts;        // Idle when refused
    const char* notice;  // the icon the notice shows, "" for none
  };
  const std::vector<Case> cases{
      {"no axe", -1, 1, 8, State::Idle, "icon_axe_red"},
      {"axe one level short", 1, 2, 8, State::Idle, "icon_axe"},
      {"axe of the tree's level", 2, 2, 8, State::Axe, ""},
      {"one heart point left", 3, 1, 1, State::Idle, "icon_heart_red"},
      {"exactly one heart", 3, 1, 2, State::Axe, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the axe of the previous row, so the row without an axe level really starts with
    // none.
    data_->item->items[engine::Index(ItemType::Axe)].count = -1;
    if (c.axe_level >= 0) Hold(ItemType::Axe, c.axe_level);
    // As the gauge shows it once a change has played.
    data_->property->heart.min = c.heart_points;
    UIHeart::Instance()->current = c.heart_points;
    Props* tree = Tree(c.tree_level);
    Arrive(tree);
    EXPECT_EQ(hero_->state, c.starts);
    EXPECT_EQ(NoticeIcon(), c.notice);
    if (c.starts == State::Idle) {
      EXPECT_FALSE(tree->arrived_ch) << "the object forgets him at once";
      EXPECT_TRUE(hero_->target_props == engine::Handle<Props>(tree)) << "the target goes with the notice";
      // One second outlasts the notice, and the target he kept for it must be gone by then.
      game_.Run(1);
      EXPECT_FALSE(hero_->target_props);
    } else {
      EXPECT_TRUE(hero_->progress) << "the gauge is up";
      EXPECT_FALSE(map_->running);
      EXPECT_EQ(manager_->touch_m.mode, std::vector<Mode>{Mode::IGNORE});
    }
    // The work or notice is ended while the tree still exists. The step after Destroy then clears
    // the tree away before the next row creates another with the same name and id.
    hero_->CancelAction();
    tree->object().Destroy();
    game_.Step();
  }
}

// No step runs between the two calls to Hit, so the axe clip cannot add a stroke of its own to the
// count.
TEST_F(CharacterArrivalTest, EachStrokeEmptiesTheGaugeAndTheLastPaysTheHeartAndGivesPlayBack) {
  // Power 3 with an axe of level 1: two strokes.
  Hold(ItemType::Axe, 1);
  Props* tree = Tree(1);
  Arrive(tree);
  ASSERT_EQ(hero_->state, State::Axe);
  // The hero drops his reference on the last stroke, but the gauge object lives on for a while.
  // This separate handle lets the end of the test see that the object itself has gone.
  engine::Handle<UIProgress> gauge = hero_->progress;
  ASSERT_TRUE(gauge);
  // The full width is taken before any stroke; with two strokes needed, the first must leave
  // exactly half of it.
  const float full = gauge->bar->size().x;
  hero_->Hit(ItemType::Axe);
  EXPECT_EQ(hero_->state, State::Axe);
  EXPECT_FLOAT_EQ(gauge->bar->size().x, full / 2);
  hero_->Hit(ItemType::Axe);
  EXPECT_EQ(hero_->state, State::Idle);
  EXPECT_FALSE(hero_->progress);
  EXPECT_FALSE(hero_->target_props);
  EXPECT_TRUE(map_->running);
  EXPECT_EQ(manager_->touch_m.mode, std::vector<Mode>{Mode::ITEM});
  game_.Run(1);
  // The hero starts with 8 points and the tree costs one heart of two points, which leaves 6.
  EXPECT_EQ(data_->property->heart.min, 6) << "the heart is paid when the work ends";
  EXPECT_FALSE(gauge);
}

// Power 3 less axe level 3 would be no strokes, which is raised to one. The test never calls Hit,
// so the stroke has to come from the running clip.
TEST_F(CharacterArrivalTest, TheAxeClipStrikesUntilTheTreeGivesWay) {
  Hold(ItemType::Axe, 3);
  Props* tree = Tree(1);
  Arrive(tree);
  ASSERT_EQ(hero_->state, State::Axe);
  game_.Run(1);
  EXPECT_EQ(hero_->state, State::Idle) << "the clip's stroke on the impact frame ends a one-stroke work";
}

// Waiting differs from a refusal: no notice appears and the tree stays his target. The timer
// starts at the present moment, so the tree counts as just cut, and changing only that time lets
// the second arrival start the work.
TEST_F(CharacterArrivalTest, ATreeThatHasNotGrownBackKeepsHimWaitingBesideIt) {
  Hold(ItemType::Axe, 3);
  auto* tree = Tree<PropsReuse>(1, PropsCategory::Reuse);
  tree->timer = std::make_shared<Data::PropsData::Timer>();
  tree->timer->time = Data::NowTicks();
  Arrive(tree);
  EXPECT_EQ(hero_->state, State::Idle);
  EXPECT_FALSE(hero_->ui_failure);
  EXPECT_TRUE(hero_->target_props == engine::Handle<Props>(tree));
  tree->timer->time = Data::Ignore;  // grown back
  Arrive(tree);
  EXPECT_EQ(hero_->state, State::Axe);
}

// The store round runs first and the release round second, with the same anvil and the same jump,
// so the differences come from levelrelease_item and the method that answers.
TEST_F(CharacterArrivalTest, AnAnsweredScreenEndsInAJumpAndOnlyAReleaseKeepsTheStationForIt) {
  for (const bool release : {false, true}) {
    SCOPED_TRACE(release ? "level release" : "store");
    Props* anvil = Tree(1, PropsCategory::Spot);
    anvil->type = PropsType::Anvil_0;
    hero_->target_props = anvil;
    hero_->levelrelease_item = release ? ItemType::Axe : ItemType::None;
    // Removes any popup from before, so that one found after the jump can only come from this
    // round.
    EffectGetItem::Dispose();
    game_.Step();
    if (release)
      hero_->LevelReleaseOK(ItemType::Axe);
    else
      hero_->ShopOK(ItemType::Axe);
    EXPECT_EQ(hero_->state, State::Jump);
    EXPECT_EQ(static_cast<bool>(hero_->target_props), release) << "a release keeps the station for the jump's end";
    // Slightly more than a second carries him through the jump to its end, where a release pays
    // out and lets go of the station.
    game_.Run(1.1f);
    EXPECT_EQ(hero_->state, State::Idle);
    EXPECT_FALSE(hero_->target_props);
    EXPECT_EQ(static_cast<bool>(EffectGetItem::instance), release) << "the released tool's popup";
    EXPECT_EQ(data_->item->GetLevelReleaseValue(ItemType::Axe), release ? 1 : 0);
    // The store's jump no longer has the anvil, so only the release pays the anvil's heart.
    EXPECT_EQ(data_->property->heart.min, release ? 6 : 8);
    data_->property->heart.min = 8;
    UIHeart::Instance()->current = 8;
    anvil->object().Destroy();
    game_.Step();
  }
}

// The three fields are set by hand as an open station screen would leave them. CancelAction must
// clear them all, or a later jump or work could still pay out for a screen that was left.
TEST_F(CharacterArrivalTest, AStationScreenCancelledOrAnsweredLeavesNoRewardBehind) {
  Props* tree = Tree(1);
  hero_->target_props = tree;
  hero_->manufact_work = {UIManufactType::Generate, ItemType::Axe};
  hero_->levelrelease_item = ItemType::Axe;
  hero_->CancelAction();
  EXPECT_EQ(hero_->manufact_work.item, ItemType::None);
  EXPECT_EQ(hero_->levelrelease_item, ItemType::None);
  EXPECT_FALSE(hero_->target_props);
  EXPECT_EQ(hero_->state, State::Idle);
  EXPECT_EQ(manager_->touch_m.mode, std::vector<Mode>{Mode::ITEM});
}

TEST_F(CharacterArrivalTest, TheFindsPopupIsDrawnOverTheLaboratoryWindowAndInTheDungeonsRoom) {
  // The laboratory window's camera covers the world's layer, so outside the dungeon the popup goes on the screen's.
  const std::pair<Region, int32_t> cases[] = {
      {Region::Field, Layer::UI}, {Region::Popup, Layer::UI}, {Region::Dangeon, Layer::Main}};
  for (const auto& [region, layer] : cases) {
    SCOPED_TRACE(static_cast<int>(region));
    hero_->region = region;
    hero_->GetItemAction(ItemType::Boots, -1, -1);
    ASSERT_TRUE(EffectGetItem::instance);
    EXPECT_EQ(EffectGetItem::instance->object().layer(), layer);
    EXPECT_EQ(EffectGetItem::instance->sr->object().layer(), layer) << "its icon with it";
    // The list overload shows its first popup only after a step, unlike the call for a single item
    // above, whose popup is there at once.
    hero_->GetItemAction(std::vector<Data::Item>{Data::Item(ItemType::Wood)});
    game_.Step();
    ASSERT_TRUE(EffectGetItem::instance);
    EXPECT_EQ(EffectGetItem::instance->object().layer(), layer) << "a reward's popups too";
    // Without this the next region could be checked against the popup of the last one.
    EffectGetItem::Dispose();
    game_.Step();
  }
}

}  // namespace
}  // namespace game
