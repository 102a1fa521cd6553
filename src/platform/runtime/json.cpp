#include "platform/runtime/json.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

void Require(bool isWithinLimit, const char* what) {
  if (!isWithinLimit) throw FormatError(fmt::format("The JSON text has too many {}", what));
}

/// Walks a text without building anything, and raises at the first limit that it passes.
class LimitCheck final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return CountValue(); }
  bool boolean(bool) override { return CountValue(); }
  bool number_integer(number_integer_t) override { return CountValue(); }
  bool number_unsigned(number_unsigned_t) override { return CountValue(); }
  bool number_float(number_float_t, const string_t&) override { return CountValue(); }
  bool string(string_t&) override { return CountValue(); }
  bool binary(binary_t&) override { return CountValue(); }
  bool start_object(std::size_t) override { return Enter(); }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }

  bool key(string_t&) override {
    Require(++_membersByLevel.back() <= JsonLimits::kMembersOfAnObject, "members in one object");
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    throw FormatError(fmt::format("The text is not JSON at byte {}", position));
  }

 private:
  bool CountValue() {
    Require(++_values <= JsonLimits::kValues, "values");
    return true;
  }

  bool Enter() {
    _membersByLevel.push_back(0);
    Require(_membersByLevel.size() <= JsonLimits::kDepth, "levels");
    return CountValue();
  }

  bool Leave() {
    _membersByLevel.pop_back();
    return true;
  }

  std::vector<std::size_t> _membersByLevel;
  std::size_t _values = 0;
};

[[noreturn]] void RefuseAs(const char* expected, const Json& value) {
  throw FormatError(
      fmt::format("Expected {}, found {}", expected, value.is_number() ? value.dump() : value.type_name()));
}

template <std::integral T>
T ReadInteger(const Json& value) {
  if (value.is_number_unsigned()) {
    if (std::in_range<T>(value.get<std::uint64_t>())) return value.get<T>();
  } else if (value.is_number_integer()) {
    if (std::in_range<T>(value.get<std::int64_t>())) return value.get<T>();
  } else if (value.is_number_float()) {
    const auto number = value.get<double>();
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
    if (number == std::trunc(number) && number >= kLowest && number < -kLowest) return static_cast<T>(number);
  }
  RefuseAs("a whole number in range", value);
}

}  // namespace

Json ParseJson(std::string_view text, std::size_t mostBytes) {
  Require(text.size() <= mostBytes, "bytes");
  // The library would take a zero byte for the end of the text.
  if (text.find('\0') != std::string_view::npos) throw FormatError("The text holds a zero byte");
  LimitCheck check;
  Json::sax_parse(text, &check);
  return Json::parse(text);
}

std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json* FindMember(const Json& object, std::string_view name) {
  if (!object.is_object()) RefuseAs("an object", object);
  const auto member = object.find(std::string(name));
  return member == object.end() || member->is_null() ? nullptr : &*member;
}

template <class T>
T ReadValue(const Json& value) {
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
    throw FormatError(fmt::format("Member \"{}\": {}", name, error.what()));
  }
}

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
