#include "engine/text/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/text/script.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// The fonts of one face, one per group of scripts. Their order is also the order in which a run that its
/// own font cannot set looks for another.
enum class Slot { Latin, Cjk, Thai, Devanagari };
constexpr int kSlotCount = 4;
constexpr int kFaceCount = 2;

struct FontFile {
  const char* name;
  long index;  // face inside a collection
};

// The CJK collection holds the Japanese, Korean, Simplified Chinese, Traditional Chinese and Hong Kong
// faces in that order. Each covers every Han, Kana and Hangul glyph; the Japanese one, first, draws the
// shared Han characters in their Japanese forms.
constexpr long kJapaneseFace = 0;

constexpr std::array<std::array<FontFile, kSlotCount>, kFaceCount> kFiles = {{
    {{{"NotoSans-Bold.ttf", 0},
      {"NotoSansCJK-Bold.ttc", kJapaneseFace},
      {"NotoSansThai-Bold.ttf", 0},
      {"NotoSansDevanagari-Bold.ttf", 0}}},
    {{{"NotoSans-Regular.ttf", 0},
      {"NotoSansCJK-Regular.ttc", kJapaneseFace},
      {"NotoSansThai-Regular.ttf", 0},
      {"NotoSansDevanagari-Regular.ttf", 0}}},
}};

constexpr const char* kSystemFolders[] = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};

// Bounds of the caches. Fonts: a few faces at the sizes on screen plus the reference size; masks: every text
// of a few screens.
constexpr size_t kMaxOpenFonts = 24;
// Opening the CJK collection costs about 2 ms; resizing an open font a fifth of that. Past this many sizes
// of one file (a text scaling in asks for a new size every frame) the least recent one is resized instead.
constexpr int kSizesPerFile = 4;
constexpr size_t kMaxCachedMasks = 256;
constexpr size_t kMaxCachedBytes = 16u << 20;

constexpr int kOpaque = 255;

Slot SlotOf(Script script) {
  switch (script) {
    case Script::Thai: return Slot::Thai;
    case Script::Devanagari: return Slot::Devanagari;
    case Script::Han:
    case Script::Hiragana:
    case Script::Katakana:
    case Script::Hangul: return Slot::Cjk;
    case Script::Common:
    case Script::Inherited:
    case Script::Latin:
    case Script::Greek:
    case Script::Cyrillic:
    case Script::Other: return Slot::Latin;
  }
  return Slot::Latin;
}

/// The script a character's run is split by. Japanese mixes Han and Kana inside words, and the shaper
/// treats them alike, so they share one run.
Script RunScript(char32_t c) {
  const Script script = ScriptOf(c);
  switch (script) {
    case Script::Hiragana:
    case Script::Katakana: return Script::Han;
    case Script::Inherited: return Script::Common;
    default: return script;
  }
}

/// Characters that draw nothing; fonts need no glyph for them.
bool IsIgnorable(char32_t c) {
  return c < 0x20 || c == 0x7F || c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0100 && c <= 0xE01EF);
}

/// Valid UTF-8 without control characters: what the shaper is given.
std::string Clean(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = DecodeUtf8(text, pos);
    if (c >= 0x20 && c != 0x7F) AppendUtf8(out, c);
  }
  return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct OpenFont {
  std::unique_ptr<TTF_Font, FontCloser> font;
  int ascent = 0;
  int height = 0;
  uint64_t last_use = 0;
};

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct PlacedRun {
  std::string text;
  Script script = Script::Common;
  Slot slot = Slot::Latin;
  OpenFont* font = nullptr;  // null when no font could be opened
  int width = 0;
};

struct LineLayout {
  std::vector<PlacedRun> runs;
  int width = 0;
};

struct Layout {
  std::vector<LineLayout> lines;
  int ascent = 0;  // of the line box, above the baseline
  TextSize size;
};

void Shape(const OpenFont& font, Script script) {
  // The fonts are shared by every run, so each run sets its own script. All scripts the game sets run left
  // to right.
  TTF_SetFontScriptName(font.font.get(), std::string(ScriptCode(script)).c_str());
  TTF_SetFontDirection(font.font.get(), TTF_DIRECTION_LTR);
}

