#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr const char* kLatinBold = "NotoSans-Bold.ttf";
constexpr const char* kCjkBold = "NotoSansCJK-Bold.ttc";
constexpr const char* kThaiBold = "NotoSansThai-Bold.ttf";
constexpr const char* kDevanagariBold = "NotoSansDevanagari-Bold.ttf";

class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(fonts.Check(error)) << error;
  }
  Fonts fonts;
};

std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& run : runs) out += "[" + run.text + "|" + run.script + "|" + run.font_file + "]";
  return out;
}

TEST_F(FontsTest, SplitsRunsByScriptAndPicksAFontThatHasEveryGlyph) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      // The CJK font has no ł or ą: the Polish words go to the Latin font, the sentence ends joining the
      // Japanese around them.
      {"斧で木を切ろう。Zetnij drzewo siekierą, potem łódź. 次へ",
       {{"斧で木を切ろう。", "Hani", kCjkBold},
        {"Zetnij drzewo siekierą, potem łódź. ", "Latn", kLatinBold},
        {"次へ", "Hani", kCjkBold}}},
      {"पेड़ को कुल्हाड़ी से काटो।", {{"पेड़ को कुल्हाड़ी से काटो।", "Deva", kDevanagariBold}}},
      {"도끼로 나무를 베세요", {{"도끼로 나무를 베세요", "Hang", kCjkBold}}},
      // Leading punctuation joins the first run of letters.
      {"«Руби дерево»", {{"«Руби дерево»", "Cyrl", kLatinBold}}},
      // The Thai font has no digits: only the digit moves to another font.
      {"มี 3 ชิ้น", {{"มี ", "Thai", kThaiBold}, {"3", "Thai", kLatinBold}, {" ชิ้น", "Thai", kThaiBold}}},
      {"2024", {{"2024", "Zyyy", kLatinBold}}},
      {"One\nДва", {{"One", "Latn", kLatinBold}, {"Два", "Cyrl", kLatinBold}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(fonts.Runs(c.text, FontFace::Bold)), Describe(c.runs)) << c.text;
  }
}

TEST_F(FontsTest, OpensOnlyTheFontsATextNeeds) {
  fonts.Measure("Cut the tree", FontFace::Bold, 20);
  EXPECT_TRUE(fonts.IsOpen(kLatinBold));
  EXPECT_FALSE(fonts.IsOpen(kCjkBold));
  EXPECT_FALSE(fonts.IsOpen(kThaiBold));
  fonts.Measure("ตัดต้นไม้", FontFace::Bold, 20);
  EXPECT_TRUE(fonts.IsOpen(kThaiBold));
  EXPECT_FALSE(fonts.IsOpen(kCjkBold));
}

TEST_F(FontsTest, ReportsCharactersThatNoFontHas) {
  EXPECT_TRUE(fonts.HasGlyphs("Zażółć gęślą jaźń\n木を切る 나무 Дерево ต้นไม้ पेड़ 123", nullptr));
  std::string missing;
  EXPECT_FALSE(fonts.HasGlyphs("abc \u0628 de \u0628 \U0001F600", &missing));
  EXPECT_EQ(missing, "\u0628\U0001F600");
  missing.clear();
  EXPECT_TRUE(fonts.HasGlyphs("regular face, łódź", &missing, FontFace::Regular));
  EXPECT_EQ(missing, "");
}

TEST_F(FontsTest, EveryGameTextHasItsGlyphs) {
  // The bold face sets the texts of all sixteen languages (and the keys around them, which are ASCII).
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(SALTWAKE_SOURCE_DIR) + "/assets/texts")) {
    std::ifstream in(entry.path());
    std::stringstream content;
    content << in.rdbuf();
    std::string missing;
    EXPECT_TRUE(fonts.HasGlyphs(content.str(), &missing)) << entry.path() << " lacks " << missing;
    ++files;
  }
  EXPECT_EQ(files, 16);
}

