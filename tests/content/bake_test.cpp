/*
 * Bakes small source folders and checks the content that comes out, the errors that name file and
 * line, and the pack made from it. The fixture gives each test its own folder with a palette and a
 * layer list; the test adds YAML with Write, calls Bake, then reads assets_ on success or Errors()
 * on failure. Bake fills assets_ and diag_, so a test that bakes several times replaces both in
 * between. The pack tests carry the baked content on through EncodePack, DecodePack and Load. The
 * last two tests work without the fixture, on the pack at SALTWAKE_PACK.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bake/baker.h"
#include "bake/palette.h"
#include "engine/clock.h"
#include "engine/engine_components.h"
#include "engine/fields.h"
#include "engine/host.h"
#include "engine/object.h"
#include "engine/pack.h"
#include "engine/runtime.h"
#include "engine/touch.h"

namespace {

namespace fs = std::filesystem;
using engine::FieldKind;

// A component with one field of each kind, so that every check has something to check against.
void RegisterProbe() {
  // SetUp calls this for each test, but the component registry lasts as long as the process. A
  // static initialiser runs once, so Probe is added a single time however many tests run.
  static const bool once = [] {
    // The flag after a kind marks a list, as for tags, and the names after it are the allowed
    // choices. The last two names are the events Probe handles: clips may call Hit and PlaySound,
    // while an event such as Jump is an error.
    engine::Registry::Get().Add(engine::ComponentType{"Probe",
                                                      nullptr,
                                                      {{"target", FieldKind::Object},
                                                       {"speed", FieldKind::Float},
                                                       {"count", FieldKind::Int},
                                                       {"mode", FieldKind::Choice, false, {"calm", "angry"}},
                                                       {"picture", FieldKind::Sprite},
                                                       {"motion", FieldKind::Clip},
                                                       {"noise", FieldKind::Sound},
                                                       {"spawn", FieldKind::Template},
                                                       {"on", FieldKind::Bool},
                                                       {"size", FieldKind::Vec2},
                                                       {"tags", FieldKind::Text, true}},
                                                      {"Hit", "PlaySound"}});
    return true;
  }();
  (void)once;
}

// The game's own palette: the terrain painter draws with its ramps.
std::string Palette() {
  std::ifstream in(std::string(SALTWAKE_SOURCE_DIR) + "/assets/palette.yaml");
  // The stream buffer iterator keeps whitespace, so line breaks survive. One test counts them to
  // work out a line number.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The render keys are layer indices, not a running count: UI is 3 because 2 is left out, and a
// template with "layer: UI" must come out with 3.
const char* kLayers = R"(render: {0: Default, 1: Main, 3: UI}
sorting: [Bg, Ground, Default, Front]
)";

class BakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProbe();
    // The test's name is part of the path, so two tests never share a folder. Clearing it first
    // removes what an interrupted run may have left, which would otherwise be baked too.
    dir_ = fs::temp_directory_path() /
           ("bake_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Both files are the common ground for each bake here. A test that needs other colours or
    // layers writes the same path again and replaces them.
    Write("palette.yaml", Palette());
    Write("layers.yaml", kLayers);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Takes a path relative to the test folder, makes missing folders on the way and replaces an
  // existing file. The stream is a temporary, so the file is closed before the next statement and
  // Bake reads it whole.
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel) << text;
  }
  // Adds to assets_ and diag_ as they stand and does not reset them. The result is false when the
  // bake found errors.
  bool Bake() { return bake::Bake(dir_, assets_, diag_); }
  std::string Errors() const {
    std::string all;
    for (const auto& e : diag_.errors()) all += e + "\n";
    return all;
  }
  // "<dir>/<rel>:<line>: " as the baker prints it.
  std::string At(const std::string& rel, int line) const {
    // The folder is joined in the same way as in Write, so the text matches the path the baker was
    // given. Lines count from 1.
    return (dir_ / rel).string() + ":" + std::to_string(line) + ": ";
  }

  fs::path dir_;
  engine::Assets assets_;
  bake::Diagnostics diag_;
};

// A bad colour marks the test as failed but still returns. The ASSERT macros would not compile
// here, as they need a function returning void.
uint32_t Rgba(const char* hex) {
  uint32_t v = 0;
  EXPECT_TRUE(bake::ParseHexColor(hex, v));
  return v;
}

// A sprite, a frame set, a clip, a sound and a template that the error cases can name.
const char* kBase = R"(dot:
  grid: |
    kw
    wk
walk:
  frames:
    - |
      k
    - |
      w
)";

// One broken source folder and the error it must give. The files map goes from relative path to
// text and is written on top of kBase, so a case can refer to dot and walk without defining them.
struct ErrorCase {
  const char* label;
  std::map<std::string, std::string> files;
  std::string file;
  // The line to blame, found by counting the \n in the text. For "a:\n  grid: |\n    kk\n    kq\n"
  // the bad letter is in the fourth line, so the error points into the grid and not at the key
  // that opens it.
  int line;
  // Must follow directly after the position, but may be just the start of the message. When empty,
  // any message at that file and line will do, as for the YAML syntax error.
  std::string reason;
};

TEST_F(BakeTest, EachMistakeNamesFileLineAndReason) {
  const std::vector<ErrorCase> cases = {
      {"unknown letter",
       {{"sprites/a.yaml", "a:\n  grid: |\n    kk\n    kq\n"}},
       "sprites/a.yaml",
       4,
       "letter 'q' in 'a' is not in the palette"},
      {"ragged rows",
       {{"sprites/a.yaml", "a:\n  grid: |\n    kk\n    k\n"}},
       "sprites/a.yaml",
       4,
       "row 2 of 'a' has 1 pixels"},
      {"pivot off the grid",
       {{"sprites/a.yaml", "a:\n  pivot: [3, 0]\n  grid: |\n    kk\n"}},
       "sprites/a.yaml",
       2,
       "pivot [3, 0] is outside the 2x1 grid"},
      {"duplicate sprite",
       {{"sprites/z.yaml", "dot:\n  grid: |\n    k\n"}},
       "sprites/z.yaml",
       1,
       "sprite 'dot' is already defined at"},
      {"unknown sprite key",
       {{"sprites/a.yaml", "a:\n  pivto: [0, 0]\n  grid: |\n    k\n"}},
       "sprites/a.yaml",
       2,
       "sprite key 'pivto' is not one of"},
      {"derived in a circle",
       {{"sprites/b.yaml", "p:\n  from: q\nq:\n  from: p\n"}},
       "sprites/b.yaml",
       2,
       "sprite 'p' derives from itself"},
      {"derived from nothing",
       {{"sprites/b.yaml", "red:\n  from: nothing\n"}},
       "sprites/b.yaml",
       2,
       "unknown sprite 'nothing'"},
      {"recolour to a non-letter",
       {{"sprites/b.yaml", "red:\n  from: dot\n  recolor: {k: zz}\n"}},
       "sprites/b.yaml",
       3,
       "recolor 'k' to 'zz': not palette letters"},
      {"clip of an unknown frame set",
       {{"clips/c.yaml", "run:\n  frames: running\n  fps: 8\n"}},
       "clips/c.yaml",
       2,
       "unknown frame set 'running'"},
      {"clip key of an unknown sprite",
       {{"clips/c.yaml", "blink:\n  tracks:\n    - property: Sprite\n      keys: {0: dot, 1: dotty}\n"}},
       "clips/c.yaml",
       4,
       "unknown sprite 'dotty'"},
      {"unknown clip event",
       {{"clips/c.yaml", "w:\n  frames: walk\n  fps: 8\n  events: {1: Jump}\n"}},
       "clips/c.yaml",
       4,
       "no component handles the event 'Jump'"},
      {"event after the end",
       {{"clips/c.yaml", "w:\n  frames: walk\n  fps: 8\n  events: {5: Hit}\n"}},
       "clips/c.yaml",
       4,
       "event at 5 is after the clip's end"},
      {"unknown track property",
       {{"clips/c.yaml", "w:\n  tracks:\n    - {property: Wobble, keys: {0: 1}}\n"}},
       "clips/c.yaml",
       3,
       "track property 'Wobble'"},
      {"unknown component",
       {{"templates/t.yaml", "t:\n  components:\n    Wobbler: {}\n"}},
       "templates/t.yaml",
       3,
       "unknown component 'Wobbler'"},
      {"unknown field",
       {{"templates/t.yaml", "t:\n  components:\n    Probe: {speeed: 1}\n"}},
       "templates/t.yaml",
       3,
       "component Probe has no field 'speeed'"},
      {"float that is not a number",
       {{"templates/t.yaml", "t:\n  components:\n    Probe:\n      speed: fast\n"}},
       "templates/t.yaml",
       4,
       "field 'speed' is a number, not 'fast'"},
      {"int that is a fraction",
       {{"templates/t.yaml", "t:\n  components:\n    Probe: {count: 1.5}\n"}},
       "templates/t.yaml",
       3,
       "field 'count' is a whole number"},
      {"choice not among choices",
       {{"templates/t.yaml", "t:\n  components:\n    Probe: {mode: sleepy}\n"}},
       "templates/t.yaml",
       3,
       "field 'mode' is one of calm, angry, not 'sleepy'"},
      {"vec2 of one number",
       {{"templates/t.yaml", "t:\n  components:\n    Probe: {size: [1]}\n"}},
       "templates/t.yaml",
       3,
       "field 'size' is two numbers"},
      {"unknown sprite field",
       {{"templates/t.yaml", "t:\n  components:\n    Probe: {picture: nope}\n"}},
       "templates/t.yaml",
       3,
       "unknown sprite 'nope'"},
      {"unknown clip field",
       {{"templates/t.yaml", "t:\n  components:\n    Probe: {motion: nope}\n"}},
       "templates/t.yaml",
       3,
       "unknown clip 'nope'"},
      {"unknown sound field",
       {{"templates/t.yaml", "t:\n  components:\n    Probe: {noise: nope}\n"}},
       "templates/t.yaml",
       3,
       "unknown sound 'nope'"},
      {"unknown template field",
       {{"templates/t.yaml", "t:\n  components:\n    Probe: {spawn: nope}\n"}},
       "templates/t.yaml",
       3,
       "unknown template 'nope'"},
      {"object path missing in the template",
       {{"templates/t.yaml", "t:\n  components:\n    Probe: {target: Arm/Hand}\n  children:\n    Arm: {}\n"}},
       "templates/t.yaml",
       3,
       "no object 'Arm/Hand' under the root it is written from"},
      {"extends an unknown template",
       {{"templates/t.yaml", "t:\n  extends: ghost\n"}},
       "templates/t.yaml",
       2,
       "unknown template 'ghost'"},
      {"template extends itself",
       {{"templates/t.yaml", "a:\n  extends: b\nb:\n  extends: a\n"}},
       "templates/t.yaml",
       4,
       "template 'a' extends or holds itself"},
      {"unknown render layer",
       {{"templates/t.yaml", "t:\n  layer: Sky\n"}},
       "templates/t.yaml",
       2,
       "unknown render layer 'Sky'"},
      {"unknown node key",
       {{"templates/t.yaml", "t:\n  positon: [1, 2]\n"}},
       "templates/t.yaml",
       2,
       "'positon' is not one of"},
      {"scene of an unknown template",
       {{"scenes/s.yaml", "s:\n  - {template: ghost}\n"}},
       "scenes/s.yaml",
       2,
       "unknown template 'ghost'"},
      {"scene override of a missing child",
       {{"templates/t.yaml", "t: {}\n"}, {"scenes/s.yaml", "s:\n  - template: t\n    set: {Arm.Probe: {count: 1}}\n"}},
       "scenes/s.yaml",
       3,
       "no child 'Arm' to set"},
      {"ambiguous scene path",
       {{"templates/t.yaml", "t: {}\n"},
        {"scenes/s.yaml",
         "s:\n  - {template: t}\n  - {template: t}\n  - name: Eye\n    components: {Probe: {target: t}}\n"}},
       "scenes/s.yaml",
       5,
       "object path 't' is ambiguous"},
      {"yaml syntax", {{"templates/t.yaml", "t:\n  components: [\n"}}, "templates/t.yaml", 3, ""},
      {"fixed node off the grid",
       {{"templates/t.yaml", "t: {}\n"},
        {"maps/m.yaml",
         "m:\n  legend: {'.': sand}\n  grid: |\n    ...\n  objects:\n    - {template: t, at: [3, 0]}\n"}},
       "maps/m.yaml",
       6,
       "node [3, 0] is off the 3x1 grid"},
      {"clearing off the grid",
       {{"maps/m.yaml", "m:\n  legend: {'.': sand}\n  grid: |\n    ...\n  clearings: [[1, 0], [3, 0]]\n"}},
       "maps/m.yaml",
       5,
       "a clearing is [column, row] of a cell on the grid"},
      {"map character not in the legend",
       {{"maps/m.yaml", "m:\n  legend: {'.': sand}\n  grid: |\n    ...\n    .#.\n"}},
       "maps/m.yaml",
       5,
       "character '#' is not in the legend"},
      {"unknown terrain",
       {{"maps/m.yaml", "m:\n  legend: {'.': lava}\n  grid: |\n    ...\n"}},
       "maps/m.yaml",
       2,
       "unknown terrain 'lava'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The folder starts empty for each case. A broken file left from the case before would add its
    // own errors and make this bake fail for the wrong reason.
    fs::remove_all(dir_);
    Write("palette.yaml", Palette());
    Write("layers.yaml", kLayers);
    Write("sprites/base.yaml", kBase);
    for (const auto& [rel, text] : c.files) Write(rel, text);
    // Errors and content of the last bake must go too, or an old message could satisfy the search
    // below and dot would already be defined.
    assets_ = engine::Assets();
    diag_ = bake::Diagnostics();
    EXPECT_FALSE(Bake());
    // Looks for the expected message among all that were reported, so a mistake may cause further
    // errors without failing the case.
    EXPECT_NE(Errors().find(At(c.file, c.line) + c.reason), std::string::npos) << Errors();
  }
}

TEST_F(BakeTest, LayerTwoStaysEmptyAndPaletteColoursAreChecked) {
  // Layer 2 is given a name on purpose; kLayers leaves it out.
  Write("layers.yaml", "render: {0: Default, 2: Main}\nsorting: [Bg]\n");
  const std::string palette = Palette();
  Write("palette.yaml", palette + "q: \"#12345\"\n");
  // The added colour comes after the whole palette, so its line is the number of line breaks plus
  // one. This relies on the palette ending with a line break.
  const int line = static_cast<int>(std::count(palette.begin(), palette.end(), '\n')) + 1;
  EXPECT_FALSE(Bake());
  EXPECT_NE(Errors().find(At("layers.yaml", 1) + "render layer 2 stays empty"), std::string::npos) << Errors();
  // Both errors come from the same bake, so a bad layer list must not keep the palette from being
  // checked.
  EXPECT_NE(Errors().find(At("palette.yaml", line) + "a colour is"), std::string::npos) << Errors();
}

TEST_F(BakeTest, StopsAtTheErrorLimit) {
  std::string many;
  // Each sprite has one unknown letter and so one error. Thirty of them have to exceed
  // kDefaultLimit, or the count below would show no cut-off; raise the number if the limit grows.
  for (int i = 0; i < 30; ++i) many += "s" + std::to_string(i) + ":\n  grid: |\n    q\n";
  Write("sprites/bad.yaml", many);
  EXPECT_FALSE(Bake());
  EXPECT_EQ(static_cast<int>(diag_.errors().size()), bake::Diagnostics::kDefaultLimit);
}

TEST_F(BakeTest, SpritesKeepPivotSliceAndDeriveRecolouredAndFlipped) {
  Write("sprites/a.yaml", R"(_defaults:
  pivot: [1, 1]
arrow:
  slice: [1, 0, 0, 1]
  grid: |
    kw.
    kRD
bottom:
  pivot: [3, 2]
  grid: |
    kkk
    ...
plain:
  grid: |
    kkk
    kkk
red:
  from: arrow
  recolor: {k: R, R: k}
  flip: x
down:
  from: arrow
  flip: y
blink:
  pivot: [0, 1]
  frames:
    - |
      k
    - |
      w
blink_red:
  from: blink
  recolor: {k: R}
)");
  ASSERT_TRUE(Bake()) << Errors();
  const engine::Sprite* arrow = assets_.sprite("arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->width, 3);
  EXPECT_EQ(arrow->height, 2);
  // The height is taken minus the row: 2 - 1 = 1. Pivots count from the top in the source and from
  // the bottom once baked.
  EXPECT_EQ(arrow->pivot, engine::Vec2(1, 1));  // [1, 1] from the top left of a 2-high grid
  // Pixels run row by row from the top left, so index 0 is the "k" of "kw." and index 2 its ".",
  // which is fully clear.
  EXPECT_EQ(arrow->pixels[0], Rgba("#1d1a2b"));
  EXPECT_EQ(arrow->pixels[2], 0u);
  EXPECT_EQ(std::vector<int>(arrow->slice, arrow->slice + 4), (std::vector<int>{1, 0, 1, 0}));  // l r b t
  // A pivot lies on the edges between pixels, so 3 is allowed in a grid 3 wide, and row 2 of 2 is
  // the bottom edge: 2 - 2 = 0.
  EXPECT_EQ(assets_.sprite("bottom")->pivot, engine::Vec2(3, 0));
  EXPECT_EQ(assets_.sprite("plain")->pivot, engine::Vec2(1, 1));  // the file's default

  const engine::Sprite* red = assets_.sprite("red");
  ASSERT_NE(red, nullptr);
  // Mirrored rows "kw." -> ".wk" -> ".wR" and "kRD" -> "DRk" -> "DkR".
  const std::vector<uint32_t> want = {
      0, Rgba("#fbf5e6"), Rgba("#cf3f45"), Rgba("#23599a"), Rgba("#1d1a2b"), Rgba("#cf3f45")};
  // The letters k and R trade places, which works only if each pixel is looked up once. Changing k
  // to R first and then R to k would leave both as k.
  EXPECT_EQ(red->pixels, want);
  // The mirror moves the pivot as well: 3 wide minus 1 gives 2, and the height stays.
  EXPECT_EQ(red->pivot, engine::Vec2(2, 1));
  // Mirroring left to right swaps the first two borders, {1, 0} to {0, 1}, and leaves bottom and
  // top alone.
  EXPECT_EQ(std::vector<int>(red->slice, red->slice + 4), (std::vector<int>{0, 1, 1, 0}));

  const engine::Sprite* down = assets_.sprite("down");
  ASSERT_NE(down, nullptr);
  // Flipped top to bottom the rows are "kRD" and "kw.", so index 1 is now R and the clear pixel
  // has moved to the last place, 5.
  EXPECT_EQ(down->pixels[0], Rgba("#1d1a2b"));
  EXPECT_EQ(down->pixels[1], Rgba("#cf3f45"));
  EXPECT_EQ(down->pixels[5], 0u);
  // Here bottom and top trade places, {1, 0} to {0, 1}, while left and right stay.
  EXPECT_EQ(std::vector<int>(down->slice, down->slice + 4), (std::vector<int>{1, 0, 0, 1}));

  // Deriving from a frame set derives each frame, and the names get the frame number as a suffix.
  ASSERT_NE(assets_.sprite("blink_red_1"), nullptr);
  EXPECT_EQ(assets_.sprite("blink_red_0")->pixels[0], Rgba("#cf3f45"));
  // The second frame is drawn in w, which the recolouring does not name, so it keeps its colour.
  EXPECT_EQ(assets_.sprite("blink_red_1")->pixels[0], Rgba("#fbf5e6"));
  EXPECT_EQ(assets_.sprite("blink_red_1")->pivot, engine::Vec2(0, 0));
}

TEST_F(BakeTest, FrameClipsTimeEventsByFrameAndTracksInterpolate) {
  Write("sprites/base.yaml", kBase);
  // An empty file is enough: the bake goes by the name and records the .ogg that will be played,
  // whatever the source's extension.
  Write("sounds/axe_0.sox", "");
  Write("clips/c.yaml", R"(_defaults: {loop: true}
walk:
  frames: walk
  fps: 8
  path: Body
  events: {0: Hit, 1: [[PlaySound, axe_0], [Hit, 2]]}
fade:
  loop: false
  length: 2
  tracks:
    - {property: Alpha, keys: {1: 0, 0: 1}}
    - {property: Active, path: Glow, keys: {0: true, 0.5: false}}
  events: {0.25: [PlaySound, "7"]}
)");
  ASSERT_TRUE(Bake()) << Errors();
  const engine::Clip* walk = assets_.clip("walk");
  ASSERT_NE(walk, nullptr);
  EXPECT_TRUE(walk->loop);
  // Two frames at 8 frames a second last 0.25 seconds. The last frame counts in full, so the clip
  // does not end at its key, 0.125.
  EXPECT_FLOAT_EQ(walk->length, 2.0f / 8);
  ASSERT_EQ(walk->tracks.size(), 1u);
  EXPECT_EQ(walk->tracks[0].path, "Body");
  // Pictures cannot be blended, so a sprite track holds each key until the next one.
  EXPECT_TRUE(walk->tracks[0].step);
  ASSERT_EQ(walk->tracks[0].keys.size(), 2u);
  EXPECT_EQ(walk->tracks[0].keys[1].sprite, assets_.sprite("walk_1"));
  EXPECT_FLOAT_EQ(walk->tracks[0].keys[1].time, 1.0f / 8);
  // Frame 0 has one event and frame 1 a list of two, which become separate events in the order
  // written.
  ASSERT_EQ(walk->events.size(), 3u);
  EXPECT_EQ(walk->events[1].method, "PlaySound");
  // In a clip made of frames the event key is a frame number: 1 becomes 1/8 of a second.
  EXPECT_FLOAT_EQ(walk->events[1].time, 1.0f / 8);
  EXPECT_EQ(walk->events[1].arg.kind, engine::EventArg::Kind::Text);
  EXPECT_EQ(walk->events[1].arg.text, "axe_0");
  // An unquoted 2 is a whole number. The quoted "7" further down stays text, so the quotes decide
  // the kind of argument.
  EXPECT_EQ(walk->events[2].arg.kind, engine::EventArg::Kind::Int);
  EXPECT_EQ(walk->events[2].arg.i, 2);

  const engine::Clip* fade = assets_.clip("fade");
  ASSERT_NE(fade, nullptr);
  // The clip's own "loop: false" wins over the file's _defaults, which make walk loop.
  EXPECT_FALSE(fade->loop);
  EXPECT_FLOAT_EQ(fade->length, 2);
  EXPECT_FALSE(fade->tracks[0].step);
  EXPECT_FLOAT_EQ(fade->tracks[0].keys[0].time, 0);  // sorted by time
  EXPECT_FLOAT_EQ(fade->tracks[0].keys[0].value, 1);
  // On or off has nothing in between, so Active is stepped like a picture, while Alpha above is
  // interpolated. The value false is stored as 0.
  EXPECT_TRUE(fade->tracks[1].step);
  EXPECT_FLOAT_EQ(fade->tracks[1].keys[1].value, 0);
  EXPECT_EQ(fade->events[0].arg.kind, engine::EventArg::Kind::Text);  // quoted, so text

  const engine::SoundData* axe = assets_.sound("axe_0");
  ASSERT_NE(axe, nullptr);
  EXPECT_EQ(axe->file, "sounds/axe_0.ogg");
}

// Stops at the first component of that type, even if a later one of the same type has the field.
// Null when the node has no such component.
const engine::FieldValue* FieldOf(const engine::NodeData& node, const std::string& type, const std::string& name) {
  for (const auto& c : node.components)
    if (c.type == type) return c.fields.Find(name);
  return nullptr;
}

// Looks at direct children only, so deeper nodes are reached by nesting calls. The result points
// into the given node and lasts only as long as that node stays in place.
const engine::NodeData* ChildOf(const engine::NodeData& node, const std::string& name) {
  for (const auto& c : node.children)
    if (c.name == name) return &c;
  return nullptr;
}

TEST_F(BakeTest, TemplatesExtendTemplatesAndScenesRewriteObjectPaths) {
  Write("sprites/base.yaml", kBase);
  Write("templates/t.yaml", R"(creature:
  layer: Main
  components:
    Probe: {speed: 1, count: 3, target: Body/Eye}
  children:
    Body:
      position: [0, 4]
      children:
        Eye: {components: {Probe: {picture: dot}}}
crab:
  extends: creature
  components:
    Probe: {speed: 2.5, tags: [shore, small]}
  children:
    Body:
      children:
        Eye: {active: false}
    Claw:
      position: [3, 0, 1]
      components: {Probe: {target: Body}}
)");
  Write("templates/u.yaml", R"(rider:
  children:
    Mount:
      template: crab
      position: [0, 2]
      components: {Probe: {target: Mount/Claw}}
)");
  Write("scenes/s.yaml", R"(beach:
  - template: crab
    name: Crab_1
    position: [40, 12]
    set: {"Body/Eye.Probe": {mode: angry}}
  - name: Watcher
    components: {Probe: {target: Crab_1/Claw}}
)");
  ASSERT_TRUE(Bake()) << Errors();

  const engine::TemplateData* crab = assets_.templ("crab");
  ASSERT_NE(crab, nullptr);
  const engine::NodeData& root = crab->root;
  EXPECT_EQ(root.name, "crab");
  // crab names no layer of its own; 1 is Main, taken over from creature.
  EXPECT_EQ(root.layer, 1);
  // Both templates have a Probe. They are merged field by field into one component, not added side
  // by side.
  ASSERT_EQ(root.components.size(), 1u);
  EXPECT_EQ(FieldOf(root, "Probe", "speed")->items, std::vector<std::string>{"2.5"});  // overridden
  EXPECT_EQ(FieldOf(root, "Probe", "count")->items, std::vector<std::string>{"3"});    // inherited
  EXPECT_EQ(FieldOf(root, "Probe", "tags")->items, (std::vector<std::string>{"shore", "small"}));
  EXPECT_EQ(FieldOf(root, "Probe", "target")->items, std::vector<std::string>{"Body/Eye"});
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[0].name, "Body");  // merged by name, in place
  // crab mentions Body without a position, so creature's stays. Two numbers leave z at 0.
  EXPECT_EQ(root.children[0].position, engine::Vec3(0, 4, 0));
  EXPECT_EQ(root.children[1].name, "Claw");  // new ones appended
  EXPECT_EQ(root.children[1].position, engine::Vec3(3, 0, 1));
  const engine::NodeData* eye = ChildOf(root.children[0], "Eye");
  ASSERT_NE(eye, nullptr);
  // The merge reaches down to grandchildren: active comes from crab and the picture from creature,
  // in the same node.
  EXPECT_FALSE(eye->active);
  EXPECT_EQ(FieldOf(*eye, "Probe", "picture")->items, std::vector<std::string>{"dot"});
  EXPECT_NE(FieldOf(*eye, "Probe", "picture")->source.find("assets/templates/t.yaml:9"), std::string::npos);

  // A template held inside another: its own paths now start at the outer root, the outer ones stay.
  const engine::NodeData* mount = ChildOf(assets_.templ("rider")->root, "Mount");
  ASSERT_NE(mount, nullptr);
  EXPECT_EQ(mount->position, engine::Vec3(0, 2, 0));
  // rider sets this target itself and its path already starts at rider's root, so it must not get
  // a second "Mount/" in front.
  EXPECT_EQ(FieldOf(*mount, "Probe", "target")->items, std::vector<std::string>{"Mount/Claw"});
  // crab wrote "Body", seen from its own root. Held under Mount, that object is "Mount/Body" from
  // the new root.
  EXPECT_EQ(FieldOf(*ChildOf(*mount, "Claw"), "Probe", "target")->items, std::vector<std::string>{"Mount/Body"});

  const engine::SceneData* beach = assets_.scene("beach");
  ASSERT_NE(beach, nullptr);
  ASSERT_EQ(beach->roots.size(), 2u);
  const engine::NodeData& crab1 = beach->roots[0];
  EXPECT_EQ(crab1.name, "Crab_1");
  EXPECT_EQ(crab1.position, engine::Vec3(40, 12, 0));
  // In a scene, paths start at the scene itself, so the root's name goes in front. It is the name
  // given in the scene, Crab_1, not the template's.
  EXPECT_EQ(FieldOf(crab1, "Probe", "target")->items, std::vector<std::string>{"Crab_1/Body/Eye"});
  const engine::NodeData* scene_eye = ChildOf(*ChildOf(crab1, "Body"), "Eye");
  // "set" changes the one field it names on a node deep in the template. The picture checked next
  // must still be there.
  EXPECT_EQ(FieldOf(*scene_eye, "Probe", "mode")->items, std::vector<std::string>{"angry"});
  EXPECT_EQ(FieldOf(*scene_eye, "Probe", "picture")->items, std::vector<std::string>{"dot"});
  // Watcher's path is written in the scene and already starts from the top, so it stays as it is.
  EXPECT_EQ(FieldOf(beach->roots[1], "Probe", "target")->items, std::vector<std::string>{"Crab_1/Claw"});
}

TEST_F(BakeTest, MapsGiveCellsWalkabilityGroundAndPlacedObjects) {
  Write("templates/t.yaml", "palm: {}\n");
  Write("maps/m.yaml", R"(_defaults:
  cell: 6
  legend: {'.': sand, '~': sea}
cove:
  origin: [10, 20]
  grid: |
    ~~~
    ~..
  objects:
    - {template: palm, at: [2, 1]}
    - {template: palm, name: Far, position: [1, 1]}
)");
  ASSERT_TRUE(Bake()) << Errors();
  const engine::TileMapData* cove = assets_.tilemap("cove");
  ASSERT_NE(cove, nullptr);
  EXPECT_EQ(cove->columns, 3);
  EXPECT_EQ(cove->rows, 2);
  // Cells are stored as the legend's characters, top row first: "~~~" followed by "~..".
  EXPECT_EQ(std::string(cove->cells.begin(), cove->cells.end()), "~~~~..");
  const auto& kinds = bake::TerrainKinds();
  // The expected value is read from TerrainKinds, so the test holds even if a terrain's
  // walkability changes. Index 0 is sea, and index 4, row 1 and column 1 of 3, is sand.
  EXPECT_EQ(cove->walkable[0], kinds.at("sea") ? 1 : 0);
  EXPECT_EQ(cove->walkable[4], kinds.at("sand") ? 1 : 0);
  // Must come before the comparison: if the picture were missing on both sides, two null pointers
  // would count as equal.
  ASSERT_NE(cove->ground, nullptr);
  EXPECT_EQ(cove->ground, assets_.sprite("cove_ground"));
  // One cell is 6 pixels: 3 columns give 18 and the 2 rows below give 12.
  EXPECT_EQ(cove->ground->width, 18);
  EXPECT_EQ(cove->ground->height, 12);
  const engine::SceneData* scene = assets_.scene("cove");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->roots.size(), 2u);
  EXPECT_EQ(scene->roots[0].position, engine::Vec3(10 + 2.5f * 6, 20 + 0.5f * 6, 0));  // the bottom right cell
  // A plain position is taken as written. Neither the origin [10, 20] nor the cell size is
  // applied, unlike with "at".
  EXPECT_EQ(scene->roots[1].position, engine::Vec3(1, 1, 0));
}

TEST_F(BakeTest, MapPiecesDrawBlocksAndPlaceObjectsUnderTheirParent) {
  Write("templates/t.yaml", "palm: {}\nroom: {children: {props: {}}}\n");
  Write("maps/m.yaml", R"(cave:
  origin: [0, 0]
  legend: {'.': sand, '~': sea}
  grid: |
    ~~~~
    ~~~~
    ~~~~
  objects:
    - {template: room, name: room_1}
)");
  // The piece lies in a subfolder and draws into cave, the map it extends. Its objects go under
  // props inside room_1, a node that comes from a template.
  Write("maps/cave/room_1.yaml", R"(cave/room_1:
  extends: cave
  parent: room_1/props
  blocks:
    - at: [1, 1]
      grid: |
        ..
  objects:
    - {template: palm, node: 2}
    - {template: palm, name: Up, at: [1, 1]}
)");
  ASSERT_TRUE(Bake()) << Errors();
  const engine::TileMapData* cave = assets_.tilemap("cave");
  ASSERT_NE(cave, nullptr);
  // The block starts at [1, 1], so in a grid 4 wide its two cells land at 1 * 4 + 1 = 5 and 6.
  EXPECT_EQ(std::string(cave->cells.begin(), cave->cells.end()), "~~~~~..~~~~~");
  const engine::SceneData* scene = assets_.scene("cave");
  ASSERT_NE(scene, nullptr);
  // Only room_1 is a root; the two palms from the piece must not appear beside it.
  ASSERT_EQ(scene->roots.size(), 1u);
  const engine::NodeData* props = ChildOf(scene->roots[0], "props");
  ASSERT_NE(props, nullptr);
  ASSERT_EQ(props->children.size(), 2u);
  // Node 2 is the third cell of the bottom row; [1, 1] from the top left is the middle row's second cell.
  EXPECT_EQ(props->children[0].position, engine::Vec3(15, 3, 0));
  // With cells of 6, column 1 has its centre at 1.5 * 6 = 9. The middle of three rows is also 1.5
  // cells up from the bottom, so y is 9 as well.
  EXPECT_EQ(props->children[1].position, engine::Vec3(9, 9, 0));
}

TEST_F(BakeTest, MapPiecesThatOverlapOrLeaveTheGridStopTheBuild) {
  Write("maps/m.yaml", "cave:\n  legend: {'.': sand, '~': sea}\n  grid: |\n    ~~~\n    ~~~\n");
  // Covers columns 0 and 1 of the top row. The next piece draws its single cell at column 1 of
  // that row, so the two meet there.
  Write("maps/a.yaml", "cave/a:\n  extends: cave\n  blocks:\n    - at: [0, 0]\n      grid: |\n        ..\n");
  Write("maps/b.yaml", "cave/b:\n  extends: cave\n  blocks:\n    - at: [1, 0]\n      grid: |\n        .\n");
  // Three cells from column 1 would need columns 1 to 3, but the grid ends at column 2.
  Write("maps/c.yaml", "cave/c:\n  extends: cave\n  blocks:\n    - at: [1, 1]\n      grid: |\n        ...\n");
  EXPECT_FALSE(Bake());
  // Which of the two pieces gets the blame is left open. Both mistakes must be reported by the
  // same bake.
  EXPECT_NE(Errors().find("is drawn already"), std::string::npos) << Errors();
  EXPECT_NE(Errors().find("leaves the 3x2 grid"), std::string::npos) << Errors();
}

TEST_F(BakeTest, AMarginPaintsBeyondTheGridAndKeepsItInPlace) {
  Write("maps/m.yaml", "isle:\n  margin: 2\n  legend: {'.': sand, '~': sea}\n  grid: |\n    ~~~\n    ~.~\n");
  ASSERT_TRUE(Bake()) << Errors();
  const engine::TileMapData* isle = assets_.tilemap("isle");
  ASSERT_NE(isle, nullptr);
  // The walk grid stays as drawn; only its picture grows, by two cells on each side.
  EXPECT_EQ(isle->columns, 3);
  EXPECT_EQ(isle->rows, 2);
  ASSERT_NE(isle->ground, nullptr);
  EXPECT_EQ(isle->ground->width, (3 + 4) * 6);
  EXPECT_EQ(isle->ground->height, (2 + 4) * 6);
  // The picture now starts two cells before the grid, so the pivot moves in by 2 * 6 = 12 pixels
  // and the grid's corner stays where it was.
  EXPECT_EQ(isle->ground->pivot, engine::Vec2(12, 12));
}

TEST_F(BakeTest, PackRoundTripKeepsEverything) {
  Write("sprites/base.yaml", kBase);
  Write("sounds/bgm_field_0.abc", "");
  Write("clips/c.yaml", "walk:\n  frames: walk\n  fps: 8\n  events: {1: [Hit, 3]}\n");
  Write("templates/t.yaml", "t:\n  components: {Probe: {picture: dot, target: A}}\n  children: {A: {layer: UI}}\n");
  Write("scenes/s.yaml", "s:\n  - {template: t, position: [1, 2, 3]}\n");
  Write("maps/m.yaml", "m:\n  legend: {'.': sand}\n  grid: |\n    ..\n");
  Write("settings.yaml", "review_address: \"\"\ncode: \"A1 b2\"\n");
  ASSERT_TRUE(Bake()) << Errors();
  const std::vector<uint8_t> bytes = engine::EncodePack(assets_);
  engine::Assets back;
  std::string error;
  ASSERT_TRUE(engine::DecodePack(bytes.data(), bytes.size(), back, error)) << error;

  EXPECT_EQ(back.layers().render_layers, assets_.layers().render_layers);
  EXPECT_EQ(back.layers().sorting_layers, assets_.layers().sorting_layers);
  ASSERT_EQ(back.sprites().size(), assets_.sprites().size());
  for (size_t i = 0; i < back.sprites().size(); ++i) {
    const auto& a = *assets_.sprites()[i];
    const auto& b = *back.sprites()[i];
    EXPECT_EQ(b.name, a.name);
    // A sprite's index must be its place in the loaded list.
    EXPECT_EQ(b.index, static_cast<int>(i));
    EXPECT_EQ(b.pixels, a.pixels);
    EXPECT_EQ(b.pivot, a.pivot);
  }
  EXPECT_EQ(back.sound("bgm_field_0")->file, "sounds/bgm_field_0.ogg");
  const engine::Clip* walk = back.clip("walk");
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->tracks[0].keys[1].sprite, back.sprite("walk_1"));  // points into the loaded pack
  EXPECT_EQ(walk->events[0].arg.i, 3);
  const engine::NodeData& root = back.templ("t")->root;
  EXPECT_EQ(root.children[0].layer, 3);
  EXPECT_EQ(FieldOf(root, "Probe", "picture")->items, std::vector<std::string>{"dot"});
  EXPECT_EQ(back.scene("s")->roots[0].position, engine::Vec3(1, 2, 3));
  // Links are compared with the loaded pack's own sprites. A pointer to a sprite of assets_ would
  // be a different address and fail.
  EXPECT_EQ(back.tilemap("m")->ground, back.sprite("m_ground"));
  EXPECT_EQ(back.tilemap("m")->walkable, assets_.tilemap("m")->walkable);
  ASSERT_NE(back.Setting("code"), nullptr);
  EXPECT_EQ(*back.Setting("code"), "A1 b2");
  EXPECT_EQ(*back.Setting("review_address"), "");
  // A name the settings do not hold gives null, so callers have to check before reading the text.
  EXPECT_EQ(back.Setting("missing"), nullptr);
  // Encoding the loaded content must give the same bytes. That covers fields not compared above:
  // one lost in loading would be written differently here, and an order that varies between runs
  // would show too.
  EXPECT_EQ(engine::EncodePack(back), bytes);
}

TEST_F(BakeTest, DamagedPacksAreRefused) {
  Write("sprites/base.yaml", kBase);
  // A child inside a child makes the pack hold nested nodes, so the cuts and flips below also fall
  // inside those.
  Write("templates/t.yaml", "t:\n  children: {A: {children: {B: {}}}}\n");
  ASSERT_TRUE(Bake()) << Errors();
  const std::vector<uint8_t> good = engine::EncodePack(assets_);
  std::string error;

  // Tries each shorter length, from no bytes at all to one byte too few. The message checked
  // afterwards is the one from the last, longest cut.
  for (size_t cut = 0; cut < good.size(); ++cut) {
    engine::Assets out;
    EXPECT_FALSE(engine::DecodePack(good.data(), cut, out, error)) << cut;
  }
  EXPECT_NE(error.find("truncated"), std::string::npos) << error;

  for (size_t at = 0; at < good.size(); ++at) {
    std::vector<uint8_t> bad = good;
    // XOR with a value other than zero changes the byte whatever it was. Every position is tried,
    // so bytes added to the pack later must be covered by the reader's checks as well.
    bad[at] ^= 0x5a;
    engine::Assets out;
    EXPECT_FALSE(engine::DecodePack(bad.data(), bad.size(), out, error)) << at;
  }

  std::vector<uint8_t> newer = good;
  newer[8] += 1;
  engine::Assets out;
  EXPECT_FALSE(engine::DecodePack(newer.data(), newer.size(), out, error));
  // A pack of a newer format must be turned down with a message that says so, not merely reported
  // as damaged.
  EXPECT_NE(error.find("format"), std::string::npos) << error;

  // A file that is missing or damaged leaves loaded content as it was.
  const fs::path pack = dir_ / "saltwake.pack";
  ASSERT_TRUE(engine::WritePack(assets_, pack.string(), error)) << error;
  engine::Assets loaded;
  ASSERT_TRUE(loaded.Load(pack.string(), error)) << error;
  EXPECT_EQ(loaded.folder(), dir_.string());
  // Overwrites the pack with only its first 40 bytes. The stream is a temporary and closes at
  // once, so Load sees the short file.
  std::ofstream(pack, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(good.data()), 40);
  EXPECT_FALSE(loaded.Load(pack.string(), error));
  EXPECT_NE(error.find(pack.string()), std::string::npos) << error;
  // The failed load must leave the earlier content in place, so dot can still be found.
  EXPECT_NE(loaded.sprite("dot"), nullptr);
  EXPECT_FALSE(loaded.Load((dir_ / "none.pack").string(), error));
}

}  // namespace

namespace {

TEST(ContentPack, TheBuiltPackLoadsWithItsLayers) {
  engine::Assets assets;
  std::string error;
  ASSERT_TRUE(assets.Load(SALTWAKE_PACK, error)) << error;
  const auto& layers = assets.layers();
  // Must hold before index 2 is read below.
  ASSERT_GT(layers.render_layers.size(), 2u);
  EXPECT_EQ(layers.render_layers[0], "Default");
  EXPECT_EQ(layers.render_layers[2], "");
  for (const char* name : {"Main", "UI", "Item", "Scroll", "System", "Popup", "Debug"}) {
    // Above 0 means the name was found and is not just Default, which has index 0. Index 2 is
    // ruled out next, as that layer has no name.
    EXPECT_GT(assets.LayerIndex(name), 0) << name;
    EXPECT_NE(assets.LayerIndex(name), 2) << name;
  }
  EXPECT_EQ(layers.sorting_layers,
            (std::vector<std::string>{"Bg", "Ground", "Default", "Front", "Foreground", "UI", "UIFocus"}));
  ASSERT_NE(assets.sprite("shadow_m"), nullptr);
  const engine::Sprite& shadow = *assets.sprite("shadow_m");
  EXPECT_EQ(shadow.pixels[1], 0u);
  // The last two digits are the alpha: 0x59 is 89, and 89 / 255 is about 0.35.
  EXPECT_EQ(shadow.pixels[2], Rgba("#1d1a2b59"));  // the soft shadow letter, ink at 35%
  EXPECT_EQ(shadow.pivot, engine::Vec2(6, 2));
}

// The whole way: sources baked by the build, loaded, and built by the runtime into objects.
TEST(ContentPack, ItsTemplatesBuildIntoObjects) {
  // Needed before anything is built: the template names its components as text, and BoxCollider
  // must be registered to be made from it.
  engine::RegisterEngineComponents();
  engine::Assets assets;
  std::string error;
  ASSERT_TRUE(assets.Load(SALTWAKE_PACK, error)) << error;
  const engine::TemplateData* tap = assets.templ("tap_target");
  ASSERT_NE(tap, nullptr);
  engine::Services services;
  services.clock = std::make_unique<engine::ManualClock>();
  // Only borrowed. assets is declared before runtime and so outlives it, and the template pointer
  // stays valid as well.
  services.assets = &assets;
  engine::Runtime runtime(std::move(services));
  engine::Object* object = runtime.Instantiate(*tap, nullptr);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->name(), "tap_target");
  const auto* box = object->GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), engine::Vec2(12, 12));
}

}  // namespace