bool Covers(const OpenFont& font, std::string_view piece) {
  for (size_t pos = 0; pos < piece.size();) {
    const char32_t c = DecodeUtf8(piece, pos);
    if (!IsIgnorable(c) && !TTF_GlyphIsProvided32(font.font.get(), c)) return false;
  }
  return true;
}

std::array<Slot, kSlotCount> Candidates(Slot first) {
  std::array<Slot, kSlotCount> order{first};
  int n = 1;
  for (int s = 0; s < kSlotCount; ++s)
    if (static_cast<Slot>(s) != first) order[n++] = static_cast<Slot>(s);
  return order;
}

}  // namespace

struct Fonts::State {
  const std::vector<std::string>& folders;
  bool ready = false;
  std::array<std::array<std::optional<std::string>, kSlotCount>, kFaceCount> paths;
  std::array<std::array<bool, kSlotCount>, kFaceCount> located{};
  std::array<std::array<bool, kSlotCount>, kFaceCount> broken{};  // found, but would not open
  std::map<std::tuple<int, int, int>, OpenFont> fonts;            // by face, slot, pixel size
  uint64_t use_clock = 0;
  uint64_t call_start = 0;  // fonts used since then serve the current call and must stay as they are

  using CacheEntry = std::pair<std::string, std::shared_ptr<const TextMask>>;
  std::list<CacheEntry> masks;  // most recently drawn first
  std::unordered_map<std::string, std::list<CacheEntry>::iterator> mask_index;
  size_t mask_bytes = 0;

  explicit State(const std::vector<std::string>& f) : folders(f), ready(TTF_Init() == 0) {}
  ~State() {
    fonts.clear();
    if (ready) TTF_Quit();
  }

