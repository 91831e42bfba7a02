#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/astar.h"

namespace game {
namespace {

using Category = AStar::Category;
using Routes = AStar::Routes;

constexpr std::string_view kSteps = "abcdefghijklmnopqr";

/// A small grid drawn as text, top row first, from the field's lower left corner:
///   x  no node             .  a free node          #  a node blocked for everybody
///   +  blocked, but open to the hero (a gate)     S  the walker's node    @  the walker's node, blocked
///   T  the target          W  a work node as the target: blocked, open to the hero
///   *  the target, blocked for everybody
///   a..r  the expected route in walking order, on free nodes; A..R the same steps on gates.
/// The route always ends with the target.
struct Drawing {
  explicit Drawing(const std::vector<std::string>& rows, Region region = Region::Field) : grid(AStar::Init(region)) {
    const int columns = ANode::GetNodes(region).x;
    std::vector<std::pair<int, int>> steps;  // (order, id)
    for (std::size_t line = 0; line < rows.size(); ++line) {
      const int row = static_cast<int>(rows.size() - 1 - line);
      for (std::size_t column = 0; column < rows[line].size(); ++column) {
        const char c = rows[line][column];
        if (c == 'x') continue;
        const int id = static_cast<int>(column) + row * columns;
        ANode* node = grid->AddNode(id, ANode::Type::Ground);
        const bool gate = c == '+' || c == 'W' || (c >= 'A' && c <= 'R');
        if (c == '#' || c == '@' || c == '*' || gate) node->SetRestrict();
        if (gate) node->AddArrow(Category::Main);
        if (c == 'S' || c == '@') start = id;
        if (c == 'T' || c == 'W' || c == '*') target = id;
        const char step = static_cast<char>(c >= 'A' && c <= 'R' ? c - 'A' + 'a' : c);
        if (kSteps.find(step) != std::string_view::npos) steps.emplace_back(static_cast<int>(kSteps.find(step)), id);
      }
    }
    std::sort(steps.begin(), steps.end());
    for (const auto& [order, id] : steps) route.push_back(id);
    route.push_back(target);
  }

  AStar::Walker Walker(Category category) const { return {start, category}; }
  static std::vector<int> Ids(const Routes& nodes) {
    std::vector<int> ids;
    for (const ANode* node : nodes) ids.push_back(node->id);
    return ids;
  }
  bool AllClear() const {
    return std::all_of(grid->nodes.begin(), grid->nodes.end(), [](const auto& n) { return !n || n->IsNone(); });
  }

