#pragma once

#include <string_view>

namespace pelmar {

/// Knows the typeface well enough to lay text out. Answers do not depend on the window's size.
class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;

  /// The width of one line of UTF-8 text in ems, without letter spacing.
  virtual float WidthInEms(std::string_view line) = 0;
};

}  // namespace pelmar
