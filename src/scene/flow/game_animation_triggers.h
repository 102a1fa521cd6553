#pragma once

#include <functional>

#include "core/logs/instance_tracker.h"
#include "core/notifications/notification.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

class AnimationQueue;
class CurrentMatch;
struct GameData;

/// The one place where notifications become pictures: each adds its fixed sequence of animations to the queue.
class GameAnimationTriggers {
 public:
  GameAnimationTriggers(AnimationQueue& animationQueue, CurrentMatch& currentMatch)
      : _animationQueue(animationQueue), _currentMatch(currentMatch) {}
  ~GameAnimationTriggers();

  void Start();

 private:
  void ListenToTheTable();
  void ListenToPlays();
  void ListenToDraws();
  void ListenToTurns();
  void ListenToRounds();

  void On(NotificationType type, std::function<void()> animate);
  /// Only for a notification that carries a state of the match on screen.
  void OnState(NotificationType type, std::function<void(const GameData&)> animate);
  /// With the notification's state, if any, of whichever match.
  void OnAnyState(NotificationType type, std::function<void(const GameData*)> animate);
  bool BelongsToCurrentMatch(const GameData& data) const;

  void ShowScore(const GameData& data, bool isGoodGuy);
  void ShowWentOut(const GameData& data, bool isGoodGuy);
  void ShowLocked(const GameData& data, bool isGoodGuy);
  void ShowPass(const GameData& data, bool isGoodGuy);

  InstanceTracker::Registration _tracked{*this};
  AnimationQueue& _animationQueue;
  CurrentMatch& _currentMatch;
  Subscriptions _listeners;
};

}  // namespace pelmar
