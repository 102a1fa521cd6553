#pragma once

#include <string_view>

#include "core/logs/instance_tracker.h"
#include "core/records/match.h"
#include "match/actions/i_match_actions.h"
#include "platform/runtime/subject.h"

namespace pelmar {

class CurrentMatch;
class GameUIRepository;

/// Turns the hosted edition's buttons into requests to the host about the match on screen.
class MatchActions final : public IMatchActions {
 public:
  MatchActions(CurrentMatch& currentMatch, GameUIRepository& gameUIRepository);

  void SetShareButtonRect(const PlatformClientRect& rect) override { _shareButtonRect = rect; }
  void DoAction(MatchAction action) override { _matchActionSubject.OnNext(action); }

 private:
  void Handle(MatchAction action);
  void MuteOpponent();
  void DeclineRematch();
  void DeleteAIMatch();
  void DeleteEndedMatch();
  void Share();
  void ShowChat();
  void ShowStats();

  /// Runs the request for a match of that kind, and logs the complaint for one of another kind.
  template <class Kind>
  void Ask(auto request, std::string_view action, std::string_view complaint);

  InstanceTracker::Registration _tracked{*this};
  CurrentMatch& _currentMatch;
  GameUIRepository& _gameUIRepository;
  Subject<MatchAction> _matchActionSubject;
  PlatformClientRect _shareButtonRect;
  Subscription _throttled;
};

}  // namespace pelmar
