#include "bake/terrain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace bake {
namespace {

// Every palette letter, each with a colour of its own so a test can tell which letter a pixel was painted with.
Palette TestPalette() {
  Palette p;
  uint32_t n = 1;
  for (char c : std::string("kKsSlwfFgGhbBtTndDcCirRoyYvVpPeE")) p[c] = 0xFF000000u | (n++ * 0x050709u);
  return p;
}

TerrainGrid Grid(std::vector<std::string> rows, std::map<char, std::string> legend, uint32_t seed = 1) {
  TerrainGrid g;
  g.name = "test";
  g.rows = static_cast<int>(rows.size());
  g.columns = static_cast<int>(rows[0].size());
  for (const auto& r : rows) g.cells.insert(g.cells.end(), r.begin(), r.end());
  g.legend = std::move(legend);
  g.seed = seed;
  return g;
}

const std::map<char, std::string> kLegend = {
    {'~', "sea"},  {'s', "sand"}, {'g', "grass"},       {'F', "forest"},    {'C', "cliff"},
    {'p', "path"}, {'d', "deck"}, {'f', "stone_floor"}, {'L', "lab_floor"}, {'W', "stone_wall"},
    {'o', "cave"}, {'V', "rock"}, {'w', "pool"},        {'m', "moss"}};

const std::vector<std::string> kIsland = {"~~~~~~~~~~~~~~~~", "~~sssssss~~VVVV~", "~ssgFFFggss~Vmm~",
                                          "~sggFFCCgpsVVow~", "~sgggggppssooww~", "~~ssggpsss~ffom~",
                                          "~~~~sdd~~~~WW~~~", "~~~~~dd~~~LLL~~~", "~~~~~~~~~~~~~~~~"};

engine::Sprite Paint(const TerrainGrid& g) {
  engine::Sprite s;
  std::string error;
  EXPECT_TRUE(PaintTerrain(g, TestPalette(), s, error)) << error;
  return s;
}

TEST(TerrainTest, KnowsEachKindAndWhetherItCanBeWalked) {
  const std::map<std::string, bool> expected = {
      {"sea", false},      {"sand", true},       {"grass", true},       {"forest", false},   {"cliff", false},
      {"path", true},      {"deck", true},       {"stone_floor", true}, {"lab_floor", true}, {"stone_wall", false},
      {"cave", true},      {"rock", false},      {"pool", false},       {"moss", true},      {"shallows", true},
      {"dark_cave", true}, {"dark_rock", false}, {"lab_wall", false},   {"dark_moss", true}, {"flagstone", true}};
  EXPECT_EQ(TerrainKinds(), expected);
}

TEST(TerrainTest, PaintsEveryPixelOpaqueAtTheMapsSize) {
  const engine::Sprite s = Paint(Grid(kIsland, kLegend));
  ASSERT_EQ(s.width, 16 * 6);
  ASSERT_EQ(s.height, 9 * 6);
  ASSERT_EQ(s.pixels.size(), static_cast<size_t>(s.width * s.height));
  const Palette palette = TestPalette();
  std::set<uint32_t> colours;
  for (const auto& [letter, rgba] : palette) colours.insert(rgba);
  for (size_t i = 0; i < s.pixels.size(); ++i) {
    ASSERT_EQ(s.pixels[i] >> 24, 0xFFu) << "pixel " << i;
    ASSERT_TRUE(colours.count(s.pixels[i])) << "pixel " << i << " is no palette colour";
  }
}

TEST(TerrainTest, SameSeedSamePictureOtherSeedAnother) {
  const engine::Sprite a = Paint(Grid(kIsland, kLegend, 7));
  const engine::Sprite b = Paint(Grid(kIsland, kLegend, 7));
  const engine::Sprite c = Paint(Grid(kIsland, kLegend, 8));
  EXPECT_EQ(a.pixels, b.pixels);
  EXPECT_NE(a.pixels, c.pixels);
}

TEST(TerrainTest, RoundsNaturalCornersAndKeepsBuiltOnesSquare) {
  // A 2 by 2 block in the open: a natural one loses its outer corner to what lies around it, a built one keeps it.
  struct Case {
    const char* around;
    const char* block;
    const char* around_letters;  // every letter the ground around may be painted with
    bool round;
  };
  const std::vector<Case> cases = {
      {"sea", "sand", "DcCiw", true},
      {"pool", "moss", "kKdDc", true},
      {"moss", "pool", "fFgGPp", true},
      {"sea", "deck", "DcCiw", false},
  };
  const std::vector<std::string> rows = {"~~~~~~", "~~~~~~", "~~XX~~", "~~XX~~", "~~~~~~", "~~~~~~"};
  const Palette palette = TestPalette();
  for (const Case& c : cases) {
    const engine::Sprite s = Paint(Grid(rows, {{'~', c.around}, {'X', c.block}}));
    std::set<uint32_t> around;
    for (const char* l = c.around_letters; *l; ++l) around.insert(palette.at(*l));
    const size_t corner = static_cast<size_t>(12 * s.width + 12);  // top left pixel of the block
    EXPECT_EQ(around.count(s.pixels[corner]) == 1, c.round) << c.block << " in " << c.around;
  }
}

// The letters of the rectangle [x0, x1) by [y0, y1) of a painted grid, by the test palette.
std::multiset<char> LettersIn(const engine::Sprite& s, int x0, int y0, int x1, int y1) {
  std::map<uint32_t, char> letter;
  for (const auto& [c, rgba] : TestPalette()) letter[rgba] = c;
  std::multiset<char> out;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) out.insert(letter.at(s.pixels[static_cast<size_t>(y) * s.width + x]));
  return out;
}

