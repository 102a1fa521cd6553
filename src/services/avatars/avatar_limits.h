#pragma once

#include <cstddef>

/// An avatar is decoded within one frame, so a larger one is refused.
namespace pelmar::AvatarLimits {

inline constexpr std::size_t kBytes = std::size_t{4} << 20;
inline constexpr int kLongestSide = 1024;

}  // namespace pelmar::AvatarLimits
