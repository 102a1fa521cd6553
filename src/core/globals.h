#pragma once

#include <string_view>

/// The constants that belong to no one class.
namespace pelmar::Globals {

/// The name under which the platform service knows this client.
inline constexpr std::string_view platform = "android";

/// In seconds.
inline constexpr float defaultAnimationTime = 0.4f;

}  // namespace pelmar::Globals
