/*
 * Gives each notification type its printable name, from a list that mirrors the enumeration.
 */
#include "core/notifications/notification.h"

#include "core/enum_names.h"

namespace pelmar {

std::string ToString(NotificationType type) {
  // A name is found by its position, which must equal the enumerator's number: BadGuyScored is 4
  // and stands fifth, after the names for 0 to 3. A type added or moved in the enumeration needs
  // the same change at the same place here, or the types after it get a neighbour's name.
  // TotalNotifications stays last: its number, 34, is the count of the types before it, None
  // included.
  return NameByValue(type, {"None",
                            "ZoomableObjectStartedZoom",
                            "ZoomableObjectStoppedZoom",
                            "GoodGuyScored",
                            "BadGuyScored",
                            "PlayAgain",
                            "NewTurn",
                            "ClearGame",
                            "GoodGuyPlayedBone",
                            "BadGuyPlayedBone",
                            "BoneyardScrambled",
                            "GoodGuyDrewFromBoneyard",
                            "GoodGuyDrewFromBoneyardDontFlip",
                            "GoodGuyDrewFromBoneyardAndAPIApproved",
                            "BadGuyDrewFromBoneyard",
                            "GoodGuyPassed",
                            "BadGuyPassed",
                            "BoneyardShouldHide",
                            "BoneyardShouldShow",
                            "HandDealt",
                            "GoodGuyWonRound",
                            "BadGuyWonRound",
                            "LockedAndGoodGuyScored",
                            "LockedAndBadGuyScored",
                            "GameOver",
                            "GameQuitOrExpired",
                            "LayoutGame",
                            "ShowBonesOnBoardOperation",
                            "GoodGuyDroppedBone",
                            "GoodGuyDroppedBoneInBoneyard",
                            "BlitzIntroShouldShow",
                            "BlitzIntroComplete",
                            "GameHUDShouldShow",
                            "GameHUDShouldHide",
                            "TotalNotifications"});
}

}  // namespace pelmar
