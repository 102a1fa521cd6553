#pragma once

#include <any>
#include <string>

namespace pelmar {

/// What has happened. The "good guy" is the player at this device, and the "bad guy" the opponent.
enum class NotificationType {
  None,
  ZoomableObjectStartedZoom,
  ZoomableObjectStoppedZoom,
  GoodGuyScored,
  BadGuyScored,
  PlayAgain,
  NewTurn,
  ClearGame,
  GoodGuyPlayedBone,
  BadGuyPlayedBone,
  BoneyardScrambled,
  GoodGuyDrewFromBoneyard,
  GoodGuyDrewFromBoneyardDontFlip,
  GoodGuyDrewFromBoneyardAndAPIApproved,
  BadGuyDrewFromBoneyard,
  GoodGuyPassed,
  BadGuyPassed,
  BoneyardShouldHide,
  BoneyardShouldShow,
  HandDealt,
  GoodGuyWonRound,
  BadGuyWonRound,
  LockedAndGoodGuyScored,
  LockedAndBadGuyScored,
  GameOver,
  GameQuitOrExpired,
  LayoutGame,
  ShowBonesOnBoardOperation,
  GoodGuyDroppedBone,
  GoodGuyDroppedBoneInBoneyard,
  BlitzIntroShouldShow,
  BlitzIntroComplete,
  GameHUDShouldShow,
  GameHUDShouldHide,
  TotalNotifications,
};

std::string ToString(NotificationType type);

/// One step of the game or of its scene, as the notification centre carries it.
struct Notification {
  NotificationType type = NotificationType::None;
  /// A copy of the game state for the steps that have one; empty otherwise.
  std::any userInfo;

  /// Null when there is no payload or it is of another type.
  template <class T>
  const T* UserInfoAs() const {
    return std::any_cast<T>(&userInfo);
  }
};

}  // namespace pelmar
