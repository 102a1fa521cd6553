#pragma once

#include <cstdint>

namespace pelmar {

/// An sRGB colour with its opacity, each from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  constexpr Color operator*(Color tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
  bool operator==(const Color&) const = default;
};

/// `from` at 0, `to` at 1.
constexpr Color Lerp(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
  return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
}

}  // namespace pelmar