  const std::optional<std::string>& Locate(FontFace face, Slot slot) {
    const int f = static_cast<int>(face), s = static_cast<int>(slot);
    if (!located[f][s]) {
      located[f][s] = true;
      for (const std::string& folder : folders) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::path(folder) / kFiles[f][s].name;
        if (std::filesystem::is_regular_file(path, error)) {
          paths[f][s] = path.string();
          break;
        }
      }
    }
    return paths[f][s];
  }

  /// Closes the least recently used fonts. Only between calls, so that no layout holds a closed font.
  void TrimFonts() {
    call_start = use_clock + 1;
    while (fonts.size() > kMaxOpenFonts) {
      auto oldest = fonts.begin();
      for (auto it = fonts.begin(); it != fonts.end(); ++it)
        if (it->second.last_use < oldest->second.last_use) oldest = it;
      fonts.erase(oldest);
    }
  }

  OpenFont* Get(FontFace face, Slot slot, int pixel_size) {
    const int f = static_cast<int>(face), s = static_cast<int>(slot);
    if (!ready || broken[f][s]) return nullptr;
    const auto key = std::make_tuple(f, s, pixel_size);
    if (auto it = fonts.find(key); it != fonts.end()) {
      it->second.last_use = ++use_clock;
      return &it->second;
    }
    if (OpenFont* resized = Resize(f, s, pixel_size)) return resized;
    const auto& path = Locate(face, slot);
    if (!path) return nullptr;
    TTF_Font* raw = TTF_OpenFontIndex(path->c_str(), pixel_size, kFiles[f][s].index);
    if (!raw) {
      broken[f][s] = true;
      return nullptr;
    }
    // Light hinting snaps outlines vertically only: advances stay as designed, so widths scale with the size
    // and a text measured at one size fits at another.
    TTF_SetFontHinting(raw, TTF_HINTING_LIGHT);
    OpenFont& open = fonts[key];
    open.font.reset(raw);
    open.ascent = TTF_FontAscent(raw);
    open.height = TTF_FontHeight(raw);
    open.last_use = ++use_clock;
    return &open;
  }

  /// Moves the least recently used size of a file that already has many open to `pixel_size`; null when
  /// it has few, or when all serve the current call.
  OpenFont* Resize(int f, int s, int pixel_size) {
    int sizes = 0;
    auto oldest = fonts.end();
    for (auto it = fonts.begin(); it != fonts.end(); ++it) {
      if (std::get<0>(it->first) != f || std::get<1>(it->first) != s) continue;
      ++sizes;
      if (it->second.last_use < call_start && (oldest == fonts.end() || it->second.last_use < oldest->second.last_use))
        oldest = it;
    }
    if (sizes < kSizesPerFile || oldest == fonts.end()) return nullptr;
    auto node = fonts.extract(oldest);
    if (TTF_SetFontSize(node.mapped().font.get(), pixel_size) != 0) return nullptr;  // the node closes it
    node.key() = std::make_tuple(f, s, pixel_size);
    OpenFont& open = node.mapped();
    open.ascent = TTF_FontAscent(open.font.get());
    open.height = TTF_FontHeight(open.font.get());
    open.last_use = ++use_clock;
    return &fonts.insert(std::move(node)).position->second;
  }

  /// The runs of one line (no "\n" inside) with their fonts and widths.
  LineLayout LayOutLine(std::string_view line, FontFace face, int pixel_size) {
    struct Span {
      Script script;
      std::vector<std::pair<size_t, size_t>> clusters;  // byte ranges in `line`
    };
    std::vector<Span> spans;
    std::vector<std::pair<size_t, size_t>> leading_common;  // common characters before the first script
    for (size_t pos = 0; pos < line.size();) {
      const size_t end = NextCharacter(line, pos);
      size_t probe = pos;
      const Script script = RunScript(DecodeUtf8(line, probe));
      if (script == Script::Common) {
        if (spans.empty())
          leading_common.emplace_back(pos, end);
        else
          spans.back().clusters.emplace_back(pos, end);
      } else if (!spans.empty() && spans.back().script == script) {
        spans.back().clusters.emplace_back(pos, end);
      } else {
        spans.push_back({script, {}});
        if (spans.size() == 1) spans.back().clusters = std::exchange(leading_common, {});
        spans.back().clusters.emplace_back(pos, end);
      }
      pos = end;
    }
    if (spans.empty() && !leading_common.empty()) spans.push_back({Script::Common, std::move(leading_common)});

    LineLayout layout;
    auto add_run = [&](std::string text, Script script, Slot slot, OpenFont* font) {
      if (text.empty()) return;
      if (!layout.runs.empty() && layout.runs.back().font == font && layout.runs.back().script == script) {
        layout.runs.back().text += text;
      } else {
        layout.runs.push_back({std::move(text), script, slot, font, 0});
      }
    };
    for (const Span& span : spans) {
      const std::string_view text =
          line.substr(span.clusters.front().first, span.clusters.back().second - span.clusters.front().first);
      const auto order = Candidates(SlotOf(span.script));
      bool placed = false;
      for (Slot slot : order) {
        OpenFont* font = Get(face, slot, pixel_size);
        if (font && Covers(*font, text)) {
          add_run(Clean(text), span.script, slot, font);
          placed = true;
          break;
        }
      }
      if (placed) continue;
      // No one font has the whole run: each character goes to the first font that has it, and characters
      // that no font has stay with the run's own font (which draws its missing-glyph box).
      for (const auto& [begin, end] : span.clusters) {
        const std::string_view cluster = line.substr(begin, end - begin);
        OpenFont* chosen = nullptr;
        Slot chosen_slot = order[0];
        for (Slot slot : order) {
          OpenFont* font = Get(face, slot, pixel_size);
          if (font && Covers(*font, cluster)) {
            chosen = font, chosen_slot = slot;
            break;
          }
        }
        if (!chosen) {
          for (Slot slot : order) {
            if ((chosen = Get(face, slot, pixel_size))) {
              chosen_slot = slot;
              break;
            }
          }
        }
        add_run(Clean(cluster), span.script, chosen_slot, chosen);
      }
    }
    for (PlacedRun& run : layout.runs) {
      if (!run.font) continue;
      Shape(*run.font, run.script);
      int w = 0, h = 0;
      if (TTF_SizeUTF8(run.font->font.get(), run.text.c_str(), &w, &h) == 0) run.width = w;
      layout.width += run.width;
    }
    return layout;
  }

  Layout LayOut(std::string_view text, FontFace face, int pixel_size, float line_spacing) {
    Layout layout;
    if (text.empty() || pixel_size <= 0) return layout;
    pixel_size = std::min(pixel_size, kMaxPixelSize);
    int below = 0;  // of the line box, from the baseline down
    bool measured = false;
    for (std::string_view line : SplitLines(text)) {
      layout.lines.push_back(LayOutLine(line, face, pixel_size));
      layout.size.width = std::max(layout.size.width, layout.lines.back().width);
      for (const PlacedRun& run : layout.lines.back().runs) {
        if (!run.font) continue;
        layout.ascent = std::max(layout.ascent, run.font->ascent);
        below = std::max(below, run.font->height - run.font->ascent);
        measured = true;
      }
    }
    if (!measured) {
      // Only empty lines: they are as tall as lines of the face's first font.
      if (OpenFont* font = Get(face, Slot::Latin, pixel_size)) {
        layout.ascent = font->ascent;
        below = font->height - font->ascent;
      } else {
        layout.ascent = pixel_size;
      }
    }
    const int box = layout.ascent + below;
    const int lines = static_cast<int>(layout.lines.size());
    layout.size.lines = lines;
    layout.size.line_height = static_cast<int>(std::lround(box * std::max(line_spacing, 0.0f)));
    layout.size.height = box + (lines - 1) * layout.size.line_height;
    return layout;
  }

  void Remember(std::string key, std::shared_ptr<const TextMask> mask) {
    mask_bytes += mask->alpha.size();
    masks.emplace_front(key, std::move(mask));
    mask_index[std::move(key)] = masks.begin();
    while (masks.size() > 1 && (masks.size() > kMaxCachedMasks || mask_bytes > kMaxCachedBytes)) {
      mask_bytes -= masks.back().second->alpha.size();
      mask_index.erase(masks.back().first);
      masks.pop_back();
    }
  }
};

