#pragma once

#include <string>

#include "platform/runtime/json.h"

/// Operations on a dictionary of values of any type, which here is a JSON object. T is bool, int, double or
/// std::string.
namespace pelmar::DictionaryExtensions {

void AddOrUpdate(Json& dict, const std::string& key, const Json& value);

/// True only for a value that is exactly a T: a whole number is not a double.
template <class T>
bool ContainsKey(const Json& dict, const std::string& key);

/// False when the key is missing or its value cannot serve as a T. A null value gives true and nothing.
template <class T>
bool GetValueIfExists(const Json& dict, const std::string& key, Option<T>& val);

/// "key : value , " for each entry.
std::string ToFriendlyString(const Json& dict);

}  // namespace pelmar::DictionaryExtensions
