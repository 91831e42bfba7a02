/*
 * Checks how CustomText lays out and styles the text it puts on a TextMesh: wrapping by language,
 * font choice, character size and sorting. The fixture builds a runtime, a holder whose setting
 * carries the language, and a log hook that gathers warnings. A typical test picks a language with
 * SetLang, calls Make, which points mesh_ at a new mesh, then calls SetText and reads the result
 * from mesh_. Width measures on that same mesh, so it needs a Make before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/custom_text.h"
#include "core/data_holder.h"
#include "engine/clock.h"
#include "engine/content.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/text/fonts.h"
#include "engine/text/text_mesh.h"
#include "savedata/data.h"
#include "savedata/setting.h"

namespace game {
namespace {

constexpr float kSize = 10;
// Wide enough that no test text reaches it.
constexpr float kNoLimit = 100000;

// Joins count copies by single spaces, then adds last if it is not empty: ("w", 2, "end") gives "w
// w end".
std::string Repeat(const std::string& word, int count, const std::string& last = {}) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? " " : "") + word;
  return last.empty() ? out : out + " " + last;
}

class CustomTextTest : public ::testing::Test {
 protected:
  CustomTextTest() {
    assets_.SetLayers({{"Default"}, {"Bg", "Default", "UI", "UIFocus"}});
    engine::Services services;
    services.clock = std::make_unique<engine::ManualClock>();
    services.assets = &assets_;
    services.fonts = &fonts_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(services));
    // The component reads the language from the saved state's settings, as the holder keeps them.
    holder_ = engine::Object::Create("DataHolder")->AddComponent<DataHolder>();
    DataHolder::instance = holder_;
    // The state is built by hand and nothing is loaded into it, so setting must be made here
    // before SetLang writes through it.
    holder_->data = std::make_unique<Data>(Data::Services{});
    holder_->data->setting = std::make_unique<Data::Setting>();
    SetLang(Lang::En);
    engine::SetLogHook([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings_.emplace_back(line);
    });
  }
  // The hook captures this, so it is removed before the members go; a line logged while the
  // runtime is torn down would otherwise land in a destroyed warnings_.
  ~CustomTextTest() override { engine::SetLogHook({}); }

  // The mesh gets its size and font before CustomText is added, because the component reads both
  // at creation. Each call redirects mesh_, leaving the previous mesh out of reach of Width and
  // the checks.
  CustomText* Make(bool valid_area = false, float valid_width = -1, std::string font = {}) {
    engine::Object* object = engine::Object::Create("text");
    mesh_ = object->AddComponent<engine::TextMesh>();
    mesh_->set_character_size(kSize);
    mesh_->set_font(std::move(font));
    auto* text = object->AddComponent<CustomText>();
    text->valid_area = valid_area;
    text->valid_width = valid_width;
    return text;
  }
  // Puts the text on the mesh directly, past CustomText's wrapping, and restores the old text
  // afterwards. The result holds for the mesh's current font, face and character size.
  float Width(const std::string& text) {
    const std::string kept = mesh_->text();
    mesh_->set_text(text);
    const float width = mesh_->LocalSize().x;
    mesh_->set_text(kept);
    return width;
  }

  // The runtime keeps plain pointers to the fonts and assets. Declared before runtime_, they are
  // destroyed after it.
  engine::Fonts fonts_;
  engine::Assets assets_;
  std::unique_ptr<engine::Runtime> runtime_;
  void SetLang(Lang lang) { holder_->data->setting->lang = lang; }
  DataHolder* holder_ = nullptr;
  engine::TextMesh* mesh_ = nullptr;
  std::vector<std::string> warnings_;
};

TEST_F(CustomTextTest, WrapsOnlyWithAWidthAndValidWidthWins) {
  const std::string text = Repeat("harbour", 12);
  CustomText* plain = Make();
  plain->SetText("two\nlines", -1);
  EXPECT_EQ(mesh_->text(), "two\nlines");

  struct Case {
    bool valid_area;
    int area_limit;
    bool wraps;
  };
  // Either valid_area or a limit other than -1 turns wrapping on. In the last case the limit of
  // 500 switches it on, yet the lines are still cut at 120.
  for (const Case c : {Case{true, -1, true}, Case{true, 500, true}, Case{false, -1, false}, Case{false, 500, true}}) {
    SCOPED_TRACE(::testing::Message() << "valid_area " << c.valid_area << ", area_limit " << c.area_limit);
    CustomText* text_component = Make(c.valid_area, 120);
    text_component->SetText(text, c.area_limit);
    const std::string shown = mesh_->text();
    if (!c.wraps) {
      EXPECT_EQ(shown, text);
      continue;
    }
    EXPECT_NE(shown.find('\n'), std::string::npos);
    // Wrapped at 120 even where the caller asked for 500: every line fits 120, and one more word would not.
    size_t start = 0;
    while (start < shown.size()) {
      // The last line has no break, so find returns npos and min turns it into the text's length.
      // For "a\nb" the ends are 1 and 3, and start then becomes 4, which stops the loop.
      const size_t end = std::min(shown.find('\n', start), shown.size());
      const std::string line = shown.substr(start, end - start);
      EXPECT_LE(Width(line), 120.0f) << line;
      // The last line is exempt, as it may be short simply because the words ran out.
      if (end < shown.size()) {
        EXPECT_GT(Width(line + " harbour"), 120.0f) << line;
      }
      start = end + 1;
    }
  }
}

TEST_F(CustomTextTest, OneWordTextsStayWholeInEveryScriptButJapaneseAndChinese) {
  for (Lang lang : {Lang::En, Lang::Th}) {
    SetLang(lang);
    const std::string word = lang == Lang::En ? "Unbreakablewordthatgoesonandon" : "ภาษาไทยไม่มีช่องว่างระหว่างคำ";
    CustomText* text = Make(true, 20);
    // Without a space there is no place to break, so the text stays in one piece even at a width
    // of 20.
    text->SetText(word, -1);
    EXPECT_EQ(mesh_->text(), word);
  }
}

TEST_F(CustomTextTest, JapaneseBreaksBeforeTheFirstCharacterThatOverflows) {
  SetLang(Lang::Ja);
  // The width of 0 is a placeholder: Width needs the mesh that Make creates, so the real width is
  // set after measuring.
  CustomText* text = Make(true, 0);
  const float five = Width("あいうえお");
  ASSERT_GT(five, 0);
  // A line exactly as wide as the width stays whole.
  text->valid_width = five;
  text->SetText("あいうえおかきくけこ", -1);
  EXPECT_EQ(mesh_->text(), "あいうえお\nかきくけこ");
  // A hundredth less than five characters leaves room for four, so ten characters fall into lines
  // of 4, 4 and 2.
  text->valid_width = five - 0.01f;
  text->SetText("あいうえおかきくけこ", -1);
  EXPECT_EQ(mesh_->text(), "あいうえ\nおかきく\nけこ");
  // Trailing line breaks go; a character of several code points is never split.
  text->valid_width = kNoLimit;
  text->SetText("あい\n\n", -1);
  EXPECT_EQ(mesh_->text(), "あい");
  // U+3099 is a combining mark that belongs to the か before it, so the first possible break is
  // before き.
  text->valid_width = Width("か");
  text->SetText("か\u3099き", -1);
  EXPECT_EQ(mesh_->text(), "か\u3099\nき");
}

TEST_F(CustomTextTest, WordsJoinBySpaceOrByBreak) {
  CustomText* text = Make(true, 0);
  // Exactly two words fit, so four words make two full lines.
  text->valid_width = Width("ab ab");
  text->SetText("ab ab ab ab", -1);
  EXPECT_EQ(mesh_->text(), "ab ab\nab ab");
  // A word that ends in a line break is followed by no space; the line after a break is measured alone.
  text->valid_width = kNoLimit;
  // Split at spaces, the words are "ab\n", "cd" and "ef"; the space after the break is dropped,
  // the one before "ef" is kept.
  text->SetText("ab\n cd ef", -1);
  EXPECT_EQ(mesh_->text(), "ab\ncd ef");
  text->SetText("ab ab\n\n", -1);
  EXPECT_EQ(mesh_->text(), "ab ab");
}

TEST_F(CustomTextTest, WordWrappingJoinsAtMost101WordsAndWarnsWhenItGetsThere) {
  // With no width to reach, no breaks appear and the result can be compared with plain Repeat
  // output.
  CustomText* text = Make(true, kNoLimit);
  text->SetText(Repeat("w", 100), -1);
  EXPECT_EQ(mesh_->text(), Repeat("w", 100));
  EXPECT_TRUE(warnings_.empty());

  // 101 words in total: all are still shown, but the limit is reached and the warning quotes the
  // text.
  text->SetText(Repeat("w", 100, "end"), -1);
  EXPECT_EQ(mesh_->text(), Repeat("w", 100, "end"));
  // Stops the test here if the count is wrong, since the next line reads the first element.
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find(Repeat("w", 100, "end")), std::string::npos);

  // 102 words: the last one, "end", is dropped. The list is not cleared in between, so its size of
  // 2 means one new warning.
  text->SetText(Repeat("w", 101, "end"), -1);
  EXPECT_EQ(mesh_->text(), Repeat("w", 101));
  EXPECT_EQ(warnings_.size(), 2u);
}

TEST_F(CustomTextTest, WordWrappingPutsTheCharacterSizeBack) {
  CustomText* text = Make(true, kNoLimit);
  EXPECT_FLOAT_EQ(text->default_size, kSize);
  // A size unlike the default of 10 makes it visible whether SetText resets it.
  text->SetCharacterSize(20);
  text->SetText("one", -1);  // a single word is left alone
  EXPECT_FLOAT_EQ(mesh_->character_size(), 20);
  text->SetText("one two", -1);
  EXPECT_FLOAT_EQ(mesh_->character_size(), kSize);
  // Chinese does not go through word wrapping, so the size of 20 survives even though this text
  // has a space.
  SetLang(Lang::Zh_cn);
  text->SetCharacterSize(20);
  text->SetText("一二 三", -1);
  EXPECT_FLOAT_EQ(mesh_->character_size(), 20);
}

// Thai takes the Thai resource, every other language the CJK one; in both the fonts set each run in a face that
// has its letters, so Hindi and Polish are drawn whole.
TEST_F(CustomTextTest, EachLanguageIsSetInAFontThatHasItsLetters) {
  struct Case {
    Lang lang;
    std::string text;
    const char* resource;
    // Left empty, the file of the first run is not checked by name, as for Polish.
    std::string font_of_first_run;
  };
  for (const Case& c : {Case{Lang::Th, "ไทย", CustomText::kThaiFont, "NotoSansThai-Bold.ttf"},
                        Case{Lang::Hi, "हिंदी", CustomText::kDefaultFont, "NotoSansDevanagari-Bold.ttf"},
                        Case{Lang::Pl, "Język polski łódź", CustomText::kDefaultFont, ""},
                        Case{Lang::Ko, "한글", CustomText::kDefaultFont, "NotoSansCJK-Bold.ttc"}}) {
    SCOPED_TRACE(c.text);
    SetLang(c.lang);
    CustomText* text = Make();
    // Starting from Regular shows that SetText itself switches the face to Bold.
    mesh_->set_face(engine::FontFace::Regular);
    text->SetText(c.text, -1);
    EXPECT_STREQ(text->font_resource().c_str(), c.resource);
    EXPECT_EQ(mesh_->face(), engine::FontFace::Bold);
    EXPECT_TRUE(fonts_.HasGlyphs(mesh_->text(), nullptr, mesh_->face()));
    const auto runs = fonts_.Runs(mesh_->text(), mesh_->face());
    // With no runs the loop below would pass without checking anything, and runs[0] would not
    // exist.
    ASSERT_FALSE(runs.empty());
    for (const auto& run : runs) EXPECT_FALSE(run.font_file.empty()) << run.text;
    if (!c.font_of_first_run.empty()) {
      EXPECT_EQ(runs[0].font_file, c.font_of_first_run);
    }
  }
}

TEST_F(CustomTextTest, TheSizeTableSizesItsFontsAtCreation) {
  // The lines below dereference the result, so the test must stop here if the font has no entry.
  ASSERT_TRUE(CustomText::TableCharacterSize("QuillfenText", 16).has_value());
  // 0.0156 × (32 ÷ 16) in the table's units.
  EXPECT_FLOAT_EQ(*CustomText::TableCharacterSize("QuillfenText", 16),
                  *CustomText::TableCharacterSize("QuillfenText", 32) * 2);
  EXPECT_FALSE(CustomText::TableCharacterSize("Unlisted", 16).has_value());
  // The size falls as the line height grows, half at 32 of what it is at 16, so a height of 0
  // gives none.
  EXPECT_FALSE(CustomText::TableCharacterSize("QuillfenText", 0).has_value());

  // SetText is never called here: the size read below was set when the component was created.
  Make(false, -1, "QuillfenText");
  const int line_height = fonts_.Measure("A", engine::FontFace::Bold, 32).line_height;
  EXPECT_FLOAT_EQ(mesh_->character_size(), *CustomText::TableCharacterSize("QuillfenText", line_height));
  // The body text lands near the screens' body size.
  EXPECT_NEAR(mesh_->character_size(), engine::TextMesh::kDefaultCharacterSize, 0.5f);
  // A font outside the table leaves the mesh at the size it already had.
  Make(false, -1, "SomeOtherFont");
  EXPECT_FLOAT_EQ(mesh_->character_size(), kSize);
}

TEST_F(CustomTextTest, InitAppliesTheTemplatesSorting) {
  engine::Object* object = engine::Object::Create("sorted");
  auto* mesh = object->AddComponent<engine::TextMesh>();
  object->SetActive(false);  // so that the creation call waits for the fields, as a template sets them first
  auto* text = object->AddComponent<CustomText>();
  text->order_in_layer = 7;
  text->sortingLayer = "UIFocus";
  text->mask = true;
  // Called by hand because the object is inactive.
  text->Init();
  EXPECT_EQ(mesh->order(), 7);
  EXPECT_EQ(mesh->sorting_layer(), assets_.SortingLayerId("UIFocus"));
  EXPECT_EQ(text->shader(), CustomText::kShaderName);
  EXPECT_EQ(mesh->mask(), engine::MaskMode::Inside);  // the masking shader shows the text inside masks only
  EXPECT_EQ(text->GetRenderer(), mesh);
  // A later Init changes nothing.
  text->order_in_layer = 9;
  text->Init();
  EXPECT_EQ(mesh->order(), 7);
}

}  // namespace
}  // namespace game
