#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "match/repository/match_repository_wrapper_base.h"

namespace pelmar {

class PublishStatusBloc;

/// Tells the publish status how every send of a match goes. Failures end here: the tasks it gives never fail.
class PublishStatusMatchRepositoryWrapper : public MatchRepositoryWrapperBase {
 public:
  PublishStatusMatchRepositoryWrapper(std::unique_ptr<IMatchRepository> underlying,
                                      PublishStatusBloc& publishStatusBloc);

  Task<> UpdateMatch(TopicMessageAIMatch match) override;
  Task<> UpdateMatch(TopicMessageMultiplayerMatch match) override;
  Task<> CompleteTurn(TopicMessageMultiplayerMatch match) override;
  Task<> CompleteMatch(TopicMessageAIMatch match) override;
  Task<> CompleteMatch(TopicMessageMultiplayerMatch match) override;

 private:
  /// `send` is called at once, and not kept.
  Task<> Track(int step, const std::function<Task<>()>& send);
  Task<> Follow(int step, Task<> sending);
  void LogFailure(const std::exception_ptr& failure) const;

  PublishStatusBloc& _publishStatusBloc;
};

}  // namespace pelmar