TEST_F(FontsTest, MeasuresDeterministicallyAndHonoursLineBreaks) {
  const TextSize one = fonts.Measure("Cut the tree", FontFace::Bold, 32);
  EXPECT_EQ(fonts.Measure("Cut the tree", FontFace::Bold, 32), one);
  EXPECT_GT(one.width, 0);
  EXPECT_EQ(one.lines, 1);
  EXPECT_EQ(one.height, one.line_height);

  const TextSize three = fonts.Measure("Cut\nthe tree\nnow", FontFace::Bold, 32);
  EXPECT_EQ(three.lines, 3);
  EXPECT_EQ(three.width, fonts.Measure("the tree", FontFace::Bold, 32).width);
  EXPECT_EQ(three.height, one.height + 2 * three.line_height);

  const TextSize spaced = fonts.Measure("Cut\nthe tree\nnow", FontFace::Bold, 32, 1.5f);
  EXPECT_EQ(spaced.line_height, (one.height * 3 + 1) / 2);
  EXPECT_EQ(spaced.height, one.height + 2 * spaced.line_height);

  EXPECT_EQ(fonts.Measure("", FontFace::Bold, 32), TextSize{});
  EXPECT_EQ(fonts.Measure("\n", FontFace::Bold, 32).lines, 2);
  EXPECT_EQ(fonts.Measure("text", FontFace::Bold, 0), TextSize{});
}

TEST_F(FontsTest, WidthsScaleWithThePixelSize) {
  // Texts are measured at one size and drawn at another: the two must agree.
  for (const char* text : {"Cut the tree with your axe", "木を切ろう", "ตัดต้นไม้ด้วยขวาน", "पेड़ को काटो"}) {
    const double small = fonts.Measure(text, FontFace::Bold, 24).width / 24.0;
    const double large = fonts.Measure(text, FontFace::Bold, Fonts::kReferencePixelSize).width /
                         static_cast<double>(Fonts::kReferencePixelSize);
    EXPECT_NEAR(small, large, large * 0.02) << text;
  }
}

TEST_F(FontsTest, ManySizesInTurnMeasureAndDrawAsFirstOpened) {
  // A text scaling in asks for a new size every frame; fonts are then reused at other sizes.
  const std::string text = "斧で木を切ろう。Zetnij drzewo siekierą.";
  std::vector<TextSize> sizes;
  for (int px = 10; px < 40; ++px) sizes.push_back(fonts.Measure(text, FontFace::Bold, px));
  const auto late = fonts.Render(text, FontFace::Bold, 12);
  for (int px : {12, 25, 39}) {
    Fonts fresh;  // opens each font at this size only
    EXPECT_EQ(fresh.Measure(text, FontFace::Bold, px), sizes[px - 10]) << px;
    if (px == 12) {
      EXPECT_EQ(fresh.Render(text, FontFace::Bold, px)->alpha, late->alpha);
    }
  }
}

TEST_F(FontsTest, ShapesDevanagariAndKeepsThaiMarksOnTheirLetters) {
  // Shaped with its script, KA + VIRAMA + SSA is one conjunct glyph, about half as wide as KA with a visible
  // virama beside SSA; shaped without Devanagari rules it stays nine tenths as wide.
  const int conjunct = fonts.Measure("क्ष", FontFace::Bold, 64).width;
  const int apart = fonts.Measure("क्", FontFace::Bold, 64).width + fonts.Measure("ष", FontFace::Bold, 64).width;
  EXPECT_LT(conjunct * 4, apart * 3);
  // Thai vowel and tone marks stack on their consonant and add no width; a mark cut off from its letter
  // would be drawn beside it.
  EXPECT_EQ(fonts.Measure("ปั้น", FontFace::Bold, 64).width, fonts.Measure("ปน", FontFace::Bold, 64).width);
}

TEST_F(FontsTest, RendersAMaskOfTheMeasuredSizeAlignedPerLine) {
  const std::string text = "i\nwide second line";
  const TextSize size = fonts.Measure(text, FontFace::Bold, 30);
  auto first_ink_column = [&](const TextMask& mask) {
    const int first_line_rows = size.line_height;
    for (int x = 0; x < mask.width; ++x)
      for (int y = 0; y < first_line_rows; ++y)
        if (mask.at(x, y) > 128) return x;
    return -1;
  };
  const auto left = fonts.Render(text, FontFace::Bold, 30, 1, TextAlignment::Left);
  const auto right = fonts.Render(text, FontFace::Bold, 30, 1, TextAlignment::Right);
  const auto center = fonts.Render(text, FontFace::Bold, 30, 1, TextAlignment::Center);
  ASSERT_EQ(left->width, size.width);
  ASSERT_EQ(left->height, size.height);
  EXPECT_LT(first_ink_column(*left), 8);
  EXPECT_GT(first_ink_column(*right), size.width - 14);
  EXPECT_NEAR(first_ink_column(*center), size.width / 2, 8);
  EXPECT_EQ(fonts.Render(text, FontFace::Bold, 30, 1, TextAlignment::Left), left);  // cached

  const auto empty = fonts.Render("", FontFace::Bold, 30);
  EXPECT_EQ(empty->width, 0);
  EXPECT_TRUE(empty->alpha.empty());
}

