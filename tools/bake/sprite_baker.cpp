/*
 * Turns grids of palette letters into pixel sprites, then makes further sprites from them by
 * recolouring and flipping. ReadFile bakes `grid` and `frames` entries at once and only queues
 * those with `from`; ResolveDerived must follow after the last file, so that a sprite may derive
 * from one defined later or in another file. Pixels go to the engine's content and frame counts to
 * `frame_sets`, and derived entries look up their sources in both. `claimed_` spans both steps and
 * remembers where a name was first defined.
 */
#include "sprite_baker.h"

#include <algorithm>
#include <optional>
#include <set>

namespace bake {
namespace {

struct Defaults {
  YAML::Node pivot, slice;
};

// A `from` entry kept until all files are read. `file` points into the caller's list, which must
// outlive the baker.
struct Derived {
  std::string name;
  const SourceFile* file = nullptr;
  YAML::Node node;
  Defaults defaults;
};

// Busy marks an entry whose source is still being derived; meeting it again means a cycle.
enum class Visit { Pending, Busy, Done };

const std::set<std::string> kSpriteKeys = {"pivot", "slice", "grid", "frames", "from", "recolor", "flip"};

class SpriteBaker {
 public:
  SpriteBaker(const Palette& palette, engine::Assets& out, FrameSets& sets, Diagnostics& diag)
      : palette_(palette), out_(out), sets_(sets), diag_(diag) {}

  void ReadFile(const SourceFile& file) {
    const YAML::Node root = LoadYaml(file, diag_);
    if (!root) return;
    if (!root.IsMap()) return diag_.Error(Where(file, root), "a sprite file is a map of sprite names");
    std::optional<Defaults> file_defaults;  // constructed, not assigned: assigning a node writes through it
    bool first = true;
    for (const auto& entry : root) {
      const std::string name = entry.first.Scalar();
      const YAML::Node& body = entry.second;
      // The defaults serve only the entries read after them, hence the demand that they come
      // first.
      if (name == "_defaults") {
        if (!first) diag_.Error(Where(file, entry.first), "_defaults comes first in its file");
        file_defaults.emplace(Defaults{body["pivot"], body["slice"]});
        first = false;
        continue;
      }
      first = false;
      // A body that is no map gets an empty one to loop over here and its error below. An unknown
      // key is reported, but the sprite is still baked.
      for (const auto& key : body.IsMap() ? body : YAML::Node(YAML::NodeType::Map))
        if (!kSpriteKeys.count(key.first.Scalar()))
          diag_.Error(Where(file, key.first), "sprite key '" + key.first.Scalar() +
                                                  "' is not one of pivot, slice, grid, frames, from, recolor, flip");
      const Defaults defaults = file_defaults ? *file_defaults : Defaults{};
      if (!body.IsMap()) {
        diag_.Error(Where(file, entry.first), "sprite '" + name + "' needs grid, frames or from");
        continue;
      }
      // The first of grid, frames and from that is present decides, and the others are not looked
      // at.
      if (body["grid"]) {
        if (Claim(name, file, entry.first)) Grid(name, file, body, body["grid"], defaults);
      } else if (body["frames"]) {
        Frames(name, file, entry.first, body, defaults);
      } else if (body["from"]) {
        derived_.push_back({name, &file, body, defaults});
        // An index, not a pointer, since `derived_` may move its elements as it grows. The name
        // itself is claimed later, in Derive.
        index_[name] = derived_.size() - 1;
      } else {
        diag_.Error(Where(file, entry.first), "sprite '" + name + "' needs grid, frames or from");
      }
    }
  }

  void ResolveDerived() {
    state_.assign(derived_.size(), Visit::Pending);
    for (size_t i = 0; i < derived_.size(); ++i) Derive(i);
  }

