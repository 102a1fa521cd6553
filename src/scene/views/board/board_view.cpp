/*
 * Fits the laid-out bones into the frame by scaling the content and moving the bones' parent.
 * ZoomBoardForGameData stores the bounds of the layout, and Refit uses them again when the frame
 * changes. Scrolling is switched off while a zoom or an animated pan runs, and comes back when it
 * ends. GenerateZoomableMinMaxScale has to run before a fit, because the zoom range is zero until
 * then.
 */
#include "scene/views/board/board_view.h"

#include <algorithm>
#include <utility>

#include "core/notifications/notification_center.h"
#include "platform/ui/animation/object_properties.h"
#include "platform/ui/animation/tween.h"
#include "platform/ui/controls/scroll_view.h"
#include "scene/views/board/board_layout.h"
#include "scene/views/board/zoomable.h"
#include "scene/views/game_layout.h"

namespace pelmar {
namespace {

/// The side of the frame for which the zoom has its default range.
constexpr float kReferenceFrameSide = 1080;
/// How much of the frame a fitted board fills.
constexpr float kFilledShare = 0.9f;
constexpr float kPanSeconds = 0.4f;

}  // namespace

void BoardView::OnCreated() {
  ListenForZoom(NotificationType::ZoomableObjectStartedZoom, [this] {
    SetConstrain(false);
    // Ends scrolling that is still under way, so that it does not move the content during the
    // zoom.
    _scrollArea.StopMovement();
  });
  ListenForZoom(NotificationType::ZoomableObjectStoppedZoom, [this] { SetConstrain(true); });
}

void BoardView::ListenForZoom(NotificationType type, std::function<void()> listener) {
  const auto filter = [this, listener = std::move(listener)](const Notification& note) {
    // Notifications of this type can come from other objects, so the payload is compared with this
    // view's own object.
    const auto* zoomed = note.UserInfoAs<SceneObject*>();
    if (zoomed != nullptr && *zoomed == &Object()) listener();
  };
  _subscriptions += NotificationCenter::Instance().AddListener(filter, type);
}

SceneObject& BoardView::ContentRect() const { return _scrollArea.Content(); }

void BoardView::GenerateZoomableMinMaxScale() {
  // A frame whose shorter side is 540 halves the range, to 0.15 and 0.7.
  const float frameScale = std::min(GameLayout::BoardSize.x, GameLayout::BoardSize.y) / kReferenceFrameSide;
  _boardMinZoom = Zoomable::DefaultMinBoardZoom * frameScale;
  _boardMaxZoom = Zoomable::DefaultMaxBoardZoom * frameScale;
  // The minimum goes first: SetMaxScale does not go below the current minimum, so a smaller range
  // would otherwise keep its old maximum.
  _zoomable.SetMinScale(_boardMinZoom);
  _zoomable.SetMaxScale(_boardMaxZoom);
}

void BoardView::ZoomBoardForGameData(const GameData& gameData, bool animate) {
  _bonesBounds = BoardLayout::GetBoundsOfBoardBones(gameData, _boneViews);
  Fit(animate);
}

void BoardView::Fit(bool animate) {
  ZoomUsingRect(_bonesBounds, animate);
  MoveToPositionForZoomUsingRect(_bonesBounds, animate);
}

float BoardView::GetMinScaleOfContentViewOnBoard(const Rect& rect) const {
  // Counting at least one bone width keeps an empty rectangle from dividing by zero.
  const float across = GameLayout::BoardSize.x / std::max(GameLayout::BoneViewWidth, rect.Width);
  const float upward = GameLayout::BoardSize.y / std::max(GameLayout::BoneViewWidth, rect.Height);
  // The share is taken after the clamp, so the result can be as low as 0.9 of the minimum zoom;
  // ZoomTo lowers its own minimum for that. Bounds twice as wide as the frame give 0.5 * 0.9 =
  // 0.45.
  return std::clamp(std::min(across, upward), _boardMinZoom, _boardMaxZoom) * kFilledShare;
}

void BoardView::ZoomUsingRect(const Rect& rect, bool animate) {
  _zoomable.ZoomTo(GetMinScaleOfContentViewOnBoard(rect), animate);
}

void BoardView::MoveToPositionForZoomUsingRect(const Rect& rect, bool animate) {
  // Moving the parent by the negated centre brings the middle of the bones to the content's
  // origin. The rectangle is captured by value because the callback may run after the caller's one
  // is gone.
  MoveToPositionForZoom(-rect.Center(), animate, [this, rect] {
    SetConstrain(true);
    SetContentSize(rect);
  });
}

void BoardView::MoveToPositionForZoom(Vec2 target, bool animate, const std::function<void()>& completed) {
  Tween pan = Tween(kPanSeconds, Ease::SineInOut).To(LocalPositionOf(_bonesParent), target).OnComplete(completed);
  if (animate) pan.OnStart([this] { SetConstrain(false); });
  _panning = pan.Play();
  // Without animation the same tween is played and finished at once, so both ways share one path.
  if (!animate) _panning.Finish();
}

void BoardView::SetContentSize(const Rect& rect) {
  ContentRect().SetSize(rect.Size());
  // Centres the bones again in the content that has just been resized.
  _bonesParent.SetLocalPosition(-rect.Center());
}

void BoardView::SetConstrain(bool active) { _scrollArea.SetScrolling(active, active); }

}  // namespace pelmar