TEST(FontsCheck, NamesTheFirstMissingFile) {
  Fonts nowhere({"/nonexistent/fonts"});
  std::string error;
  EXPECT_FALSE(nowhere.Check(error));
  EXPECT_NE(error.find("NotoSans-Bold.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/fonts"), std::string::npos) << error;
  EXPECT_EQ(nowhere.Measure("text", FontFace::Bold, 20).width, 0);
  EXPECT_FALSE(nowhere.HasGlyphs("text"));

  // A folder with the Latin font only: the search goes on to the next file.
  const auto folder = std::filesystem::temp_directory_path() / "saltwake_fonts_check";
  std::filesystem::create_directories(folder);
  std::string latin;
  for (const std::string& system : Fonts::DefaultFolders())
    if (std::filesystem::exists(std::filesystem::path(system) / kLatinBold))
      latin = (std::filesystem::path(system) / kLatinBold).string();
  ASSERT_FALSE(latin.empty());
  std::filesystem::copy_file(latin, folder / kLatinBold, std::filesystem::copy_options::overwrite_existing);
  Fonts partial({folder.string()});
  EXPECT_FALSE(partial.Check(error));
  EXPECT_NE(error.find(kCjkBold), std::string::npos) << error;
  EXPECT_GT(partial.Measure("text", FontFace::Bold, 20).width, 0);
  std::filesystem::remove_all(folder);
}

TEST(FontsCheck, SearchesTheOverrideFolderFirst) {
  ASSERT_EQ(setenv(Fonts::kFolderVariable, "/opt/game-fonts", 1), 0);
  const std::vector<std::string> folders = Fonts::DefaultFolders();
  unsetenv(Fonts::kFolderVariable);
  ASSERT_FALSE(folders.empty());
  EXPECT_EQ(folders.front(), "/opt/game-fonts");
  EXPECT_GT(folders.size(), 1u);
}

TEST(Utf8, CutsNeverSplitACharacter) {
  struct Case {
    const char* text;
    size_t max_bytes;
    const char* expected;
  };
  const Case cases[] = {
      {"łódź", 1, ""},  // ł is two bytes
      {"łódź", 3, "ł"},
      {"łódź", 4, "łó"},
      {"木を切る", 5, "木"},  // three bytes each
      {"ที่นี่", 8, ""},          // THO THAHAN with two marks above: one character of nine bytes
      {"ที่นี่", 9, "ที่"},
      {"क्षमा", 8, ""},  // KA VIRAMA SSA is one conjunct
      {"क्षमा", 9, "क्ष"},
      {"\u1100\u1161\u11A8x", 8, ""},  // a syllable written as three jamo
      {"\u1100\u1161\u11A8x", 9, "\u1100\u1161\u11A8"},
      {"a\r\nb", 2, "a"},      // CR LF stays together
      {"e\u0301!", 2, ""},     // e with a combining acute
      {"\U0001F600x", 3, ""},  // four-byte code point
      {"ab", 5, "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(CutUtf8(c.text, c.max_bytes), c.expected) << c.text << " " << c.max_bytes;

  // Every cut of every sample ends on a character boundary.
  for (std::string_view text : {"Zażółć gęślą jaźń", "ตัดต้นไม้ด้วยขวาน", "कुल्हाड़ी से काटो", "도끼로 나무를"}) {
    std::vector<size_t> boundaries{0};
    while (boundaries.back() < text.size()) boundaries.push_back(NextCharacter(text, boundaries.back()));
    for (size_t max = 0; max <= text.size() + 1; ++max) {
      const size_t cut = CutUtf8(text, max).size();
      EXPECT_LE(cut, max);
      EXPECT_NE(std::find(boundaries.begin(), boundaries.end(), cut), boundaries.end()) << text << " " << max;
    }
  }
}

TEST(Utf8, MalformedBytesReadAsReplacementOneByteAtATime) {
  const std::string bad = "a\xC3\x28\xE2\x82\xF0\x9F\x98\xC0\xAF\xED\xA0\x80";
  std::u32string decoded;
  for (size_t pos = 0; pos < bad.size();) decoded += DecodeUtf8(bad, pos);
  // A lead byte without its tail, truncated three- and four-byte sequences, an overlong '/' and an encoded
  // surrogate: each of their bytes reads as one replacement, and the '(' after the first survives.
  EXPECT_EQ(decoded, U"a\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
  std::string round;
  for (char32_t c : std::u32string(U"ał木\U0001F600")) AppendUtf8(round, c);
  EXPECT_EQ(round, "ał木\U0001F600");
}

}  // namespace
}  // namespace engine
