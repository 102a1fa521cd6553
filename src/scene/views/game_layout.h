#pragma once

#include "platform/ui/drawing/geometry.h"

/// The measurements of the table, in canvas units.
namespace pelmar::GameLayout {

/// The scale of a bone in each place where it can lie.
namespace BoneViewScale {
/// Lifted by a finger, or being drawn from the boneyard.
inline constexpr float Selected = 1.1f;
inline constexpr float GoodGuyHand = 0.9f;
inline constexpr float BadGuyHand = 0.5f;
inline constexpr float Boneyard = 0.72f;
inline constexpr float Board = 1.0f;
}  // namespace BoneViewScale

/// At board scale. A bone is two widths long.
inline constexpr float BoneViewWidth = 144;
inline constexpr Vec2 kBoneSize{BoneViewWidth, 2 * BoneViewWidth};

constexpr float ScaledBoneWidth(float scaleMode) { return BoneViewWidth * (scaleMode / BoneViewScale::Board); }

inline constexpr float kHandBoneWidth = ScaledBoneWidth(BoneViewScale::GoodGuyHand);
inline constexpr float GoodGuyDeckXSpacing = kHandBoneWidth + 12;
inline constexpr float BadGuyDeckXSpacing = ScaledBoneWidth(BoneViewScale::BadGuyHand) + 9;
inline constexpr float GoodGuyDeckY = 5;
/// A bone let go higher than this above the hand's origin is played; any lower, it goes back.
inline constexpr float PlayOrReturnToHandThreshold = kHandBoneWidth * 1.3f + 5;

inline constexpr float BoneyardWidth = 909;
inline constexpr float BoneyardHeight = 567;
inline constexpr float BoneyardBoneViewSpacing = 15;
inline constexpr float BoneyardBoneViewStartX = -BoneyardWidth / 2 + 45;
inline constexpr float BoneyardBoneViewStartY = -BoneyardHeight / 2 + 100;
inline constexpr Rect BoneyardRect{-BoneyardWidth / 2, -BoneyardHeight / 2, BoneyardWidth, BoneyardHeight};

// What depends on the screen. Only the view set-up writes these.
inline Vec2 BoardCenter{0, 0};
inline Vec2 BoardSize{0, 0};
inline Rect BoardRect;
/// Where bones that are not in play are parked, off the right edge.
inline Vec2 DefaultBonePos{0, 0};

/// The width of the canvas now.
float ScreenWidth();

/// Derives the rest from the screen's size, `BoardCenter` and `BoardSize`.
void Setup();

}  // namespace pelmar::GameLayout