 private:
  // Reserves a name, or reports where it was first defined. Callers go on only when it returns
  // true.
  bool Claim(const std::string& name, const SourceFile& file, const YAML::Node& at) {
    const auto [it, fresh] = claimed_.emplace(name, Where(file, at));
    if (!fresh) diag_.Error(Where(file, at), "sprite '" + name + "' is already defined at " + it->second);
    return fresh;
  }

  static YAML::Node Pick(const YAML::Node& body, const char* key, const YAML::Node& fallback) {
    return Present(body[key]) ? body[key] : fallback;
  }

  // Pivot from the top left as written, to the lower left as the engine keeps it.
  bool ReadPivot(const SourceFile& file, const YAML::Node& node, int w, int h, engine::Vec2& pivot) {
    if (!Present(node)) {
      // Without a pivot the middle of the bottom edge is used: {8, 0} for a width of 16.
      pivot = {w / 2.0f, 0};
      return true;
    }
    float x = 0, y = 0;
    if (!node.IsSequence() || node.size() != 2 || !ParseFloat(node[0].Scalar(), x) ||
        !ParseFloat(node[1].Scalar(), y)) {
      diag_.Error(Where(file, node), "a pivot is [x, y] in pixels from the top left");
      return false;
    }
    if (x < 0 || y < 0 || x > w || y > h) {
      diag_.Error(Where(file, node), "pivot [" + node[0].Scalar() + ", " + node[1].Scalar() + "] is outside the " +
                                         std::to_string(w) + "x" + std::to_string(h) + " grid");
      return false;
    }
    // In a grid 16 high, a pivot written 14 from the top is kept as 2 from the bottom.
    pivot = {x, h - y};
    return true;
  }

  // Borders as written [left, right, top, bottom]; the engine keeps left, right, bottom, top.
  bool ReadSlice(const SourceFile& file, const YAML::Node& node, int w, int h, int slice[4]) {
    if (!Present(node)) return true;
    int l = 0, r = 0, t = 0, b = 0;
    if (!node.IsSequence() || node.size() != 4 || !ParseInt(node[0].Scalar(), l) || !ParseInt(node[1].Scalar(), r) ||
        !ParseInt(node[2].Scalar(), t) || !ParseInt(node[3].Scalar(), b) || l < 0 || r < 0 || t < 0 || b < 0) {
      diag_.Error(Where(file, node), "a slice is [left, right, top, bottom] borders in whole pixels");
      return false;
    }
    // Borders may meet but not overlap: on a width of 8, borders of 4 and 4 pass, 5 and 4 do not.
    if (l + r > w || t + b > h) {
      diag_.Error(Where(file, node), "slice borders are wider than the grid");
      return false;
    }
    slice[0] = l, slice[1] = r, slice[2] = b, slice[3] = t;
    return true;
  }

  std::optional<engine::Sprite> ReadGrid(const std::string& name, const SourceFile& file, const YAML::Node& grid) {
    if (!grid.IsScalar()) {
      diag_.Error(Where(file, grid), "a grid is a block of palette letters (grid: |)");
      return std::nullopt;
    }
    std::vector<std::string> rows;
    const std::string& text = grid.Scalar();
    // A newline at the end of the text adds no further row, since the loop stops when `start`
    // reaches the size.
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      rows.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    // A block grid starts on the line after its `|`.
    const int first_line = grid.Mark().line + 1 + (text.find('\n') != std::string::npos ? 1 : 0);
    if (rows.empty() || rows[0].empty()) {
      diag_.Error(Where(file, grid), "sprite '" + name + "' has an empty grid");
      return std::nullopt;
    }
    engine::Sprite sprite;
    sprite.name = name;
    sprite.width = static_cast<int>(rows[0].size());
    sprite.height = static_cast<int>(rows.size());
    sprite.pixels.reserve(static_cast<size_t>(sprite.width) * sprite.height);
    // The loop goes on after a bad row so that one run reports them all; the half-filled pixels
    // are then dropped with the sprite.
    bool good = true;
    for (size_t y = 0; y < rows.size(); ++y) {
      const std::string where = WhereLine(file, first_line + static_cast<int>(y));
      if (static_cast<int>(rows[y].size()) != sprite.width) {
        diag_.Error(where, "row " + std::to_string(y + 1) + " of '" + name + "' has " + std::to_string(rows[y].size()) +
                               " pixels, the first row has " + std::to_string(sprite.width));
        good = false;
        continue;
      }
      for (char letter : rows[y]) {
        const auto it = palette_.find(letter);
        if (it == palette_.end()) {
          diag_.Error(where, std::string("letter '") + letter + "' in '" + name + "' is not in the palette");
          good = false;
          break;
        }
        sprite.pixels.push_back(it->second);
      }
    }
    if (!good) return std::nullopt;
    return sprite;
  }