  std::unique_ptr<AStar> grid;
  int start = -1;
  int target = -1;
  std::vector<int> route;
};

struct Case {
  const char* name;
  std::vector<std::string> rows;
  Category walker = Category::Main;
  bool found = true;
};

TEST(AStarTest, RoutesFollowTheirDrawings) {
  const std::vector<Case> cases = {
      {"side by side: the route is the target alone", {"ST"}},
      {"along the row toward a target straight to the right", {".....", "SabcT", "....."}},
      {"diagonal steps first toward a target up and to the right", {"..bcT", ".a...", "S...."}},
      {"a diagonal step between two blocked cells", {"#T", "S#"}},
      {"a diagonal step between two cells without nodes", {"xT", "Sx"}},
      {"a diagonal line of blockers is no barrier", {"S..#", ".a#.", ".#b.", "#..T"}},
      {"a wall is walked around", {"..b..", ".a#c.", "S.#.T"}},
      {"the hero walks through a gate", {"x.#.x", "SaBcT", "x.#.x"}},
      {"an enemy is shut out by it", {"x.#.x", "S.+.T", "x.#.x"}, Category::Enemy, false},
      {"a boss too", {"x.#.x", "S.+.T", "x.#.x"}, Category::Boss, false},
      {"the hero reaches a blocked work node", {"...", "SaW", "..."}},
      {"an enemy may not", {"...", "S.W", "..."}, Category::Enemy, false},
      {"a walker may leave a node that became blocked under him", {"@abT"}, Category::Enemy},
      {"a walled-in target", {"S.###", "..#T#", "..###"}, Category::Main, false},
      {"a blocked target", {"S.*"}, Category::Main, false},
      // Row 1 ends where row 2 begins; a neighbour that wrapped would join them.
      {"the end of a row does not touch the start of the next",
       {"Txxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxS"},
       Category::Main,
       false},
      {"nor the other way",
       {"Sxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxT"},
       Category::Main,
       false},
      {"nor diagonally",
       {"Txxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxS"},
       Category::Main,
       false},
      {"the left column leads straight up", {"T..", "c..", "b..", "a..", "S.."}},
      // The estimate counts a cell six times its step cost, so the route bends toward the target first: three
      // steps down the left side would do.
      {"not the shortest route", {"Sab.", ".xxc", "..Tx"}},
      // Equal scores go to the node opened first; the upper diagonals are opened before the lower ones.
      {"ties go above a wall to the right", {".a.", "S#T", "..."}},
      {"and above a wall to the left", {".a.", "T#S", "..."}},
      // Equal scores go to the lower cost before the earlier opening: else the route takes the loop on the left
      // and is six steps longer.
      {"ties go to the lower cost",
       {"xxxxxS", "xxxxax", "x..bxx", ".xxxcx", ".x...d", "x.xxxe", "xxxgfx", "xxhxxx", "xixxxx", "Txxxxx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drawing d(c.rows);
    ASSERT_NE(d.start, -1);
    ASSERT_NE(d.target, -1);
    Routes p = {d.grid->GetNode(d.start)};
    const bool found = d.grid->Set(p, d.target, d.Walker(c.walker), false);
    EXPECT_EQ(found, c.found);
    if (c.found) {
      EXPECT_EQ(Drawing::Ids(p), d.route);
    } else {
      EXPECT_EQ(Drawing::Ids(p), std::vector<int>{d.start}) << "a failed search leaves the list alone";
    }
    EXPECT_TRUE(d.AllClear()) << "every node the search opened is reset";
  }
}

TEST(AStarTest, AWalkerWalksOutFromUnderWhatWasPutUpOverHim) {
  // Something three cells wide now covers the hero and every node around him; the ground beyond is free.
  Drawing covered({"#####..", "#@##..T", "#####.."});
  Routes p;
  ASSERT_TRUE(covered.grid->Set(p, covered.target, covered.Walker(Category::Main), false));
  EXPECT_EQ(Drawing::Ids(p).back(), covered.target);
  EXPECT_TRUE(covered.AllClear());
  // Out is only out from under it: past a few blocked steps, and from a free node, blocked nodes stay shut.
  Drawing deep({"######..", "#@####.T", "######.."});
  EXPECT_FALSE(deep.grid->Set(p, deep.target, deep.Walker(Category::Main), false));
  Drawing free({"..#..", "S.#.T", "..#.."});
  EXPECT_FALSE(free.grid->Set(p, free.target, free.Walker(Category::Enemy), false));
}

TEST(AStarTest, StandingOnTheTargetIsARouteOfThatNodeWhateverBlocksIt) {
  Drawing d({"@."});
  Routes p;
  EXPECT_TRUE(d.grid->Set(p, d.start, d.Walker(Category::Enemy), true));
  EXPECT_EQ(Drawing::Ids(p), std::vector<int>{d.start});
  EXPECT_EQ(Drawing::Ids(d.grid->routes), std::vector<int>{d.start});
}

TEST(AStarTest, TargetsWithoutANodeFailAtOnce) {
  Drawing d({"S.x"});
  for (const int target : {-1, 2, 1600, -7}) {
    Routes p = {d.grid->GetNode(1)};
    EXPECT_FALSE(d.grid->Set(p, target, d.Walker(Category::Main), false)) << target;
    EXPECT_EQ(Drawing::Ids(p), std::vector<int>{1}) << target;
  }
  // A walker whose node is not on this grid finds nothing either.
  Routes p;
  EXPECT_FALSE(d.grid->Set(p, 1, {2, Category::Main}, false));
  EXPECT_FALSE(d.grid->Set(p, 1, {-1, Category::Main}, false));
  EXPECT_TRUE(p.empty());
}

TEST(AStarTest, SlotsTakeOneNodeEachAndCountTheirBlockers) {
  std::unique_ptr<AStar> grid = AStar::Init(Region::Popup);
  EXPECT_EQ(grid->nodes.size(), 400u);
  ANode* node = grid->AddNode(399, ANode::Type::Ground);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->coord, engine::Vec2(152, 209));
  EXPECT_EQ(grid->AddNode(399, ANode::Type::River), nullptr) << "the slot is taken";
  EXPECT_EQ(grid->GetNode(399), node);
  for (const int id : {-1, 400, 401}) {
    EXPECT_EQ(grid->AddNode(id, ANode::Type::Ground), nullptr) << id;
    EXPECT_FALSE(grid->HasNode(id)) << id;
    EXPECT_FALSE(grid->AddInvalidNode(id)) << id;
    EXPECT_FALSE(grid->RemoveInvalidNode(id)) << id;
  }
  EXPECT_FALSE(grid->HasNode(0));
  EXPECT_FALSE(grid->AddInvalidNode(0)) << "an empty slot";
  grid->addInvalidNode(0);

  EXPECT_TRUE(grid->AddInvalidNode(399));
  grid->addInvalidNode(399);
  EXPECT_EQ(node->restrict, 2);
  EXPECT_FALSE(grid->IsValidNode(399, Category::Main));
  node->AddArrow(Category::Main);
  EXPECT_TRUE(grid->IsValidNode(399, Category::Main));
  EXPECT_FALSE(grid->IsValidNode(399, Category::Enemy));
  EXPECT_TRUE(grid->RemoveInvalidNode(399));
  grid->removeInvalidNode(399);
  grid->removeInvalidNode(399);
  EXPECT_EQ(node->restrict, 0);
  EXPECT_TRUE(grid->IsValidNode(399, Category::Enemy));
}

// Only the nodes of an L-shaped corridor along the dungeon's bottom row and up its right column. The step from
// (166, 0) to (167, 1) cuts the corner, so the target on row `height` is the 166 + `height`-th node chosen.
std::unique_ptr<AStar> Corridor(int height) {
  constexpr int kColumns = 168;
  std::unique_ptr<AStar> grid = AStar::Init(Region::Dangeon);
  for (int column = 0; column < kColumns; ++column) grid->AddNode(column, ANode::Type::Ground);
  for (int row = 1; row <= height; ++row) grid->AddNode(kColumns - 1 + row * kColumns, ANode::Type::Ground);
  return grid;
}

TEST(AStarTest, TheSearchGivesUpAfterItsBudgetOfExpansions) {
  constexpr int kColumns = 168;
  struct Row {
    int height;
    bool found;
  };
  for (const Row r : {Row{33, true}, Row{34, true}, Row{35, false}}) {
    SCOPED_TRACE(r.height);
    std::unique_ptr<AStar> grid = Corridor(r.height);
    Routes p;
    const int target = kColumns - 1 + r.height * kColumns;
    EXPECT_EQ(grid->Set(p, target, {0, Category::Main}, false), r.found);
    if (r.found) {
      EXPECT_EQ(static_cast<int>(p.size()), 166 + r.height);
      EXPECT_EQ(p.back()->id, target);
    }
  }
}

TEST(AStarTest, ALongDetourAroundAWallFailsThoughAPathExists) {
  // A wall down the middle of the field with one opening at the top; start and target face each other across it.
  std::unique_ptr<AStar> grid = AStar::Init(Region::Field);
  constexpr int kColumns = 32, kRows = 50, kWall = 16;
  for (int id = 0; id < kColumns * kRows; ++id) {
    ANode* node = grid->AddNode(id, ANode::Type::Ground);
    if (id % kColumns == kWall && id / kColumns < kRows - 1) node->SetRestrict();
  }
  Routes p;
  EXPECT_FALSE(grid->Set(p, kWall + 1, {kWall - 1, Category::Main}, false));
  // The same wall is passed within the budget from near its opening.
  const int below_opening = (kRows - 3) * kColumns;
  EXPECT_TRUE(grid->Set(p, below_opening + kWall + 1, {below_opening + kWall - 1, Category::Main}, false));
}

TEST(AStarTest, SearchesAreRepeatableWhateverRanBefore) {
  // The two cells inside the box are shut in on all sides, diagonals included.
  Drawing d({"........", "..####..", "S.#..#.T", "..####..", "........"});
  const AStar::Walker hero = d.Walker(Category::Main);
  Routes first;
  ASSERT_TRUE(d.grid->Set(first, d.target, hero, false));
  const std::vector<int> expected = Drawing::Ids(first);

  // Other searches in between, a failed one among them, leave stale costs behind but no trace in the result.
  Routes other;
  EXPECT_TRUE(d.grid->Set(other, 0, {d.target, Category::Enemy}, false));
  EXPECT_FALSE(d.grid->Set(other, d.start + 3, hero, false));
  EXPECT_TRUE(d.grid->Set(other, d.start + 1 + 2 * 32, {d.target, Category::Main}, false));
  Routes again;
  ASSERT_TRUE(d.grid->Set(again, d.target, hero, false));
  EXPECT_EQ(Drawing::Ids(again), expected);
  EXPECT_TRUE(d.AllClear());

  // A grid built the same way gives the same route.
  Drawing twin({"........", "..####..", "S.#..#.T", "..####..", "........"});
  Routes third;
  ASSERT_TRUE(twin.grid->Set(third, twin.target, twin.Walker(Category::Main), false));
  EXPECT_EQ(Drawing::Ids(third), expected);
}

TEST(AStarTest, AFullBudgetOnTheDungeonGridStaysCheap) {
  // Every cell of the dungeon grid is a node; a wall right of the start, longer than the budget can walk around.
  constexpr int kColumns = 168, kRows = 180;
  std::unique_ptr<AStar> grid = AStar::Init(Region::Dangeon);
  const int start = 90 * kColumns + 80;
  for (int id = 0; id < kColumns * kRows; ++id) {
    ANode* node = grid->AddNode(id, ANode::Type::Ground);
    const int column = id % kColumns, row = id / kColumns;
    if (column == 82 && row > 20 && row < 160) node->SetRestrict();
  }
  Routes p;
  const auto begin = std::chrono::steady_clock::now();
  const bool found = grid->Set(p, start + 4, {start, Category::Main}, false);
  const auto elapsed = std::chrono::steady_clock::now() - begin;
  EXPECT_FALSE(found);
  EXPECT_GE(grid->chk_nodes.size(), 200u) << "the budget was spent";
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
  std::cout << "one search of 200 expansions on the 168 x 180 grid: " << micros << " us\n";
  RecordProperty("search_us", std::to_string(micros));
  // Far above what it takes even in a checked build; a search that scanned the whole table would not fit.
  EXPECT_LT(micros, 50'000);
}

}  // namespace
}  // namespace game
