#pragma once

namespace pelmar {

/// Where a text sits in a box that is larger than it.
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The share of the spare width that lies left of the text.
constexpr float ShareOnTheLeft(HorizontalAlign align) {
  return align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? 0.5f : 1;
}

/// What becomes of a line that is wider than its box.
enum class TextOverflow {
  Spill,     ///< It runs out of the box.
  Ellipsis,  ///< Its end gives way to "…".
  Wrap,      ///< It breaks between words, or inside a word that is too long by itself.
  Shrink,    ///< The whole text is set smaller until it fits.
};

/// How a text is set. Lengths are in the units of the text's box.
struct TextStyle {
  float Size = 48;  ///< The em. Capitals are about 0.7 of it high.
  HorizontalAlign Align = HorizontalAlign::Center;
  VerticalAlign VAlign = VerticalAlign::Middle;
  TextOverflow Overflow = TextOverflow::Spill;
  float LetterSpacing = 0;
  float LineSpacing = 1.25f;  ///< From one baseline to the next, in ems.

  float LineHeight() const { return Size * LineSpacing; }

  bool operator==(const TextStyle&) const = default;
};

}  // namespace pelmar
