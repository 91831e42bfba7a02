/*
 * Builds effects from the baked content in a running game and checks that their parts are bound,
 * how long they live and when they call back. The fixture brings up a manager and the layer,
 * sprite and prefab registries first, since the effects are created through them. Handles taken
 * before time passes show whether an object is gone, and counters in the callbacks show how often
 * each one ran. The waits follow the lengths of the shipped clips, so a changed clip can call for
 * a changed wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "../content/game_runtime.h"
#include "actors/effect.h"
#include "actors/effect_attack.h"
#include "actors/effect_get_item.h"
#include "actors/effect_object.h"
#include "actors/effect_protection.h"
#include "actors/scattered_item.h"
#include "actors/selector.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "core/game_components.h"
#include "core/manager.h"
#include "core/sorted_manager.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

// The shipped effect templates: each builds with its parts bound, and the ones that end by themselves do.
class EffectsContentTest : public ::testing::Test {
 protected:
  // The manager's object is inactive while Manager is added and its area and region are set, so
  // both values are in place when it becomes active again.
  EffectsContentTest() : game_(nullptr) {
    RegisterGameComponents();
    engine::Object* o = engine::Object::Create("Manager");
    o->AddComponent<SortedManager>();
    o->SetActive(false);
    manager_ = o->AddComponent<Manager>();
    manager_->area = Manager::Area::Island;
    manager_->region = Manager::Region::Field;
    o->SetActive(true);
    Layer::Init();
    SpriteAsset::Init();
    PrefabAsset::Init();
  }
  testing::GameRuntime game_;
  Manager* manager_ = nullptr;
};

TEST_F(EffectsContentTest, EveryEffectKindBuildsAndTheShortOnesEndWithTheirClip) {
  // Going through the whole enum means that a newly added kind without a working template fails
  // here.
  for (EffectType type : engine::EnumValues<EffectType>()) {
    SCOPED_TRACE(std::string(engine::NameOf(type)));
    Effect* effect = Effect::Create(type, &manager_->object(), {0, 0});
    ASSERT_NE(effect, nullptr);
    // Read now, because the effect may have been destroyed by the time the result is compared.
    const bool ends = effect->auto_destroy;
    engine::Handle<engine::Object> obj(&effect->object());
    int calls = 0;
    effect->SetDestroyCb([&calls] { ++calls; });
    // The longest that end by themselves are the picture-story panel and its mist, a little over five seconds.
    game_.Run(6);
    // This checks both directions: a kind flagged auto_destroy must be gone after the wait, and
    // one without the flag must still be there.
    EXPECT_EQ(!obj, ends);
    EXPECT_EQ(calls, ends ? 1 : 0);
    // What did not end by itself is removed by hand, so it does not pile up under the manager
    // during the later kinds.
    if (obj) obj->GetComponent<Effect>()->Dispose();
    game_.Step();
  }
}

TEST_F(EffectsContentTest, ParticlesCallBackWhenTheyStopAndCursorAndBurstAreBound) {
  int calls = 0;
  EffectObject* glitter =
      EffectObject::ShowObject(&manager_->object(), EffectObject::eObject::Glitter, 100, [&calls] { ++calls; });
  ASSERT_NE(glitter, nullptr);
  engine::Handle<engine::Object> obj(&glitter->object());
  game_.Run(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(obj);

  engine::Object* cursor = game_.runtime().Instantiate(*game_.runtime().assets().templ("selector"), nullptr);
  Selector* selector = cursor->GetComponent<Selector>();
  ASSERT_NE(selector, nullptr);
  // An unbound corner is an empty handle, so this catches a template whose references do not
  // resolve.
  for (const auto& corner : selector->cursor) EXPECT_TRUE(corner);

  ScatteredItem* burst = ScatteredItem::Show(ItemType::Wood, 4, {0, 0}, nullptr, false, Region::Field);
  ASSERT_NE(burst, nullptr);
  for (const auto& icon : burst->renderers) ASSERT_TRUE(icon);
  // Index 3 is the fourth icon, which is shown because the count is 4; a smaller count would leave
  // it hidden.
  EXPECT_TRUE(burst->renderers[3]->object().active_self());
  engine::Handle<engine::Object> burst_obj(&burst->object());
  game_.Run(1);
  EXPECT_FALSE(burst_obj) << "without a receiver the burst ends with its clip";
}

TEST_F(EffectsContentTest, AGetItemPopupReplacesTheLastOneAndEveryCallbackRunsOnce) {
  // The digit sets of the sprite registry come with the counters; the popup draws with the small ones.
  auto& mini = SpriteAsset::instance()->ui_number[engine::Index(SpriteAsset::Number::Mini)].sprites;
  // Filled in order from 0 to 9, so that mini[d] is the picture of digit d; the check of the last
  // cell relies on it.
  mini.clear();
  for (int d = 0; d < 10; ++d) mini.push_back(game_.runtime().assets().sprite("digit_count_" + std::to_string(d)));
  std::vector<std::string> calls;
  EffectGetItem* first =
      EffectGetItem::Show(&manager_->object(), {0, 20}, ItemType::Wood, 0, 0, [&calls] { calls.push_back("first"); });
  ASSERT_NE(first, nullptr);
  engine::Handle<engine::Object> first_obj(&first->object());
  EXPECT_FALSE(first->object().FindChild("level")->active_self()) << "no level, no plate";
  game_.Run(0.5f);
  EffectGetItem* second =
      EffectGetItem::Show(&manager_->object(), {0, 20}, ItemType::Coin, 25, 7, [&calls] { calls.push_back("second"); });
  ASSERT_NE(second, nullptr);
  // The first popup has been up for 0.5 s, well short of its time. Its callback runs inside the
  // second Show, before another frame, so the replaced popup still reports to its owner.
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  game_.Step();
  EXPECT_FALSE(first_obj);
  EXPECT_TRUE(second->object().FindChild("level")->active_self());
  EXPECT_TRUE(second->object().FindChild("plate")->active_self()) << "a coin amount shows its plate";
  const engine::Object* plate = second->object().FindChild("plate");
  EXPECT_FALSE(plate->FindChild("d0")->active_self()) << "two digits leave the first cell empty";
  // The amount is set flush right in the cells: 25 leaves d0 empty and puts its 5 in d2.
  EXPECT_EQ(plate->FindChild("d2")->GetComponent<engine::SpriteRenderer>()->sprite(), mini[5]);
  // It stays a second and a half, then fades for a tenth of a second.
  game_.Run(1.4f);
  // 1.4 s is still inside the full display time, so the second callback has not run; the next 0.5
  // s reach 1.9 s, past stay and fade.
  EXPECT_EQ(calls.size(), 1u);
  game_.Run(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(EffectGetItem::instance);
  // A further wait shows that neither callback runs a second time.
  game_.Run(2);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EffectsContentTest, AProtectionPopupFadesAtOnceAndCallsBackOnce) {
  int calls = 0;
  EffectProtection* popup = EffectProtection::Show(&manager_->object(), ItemType::Protection, [&calls] { ++calls; });
  ASSERT_NE(popup, nullptr);
  engine::Handle<engine::Object> obj(&popup->object());
  game_.Run(0.1f);
  EXPECT_EQ(calls, 0);
  game_.Run(0.4f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(obj);
  // The shared instance empties with the popup, so it does not point at a destroyed object.
  EXPECT_FALSE(EffectProtection::instance);
}

TEST_F(EffectsContentTest, TheCriticalFlashStandsOnTheFacedSideAndEndsWithItsClip) {
  engine::Object* hero = engine::Object::Create("hero", &manager_->object());
  // The offsets are local to the hero and are not mirror images: 6 when he faces right, -26 when
  // he faces left.
  for (const auto& [facing, x] : {std::pair{Dir::Right, 6.0f}, std::pair{Dir::Left, -26.0f}}) {
    EffectAttack::Show(hero, facing);
    ASSERT_TRUE(EffectAttack::instance);
    engine::Handle<engine::Object> flash(&EffectAttack::instance->object());
    EXPECT_EQ(flash->parent(), hero);
    EXPECT_EQ(flash->local_position().x, x);
    // The flash has to be over before the next turn of the loop, so the second side starts with an
    // empty instance.
    game_.Run(0.5f);
    EXPECT_FALSE(flash);
    EXPECT_FALSE(EffectAttack::instance);
  }
}

// Both functions are static and need neither a manager nor content, so this test does without the
// fixture.
TEST(EffectGetItemTest, SwordPicturesAndCoinPoses) {
  // The levels sit on both sides of a change: 40 gives picture 0 and 41 gives 1, 55 gives 1 and 56
  // gives 2, 85 gives 3 and 86 gives 4.
  const std::vector<std::pair<int, int>> swords{{0, 0},  {40, 0}, {41, 1}, {55, 1}, {56, 2},
                                                {85, 3}, {86, 4}, {98, 4}, {99, 5}};
  for (const auto& [level, index] : swords) EXPECT_EQ(EffectGetItem::SwordIndex(level), index) << level;
  // The pose follows the number of digits, 0.2 for each: 9 gives 0.2, 10 gives 0.4 and 100 gives
  // 0.6.
  const std::vector<std::pair<int, float>> coins{{1, 0.2f},  {9, 0.2f},   {10, 0.4f},
                                                 {99, 0.4f}, {100, 0.6f}, {999, 0.6f}};
  for (const auto& [coin, pose] : coins) EXPECT_FLOAT_EQ(EffectGetItem::CoinPose(coin), pose) << coin;
}

}  // namespace
}  // namespace game
