/*
 * Wraps each send of a match so that its start, completion or failure reaches the publish status
 * bloc under the match's step. The overrides differ only in the call they forward; Track starts
 * it, and Follow waits for it, reports and logs. The caller gets a task that ends normally even
 * when the send failed, so it can't learn the outcome from the task.
 */
#include "match/publishing/publish_status_match_repository_wrapper.h"

#include "core/host/topic_message_exception.h"
#include "core/logs/remote.h"
#include "match/blocs/publish_status_bloc.h"

namespace pelmar {
namespace {

// A send that cannot even start, such as a save to a full disk, has failed like any other.
Task<> StartOrFail(const std::function<Task<>()>& send) {
  try {
    // A throw from the call itself becomes a failed task, so Follow's one catch block deals with
    // both kinds of failure, and a failed send has still been reported as started.
    return send();
  } catch (const std::exception&) {
    return FailedTask(std::current_exception());
  }
}

}  // namespace

PublishStatusMatchRepositoryWrapper::PublishStatusMatchRepositoryWrapper(std::unique_ptr<IMatchRepository> underlying,
                                                                         PublishStatusBloc& publishStatusBloc)
    : MatchRepositoryWrapperBase(std::move(underlying)), _publishStatusBloc(publishStatusBloc) {}

Task<> PublishStatusMatchRepositoryWrapper::UpdateMatch(TopicMessageAIMatch match) {
  // The lambda borrows the match by reference. That holds only because Track calls it before
  // returning; keeping it for later would leave the reference dangling.
  return Track(match.Step, [&] { return MatchRepositoryWrapperBase::UpdateMatch(match); });
}

Task<> PublishStatusMatchRepositoryWrapper::UpdateMatch(TopicMessageMultiplayerMatch match) {
  return Track(match.Step, [&] { return MatchRepositoryWrapperBase::UpdateMatch(match); });
}

Task<> PublishStatusMatchRepositoryWrapper::CompleteTurn(TopicMessageMultiplayerMatch match) {
  return Track(match.Step, [&] { return MatchRepositoryWrapperBase::CompleteTurn(match); });
}

Task<> PublishStatusMatchRepositoryWrapper::CompleteMatch(TopicMessageAIMatch match) {
  return Track(match.Step, [&] { return MatchRepositoryWrapperBase::CompleteMatch(match); });
}

Task<> PublishStatusMatchRepositoryWrapper::CompleteMatch(TopicMessageMultiplayerMatch match) {
  return Track(match.Step, [&] { return MatchRepositoryWrapperBase::CompleteMatch(match); });
}

Task<> PublishStatusMatchRepositoryWrapper::Track(int step, const std::function<Task<>()>& send) {
  return Follow(step, StartOrFail(send));
}

// Both parameters are taken by value, since the coroutine goes on after Track has returned.
Task<> PublishStatusMatchRepositoryWrapper::Follow(int step, Task<> sending) {
  // A send may outlast its match, and its step means nothing in the next one.
  const auto report = [this, unloads = _publishStatusBloc.UnloadCount()](const PublishStatusBloc::Event& progress) {
    // The count is captured when the send starts. If it was 2 then and is 3 when the reply comes,
    // the match has been unloaded in between and the report is dropped.
    if (_publishStatusBloc.UnloadCount() == unloads) _publishStatusBloc.PushEvent(progress);
  };
  report(PublishStatusBloc::PublishStarted(step));
  try {
    co_await sending;
    report(PublishStatusBloc::PublishCompleted(step));
  } catch (const std::exception&) {
    report(PublishStatusBloc::PublishFailed(step, std::current_exception()));
    // Logged even when the report above was dropped, since a failure matters after its match is
    // gone too.
    LogFailure(std::current_exception());
  }
}

void PublishStatusMatchRepositoryWrapper::LogFailure(const std::exception_ptr& failure) const {
  try {
    // Thrown again only to sort the failure by its type. The general handler has to stay last, or
    // it would take the cases above it.
    std::rethrow_exception(failure);
  } catch (const TopicMessageException& error) {
    Remote::Log(*this, "MatchRepository TopicMessageException", ExceptionExtensions::Log(error));
  } catch (const TimeoutError&) {
    // A slow network is no anomaly.
  } catch (const std::exception& error) {
    Remote::Log(*this, "MatchRepository Exception", ExceptionExtensions::Log(error));
  }
}

}  // namespace pelmar
