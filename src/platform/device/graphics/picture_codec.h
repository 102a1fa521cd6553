#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/option.h"
#include "platform/ui/drawing/picture.h"

/// Pictures to and from the bytes of a file.
namespace pelmar::PictureCodec {

/// A small file can claim a vast picture, so the size is checked before any pixel is decoded.
inline constexpr int kLongestSide = 4096;
/// No file of a picture that `Decode` takes need be larger: at worst PNG keeps every pixel as it is, and a little more.
inline constexpr size_t kLargestFile = size_t{kLongestSide} * kLongestSide * 5;

/// Reads a PNG or a JPEG. Nothing for any other bytes, or for a picture with a side above `longestSide`.
Option<Picture> Decode(std::string_view bytes, int longestSide = kLongestSide);

/// Throws `InvalidOperationError` for an empty picture.
std::string EncodePng(const Picture& picture);

}  // namespace pelmar::PictureCodec
