/*
 * Collects bytes up to each line feed and keeps an unfinished line for the next Feed: "ab" and
 * then "c\r\nd" gives "abc" and keeps "d".
 */
#include "platform/device/host/line_splitter.h"

#include <utility>

namespace pelmar {

LineSplitter::Lines LineSplitter::Feed(std::string_view bytes) {
  Lines lines;
  for (size_t end = 0; (end = bytes.find('\n')) != std::string_view::npos; bytes.remove_prefix(end + 1)) {
    Append(bytes.substr(0, end));
    EndLine(lines);
  }
  Append(bytes);
  return lines;
}

void LineSplitter::Append(std::string_view bytes) {
  if (_line.size() + bytes.size() > _longestLine) _isOverLong = true;
  // Once a line is too long, the rest of it is skipped up to its line feed. A carriage return
  // counts towards the length.
  if (!_isOverLong) _line += bytes;
}

void LineSplitter::EndLine(Lines& lines) {
  std::string line = std::exchange(_line, {});
  if (line.ends_with('\r')) line.pop_back();
  if (std::exchange(_isOverLong, false))
    ++lines.OverLong;
  else if (!line.empty())
    lines.Texts.push_back(std::move(line));
}

}  // namespace pelmar
