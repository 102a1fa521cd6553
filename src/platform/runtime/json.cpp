/*
 * Turns text into a Json value under fixed limits, and reads typed values out of it. ParseJson
 * checks the raw bytes first, then lets the library's parser drive LimitedBuilder, which keeps a
 * stack of unfinished arrays and objects and folds each into its parent when it ends. ReadMember
 * finds a member through FindMember and converts it through ReadValue. Text over a limit,
 * malformed text and values of the wrong type all end in a FormatError.
 */
#include "platform/runtime/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

void Require(bool isWithinLimit, const char* what) {
  if (!isWithinLimit) throw FormatError(fmt::format("The JSON text has too many {}", what));
}

/// The library would take a zero byte for the end of the text, and spells out every tab and line break before a fault.
void CheckControlCharacters(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) throw FormatError("The text holds a zero byte");
  // Read as unsigned, since the bytes of a multi-byte character could otherwise be negative and
  // count as controls.
  const auto controls = std::ranges::count_if(text, [](unsigned char byte) { return byte < ' '; });
  Require(std::cmp_less_equal(controls, JsonLimits::kValues), "tabs and line breaks");
}

/// An array or an object whose end has yet to be read.
struct OpenValue {
  /// A repeated key keeps its first place and its last value.
  Json TakeAsObject() {
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    // The map points into this storage, so it must not reallocate while members are added.
    members.reserve(Keys.size());
    std::map<std::string_view, Json*> places;
    for (std::size_t i = 0; i < Keys.size(); ++i) {
      Json*& place = places[Keys[i]];
      // For {"a":1,"b":2,"a":3} the third round finds the place of the first "a", which gives
      // {"a":3,"b":2}.
      if (!place) place = &members.emplace_back(Keys[i], nullptr).second;
      *place = std::move(Values[i]);
    }
    return object;
  }

  // Keys[i] names Values[i], as a key arrives before its value. For an array this stays empty.
  std::vector<std::string> Keys;
  Json::array_t Values;
};

/// Builds the value of a text, and raises at the first limit that it passes. The library's own builder will not do:
/// it copies all that an object holds each time the object grows.
class LimitedBuilder final : public nlohmann::json_sax<Json> {
 public:
  // Valid once, after a parse that raised nothing.
  Json Take() { return std::move(_open.front().Values.front()); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t& value) override { return Add(std::move(value)); }
  bool start_object(std::size_t) override { return Enter(); }
  // Leave pops the object before Add runs, so the finished value goes to its parent.
  bool end_object() override { return Add(Leave().TakeAsObject()); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Add(Leave().Values); }

  bool key(string_t& name) override {
    auto& keys = _open.back().Keys;
    // Repeated keys count too, which bounds the work of TakeAsObject.
    Require(keys.size() < JsonLimits::kMembersOfAnObject, "members in one object");
    keys.push_back(std::move(name));
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    // Raising here, not returning false, lets ParseJson ignore the result of the parse.
    throw FormatError(fmt::format("The text is not JSON at byte {}", position));
  }

 private:
  bool Add(Json value) {
    // A container counts as one value when it ends, so [1,2] counts as three.
    Require(++_values <= JsonLimits::kValues, "values");
    _open.back().Values.push_back(std::move(value));
    return true;
  }

  bool Enter() {
    // The stack starts with one entry for the text, so the 64th nested level passes and the 65th
    // raises.
    Require(_open.size() <= JsonLimits::kDepth, "levels");
    _open.emplace_back();
    return true;
  }

  OpenValue Leave() {
    OpenValue left = std::move(_open.back());
    _open.pop_back();
    return left;
  }

  /// The first stands for the text itself, and ends up holding its one value.
  std::vector<OpenValue> _open = std::vector<OpenValue>(1);
  std::size_t _values = 0;
};

[[noreturn]] void RefuseAs(const char* expected, const Json& value) {
  // A number is shown in full, anything else by its type alone, which keeps the message short.
  throw FormatError(
      fmt::format("Expected {}, found {}", expected, value.is_number() ? value.dump() : value.type_name()));
}

template <std::integral T>
T ReadInteger(const Json& value) {
  // Tested first, because is_number_integer also holds for unsigned numbers, and a large one would
  // wrap when read as signed.
  if (value.is_number_unsigned()) {
    if (std::in_range<T>(value.get<std::uint64_t>())) return value.get<T>();
  } else if (value.is_number_integer()) {
    if (std::in_range<T>(value.get<std::int64_t>())) return value.get<T>();
  } else if (value.is_number_float()) {
    const auto number = value.get<double>();
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
    // The upper bound is the negated minimum, a power of two that a double holds exactly, unlike
    // the greatest std::int64_t. This needs a signed T. So 3.0 reads as 3, while 2.5 is refused.
    if (number == std::trunc(number) && number >= kLowest && number < -kLowest) return static_cast<T>(number);
  }
  RefuseAs("a whole number in range", value);
}

}  // namespace

Json ParseJson(std::string_view text, std::size_t mostBytes) {
  Require(text.size() <= mostBytes, "bytes");
  CheckControlCharacters(text);
  LimitedBuilder builder;
  // The parser also refuses anything but white space after the first value.
  Json::sax_parse(text, &builder);
  return builder.Take();
}

std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json* FindMember(const Json& object, std::string_view name) {
  if (!object.is_object()) RefuseAs("an object", object);
  const auto member = object.find(std::string(name));
  // The pointer leads into `object`, and holds only while that lives unchanged.
  return member == object.end() || member->is_null() ? nullptr : &*member;
}

template <class T>
T ReadValue(const Json& value) {
  // Comes before the integral case, since bool is an integral type too.
  if constexpr (std::same_as<T, bool>) {
    if (!value.is_boolean()) RefuseAs("true or false", value);
  } else if constexpr (std::integral<T>) {
    return ReadInteger<T>(value);
  } else if constexpr (std::floating_point<T>) {
    if (!value.is_number()) RefuseAs("a number", value);
  } else {
    if (!value.is_string()) RefuseAs("a text", value);
  }
  return value.get<T>();
}

template <class T>
Option<T> ReadMember(const Json& object, std::string_view name) {
  const auto* member = FindMember(object, name);
  if (!member) return Nothing;
  try {
    return ReadValue<T>(*member);
  } catch (const FormatError& error) {
    // Gives, for example: Member "size": Expected a whole number in range, found 2.5.
    throw FormatError(fmt::format("Member \"{}\": {}", name, error.what()));
  }
}

// The template bodies are visible only here, so a further type needs its own line in both lists to
// link.
template bool ReadValue(const Json&);
template int ReadValue(const Json&);
template std::int64_t ReadValue(const Json&);
template double ReadValue(const Json&);
template std::string ReadValue(const Json&);

template Option<bool> ReadMember(const Json&, std::string_view);
template Option<int> ReadMember(const Json&, std::string_view);
template Option<std::int64_t> ReadMember(const Json&, std::string_view);
template Option<double> ReadMember(const Json&, std::string_view);
template Option<std::string> ReadMember(const Json&, std::string_view);

}  // namespace pelmar
