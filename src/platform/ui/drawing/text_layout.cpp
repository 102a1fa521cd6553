/*
 * Breaks text into measured lines. LayOutText caps the bytes, decodes them to code points so that
 * no cut falls inside a character, and hands them to a Typesetter, which splits at newlines and
 * treats each paragraph by the style's overflow. Shrinking comes last, as it needs the widest of
 * all lines.
 */
#include "platform/ui/drawing/text_layout.h"

#include <algorithm>

#include "platform/ui/drawing/utf8.h"

namespace pelmar {
namespace {

using Characters = std::u32string_view;

constexpr Characters kEllipsis = U"…";

/// Names come from outside; no screen has room for a line as long as this, so the rest is never measured.
constexpr size_t kLongestLine = 256;

/// Nor has any screen room for a text of more bytes than this, however it is broken into lines.
constexpr size_t kLongestText = 8192;

// For a line of spaces alone, npos + 1 wraps to 0 and the result is empty.
Characters WithoutTrailingSpaces(Characters line) { return line.substr(0, line.find_last_not_of(U' ') + 1); }

// Good for one text only, since Set moves the layout out.
class Typesetter {
 public:
  Typesetter(const TextStyle& style, float width, ITextMeasurer& measurer)
      : _layout{.Style = style}, _width(width), _measurer(measurer) {}

  TextLayout Set(Characters text) {
    // At the last paragraph `end` is npos, so `end + 1` wraps to 0 and nothing more is removed.
    // Empty text still gives one empty line, and "a\n" gives two lines.
    for (size_t end = 0; end != Characters::npos; text.remove_prefix(std::min(end + 1, text.size()))) {
      end = text.find(U'\n');
      AddParagraph(text.substr(0, end));
    }
    if (_layout.Style.Overflow == TextOverflow::Shrink) Shrink();
    return std::move(_layout);
  }

 private:
  void AddParagraph(Characters paragraph) {
    if (_layout.Style.Overflow == TextOverflow::Wrap) return AddWrapped(paragraph);
    if (_layout.Style.Overflow == TextOverflow::Ellipsis && !Fits(paragraph)) return AddShortened(paragraph);
    _layout.Lines.push_back(Measure(paragraph.substr(0, kLongestLine)));
  }

  void AddShortened(Characters line) {
    const Characters kept = WithoutTrailingSpaces(line.substr(0, CountThatFits(line, kEllipsis)));
    _layout.Lines.push_back(Measure(std::u32string(kept).append(kEllipsis)));
  }

  void AddWrapped(Characters rest) {
    // The body runs at least once, so that an empty paragraph keeps its line.
    do {
      const size_t length = FirstLineLength(rest);
      _layout.Lines.push_back(Measure(WithoutTrailingSpaces(rest.substr(0, length))));
      rest.remove_prefix(std::min(rest.find_first_not_of(U' ', length), rest.size()));
    } while (!rest.empty());
  }

  size_t FirstLineLength(Characters text) {
    if (Fits(text)) return text.size();
    const size_t fitting = CountThatFits(text, U"");
    // The search includes the character just past the fitting ones: in "ab cd" with room for two,
    // the space at 2 is found and "ab" stays whole. A space at 0 is no break, and taking at least
    // one character keeps AddWrapped moving in a box too narrow for any.
    const size_t space = text.rfind(U' ', fitting);
    return space != Characters::npos && space > 0 ? space : std::max<size_t>(fitting, 1);
  }

  void Shrink() {
    const float widest = _layout.Size().x;
    if (widest <= _width || _width <= 0) return;
    const float scale = _width / widest;
    _layout.Style.Size *= scale;
    _layout.Style.LetterSpacing *= scale;
    for (auto& line : _layout.Lines) line.Width *= scale;
  }

  /// How many of the first characters fit when `ending` follows them.
  size_t CountThatFits(Characters text, Characters ending) {
    size_t fitting = 0;
    // Binary search: `fitting` is known to fit, or is 0, and `tooMany` is not. With 5 characters
    // of which 3 fit, the pair goes 0, 6 to 3, 6 to 3, 4. It relies on longer text never being
    // narrower.
    for (size_t tooMany = std::min(text.size(), kLongestLine) + 1; fitting + 1 < tooMany;) {
      const size_t middle = (fitting + tooMany) / 2;
      (Fits(std::u32string(text.substr(0, middle)).append(ending)) ? fitting : tooMany) = middle;
    }
    return fitting;
  }

  bool Fits(Characters line) { return line.size() <= kLongestLine && Measure(line).Width <= _width; }

  TextLayout::Line Measure(Characters line) {
    // Without this, `size() - 1` below would wrap around.
    if (line.empty()) return {};
    std::string text = EncodeUtf8(line);
    const float gaps = static_cast<float>(line.size() - 1) * _layout.Style.LetterSpacing;
    const float width = _measurer.WidthInEms(text) * _layout.Style.Size + gaps;
    return {std::move(text), width};
  }

  TextLayout _layout;
  float _width;
  ITextMeasurer& _measurer;
};

}  // namespace

Vec2 TextLayout::Size() const {
  float widest = 0;
  for (const Line& line : Lines) widest = std::max(widest, line.Width);
  return {widest, static_cast<float>(Lines.size()) * Style.LineHeight()};
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, float width, ITextMeasurer& measurer) {
  return Typesetter(style, width, measurer).Set(DecodeUtf8(text.substr(0, kLongestText)));
}

}  // namespace pelmar
