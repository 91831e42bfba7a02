/*
 * Checks the static getters of the sprite, prefab and animation registries, the layer lookup and
 * the template name taken from a path. The fixture fills an engine::Assets in code with sprites,
 * with one template per registry that lists content names, and with layers. It then builds a
 * Runtime on it and calls the three Init functions, after which the getters can be used without
 * passing a runtime. Since the getters return pointers into the same assets, tests compare them
 * with direct lookups by name. The last two tests load the pack at SALTWAKE_PACK instead and look
 * for content the game needs.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/animation_asset.h"
#include "content/layer.h"
#include "content/prefab_asset.h"
#include "content/resource_path.h"
#include "content/sprite_asset.h"
#include "core/game_components.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/runtime.h"

namespace game {
namespace {

engine::FieldValue Value(std::string name, std::vector<std::string> items) {
  return {std::move(name), std::move(items), "test"};
}

class AssetRegistryTest : public ::testing::Test {
 protected:
  AssetRegistryTest() {
    RegisterGameComponents();
    // The registry lists below refer to sprites by name, so each name needs a sprite here for its
    // getter to give a picture.
    for (const char* name :
         {"title_0", "title_1", "heart_full", "heart_half", "heart_empty", "label", "label_red", "sword_green_8"})
      AddSprite(name);
    for (const char* set : {"digits_bold", "digits_mini", "digits_red"})
      for (int digit = 0; digit < 10; ++digit) AddSprite(std::string(set) + "_" + std::to_string(digit));

    // The ui_number entries are set names, not sprites: no sprite is called "digits_red", and a
    // getter has to add the digit, as in "digits_red_7".
    AddRegistry("SpriteAsset",
                {Value("title", {"title_0", "title_1"}), Value("ui_heart", {"heart_full", "heart_half", "heart_empty"}),
                 Value("lv_label", {"label"}), Value("lv_label_red", {"label_red"}),
                 Value("ui_number", {"digits_bold", "digits_mini", "digits_red"})});
    engine::TemplateData halo;
    halo.name = "halo";
    halo.root.name = "halo";
    assets_.AddTemplate(std::move(halo));
    AddRegistry("PrefabAsset", {Value("halo", {"halo"})});
    // Nine entries, one per frame of the swing. Only the last has its own picture, so reading
    // index 8 proves that the index is used.
    AddRegistry("AnimationAsset", {Value("sword_5", {"title_0", "title_0", "title_0", "title_0", "title_0", "title_0",
                                                     "title_0", "title_0", "sword_green_8"})});
    assets_.AddScene({"next", {}});
    // A layer's index is its place in the list. The empty name holds slot 2 open, which is why UI
    // is 3 and not 2.
    assets_.SetLayers({{"Default", "Main", "", "UI", "Item", "Scroll", "System", "Popup"},
                       {"Bg", "Ground", "Default", "Front", "Foreground", "UI", "UIFocus"}});

    engine::Services services;
    services.clock = std::make_unique<engine::ManualClock>();
    services.assets = &assets_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
    // Init puts its registry among the runtime's root objects, so the runtime has to exist by now.
    SpriteAsset::Init();
    PrefabAsset::Init();
    AnimationAsset::Init();
  }

  void AddSprite(std::string name) {
    engine::Sprite sprite;
    sprite.name = std::move(name);
    assets_.AddSprite(std::move(sprite));
  }
  // One name serves as template name, root object name and component type, so it must be the name
  // of a registered component.
  void AddRegistry(const std::string& name, std::vector<engine::FieldValue> values) {
    engine::TemplateData data;
    data.name = name;
    data.root.name = name;
    data.root.components.push_back({name, engine::Fields{std::move(values), nullptr}});
    assets_.AddTemplate(std::move(data));
  }
  int RootsNamed(const std::string& name) const {
    int count = 0;
    for (engine::Object* root : runtime_->Roots()) count += root->name() == name;
    return count;
  }

  // Declared before runtime_, so it is destroyed after it: the runtime holds a plain pointer to
  // these assets.
  engine::Assets assets_;
  std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(AssetRegistryTest, GettersReadTheirListsWithABoundsCheck) {
  // Item icons alone take None, and give no sprite; a listed index without content gives none either.
  EXPECT_EQ(SpriteAsset::GetUIItem(ItemType::None), nullptr);
  EXPECT_EQ(SpriteAsset::GetFieldItem(ItemType::None), nullptr);
  EXPECT_EQ(SpriteAsset::GetUIRedItem(ItemType::None), nullptr);
  // The ItemType is valid but the fixture lists no item icons, so the slot is there and empty.
  EXPECT_EQ(SpriteAsset::GetUIItem(ItemType::PendingLevelupItem), nullptr);
  EXPECT_THROW(SpriteAsset::GetUIItem(ItemType::Max), std::out_of_range);
  EXPECT_THROW(SpriteAsset::GetHeart(UIHeartForm::None), std::out_of_range);
  EXPECT_EQ(SpriteAsset::GetHeart(UIHeartForm::Empty), assets_.sprite("heart_empty"));

  // MiniRed picks the third entry of ui_number, and 7 is added to it as a suffix: "digits_red"
  // becomes "digits_red_7".
  EXPECT_EQ(SpriteAsset::GetNumber(SpriteNumber::MiniRed, 7), assets_.sprite("digits_red_7"));
  EXPECT_EQ(SpriteAsset::GetNumber(SpriteNumber::Bold, 0), assets_.sprite("digits_bold_0"));
  EXPECT_THROW(SpriteAsset::GetNumber(SpriteNumber::MiniRed, 10), std::out_of_range);
  EXPECT_THROW(SpriteAsset::GetNumber(SpriteNumber::Max, 0), std::out_of_range);

  EXPECT_EQ(SpriteAsset::GetLvLabel(true), assets_.sprite("label_red"));
  EXPECT_EQ(SpriteAsset::GetLvLabel(false), assets_.sprite("label"));
  // Lists the template does not give keep their length, empty; those without one have nothing.
  EXPECT_EQ(SpriteAsset::GetMinimap(24), nullptr);
  // Index 24 gives null and 25 throws, so the list has 25 slots even though the template never
  // mentions it.
  EXPECT_THROW(SpriteAsset::GetMinimap(25), std::out_of_range);
  EXPECT_THROW(SpriteAsset::GetButtonForm(0), std::out_of_range);

  EXPECT_EQ(PrefabAsset::GetHalo(), assets_.templ("halo"));
  EXPECT_EQ(PrefabAsset::GetEffect(PrefabAsset::kEffects - 1), nullptr);
  EXPECT_THROW(PrefabAsset::GetEffect(PrefabAsset::kEffects), std::out_of_range);
  EXPECT_THROW(PrefabAsset::GetEffectParticle(0), std::out_of_range);

  EXPECT_EQ(AnimationAsset::GetSwordGreen(8), assets_.sprite("sword_green_8"));
  EXPECT_EQ(AnimationAsset::GetSwordBlack(8), nullptr);
  EXPECT_THROW(AnimationAsset::GetSwordGreen(9), std::out_of_range);
  // A negative index must be refused as well, not only one past the end.
  EXPECT_THROW(AnimationAsset::GetSwordNormal(-1), std::out_of_range);
}

TEST_F(AssetRegistryTest, OnlyJapaneseGetsTheSecondTitle) {
  for (Lang lang : engine::EnumValues<Lang>())
    EXPECT_EQ(SpriteAsset::GetTitle(lang), assets_.sprite(lang == Lang::Ja ? "title_1" : "title_0"))
        << engine::NameOf(lang);
}

TEST_F(AssetRegistryTest, ARegistryIsMadeOnceAndOutlivesSceneLoads) {
  const SpriteAsset* first = SpriteAsset::instance().get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object().name(), "SpriteAsset");
  SpriteAsset::Init();
  EXPECT_EQ(SpriteAsset::instance().get(), first);
  EXPECT_EQ(RootsNamed("SpriteAsset"), 1);

  runtime_->LoadScene("next");
  runtime_->Step();
  // A second Init after the load must find the surviving registry. If it made another, the pointer
  // would differ.
  SpriteAsset::Init();
  EXPECT_EQ(SpriteAsset::instance().get(), first);
  EXPECT_EQ(RootsNamed("PrefabAsset"), 1);

  // Once its object is gone the registry counts as absent and the next Init makes another.
  first->object().Destroy();
  EXPECT_THROW(SpriteAsset::GetTitle(Lang::En), std::logic_error);
  SpriteAsset::Init();
  EXPECT_EQ(SpriteAsset::GetTitle(Lang::En), assets_.sprite("title_0"));
}

TEST_F(AssetRegistryTest, LayersResolveByNameAndAMissingOneIsMinusOneWithBit31) {
  Layer::Init();
  EXPECT_EQ(Layer::UI, 3);
  // The mask is one bit at the layer's index: 1 << 3 is 8 for UI.
  EXPECT_EQ(Layer::UIMask, 1 << 3);
  EXPECT_EQ(Layer::Popup, 7);
  EXPECT_EQ(Layer::SL_Bg, 0);
  EXPECT_EQ(Layer::SL_UIFocus, 6);
  EXPECT_TRUE(Layer::initialization);
  // Both start at 0, a value the missing layer must not give, so the checks prove that SetLayer
  // wrote to them.
  int32_t layer = 0, mask = 0;
  Layer::SetLayer("Debug", layer, mask);
  EXPECT_EQ(layer, -1);
  // With the index -1 the shift count wraps to 31, and a 32-bit integer with only bit 31 set is
  // INT_MIN.
  EXPECT_EQ(mask, INT_MIN);
}

TEST(ResourcePathTest, APrefabPathNamesTheTemplateAfterTheFolder) {
  EXPECT_EQ(TemplateName("Prefab/SpriteAsset"), "SpriteAsset");
  EXPECT_EQ(TemplateName("Prefab/sound_unit"), "sound_unit");
  // Without a folder the whole text is the template name.
  EXPECT_EQ(TemplateName("SpriteAsset"), "SpriteAsset");
}

// The game's own content holds the three registries and the two title pictures.
TEST(AssetRegistryContentTest, TheBakedRegistriesHoldTheTitles) {
  RegisterGameComponents();
  engine::Assets assets;
  std::string error;
  ASSERT_TRUE(assets.Load(SALTWAKE_PACK, error)) << error;
  engine::Services services;
  services.clock = std::make_unique<engine::ManualClock>();
  services.assets = &assets;
  engine::Runtime runtime(std::move(services));
  SpriteAsset::Init();
  PrefabAsset::Init();
  AnimationAsset::Init();
  EXPECT_EQ(SpriteAsset::GetTitle(Lang::Ja), assets.sprite("title_1"));
  EXPECT_EQ(SpriteAsset::GetTitle(Lang::Ko), assets.sprite("title_0"));
  // Two missing pictures would compare equal as null in the checks above, so one real pointer is
  // asked for too.
  ASSERT_NE(SpriteAsset::GetTitle(Lang::En), nullptr);
}

// Each colour of the sword has its own picture for every frame of the swing.
TEST(AssetRegistryContentTest, TheBakedSwordsCoverTheWholeSwingInEveryColour) {
  RegisterGameComponents();
  engine::Assets assets;
  std::string error;
  ASSERT_TRUE(assets.Load(SALTWAKE_PACK, error)) << error;
  engine::Services services;
  services.clock = std::make_unique<engine::ManualClock>();
  services.assets = &assets;
  engine::Runtime runtime(std::move(services));
  AnimationAsset::Init();
  // The getters share one signature, which lets them sit in one array. Normal must stay first, as
  // the loop measures the other colours against index 0.
  const std::array colours = {&AnimationAsset::GetSwordNormal, &AnimationAsset::GetSwordRed,
                              &AnimationAsset::GetSwordBlue,   &AnimationAsset::GetSwordBlack,
                              &AnimationAsset::GetSwordShine,  &AnimationAsset::GetSwordGreen};
  for (std::size_t c = 0; c < colours.size(); ++c) {
    for (int frame = 0; frame < 9; ++frame)
      EXPECT_NE(colours[c](frame), nullptr) << "colour " << c << " frame " << frame;
    if (c > 0) {
      // Sprites are compared by address, so a colour that reuses the normal picture at frame 5
      // fails.
      EXPECT_NE(colours[c](5), colours[0](5)) << "colour " << c;
    }
  }
}

}  // namespace
}  // namespace game
