#pragma once

#include <string_view>

namespace pelmar {

/// A flag as the logs write it.
constexpr std::string_view BoolText(bool flag) { return flag ? "True" : "False"; }

}  // namespace pelmar
