#pragma once

#include <functional>

#include "core/notifications/notification.h"
#include "platform/ui/animation/playback.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

class BoneViews;
class ScrollView;
class Zoomable;
struct GameData;

/// The frame that the board is seen through. After every layout it zooms and pans so that all the bones show.
class BoardView : public Component {
 public:
  /// The frame is the view's own object; `bonesParent` lies in the scroll view's content.
  BoardView(pelmar::Zoomable& zoomable, ScrollView& scrollArea, SceneObject& bonesParent, BoneViews& boneViews)
      : _zoomable(zoomable), _scrollArea(scrollArea), _bonesParent(bonesParent), _boneViews(boneViews) {}

  /// Where the spinner lies in the bones' parent.
  Vec2 Center{0, 0};
  /// Where the frame lies on the canvas.
  Vec2 Anchor{0, 0};

  SceneObject& ConstraintRect() const { return Object(); }
  Vec2 ConstraintSize() const { return ConstraintRect().Size(); }
  SceneObject& ContentRect() const;
  Vec2 ContentSize() const { return ContentRect().Size(); }
  SceneObject& BoneParent() const { return _bonesParent; }
  pelmar::Zoomable& Zoomable() const { return _zoomable; }

  /// Sets the range of the zoom by the size of the frame.
  void GenerateZoomableMinMaxScale();
  /// Fits the board as it was last laid out.
  void ZoomBoardForGameData(const GameData& gameData, bool animate);
  /// Fits the same bones at once, for a frame that has changed.
  void Refit() { Fit(/*animate=*/false); }

  float GetMinScaleOfContentViewOnBoard(const Rect& rect) const;
  void ZoomUsingRect(const Rect& rect, bool animate);
  void MoveToPositionForZoomUsingRect(const Rect& rect, bool animate);
  void MoveToPositionForZoom(Vec2 target, bool animate, const std::function<void()>& completed);
  void SetContentSize(const Rect& rect);
  /// Turns scrolling on or off.
  void SetConstrain(bool active);

 protected:
  void OnCreated() override;

 private:
  void Fit(bool animate);
  /// Calls back for a notification that carries a pointer to this view's object.
  void ListenForZoom(NotificationType type, std::function<void()> listener);

  pelmar::Zoomable& _zoomable;
  ScrollView& _scrollArea;
  SceneObject& _bonesParent;
  BoneViews& _boneViews;
  float _boardMinZoom = 0;
  float _boardMaxZoom = 0;
  Rect _bonesBounds;
  Playback _panning;
};

}  // namespace pelmar
