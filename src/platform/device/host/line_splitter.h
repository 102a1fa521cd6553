#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmar {

/// Cuts a stream of bytes into lines, and never holds more than one line of bounded length.
class LineSplitter {
 public:
  struct Lines {
    std::vector<std::string> Texts;  ///< Without their line endings, and none of them empty.
    int OverLong = 0;                ///< How many were dropped for their length.

    bool IsEmpty() const { return Texts.empty() && OverLong == 0; }
  };

  explicit LineSplitter(size_t longestLine) : _longestLine(longestLine) {}

  /// The lines that these bytes complete.
  Lines Feed(std::string_view bytes);
  /// The last line needs no ending.
  Lines Finish() { return Feed("\n"); }

 private:
  void Append(std::string_view bytes);
  void EndLine(Lines& lines);

  size_t _longestLine;
  std::string _line;
  bool _isOverLong = false;
};

}  // namespace pelmar
