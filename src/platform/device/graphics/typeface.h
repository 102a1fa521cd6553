#pragma once

#include <memory>

#include "platform/device/graphics/pixel_size.h"
#include "platform/ui/drawing/i_text_measurer.h"
#include "platform/ui/drawing/picture.h"
#include "platform/ui/drawing/text_layout.h"

namespace pelmar {

/// The game's lettering: Quicksand Bold, and Inter Bold for a line with characters that Quicksand lacks.
class Typeface final : public ITextMeasurer {
 public:
  /// Fonts are opened when they are first needed.
  Typeface();
  ~Typeface() override;

  /// Opens the main font and readies it for measuring, which took a good part of the first screen's drawing: a
  /// start-up does it on another thread while the window opens.
  void WarmUp();

  float WidthInEms(std::string_view line) override;

  /// The lines in white at `scale` pixels to the unit, with `Margin` pixels round them for accents and overhangs.
  Picture Rasterize(const TextLayout& layout, float scale);
  static int Margin(const TextStyle& style, float scale);

 private:
  class Font;

  Picture Write(const TextLayout& layout, float scale, Vec2 margin, Vec2 block, PixelSize size);
  static const std::string& Fonts();
  static std::string RecipeOf(const TextLayout& layout, float scale);

  Font& FontFor(std::string_view line);

  std::unique_ptr<Font> _main;
  std::unique_ptr<Font> _fallback;
};

}  // namespace pelmar
