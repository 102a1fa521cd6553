/*
 * Turns PNG and JPEG bytes into pictures and pictures into PNG bytes. Decoding first reads the
 * width and height straight from the file's header and picks the loader by the signature; bytes
 * that match neither, or sides out of range, never reach SDL_image. Encoding streams SDL_image's
 * output into a string.
 */
#include "platform/device/graphics/picture_codec.h"

#include <cstdint>

#include <SDL_image.h>

#include "platform/device/graphics/sdl_ptr.h"
#include "platform/runtime/errors.h"

namespace pelmar::PictureCodec {
namespace {

using namespace std::string_view_literals;

/// The signature, then the header chunk, which begins with the width and the height.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr std::string_view kJpegStart = "\xFF\xD8";

/// Bytes beyond the end read as nothing.
std::uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
  std::uint32_t number = 0;
  // The clamp keeps `substr` from throwing past the end, and the unsigned byte keeps 0x80 and
  // above from spreading its sign: 02 1C gives 2 * 256 + 28 = 540.
  for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length)) number = number << 8 | byte;
  return number;
}

// Takes 64 bits so that a PNG side of 2^31 or more stays positive and fails the upper bound.
bool IsAllowedSide(std::int64_t side, int longestSide) { return side > 0 && side <= longestSide; }

bool IsSmallPng(std::string_view bytes, int longestSide) {
  return bytes.starts_with(kPngStart) && IsAllowedSide(BigEndian(bytes, kPngStart.size(), 4), longestSide) &&
         IsAllowedSide(BigEndian(bytes, kPngStart.size() + 4, 4), longestSide);
}

/// Baseline, extended and progressive.
bool IsFrameMarker(std::uint32_t marker) { return marker >= 0xFFC0 && marker <= 0xFFC2; }

/// Tables, notes and comments: the segments that may come before the frame, each with its length.
bool IsPreambleMarker(std::uint32_t marker) {
  return marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD || (marker >= 0xFFE0 && marker <= 0xFFEF) ||
         marker == 0xFFFE;
}

bool IsSmallJpeg(std::string_view bytes, int longestSide) {
  constexpr size_t kHeightOffset = 5;
  constexpr size_t kWidthOffset = 7;
  if (!bytes.starts_with(kJpegStart)) return false;
  // Each step skips a two-byte marker plus its length, which counts itself: a first segment of
  // length 16 moves `at` from 2 to 20. Past the end the marker reads as 0, which ends the loop.
  size_t at = kJpegStart.size();
  while (IsPreambleMarker(BigEndian(bytes, at, 2))) at += 2 + BigEndian(bytes, at + 2, 2);
  return IsFrameMarker(BigEndian(bytes, at, 2)) &&
         IsAllowedSide(BigEndian(bytes, at + kHeightOffset, 2), longestSide) &&
         IsAllowedSide(BigEndian(bytes, at + kWidthOffset, 2), longestSide);
}

Option<Picture> DecodeWith(SDL_Surface* (*load)(SDL_RWops*), std::string_view bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return Nothing;
  const SdlPtr<SDL_Surface> surface(load(source));
  // The loaders leave the source open, so it is closed here whether or not they made a surface.
  SDL_RWclose(source);
  if (!surface) return Nothing;
  return PictureOf(*surface);
}

size_t AppendToString(SDL_RWops* stream, const void* items, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(items), size * count);
  return count;
}

}  // namespace

Option<Picture> Decode(std::string_view bytes, int longestSide) {
  if (IsSmallPng(bytes, longestSide)) return DecodeWith(IMG_LoadPNG_RW, bytes);
  if (IsSmallJpeg(bytes, longestSide)) return DecodeWith(IMG_LoadJPG_RW, bytes);
  return Nothing;
}

std::string EncodePng(const Picture& picture) {
  if (picture.IsEmpty()) throw InvalidOperationError("An empty picture cannot be encoded");
  std::string bytes;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &bytes;
  // SDL_FALSE leaves the stream unclosed, as it lives on this stack and has only a write callback.
  if (IMG_SavePNG_RW(SurfaceOver(picture).get(), &stream, SDL_FALSE) != 0) ThrowSdlError("encode a picture");
  return bytes;
}

}  // namespace pelmar::PictureCodec
