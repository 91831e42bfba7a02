#pragma once

#include <array>
#include <string_view>

namespace engine {

class Canvas;

struct ScriptSampleLine {
  std::string_view language;  // ISO 639-1
  std::string_view text;
};

/// One game sentence in each of the scripts that need their own font or shaping.
extern const std::array<ScriptSampleLine, 6> kScriptSampleLines;

/// Draws the sample sentences one under the other, each with its language code, as large as the canvas
/// allows: the picture that shows every script set and shaped.
void DrawScriptSample(Canvas& canvas);

}  // namespace engine