  void Grid(const std::string& name, const SourceFile& file, const YAML::Node& body, const YAML::Node& grid,
            const Defaults& defaults) {
    auto sprite = ReadGrid(name, file, grid);
    if (!sprite) return;
    // The body's own pivot and slice win over the file's defaults; if either is bad, the sprite is
    // left out.
    if (!ReadPivot(file, Pick(body, "pivot", defaults.pivot), sprite->width, sprite->height, sprite->pivot)) return;
    if (!ReadSlice(file, Pick(body, "slice", defaults.slice), sprite->width, sprite->height, sprite->slice)) return;
    out_.AddSprite(std::move(*sprite));
  }

  void Frames(const std::string& name, const SourceFile& file, const YAML::Node& at, const YAML::Node& body,
              const Defaults& defaults) {
    const YAML::Node frames = body["frames"];
    if (!frames.IsSequence() || frames.size() == 0)
      return diag_.Error(Where(file, frames), "frames is a list of grids");
    if (!Claim(name, file, at)) return;
    // The count is kept even if a frame fails below; Make then skips the missing frame.
    sets_[name] = static_cast<int>(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
      // Each frame is a sprite of its own, walk_0, walk_1 and so on, and shares the body's pivot
      // and slice.
      const std::string frame = FrameName(name, static_cast<int>(i));
      if (Claim(frame, file, frames[i])) Grid(frame, file, body, frames[i], defaults);
    }
  }

  // Resolves derived entry `i` after whatever it derives from.
  void Derive(size_t i) {
    // An entry is reached from ResolveDerived or through one that derives from it; whichever comes
    // first does the work.
    if (state_[i] == Visit::Done) return;
    const Derived& d = derived_[i];
    const YAML::Node from = d.node["from"];
    if (state_[i] == Visit::Busy)
      return diag_.Error(Where(*d.file, from), "sprite '" + d.name + "' derives from itself");
    state_[i] = Visit::Busy;
    const std::string& source = from.Scalar();
    // Goes to the source first, so chains resolve in any order: with c from b and b from a,
    // starting at c makes b first.
    if (const auto it = index_.find(source); it != index_.end()) Derive(it->second);
    state_[i] = Visit::Done;

    // A source that is a frame set gives a whole set: with 2 frames, `left` from `walk` makes
    // left_0 from walk_0 and left_1 from walk_1.
    if (const auto set = sets_.find(source); set != sets_.end()) {
      if (!Claim(d.name, *d.file, from)) return;
      sets_[d.name] = set->second;
      for (int f = 0; f < set->second; ++f) Make(d, FrameName(d.name, f), FrameName(source, f));
    } else if (out_.sprite(source)) {
      if (Claim(d.name, *d.file, from)) Make(d, d.name, source);
    } else if (!claimed_.count(source)) {
      // A source that was claimed but is not in the content has had its own error, so only
      // unclaimed names are reported.
      diag_.Error(Where(*d.file, from), "unknown sprite '" + source + "'");
    }
  }

