#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The two logical faces texts are set in; each maps to one family of installed fonts, one per script.
enum class FontFace { Bold, Regular };

enum class TextAlignment { Left, Center, Right };

/// The size of a laid-out text, in pixels.
struct TextSize {
  int width = 0;
  int height = 0;       // the first line's box plus one line height for every further line
  int line_height = 0;  // from one baseline to the next
  int lines = 0;
  constexpr bool operator==(const TextSize&) const = default;
};

/// A laid-out text as coverage: 0 is clear, 255 fully inked. Rows from the top.
struct TextMask {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
  uint8_t at(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
};

/// One piece of a line that is shaped as a whole: one script, one font.
struct TextRun {
  std::string text;
  std::string script;     // the ISO 15924 code given to the shaper
  std::string font_file;  // file name of the font the run is set in; empty when none could be opened
};

/// Finds, opens and caches the fonts, and lays out and draws texts in them. A line is split into runs by
/// script; each run is set in the first font that has all its glyphs, starting with the font of its script,
/// and shaped with that script so that marks join their letters. Explicit "\n" breaks lines; no line is
/// ever broken inside a character. Main thread only.
class Fonts {
 public:
  static constexpr const char* kFolderVariable = "SALTWAKE_FONTS";
  /// Texts are measured in em units at this size: large enough that rounding to whole pixels stays below
  /// half a percent of a line.
  static constexpr int kReferencePixelSize = 64;
  /// Larger sizes are drawn at this one; callers that need more scale the mask.
  static constexpr int kMaxPixelSize = 512;

  /// Searches the folder named by SALTWAKE_FONTS (when set) first, then the system's font folders.
  Fonts();
  /// Searches only these folders, in order.
  explicit Fonts(std::vector<std::string> folders);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  static std::vector<std::string> DefaultFolders();
  const std::vector<std::string>& folders() const { return folders_; }

  /// Whether every font file of both faces is present; otherwise `error` names the first one missing.
  bool Check(std::string& error);

  TextSize Measure(std::string_view text, FontFace face, int pixel_size, float line_spacing = 1);
  /// The text drawn as a mask of exactly Measure's size, its lines placed by `alignment`. Cached by all
  /// arguments; the least recently drawn masks are let go first. Empty for an empty text.
  std::shared_ptr<const TextMask> Render(std::string_view text, FontFace face, int pixel_size, float line_spacing = 1,
                                         TextAlignment alignment = TextAlignment::Left);
  /// Whether some font of the face has a glyph for every character; the characters that none has are
  /// appended to `missing`, once each.
  bool HasGlyphs(std::string_view text, std::string* missing = nullptr, FontFace face = FontFace::Bold);
  /// How a text is split into runs and which font each run is set in, line after line.
  std::vector<TextRun> Runs(std::string_view text, FontFace face);
  /// Whether a font file (by file name) has been opened at any size.
  bool IsOpen(std::string_view file_name) const;

 private:
  struct State;
  std::vector<std::string> folders_;
  std::unique_ptr<State> state_;
};

}  // namespace engine
