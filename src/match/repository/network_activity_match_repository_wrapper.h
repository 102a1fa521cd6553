/*
 * Wraps the task of each multiplayer send in NetworkActivity::RegisterOperation, which holds an
 * activity key while the task runs. The outcome of the underlying call passes through unchanged.
 * Fetches, acknowledgements, timer resets and the AI match overloads go straight to the next link
 * and are not counted.
 */
#pragma once

#include "match/repository/match_repository_wrapper_base.h"
#include "match/repository/network_activity.h"

namespace pelmar {

/// Counts multiplayer sends and emotes as network activity.
class NetworkActivityMatchRepositoryWrapper final : public MatchRepositoryWrapperBase {
 public:
  NetworkActivityMatchRepositoryWrapper(std::unique_ptr<IMatchRepository> underlying, NetworkActivity& networkActivity)
      : MatchRepositoryWrapperBase(std::move(underlying)), _networkActivity(networkActivity) {}

  using MatchRepositoryWrapperBase::CompleteMatch;
  using MatchRepositoryWrapperBase::UpdateMatch;

  Task<> UpdateMatch(TopicMessageMultiplayerMatch match) override {
    // The underlying call is evaluated first, so if it throws before it returns a task, no key has
    // been registered.
    return _networkActivity.RegisterOperation(Underlying().UpdateMatch(std::move(match)));
  }

  Task<> CompleteTurn(TopicMessageMultiplayerMatch match) override {
    return _networkActivity.RegisterOperation(Underlying().CompleteTurn(std::move(match)));
  }

  Task<> CompleteMatch(TopicMessageMultiplayerMatch match) override {
    return _networkActivity.RegisterOperation(Underlying().CompleteMatch(std::move(match)));
  }

  Task<> SendEmote(std::string matchUuid, OutgoingTopicMessageEmote tmEmote) override {
    return _networkActivity.RegisterOperation(Underlying().SendEmote(std::move(matchUuid), std::move(tmEmote)));
  }

 private:
  // Held by reference, so it must outlive this wrapper and the tasks it has returned.
  NetworkActivity& _networkActivity;
};

}  // namespace pelmar