  void Make(const Derived& d, const std::string& name, const std::string& source_name) {
    const engine::Sprite* source = out_.sprite(source_name);
    if (!source) return;  // its own error is reported already
    engine::Sprite sprite = *source;
    sprite.name = name;
    sprite.index = -1;
    const int w = sprite.width, h = sprite.height;

    if (const YAML::Node recolor = d.node["recolor"]) {
      if (!recolor.IsMap()) return diag_.Error(Where(*d.file, recolor), "recolor is a map {letter: letter}");
      // Pixels hold colours, not letters, so a pair changes every pixel of that colour, whichever
      // letter drew it. If two pairs start from the same colour, the first one counts.
      std::vector<std::pair<uint32_t, uint32_t>> swaps;
      for (const auto& pair : recolor) {
        const std::string a = pair.first.Scalar(), b = pair.second.Scalar();
        const auto pa = a.size() == 1 ? palette_.find(a[0]) : palette_.end();
        const auto pb = b.size() == 1 ? palette_.find(b[0]) : palette_.end();
        if (pa == palette_.end() || pb == palette_.end())
          return diag_.Error(Where(*d.file, pair.first), "recolor '" + a + "' to '" + b + "': not palette letters");
        swaps.emplace_back(pa->second, pb->second);
      }
      // Each pixel is swapped once, so {a: b, b: a} exchanges two colours.
      for (uint32_t& pixel : sprite.pixels)
        for (const auto& [before, after] : swaps)
          if (pixel == before) {
            pixel = after;
            break;
          }
    }

    if (const YAML::Node flip = d.node["flip"]) {
      const std::string& axis = flip.Scalar();
      if (axis == "x") {
        for (int y = 0; y < h; ++y) std::reverse(sprite.pixels.begin() + y * w, sprite.pixels.begin() + (y + 1) * w);
        // The pivot mirrors with the picture: in a width of 16, x 4 becomes 12. The left and right
        // borders change places too.
        sprite.pivot.x = w - sprite.pivot.x;
        std::swap(sprite.slice[0], sprite.slice[1]);
      } else if (axis == "y") {
        // Swaps rows from the outside in; with an odd height the middle row stays.
        for (int y = 0; y < h / 2; ++y)
          std::swap_ranges(sprite.pixels.begin() + y * w, sprite.pixels.begin() + (y + 1) * w,
                           sprite.pixels.begin() + (h - 1 - y) * w);
        sprite.pivot.y = h - sprite.pivot.y;
        std::swap(sprite.slice[2], sprite.slice[3]);
      } else {
        return diag_.Error(Where(*d.file, flip), "flip is x or y");
      }
    }
    // Read after the flip, so a pivot or slice written here is meant for the flipped picture and
    // replaces the mirrored one.
    if (d.node["pivot"] && !ReadPivot(*d.file, d.node["pivot"], w, h, sprite.pivot)) return;
    if (d.node["slice"]) {
      // ReadSlice leaves the array alone when the node is not Present, so the copied borders are
      // cleared first.
      std::fill(std::begin(sprite.slice), std::end(sprite.slice), 0);
      if (!ReadSlice(*d.file, d.node["slice"], w, h, sprite.slice)) return;
    }
    out_.AddSprite(std::move(sprite));
  }

  const Palette& palette_;
  engine::Assets& out_;
  FrameSets& sets_;
  Diagnostics& diag_;
  std::map<std::string, std::string> claimed_;  // name to where it was defined
  std::vector<Derived> derived_;
  std::map<std::string, size_t> index_;
  std::vector<Visit> state_;
};

}  // namespace

// Frames stores frames under this name and Derive looks them up by it, so both must form it here.
std::string FrameName(const std::string& set, int frame) { return set + "_" + std::to_string(frame); }

void BakeSprites(const std::vector<SourceFile>& files, const Palette& palette, engine::Assets& out,
                 FrameSets& frame_sets, Diagnostics& diag) {
  SpriteBaker baker(palette, out, frame_sets, diag);
  for (const auto& file : files) baker.ReadFile(file);
  baker.ResolveDerived();
}

}  // namespace bake
