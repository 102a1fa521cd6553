#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/drawing/geometry.h"
#include "platform/ui/drawing/i_text_measurer.h"
#include "platform/ui/drawing/text_style.h"

namespace pelmar {

/// A text broken into the lines that are drawn.
struct TextLayout {
  struct Line {
    std::string Text;
    float Width = 0;
  };

  std::vector<Line> Lines;
  TextStyle Style;  ///< As asked for, but smaller if the text had to shrink.

  /// The widest line, by the height of all lines.
  Vec2 Size() const;
};

/// Breaks UTF-8 `text` at each '\n' and fits every line into `width` as the style says.
TextLayout LayOutText(std::string_view text, const TextStyle& style, float width, ITextMeasurer& measurer);

}  // namespace pelmar
