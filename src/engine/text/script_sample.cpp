/*
 * Draws six fixed sentences with their language codes, using the same mask-to-texture step as
 * scene text. DrawScriptSample measures the lines at a reference size, derives one pixel size for
 * all of them, measures again at that size to space them, then renders and draws line by line.
 */
#include "engine/text/script_sample.h"

#include <algorithm>
#include <vector>

#include "engine/render/raster.h"
#include "engine/render/renderer.h"
#include "engine/text/fonts.h"
#include "engine/text/text_mesh.h"

namespace engine {

const std::array<ScriptSampleLine, 6> kScriptSampleLines = {{
    {"ja", "斧で木を切って、いかだを作ろう。"},
    {"ko", "도끼로 나무를 베고 뗏목을 만드세요."},
    {"pl", "Zetnij drzewo siekierą i zbuduj łódź."},
    {"ru", "Сруби дерево топором и построй плот."},
    {"th", "ตัดต้นไม้ด้วยขวาน แล้วสร้างแพเพื่อออกทะเล"},
    {"hi", "कुल्हाड़ी से पेड़ काटो और बेड़ा बनाओ।"},
}};

namespace {

// Ink on paper, from the palette.
constexpr Color kPaper = Color::Hex(0xfbf5e6);
constexpr Color kInk = Color::Hex(0x1d1a2b);
constexpr Color kLabel = Color::Hex(0x8b93a6);

constexpr float kMarginEms = 0.6f;
constexpr float kLabelScale = 0.5f;      // the language codes, against the sentences
constexpr float kLabelColumnEms = 1.6f;  // room for a two-letter code at label size, and a gap

}  // namespace

void DrawScriptSample(Canvas& canvas) {
  if (canvas.width() <= 0 || canvas.height() <= 0) return;
  canvas.Fill(kPaper);
  Fonts fonts;
  // The largest size at which every line fits across and all of them fit down.
  constexpr int kProbe = Fonts::kReferencePixelSize;
  // The width starts at 1 because it is a divisor below; the height is guarded where it divides.
  int widest = 1, lines_height = 0;
  for (const ScriptSampleLine& line : kScriptSampleLines) {
    const TextSize size = fonts.Measure(line.text, FontFace::Bold, kProbe);
    widest = std::max(widest, size.width);
    lines_height += size.height;
  }
  const float across = (canvas.width() / static_cast<float>(kProbe) - 2 * kMarginEms - kLabelColumnEms) /
                       (widest / static_cast<float>(kProbe));
  const float down = (canvas.height() / static_cast<float>(kProbe) - 2 * kMarginEms) /
                     (std::max(lines_height, 1) / static_cast<float>(kProbe));
  const float scale = std::min(across, down);
  // A canvas too small for the margins and label column makes the scale negative; the floor of 1
  // keeps the font size positive.
  const int pixel_size = std::max(1, static_cast<int>(scale * kProbe));
  const int label_size = std::max(1, static_cast<int>(pixel_size * kLabelScale));
  const int margin = static_cast<int>(kMarginEms * pixel_size);
  // At 40 pixels per em the margin is 24 and the label column 64, so the sentences start at x 88.
  const int text_x = margin + static_cast<int>(kLabelColumnEms * pixel_size);
  DrawContext context{canvas, Affine{}, 1,
                      Rect{0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())}};
  // Shared by all the draws below. Each mask overwrites the one before, so a mask has to be drawn
  // before the next is converted.
  std::vector<uint32_t> texels;
  Texture texture;
  auto draw = [&](const TextMask& mask, int x, int y, Color color) {
    if (mask.width == 0) return;
    TextureFromMask(mask, texels, texture);
    const float w = static_cast<float>(mask.width), h = static_cast<float>(mask.height);
    Paint paint;
    paint.tint = color;
    // The matrix flips y, so the rectangle from -h to 0 lands on canvas rows y to y + h, with (x,
    // y) as the mask's top left corner.
    DrawTexture(context, texture, Affine{1, 0, 0, -1, static_cast<float>(x), static_cast<float>(y)}, Rect{0, -h, w, h},
                paint);
  };

  // Spread the lines evenly down the canvas.
  const int gaps = static_cast<int>(kScriptSampleLines.size()) + 1;
  int used = 0;
  for (const ScriptSampleLine& line : kScriptSampleLines)
    used += fonts.Measure(line.text, FontFace::Bold, pixel_size).height;
  // Six lines have seven gaps, counting those above and below: 700 rows with 560 used give 20
  // each. Lines taller than the canvas get no gap and stack from the top.
  const int gap = std::max(0, (canvas.height() - used) / gaps);
  int y = gap;
  for (const ScriptSampleLine& line : kScriptSampleLines) {
    const auto text = fonts.Render(line.text, FontFace::Bold, pixel_size);
    const auto label = fonts.Render(line.language, FontFace::Regular, label_size);
    draw(*label, margin, y + (text->height - label->height) / 2, kLabel);
    draw(*text, text_x, y, kInk);
    y += text->height + gap;
  }
}

}  // namespace engine
