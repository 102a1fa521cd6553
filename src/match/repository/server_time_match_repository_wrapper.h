/*
 * Feeds server times to one shared ServerTime by two roads: fetches run through Calibrate, and
 * pushed matches reach OnIncomingMessage through a subscription made at construction.
 */
#pragma once

#include "core/logs/instance_tracker.h"
#include "match/repository/match_repository_wrapper_base.h"
#include "match/repository/server_time.h"

namespace pelmar {

/// Calibrates the server's clock from every match that is fetched or pushed.
class ServerTimeMatchRepositoryWrapper final : public MatchRepositoryWrapperBase {
 public:
  // The base is built before the members, so the stream can already be taken from the underlying
  // repository while they are initialised.
  ServerTimeMatchRepositoryWrapper(std::unique_ptr<IMatchRepository> underlying, ServerTime& serverTime)
      : MatchRepositoryWrapperBase(std::move(underlying)),
        _serverTime(serverTime),
        _incomingSub(IncomingMatchData().Subscribe(std::bind_front(&ServerTime::OnIncomingMessage, &serverTime))) {}

  Task<Option<TopicMessageMultiplayerMatch>> FetchMultiplayerMatch(std::string matchUuid) override {
    return _serverTime.Calibrate(Underlying().FetchMultiplayerMatch(std::move(matchUuid)));
  }

 private:
  InstanceTracker::Registration _tracked{*this};
  ServerTime& _serverTime;
  Subscription _incomingSub;
};

}  // namespace pelmar
