#pragma once

#include <string>
#include <string_view>

#include "core/logs/instance_tracker.h"
#include "core/logs/optional_app_state_log.h"
#include "core/notifications/notification.h"
#include "platform/runtime/option.h"
#include "platform/runtime/subscription.h"
#include "platform/ui/animation/playback.h"
#include "scene/touch/bone_drag.h"

namespace pelmar {

class BoneView;
class CurrentMatch;
class Draggable;
class Game;
class GameTurnBloc;
class GameViewRefs;
class PublishStatusBloc;

/// Turns the player's drags and taps into moves of one game, and decides when bones may be touched at all.
///
/// Picking a bone up switches the others off, and only the end of a run of the animation queue switches them on again.
/// So every way of letting go must post something that is animated.
class GameTouchHandler {
 public:
  GameTouchHandler(Game& game, GameViewRefs& gameViewRefs, CurrentMatch& currentMatch, AppStateLogger* asl,
                   PublishStatusBloc& publishStatusBloc, GameTurnBloc& gameTurnBloc);
  ~GameTouchHandler();

 private:
  void ListenToTouches();
  void ListenToTheGame(PublishStatusBloc& publishStatusBloc);

  bool IsTouchRefused() const;
  bool IsTableBehind() const;
  void DisableTouch();
  void RestoreTouch();
  void MakeOnlyTouchable(const BoneView* touchable);

  void OnStartDrag(Draggable& draggable);
  bool PickUp(BoneView& view);
  bool CheckBoneyardIsOpen();
  void OnDragging(Draggable& draggable);
  void MarkTarget(BranchSide side);
  void OnStopDrag(Draggable& draggable);
  void DropBoneyardBone(const BoneDrag& drag);
  void DropHandBone(const BoneDrag& drag);
  bool CheckMayOpenWith(Bone bone);
  void GiveBack(const BoneDrag& drag);
  void OnTap(Draggable& draggable);

  void PlayBone(Bone bone, BranchSide side);
  void DrawBone(BoneView& view);
  void HoldFaceDown(BoneView& view);
  void ReportIfOutOfTurn(std::string_view doing) const;

  BoneView* ViewOf(Draggable& draggable, std::string_view gesture) const;
  bool IsDragged(Draggable& draggable, std::string_view gesture) const;
  void PostIfMatchIsCurrent(NotificationType type) const;
  std::string DescribeMatchStep() const;

  InstanceTracker::Registration _tracked{*this};
  Game& _game;
  GameViewRefs& _gameViewRefs;
  CurrentMatch& _currentMatch;
  OptionalAppStateLog _asl;
  /// Its turn runs ahead of the table from the arrival of a newer copy until the controller has replayed it.
  GameTurnBloc& _gameTurnBloc;
  bool _isMultiplayer;
  bool _isBoneyardTappable = false;
  /// A publish is due, is pending or has failed.
  bool _isPublishing = false;
  bool _hasLoggedTouch = false;
  Option<BoneDrag> _drag;
  Playback _drawnBoneTween;
  Subscriptions _disposables;
};

}  // namespace pelmar
