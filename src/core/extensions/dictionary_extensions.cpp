/*
 * Reads, writes and prints the entries of a JSON object. `ContainsKey` compares the stored type
 * strictly, while `GetValueIfExists` leaves the conversion to `ReadMember` and turns its format
 * errors into false.
 */
#include "core/extensions/dictionary_extensions.h"

#include <concepts>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/extensions/utilities.h"

namespace pelmar::DictionaryExtensions {
namespace {

template <class T>
bool IsExactly(const Json& value) {
  // A default-built T supplies the type to compare with. Integers need their own test, because
  // nlohmann/json keeps signed and unsigned ones as separate types: a parsed 5 is unsigned, while
  // `Json(int())` is signed.
  return std::same_as<T, int> ? value.is_number_integer() : value.type() == Json(T()).type();
}

std::string FriendlyValue(const Json& value) {
  if (value.is_null()) return "NULL";
  return value.is_object() ? ToFriendlyString(value) : Utilities::TextOf(value);
}

}  // namespace

void AddOrUpdate(Json& dict, const std::string& key, const Json& value) { dict[key] = value; }

template <class T>
bool ContainsKey(const Json& dict, const std::string& key) {
  return !key.empty() && dict.contains(key) && IsExactly<T>(dict.at(key));
}

template <class T>
bool GetValueIfExists(const Json& dict, const std::string& key, Option<T>& val) {
  // Cleared first, so that a failed read cannot leave the caller's old value behind.
  val = Nothing;
  try {
    val = ReadMember<T>(dict, key);
    // Asked separately, since a null value also leaves `val` empty but must give true.
    return dict.contains(key);
  } catch (const FormatError&) {
    return false;
  }
}

std::string ToFriendlyString(const Json& dict) {
  std::string text;
  for (const auto& [key, value] : dict.items()) text += fmt::format("{0} : {1} , ", key, FriendlyValue(value));
  return text;
}

// The template bodies are visible only here, so a new T needs a line in each list, or callers
// elsewhere fail to link.
template bool ContainsKey<bool>(const Json&, const std::string&);
template bool ContainsKey<int>(const Json&, const std::string&);
template bool ContainsKey<double>(const Json&, const std::string&);
template bool ContainsKey<std::string>(const Json&, const std::string&);

template bool GetValueIfExists(const Json&, const std::string&, Option<bool>&);
template bool GetValueIfExists(const Json&, const std::string&, Option<int>&);
template bool GetValueIfExists(const Json&, const std::string&, Option<double>&);
template bool GetValueIfExists(const Json&, const std::string&, Option<std::string>&);

}  // namespace pelmar::DictionaryExtensions
