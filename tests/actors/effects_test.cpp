/*
 * Checks the rules of effects, flying icons, item bursts and the selection cursor on small
 * templates and clips made by hand, so that no result depends on shipped content. EffectsTest adds
 * its clips and templates to the assets, brings up the manager and the registries, and then enters
 * the templates in PrefabAsset, where they stand in for the real ones. The tests create an object,
 * keep a handle to it, step the clock and look at the handle and at callback counters.
 * SelectorTest needs no templates and builds its cursor directly from objects and components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/frame_fixture.h"
#include "actors/character.h"
#include "actors/effect.h"
#include "actors/effect_flying.h"
#include "actors/scattered_item.h"
#include "actors/selector.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "engine/animator.h"
#include "engine/render/sprite_renderer.h"
#include "savedata/alchemy_data.h"

namespace game {
namespace {

// Builds one template field. Values are lists of text even for a single item, so a number or flag
// is passed as a list of one string, such as {"0"} or {"true"}.
engine::FieldValue Value(std::string name, std::vector<std::string> items) {
  return {std::move(name), std::move(items), "test"};
}

engine::ComponentData Component(std::string type, std::vector<engine::FieldValue> fields = {}) {
  return {std::move(type), engine::Fields{std::move(fields), nullptr}};
}

// Sets up one effect for each way of ending, so that a failing case points at a single rule.
class EffectsTest : public testing::FrameTest {
 protected:
  // The order matters: templates must be in the assets before templ can find them, and PrefabAsset
  // must be initialised before its entries can be replaced.
  EffectsTest() {
    AddClip("effect_smoke_0", false, {});
    AddClip("effect_leaf_0", true, {});
    // The Finished event sits at the full length of the clip, 0.1 s, so it comes as the burst
    // animation ends.
    AddClip(std::string(ScatteredItem::kBurstClip), false, {{kClipLength, "Finished", {}}});
    // Smoke ends with its clip, Leaf loops, Miss has no animation, Hazy lives until disposed, Happy for a second.
    AddEffect("fx_smoke", "Smoke", "effect_smoke_0", {Value("auto_destroy", {"true"})});
    AddEffect("fx_leaf", "Leaf", "effect_leaf_0", {Value("auto_destroy", {"true"})});
    AddEffect("fx_miss", "Miss", "", {Value("auto_destroy", {"true"})});
    AddEffect("fx_hazy", "Hazy", "", {Value("timer_destroy", {"0"})});
    AddEffect("fx_happy", "Happy", "", {Value("timer_destroy", {"1"})});

    engine::TemplateData flying;
    flying.name = flying.root.name = "fx_flying";
    flying.root.components = {Component("SpriteRenderer"), Component("EffectFlying")};
    assets_.AddTemplate(std::move(flying));

    engine::TemplateData burst;
    burst.name = burst.root.name = "fx_burst";
    // The renderers field names child nodes, so these four names have to match the ones the loop
    // below gives to the icons, and their number has to match kIcons.
    burst.root.components = {Component("Animator", {Value("clips", {std::string(ScatteredItem::kBurstClip)})}),
                             Component("ScatteredItem", {Value("renderers", {"i0", "i1", "i2", "i3"})})};
    for (int i = 0; i < ScatteredItem::kIcons; ++i) {
      engine::NodeData icon;
      icon.name = "i" + std::to_string(i);
      // The icons stand 3 units apart, at x 0, 3, 6 and 9, so no two share a place.
      icon.position = {static_cast<float>(i * 3), 4, 0};
      icon.components = {Component("SpriteRenderer")};
      burst.root.children.push_back(std::move(icon));
    }
    assets_.AddTemplate(std::move(burst));

    manager_ = MakeManager();
    Layer::Init();
    SpriteAsset::Init();
    PrefabAsset::Init();
    PrefabAsset* prefabs = PrefabAsset::instance().get();
    const std::vector<std::pair<EffectType, std::string>> effects{{EffectType::Smoke, "fx_smoke"},
                                                                  {EffectType::Leaf, "fx_leaf"},
                                                                  {EffectType::Miss, "fx_miss"},
                                                                  {EffectType::Hazy, "fx_hazy"},
                                                                  {EffectType::Happy, "fx_happy"}};
    // The effects table is indexed by the enum value; kinds not listed here get no test template.
    for (const auto& [type, name] : effects) prefabs->effects[engine::Index(type)] = assets_.templ(name);
    prefabs->effect_flying = assets_.templ("fx_flying");
    prefabs->scattered_item = assets_.templ("fx_burst");
  }

  // Each clip made here has this length, so tests can wait in terms of it instead of repeating the
  // number.
  static constexpr float kClipLength = 0.1f;

  void AddClip(const std::string& name, bool loop, std::vector<engine::ClipEvent> events) {
    engine::Clip clip;
    clip.name = name;
    clip.length = kClipLength;
    clip.loop = loop;
    clip.events = std::move(events);
    assets_.AddClip(std::move(clip));
  }

  // Builds a one-node template around an Effect component. The caller's fields say how it ends;
  // type and auto are added for each one. An empty clip name leaves out the Animator, which is how
  // Miss, Hazy and Happy come to have no animation.
  void AddEffect(const std::string& name, const std::string& type, const std::string& clip,
                 std::vector<engine::FieldValue> fields) {
    engine::TemplateData data;
    data.name = data.root.name = name;
    if (!clip.empty()) data.root.components.push_back(Component("Animator", {Value("clips", {clip})}));
    fields.push_back(Value("type", {type}));
    fields.push_back(Value("auto", {"true"}));
    data.root.components.push_back(Component("Effect", std::move(fields)));
    assets_.AddTemplate(std::move(data));
  }

  // Steps until the clock has moved by that many seconds.
  void Seconds(float s) { Steps(static_cast<int>(s / engine::Runtime::kStep) + 1); }

  Manager* manager_ = nullptr;
};

TEST_F(EffectsTest, AnEffectGoesAsItsTemplateSays) {
  struct Case {
    EffectType type;
    float wait;
    bool gone;
    bool called_back;
  };
  const std::vector<Case> cases{
      {EffectType::Smoke, 0.5f, true, true},   // its clip ended
      {EffectType::Leaf, 2, false, false},     // a looping clip never ends
      {EffectType::Miss, 0, true, true},       // no animation: gone on its first step
      {EffectType::Hazy, 3, false, false},     // no timer: its owner disposes of it
      {EffectType::Happy, 1.1f, true, false},  // the timer ends it without the callback
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::NameOf(c.type)));
    Effect* effect = Effect::Create(c.type, &manager_->object(), {3, 4});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->anim_name, Effect::ClipName(c.type, 0));
    // The handle turns false once the object is destroyed, while the plain effect pointer would
    // dangle.
    engine::Handle<engine::Object> obj(&effect->object());
    int calls = 0;
    effect->SetDestroyCb([&calls] { ++calls; });
    // Even a wait of 0 makes one step, because Seconds adds one to the rounded-down count. With
    // the two steps after it, Miss gets three frames to disappear.
    Seconds(c.wait);
    Steps(2);
    EXPECT_EQ(!obj, c.gone);
    EXPECT_EQ(calls, c.called_back ? 1 : 0);
    // Leaf and Hazy are still there and are disposed of by hand; the other rows have already gone,
    // so the handle is tested first.
    if (obj) obj->GetComponent<Effect>()->Dispose();
    Steps(2);
    EXPECT_FALSE(obj);
    EXPECT_EQ(calls, c.called_back ? 1 : 0) << "disposing never calls back";
  }
}

TEST_F(EffectsTest, ClipNamesAndPicturePanels) {
  // The clip name is effect_, the enum name in lower case with an underscore between its words,
  // and the index. The spelling of the enum goes into the name unchanged, so renaming a value also
  // changes the clip it asks for.
  EXPECT_EQ(Effect::ClipName(EffectType::DissapearHeart, 0), "effect_dissapear_heart_0");
  EXPECT_EQ(Effect::ClipName(EffectType::PicStoryBasecampFirst, 2), "effect_pic_story_basecamp_first_2");
  // Hazy was built without an Animator, so PlayPic has to set the type and the name even where
  // there is nothing to play.
  Effect* effect = Effect::Create(EffectType::Hazy, &manager_->object(), {});
  ASSERT_NE(effect, nullptr);
  // Numbers 1 and 4 lead to kinds of their own, while 0 and 9 give the plain PicStory.
  const std::vector<std::pair<std::string, EffectType>> pics{
      {"effect_pic_story_1", EffectType::PicStoryFairy},
      {"effect_pic_story_4", EffectType::PicStoryBasecampPrincess},
      {"effect_pic_story_0", EffectType::PicStory},
      {"effect_pic_story_9", EffectType::PicStory}};
  for (const auto& [name, type] : pics) {
    effect->PlayPic(name);
    EXPECT_EQ(effect->type, type) << name;
    EXPECT_EQ(effect->anim_name, name);
  }
}

TEST_F(EffectsTest, AFlyingIconLandsOnItsCounterAndCallsBackOnce) {
  const engine::Vec2 target{40, 90};
  int coin_calls = 0;
  EffectFlying* coin = EffectFlying::CreateCoin(&manager_->object(), {0, 0}, target, 7, [&] { ++coin_calls; });
  ASSERT_NE(coin, nullptr);
  engine::Handle<engine::Object> coin_obj(&coin->object());
  // The 7 handed to CreateCoin ends up as the drawing order of its sprite.
  EXPECT_EQ(coin->sr->order(), 7);
  // A coin dashes straight off: its speed grows by 50 a frame, so it lands within half a second.
  Seconds(0.5f);
  EXPECT_EQ(coin_calls, 1);
  EXPECT_FALSE(coin_obj);

  int heart_calls = 0;
  // Start and target are the same point, so an icon that flew at once would land at once; this
  // makes the hover visible to the checks.
  EffectFlying* heart = EffectFlying::CreateHeart(&manager_->object(), EffectFlying::Parts::Half, {0, 0}, {0, 0}, 3,
                                                  [&] { ++heart_calls; });
  ASSERT_NE(heart, nullptr);
  engine::Handle<engine::Object> heart_obj(&heart->object());
  // Its counter is where it appeared, yet it hovers above for 0.8 s before it flies back down.
  Seconds(0.7f);
  // At 0.7 s the hover of 0.8 s is not over, so the heart must still be there, above its start and
  // enlarged.
  EXPECT_EQ(heart_calls, 0);
  ASSERT_TRUE(heart_obj);
  EXPECT_GT(heart_obj->local_position().y, 1);
  EXPECT_GT(heart_obj->local_scale().x, 1) << "it swells while hovering";
  Seconds(1);
  EXPECT_EQ(heart_calls, 1);
  EXPECT_FALSE(heart_obj);
  // Another second passes to show that landing reports once and nothing calls again later.
  Seconds(1);
  EXPECT_EQ(heart_calls, 1);
}

TEST_F(EffectsTest, ABurstShowsItsCountAndFliesIntoTheReceiver) {
  engine::Object* hero = engine::Object::Create("hero", &manager_->object());
  hero->set_local_position({50, 20, 0});
  ScatteredItem* burst = ScatteredItem::Show(ItemType::Wood, 3, {10, 10}, hero, true, Region::Field);
  ASSERT_NE(burst, nullptr);
  engine::Handle<engine::Object> burst_obj(&burst->object());
  // The handles are collected now, because the icons later leave the burst and the burst itself is
  // destroyed, after which burst->renderers can no longer be read.
  std::vector<engine::Handle<engine::Object>> icons;
  for (const auto& r : burst->renderers) icons.emplace_back(&r->object());
  EXPECT_EQ(burst->count, 3);
  // A count of 3 shows icons 0 to 2 and leaves the fourth hidden.
  for (int i = 0; i < ScatteredItem::kIcons; ++i) EXPECT_EQ(icons[i]->active_self(), i < 3) << i;
  EXPECT_EQ(burst_obj->local_scale().x, -1) << "turned to the receiver's facing";
  EXPECT_EQ(burst_obj->layer(), Layer::Main);

  // The clip ends, the icons leave the burst and fly for a tenth of a second; the first landing ends it all.
  Seconds(kClipLength);
  Steps(1);
  ASSERT_TRUE(icons[0]);
  // The icons move from the burst to the manager's object, the parent of both burst and hero.
  EXPECT_EQ(icons[0]->parent(), &manager_->object());
  Seconds(0.3f);
  EXPECT_FALSE(burst_obj);
  // The loop covers the three icons that flew; the hidden fourth took no part in the flight.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(icons[i]) << i;
}

TEST_F(EffectsTest, BurstLayerMirrorAndAGoneReceiver) {
  const ItemType alchemy = Data::AlchemyData::AlchemyAll().front();
  // Mirroring is asked for with true, as in the test before, yet the scale stays 1 because of the
  // item. The Popup region moves the burst to the popup layer, where Field gave the main one.
  ScatteredItem* lab = ScatteredItem::Show(alchemy, 2, {0, 0}, nullptr, true, Region::Popup);
  ASSERT_NE(lab, nullptr);
  EXPECT_EQ(lab->object().local_scale().x, 1) << "an alchemy item is never mirrored";
  EXPECT_EQ(lab->object().layer(), Layer::Popup);
  engine::Handle<engine::Object> lab_obj(&lab->object());
  engine::Handle<engine::Object> icon(&lab->renderers[0]->object());
  // No receiver: the burst goes at the end of its clip and nothing flies.
  Seconds(kClipLength);
  Steps(1);
  EXPECT_FALSE(lab_obj);
  EXPECT_FALSE(icon);

  // A receiver fallen meanwhile is no receiver either.
  engine::Object* hero = engine::Object::Create("hero", &manager_->object());
  // The hero's object still exists, so it is his Death state and not an empty pointer that makes
  // the burst treat him as absent.
  hero->AddComponent<Character>()->state = Character::State::Death;
  ScatteredItem* late = ScatteredItem::Show(ItemType::Wood, 1, {0, 0}, hero, false, Region::Field);
  ASSERT_NE(late, nullptr);
  engine::Handle<engine::Object> late_obj(&late->object());
  // With a count of 1 the first icon is the one shown, so it is the one that would have flown.
  engine::Handle<engine::Object> late_icon(&late->renderers[0]->object());
  Seconds(kClipLength);
  Steps(1);
  EXPECT_FALSE(late_obj);
  EXPECT_FALSE(late_icon) << "nothing flies to him";
}

class SelectorTest : public testing::FrameTest {
 protected:
  // The four corners are filled in the order of the cursor array, the same index that Corner
  // derives from the enum.
  SelectorTest() {
    MakeManager();
    Layer::Init();
    engine::Object* root = engine::Object::Create("cursor");
    selector_ = root->AddComponent<Selector>();
    for (auto& corner : selector_->cursor)
      corner = engine::Object::Create("corner", root)->AddComponent<engine::SpriteRenderer>();
  }
  engine::Vec2 Corner(Selector::Cusor c) const {
    return selector_->cursor[engine::Index(c)]->object().local_position().xy();
  }
  // Compares for exact equality, so a corner that has merely come close to its target fails;
  // callers step long enough for the movement to finish.
  void ExpectAt(const Selector::Row& row) const {
    for (Selector::Cusor c : engine::EnumValues<Selector::Cusor>()) {
      EXPECT_EQ(Corner(c).x, Selector::Target(row, c).x) << engine::NameOf(c);
      EXPECT_EQ(Corner(c).y, Selector::Target(row, c).y) << engine::NameOf(c);
    }
  }
  Selector* selector_ = nullptr;
};

TEST_F(SelectorTest, RowsForWorldObjects) {
  struct Case {
    PropsType type;
    int id;
    Selector::Row row;
  };
  // The id can matter as well as the type: Prison_0 has different rows for 0 and 1, and Bridge_0
  // for 1 and 2.
  const std::vector<Case> cases{
      {PropsType::Prison_0, 0, {-5, 13, 24, -5}},         {PropsType::Prison_0, 1, {-14, 5, 24, -5}},
      {PropsType::Bridge_0, 1, {-5, 17, -2, -23}},        {PropsType::Bridge_0, 2, {-5, 18, -2, -23}},
      {PropsType::Tree_0, 3, {-12, 12, 2, -8}},           {PropsType::FenceIron_1, 0, {-22, -1, -3, -15}},
      {PropsType::Tent_1, 0, Selector::DefaultCursorPos},  // a kind without a row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::NameOf(c.type)) + " " + std::to_string(c.id));
    // The same cursor is shown again without hiding it first, so each row must fully replace the
    // one before.
    selector_->Show({100, 50}, c.type, c.id);
    Steps(10);
    EXPECT_TRUE(selector_->object().active_self());
    EXPECT_EQ(selector_->object().local_position().xy().x, 100);
    ExpectAt(c.row);
    EXPECT_EQ(selector_->cursor[0]->sorting_layer(), Layer::SL_Default);
  }
  int with_row = 0;
  // Each entry is optional and counts as 1 when filled. Adding a row for a kind that has none, or
  // dropping one, changes the total checked below.
  for (const auto& row : Selector::PropsCusorPos()) with_row += row.has_value();
  EXPECT_EQ(with_row, 94);
}

TEST_F(SelectorTest, ClosingInHidingAndListScreens) {
  const Selector::Row row = Selector::CursorItemSelect;
  selector_->Show({0, 0}, row);
  // The first placement is the outward one, two units off on both axes.
  EXPECT_EQ(Corner(Selector::Cusor::LT).x, row.left - 2);
  EXPECT_EQ(Corner(Selector::Cusor::RB).y, row.bottom - 2);
  Steps(2);
  selector_->Hide();
  const engine::Vec2 held = Corner(Selector::Cusor::LT);
  // After two steps the corner is on its way in, strictly between the outward start at left - 2
  // and its target at left.
  EXPECT_GT(held.x, row.left - 2);
  EXPECT_LT(held.x, row.left);
  Steps(10);
  EXPECT_EQ(Corner(Selector::Cusor::LT).x, held.x) << "hidden, the corners stay where they were";
  selector_->Show({0, 0}, row);
  // Showing it again starts from the outward position, not from where Hide stopped the corner.
  EXPECT_EQ(Corner(Selector::Cusor::LT).x, row.left - 2);
  Steps(10);
  ExpectAt(row);
  // A list row puts the cursor on the UI layer, corners included, while the world objects above
  // kept it in the default sorting layer.
  EXPECT_EQ(selector_->object().layer(), Layer::UI);
  EXPECT_EQ(selector_->cursor[3]->object().layer(), Layer::UI);
  EXPECT_EQ(selector_->cursor[3]->sorting_layer(), Layer::SL_UI);
}

}  // namespace
}  // namespace game
