/*
 * Lays the player's bones out as a strip that scrolls sideways, squeezing those beyond its reach
 * closer together. Placements are computed from the bone list, the scroll position and the left
 * offset, and a change to these shows only once Layout has run. A drag moves the scroll and builds
 * up momentum; after the release OnUpdate coasts on it until it falls below the resting value.
 */
#include "scene/views/hands/players_hand.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/frame_loop.h"
#include "rules/state/game_data.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"
#include "scene/views/sorting_layers.h"

namespace pelmar {
namespace {

constexpr float kSpacing = GameLayout::GoodGuyDeckXSpacing;
constexpr float kRevealButtonRoom = 0.33f * kSpacing;

// Beyond the edge, this length of the strip is squeezed into half a spacing.
constexpr float kSqueezedLength = 3 * kSpacing;
constexpr float kMostShrinking = 0.4f;
constexpr float kDepthPerSpacing = -5;

/// The share of the speed that is left after a second.
constexpr float kMomentumDampening = 0.3f;
constexpr float kRestingMomentum = 10;
/// How much of the momentum is the speed of the latest move.
constexpr float kLatestMoveWeight = 0.1f;

}  // namespace

float PlayersHand::BoneSpacing() { return kSpacing; }

float PlayersHand::MaxHandWidth() { return GameLayout::ScreenWidth() - GameLayout::kHandBoneWidth; }

float PlayersHand::FurthestScrollPosition() const {
  // Half the length by which the strip exceeds the hand: seven bones on a canvas 1000 wide give (7
  // * 141.6 - 870.4) / 2 = 60.4 without an offset. It is negative when the strip fits, which
  // MaxScrollPosition turns into 0.
  return _leftOffset + (kSpacing * static_cast<float>(Count()) - MaxHandWidth()) / 2;
}

float PlayersHand::MaxScrollPosition() const { return std::max(FurthestScrollPosition(), 0.f); }

float PlayersHand::ScrollPosition() const { return Clamped(_scrollPosition); }

void PlayersHand::SetScrollPosition(float position) { _scrollPosition = Clamped(position); }

float PlayersHand::Clamped(float position) const {
  return std::clamp(position, MinScrollPosition(), MaxScrollPosition());
}

float PlayersHand::UnscrolledX(int index) const {
  return kSpacing * (static_cast<float>(index) - static_cast<float>(Count() - 1) / 2);
}

// How far from the strip's centre a bone can lie before it is squeezed: 370.4 on a canvas 1000
// wide, less the left offset.
float PlayersHand::Reach() const { return (MaxHandWidth() - GameLayout::kHandBoneWidth) / 2 - _leftOffset; }

void PlayersHand::SetScrollPositionToSeeBoneViewAtPosition(int index) {
  const float x = UnscrolledX(index) - ScrollPosition();
  const float excess = std::abs(x) - Reach();
  // The last of seven bones has x = 424.8 at scroll 0, so with a reach of 370.4 the scroll grows
  // by 54.4. A bone too far left has a negative x and lowers it.
  if (excess > 0) SetScrollPosition(ScrollPosition() + std::copysign(excess, x));
}

void PlayersHand::UpdateWithGameData(const GameData* gameData) {
  if (gameData == nullptr) return;
  const bool wasEmpty = std::exchange(_playerBoneViews, {}).empty();
  for (const Bone bone : gameData->GoodGuy.Bones) _playerBoneViews.push_back(&_boneViews[bone]);
  // A hand that was empty starts unscrolled; otherwise the old position is kept, clamped to the
  // new count. Only the first case lays the bones out here, through the resize below.
  SetScrollPosition(wasEmpty ? 0 : _scrollPosition);
  if (wasEmpty) ResizeForCTARevealButton(/*makeSmaller=*/false);
}

bool PlayersHand::Contains(const BoneView& boneView) const {
  return std::ranges::find(_playerBoneViews, &boneView) != _playerBoneViews.end();
}

void PlayersHand::Reset() {
  _isDragging = false;
  _momentum = 0;
  _playerBoneViews.clear();
}

BoneView::PlacementInfo PlayersHand::PlacementForBoneViewAtIndex(int index) const {
  const float x = UnscrolledX(index) - ScrollPosition();
  const float beyond = std::clamp(std::abs(x) - Reach(), 0.f, kSqueezedLength);
  // The root makes the squeeze steepest at the edge. A bone 106.2 beyond the reach is a quarter of
  // the way: squeeze is 0.5, so it shows 35.4 past the reach, at scale 0.9 * 0.8 = 0.72 and depth
  // -3.
  const float squeeze = std::sqrt(beyond / kSqueezedLength);
  const float shownX = beyond > 0 ? std::copysign(Reach() + squeeze * kSpacing / 2, x) : x;
  return {.position = {shownX - _leftOffset, GameLayout::GoodGuyDeckY},
          .sortingLayer = SortingLayer::kPlayersHand,
          .depth = static_cast<int>(beyond / kSpacing * kDepthPerSpacing),
          .scale = GameLayout::BoneViewScale::GoodGuyHand * (1 - kMostShrinking * squeeze)};
}

void PlayersHand::Layout() {
  for (int index = 0; index < Count(); ++index) {
    BoneView& view = *_playerBoneViews[index];
    // Bones that are held or have another parent are left alone, or a new layout would pull them
    // back into the strip.
    const bool liesInStrip = view.IsChildOf(_bonesParent) && !view.Draggable().IsDragging() &&
                             view.SortingLayer() != SortingLayer::kDraggedBone;
    if (liesInStrip) view.UpdateWithPlacement(PlacementForBoneViewAtIndex(index));
  }
}

void PlayersHand::ResizeForCTARevealButton(bool makeSmaller) {
  _leftOffset = makeSmaller ? kRevealButtonRoom : 0;
  Layout();
}

void PlayersHand::OnBeginDrag(const PointerEvent&) {
  if (!ShouldHandleTouchEvents()) return;
  _isDragging = true;
  _momentum = 0;
}

void PlayersHand::OnDrag(const PointerEvent& data) {
  if (!_isDragging || data.Delta == Vec2(0)) return;
  // A finger moving left has a negative delta and raises the scroll position.
  SetScrollPosition(ScrollPosition() - data.Delta.x);
  Layout();
  const float seconds = FrameLoop::Current().DeltaTime();
  // A frame without duration would divide by zero. Blending evens out jerks: from rest, a move of
  // -10 in 0.02 seconds is a speed of 500 and adds 50.
  if (seconds > 0) _momentum = std::lerp(_momentum, -data.Delta.x / seconds, kLatestMoveWeight);
}

void PlayersHand::OnEndDrag(const PointerEvent&) {
  _isDragging = false;
  // Coasting happens in OnUpdate, which switches itself off once the strip rests.
  SetUpdating(true);
}

void PlayersHand::StopDragging() {
  _isDragging = false;
  _momentum = 0;
}

void PlayersHand::OnTapDown() {
  // A touch halts a coasting strip, but leaves the speed of a running drag alone.
  if (!_isDragging) _momentum = 0;
}

void PlayersHand::OnUpdate() {
  if (_isDragging) return;
  if (std::abs(_momentum) >= kRestingMomentum) return Coast(FrameLoop::Current().DeltaTime());
  _momentum = 0;
  SetUpdating(false);
}

void PlayersHand::Coast(float seconds) {
  // Raising to the elapsed time makes the decay independent of the frame rate: two steps of half a
  // second leave the same share as one of a second.
  _momentum *= std::pow(kMomentumDampening, seconds);
  const float wanted = ScrollPosition() + _momentum * seconds;
  SetScrollPosition(wanted);
  // A clamped position means that the strip has reached its end, so the remaining speed is
  // dropped.
  if (_scrollPosition != wanted) _momentum = 0;
  Layout();
}

std::string PlayersHand::ToString() const {
  std::string keys;
  for (const BoneView* view : _playerBoneViews) keys += view->Key() + ", ";
  return keys;
}

}  // namespace pelmar
