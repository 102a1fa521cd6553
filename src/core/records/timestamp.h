#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "platform/runtime/json.h"
#include "platform/runtime/time.h"

namespace pelmar {

/// A moment as a match record holds it. One that was read keeps its text, so that it is written back unchanged.
class Timestamp {
 public:
  Timestamp(DateTime time) : _time(time), _text(ToIsoText(time)) {}

  static Timestamp Now();
  /// Nothing for a member that is missing or null. Raises a FormatError for one that is no ISO 8601 date-time.
  static Option<Timestamp> FromMember(const Json& object, std::string_view name);

  DateTime Time() const { return _time; }
  const std::string& ToString() const { return _text; }

  bool operator==(const Timestamp& other) const { return _time == other._time; }
  std::strong_ordering operator<=>(const Timestamp& other) const { return _time <=> other._time; }

 private:
  Timestamp(DateTime time, std::string text) : _time(time), _text(std::move(text)) {}

  DateTime _time;
  std::string _text;
};

}  // namespace pelmar
