#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace pelmar {

/// A value without a name, which a host may well send, is printed as its number.
/// Prints an enumeration whose values run from 0 without a gap.
template <class Enum>
std::string NameByValue(Enum value, std::initializer_list<std::string_view> names) {
  const auto index = static_cast<int>(value);
  const bool isNamed = index >= 0 && index < static_cast<int>(names.size());
  return isNamed ? std::string(names.begin()[index]) : std::to_string(index);
}

}  // namespace pelmar
