#pragma once

#include <cstddef>

/// What an avatar may weigh and measure. A larger one is refused.
namespace pelmar::AvatarLimits {

inline constexpr std::size_t kBytes = std::size_t{4} << 20;
inline constexpr int kLongestSide = 1024;

}  // namespace pelmar::AvatarLimits