namespace {

/// Adds a run's coverage at (x, y) of the mask; where runs touch, their edges combine like two layers of ink.
void Stamp(TextMask& mask, SDL_Surface* surface, int x, int y) {
  Surface converted;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return;
    surface = converted.get();
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  constexpr int kAlphaShift = 24;
  for (int row = 0; row < surface->h; ++row) {
    const int my = y + row;
    if (my < 0 || my >= mask.height) continue;
    const auto* pixels = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                           static_cast<size_t>(row) * surface->pitch);
    uint8_t* out = mask.alpha.data() + static_cast<size_t>(my) * mask.width;
    const int first = std::max(0, -x), last = std::min(surface->w, mask.width - x);
    for (int col = first; col < last; ++col) {
      const int a = static_cast<int>(pixels[col] >> kAlphaShift);
      if (a == 0) continue;
      uint8_t& dst = out[x + col];
      dst = static_cast<uint8_t>(dst + a - dst * a / kOpaque);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

std::string MaskKey(std::string_view text, FontFace face, int pixel_size, float line_spacing, TextAlignment alignment) {
  uint32_t spacing_bits = 0;
  std::memcpy(&spacing_bits, &line_spacing, sizeof spacing_bits);
  std::string key(text);
  key += '\0';
  key += std::to_string(static_cast<int>(face)) + ' ' + std::to_string(pixel_size) + ' ' +
         std::to_string(spacing_bits) + ' ' + std::to_string(static_cast<int>(alignment));
  return key;
}

}  // namespace

Fonts::Fonts() : Fonts(DefaultFolders()) {}

Fonts::Fonts(std::vector<std::string> folders)
    : folders_(std::move(folders)), state_(std::make_unique<State>(folders_)) {}

Fonts::~Fonts() = default;

std::vector<std::string> Fonts::DefaultFolders() {
  std::vector<std::string> folders;
  if (const char* own = std::getenv(kFolderVariable); own && *own) folders.emplace_back(own);
  for (const char* folder : kSystemFolders) folders.emplace_back(folder);
  return folders;
}

bool Fonts::Check(std::string& error) {
  if (!state_->ready) {
    error = std::string("the font library could not start: ") + TTF_GetError();
    return false;
  }
  for (int f = 0; f < kFaceCount; ++f) {
    for (int s = 0; s < kSlotCount; ++s) {
      if (state_->Locate(static_cast<FontFace>(f), static_cast<Slot>(s))) continue;
      std::string searched;
      for (const std::string& folder : folders_) searched += (searched.empty() ? "" : ", ") + folder;
      error = std::string("font file ") + kFiles[f][s].name + " not found in " + searched + " (set " + kFolderVariable +
              " to a folder that holds it)";
      return false;
    }
  }
  return true;
}

TextSize Fonts::Measure(std::string_view text, FontFace face, int pixel_size, float line_spacing) {
  state_->TrimFonts();
  return state_->LayOut(text, face, pixel_size, line_spacing).size;
}

std::shared_ptr<const TextMask> Fonts::Render(std::string_view text, FontFace face, int pixel_size, float line_spacing,
                                              TextAlignment alignment) {
  std::string key = MaskKey(text, face, pixel_size, line_spacing, alignment);
  if (auto it = state_->mask_index.find(key); it != state_->mask_index.end()) {
    state_->masks.splice(state_->masks.begin(), state_->masks, it->second);
    return it->second->second;
  }
  state_->TrimFonts();
  const Layout layout = state_->LayOut(text, face, pixel_size, line_spacing);
  auto mask = std::make_shared<TextMask>();
  mask->width = layout.size.width;
  mask->height = layout.size.height;
  mask->alpha.assign(static_cast<size_t>(mask->width) * mask->height, 0);
  const SDL_Color white{kOpaque, kOpaque, kOpaque, kOpaque};
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const LineLayout& line = layout.lines[i];
    const int spare = layout.size.width - line.width;
    int x = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? spare / 2 : spare;
    const int baseline = layout.ascent + static_cast<int>(i) * layout.size.line_height;
    for (const PlacedRun& run : line.runs) {
      if (run.font && run.width > 0) {
        Shape(*run.font, run.script);
        Surface surface(TTF_RenderUTF8_Blended(run.font->font.get(), run.text.c_str(), white));
        if (surface) Stamp(*mask, surface.get(), x, baseline - run.font->ascent);
      }
      x += run.width;
    }
  }
  std::shared_ptr<const TextMask> result = std::move(mask);
  state_->Remember(std::move(key), result);
  return result;
}

bool Fonts::HasGlyphs(std::string_view text, std::string* missing, FontFace face) {
  state_->TrimFonts();
  std::set<char32_t> reported;
  bool all = true;
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = DecodeUtf8(text, pos);
    if (IsIgnorable(c)) continue;
    bool found = false;
    for (Slot slot : Candidates(SlotOf(ScriptOf(c)))) {
      const OpenFont* font = state_->Get(face, slot, kReferencePixelSize);
      if (font && TTF_GlyphIsProvided32(font->font.get(), c)) {
        found = true;
        break;
      }
    }
    if (found) continue;
    all = false;
    if (missing && reported.insert(c).second) AppendUtf8(*missing, c);
  }
  return all;
}

std::vector<TextRun> Fonts::Runs(std::string_view text, FontFace face) {
  state_->TrimFonts();
  std::vector<TextRun> runs;
  for (std::string_view piece : SplitLines(text)) {
    for (PlacedRun& run : state_->LayOutLine(piece, face, kReferencePixelSize).runs) {
      const auto& file = kFiles[static_cast<int>(face)][static_cast<int>(run.slot)];
      runs.push_back({std::move(run.text), std::string(ScriptCode(run.script)), run.font ? file.name : ""});
    }
  }
  return runs;
}

bool Fonts::IsOpen(std::string_view file_name) const {
  for (const auto& [key, font] : state_->fonts)
    if (kFiles[std::get<0>(key)][std::get<1>(key)].name == file_name) return true;
  return false;
}

}  // namespace engine