TEST(TerrainTest, CrownsLeaveAOneCellTrailThroughTheForestOpen) {
  // A trail one cell wide runs down the middle of a wood; its core shows earth and pebbles only, never leaves.
  const std::vector<std::string> rows(7, "FFFpFFF");
  const engine::Sprite s = Paint(Grid(rows, kLegend, 3));
  const std::set<char> earth = {'t', 'T', 'n', 'B', 'l', 'S'};
  for (char c : LettersIn(s, 3 * 6 + 2, 6, 3 * 6 + 4, 6 * 6)) EXPECT_TRUE(earth.count(c)) << "leaf letter " << c;
}

TEST(TerrainTest, APoolIsStillDarkWaterShadedUnderItsBankAndLitAtItsNearEdge) {
  // A pool in moss, whose letters it never shares, so each column shows where the water starts and ends.
  const std::vector<std::string> rows = {"mmmmmmmm", "mmwwwwmm", "mwwwwwwm", "mwwwwwwm", "mmwwwwmm", "mmmmmmmm"};
  const engine::Sprite s = Paint(Grid(rows, kLegend, 4));
  const std::set<char> water = {'k', 'K', 'd', 'D', 'c'};
  for (int x = 3 * 6; x < 5 * 6; ++x) {
    std::string column;  // the water's letters down this column, from the bank above to the near edge
    for (int y = 0; y < s.height; ++y) {
      const char c = *LettersIn(s, x, y, x + 1, y + 1).begin();
      if (water.count(c)) column += c;
    }
    ASSERT_GT(column.size(), 12u) << "column " << x;
    EXPECT_EQ(column.substr(0, 3), "Kkk") << "column " << x;  // the bank's face and its shadow
    EXPECT_EQ(column.back(), 'D') << "column " << x;
  }
}

TEST(TerrainTest, ShallowsArePaintedAsOneWithThePoolTheyLieIn) {
  const std::vector<std::string> pool = {"oooooooo", "owwwwwwo", "owwwwwwo", "owwwwwwo", "oooooooo"};
  const std::vector<std::string> mixed = {"oooooooo", "owwaawwo", "owwaawwo", "owaaaawo", "oooooooo"};
  std::map<char, std::string> legend = kLegend;
  legend['a'] = "shallows";
  EXPECT_EQ(Paint(Grid(mixed, legend, 3)).pixels, Paint(Grid(pool, legend, 3)).pixels);
}

TEST(TerrainTest, DeepRockAndDeepWaterRunOnDarkToThePicturesEdge) {
  // Far from the one patch of floor in the corner, rock and pool alike are plain dark, so that the picture's edge
  // meets the dark around it without a seam.
  for (const char* kind : {"rock", "dark_rock", "pool"}) {
    std::vector<std::string> rows(10, "XXXXXXXXXX");
    rows[0] = "ooXXXXXXXX";
    const engine::Sprite s = Paint(Grid(rows, {{'o', "cave"}, {'X', kind}}));
    for (char c : LettersIn(s, 5 * 6, 5 * 6, 10 * 6, 10 * 6)) EXPECT_EQ(c, 'k') << kind;
  }
}

TEST(TerrainTest, AClearingOpensTheCanopyOntoTheForestFloorAroundItsCellOnly) {
  // Crowns are lit with the lightest leaf tone; the floor of a clearing, under no crown, never is. Two cells away
  // from it the wood is painted as if it were not there.
  const std::vector<std::string> rows(9, "FFFFFFFFF");
  const TerrainGrid wood = Grid(rows, kLegend, 5);
  TerrainGrid cleared = wood;
  cleared.clearings = {{4, 4}};
  const engine::Sprite a = Paint(wood), b = Paint(cleared);
  const std::multiset<char> around = LettersIn(b, 4 * 6 - 2, 4 * 6, 5 * 6 + 2, 5 * 6 + 2);
  EXPECT_NE(around, LettersIn(a, 4 * 6 - 2, 4 * 6, 5 * 6 + 2, 5 * 6 + 2));
  EXPECT_EQ(around.count('G'), 0u);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (std::abs(x - 27) > 14 || std::abs(y - 27) > 14) {
        ASSERT_EQ(a.pixels[static_cast<size_t>(y) * a.width + x], b.pixels[static_cast<size_t>(y) * b.width + x])
            << "at " << x << ", " << y;
      }
}

TEST(TerrainTest, RejectsWhatItCannotPaint) {
  struct Case {
    const char* what;
    TerrainGrid grid;
    const char* message;
  };
  TerrainGrid short_cells = Grid({"~~", "~~"}, {{'~', "sea"}});
  short_cells.cells.pop_back();
  const std::vector<Case> cases = {
      {"unknown terrain", Grid({"~L"}, {{'~', "sea"}, {'L', "lava"}}), "unknown terrain 'lava'"},
      {"cell without a legend", Grid({"~q"}, {{'~', "sea"}}), "cell 'q' at column 1, row 0"},
      {"cells not filling the grid", short_cells, "holds 3 cells"},
  };
  for (const Case& c : cases) {
    engine::Sprite s;
    std::string error;
    EXPECT_FALSE(PaintTerrain(c.grid, TestPalette(), s, error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
  engine::Sprite s;
  std::string error;
  Palette no_sand = TestPalette();
  no_sand.erase('n');
  EXPECT_FALSE(PaintTerrain(Grid(kIsland, kLegend), no_sand, s, error));
  EXPECT_NE(error.find("no colour 'n'"), std::string::npos) << error;
}

}  // namespace
}  // namespace bake
