#pragma once

#include "core/logs/instance_tracker.h"
#include "match/actions/i_match_actions.h"
#include "platform/runtime/subject.h"

namespace pelmar {

class SoloGameManager;

/// What the table's buttons do when there is no host: leave the game, or start another.
class SoloMatchActions final : public IMatchActions {
 public:
  explicit SoloMatchActions(SoloGameManager& soloGameManager);

  void SetShareButtonRect(const PlatformClientRect&) override {}
  void DoAction(MatchAction action) override { _matchActionSubject.OnNext(action); }

 private:
  void Handle(MatchAction action);

  InstanceTracker::Registration _tracked{*this};
  SoloGameManager& _soloGameManager;
  Subject<MatchAction> _matchActionSubject;
  Subscription _throttled;
};

}  // namespace pelmar
