// The speech bubble's line over the real content and fonts: in every language, every line stays on the paper,
// clear of the speaker's window, and the lines reach across the paper rather than a part of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../ui/ui_fixture.h"
#include "content/custom_text.h"
#include "content/prefab_asset.h"
#include "content/sprite_asset.h"
#include "content/text_data.h"
#include "core/utils.h"
#include "engine/host.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/fonts.h"
#include "savedata/setting.h"
#include "story/ui_serif.h"

namespace game {
namespace {

using Say = UISerif::TextType;

class UISerifLookTest : public testing::UITest {
 protected:
  UISerifLookTest() {
    runtime_.reset();
    engine::Services services;
    services.clock = std::make_unique<engine::ManualClock>(kStartTicks);
    services.assets = &assets_;
    services.store = store_.get();
    services.host = std::make_unique<engine::ScriptedHost>();
    services.fonts = &fonts_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
    MakeScene();
    PrefabAsset::Init();
    SpriteAsset::Init();
  }

  engine::Fonts fonts_;
};

TEST_F(UISerifLookTest, EveryLineFillsThePaperWithoutLeavingIt) {
  // The paper's frame is this many of its own pixels wide on every side.
  constexpr float kPaperBorder = 5;
  for (Lang lang : engine::EnumValues<Lang>()) {
    data_->setting->SetLang(lang);
    const std::string name(engine::NameOf(lang));
    float widest_of_own_breaks = 0;
    float room = 0;
    for (int i = 0; i < engine::ToInt(Say::Max); ++i) {
      const auto line = static_cast<Say>(i);
      UISerif* serif = UISerif::Show(&UI::Instance()->object(), UISerif::Type::NotDisappearing, line, 150, nullptr, {});
      ASSERT_NE(serif, nullptr);
      engine::Object* root = &serif->object();
      const engine::Renderer* paper = Utils::GetComponent<engine::SpriteRenderer>(root, "plate");
      const engine::Renderer* window = Utils::GetComponent<engine::SpriteRenderer>(root, "stand");
      const CustomText* text = serif->text.get();
      ASSERT_TRUE(paper && window && text && text->GetRenderer()) << name;
      const float border = kPaperBorder * root->lossy_scale().x;
      const engine::Rect on = paper->Bounds(), box = window->Bounds(), words = text->GetRenderer()->Bounds();
      const std::string where = name + " " + std::string(engine::NameOf(line));
      EXPECT_GE(words.x, box.x + box.w) << where;
      EXPECT_LE(words.x + words.w, on.x + on.w - border) << where;
      EXPECT_GE(words.y, on.y + border) << where;
      EXPECT_LE(words.y + words.h, on.y + on.h - border) << where;
      room = on.x + on.w - border - words.x;
      if (TextData::GetSerifText(line).find('\n') != std::string::npos)
        widest_of_own_breaks = std::max(widest_of_own_breaks, words.w);
      UI::DestroyUISelif();
    }
    // The lines come with their own breaks, kept as they are: the text is sized so that the longest of them
    // spans most of the paper.
    EXPECT_GT(widest_of_own_breaks, 0.7f * room) << name;
  }
}

}  // namespace
}  // namespace game
