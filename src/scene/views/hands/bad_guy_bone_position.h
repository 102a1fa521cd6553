#pragma once

#include "platform/ui/drawing/geometry.h"

/// The slots of the opponent's hand: up to six bones in one centred row, and more in overlapping rows of seven.
/// `count` is the number of bones, and `hand` the size of the hand's rectangle.
namespace pelmar::BadGuyBonePosition {

inline constexpr int kBonesPerRow = 7;

/// 0, 1 or 2; the third row takes all the rest.
int RowOf(int index);

float GetSingleRowXPosition(int index, int count);
float GetMultipleRowXPosition(int index, Vec2 hand);
float GetXPosition(int index, int count, Vec2 hand);

Vec2 PositionInHand(int index, int count, Vec2 hand);
/// Where a bone enters the hand from.
Vec2 PositionForAnimatingToHand(int index, int count, Vec2 hand);
/// Where a bone that leaves the hand goes first.
Vec2 PositionForAnimatingOutOfHand(int index, int count, Vec2 hand);

}  // namespace pelmar::BadGuyBonePosition
