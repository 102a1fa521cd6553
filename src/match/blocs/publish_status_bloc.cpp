/*
 * Folds the starts, completions and failures of sends into one state by comparing their step with
 * the step held. It also watches the match stream: when no match is held, it drops the step and
 * raises the unload count.
 */
#include "match/blocs/publish_status_bloc.h"

#include "core/logs/app_state_logger.h"
#include "core/logs/remote.h"
#include "match/blocs/match_bloc.h"

namespace pelmar {

PublishStatusBloc::PublishStatusBloc(MatchBloc& matchBloc, AppStateLogger& asl) : Bloc(Published(0)), _asl(asl) {
  _asl.Log("PSB: New");
  // The stream gives the current match first, so with no match held `MatchUnloaded` is pushed at
  // once and `Published(0)` gives way to `NoMatch`.
  _matchSub = matchBloc.OnMatchChanges().Observe(MatchObserver());
}

PublishStatusBloc::~PublishStatusBloc() { _asl.Log("PSB: Dispose"); }

Observer<Option<MatchPtr>> PublishStatusBloc::MatchObserver() {
  return {
      .OnNext =
          [this](const Option<MatchPtr>& match) {
            if (!match) PushEvent(MatchUnloaded{});
          },
      .OnError =
          [this](const auto& error) { Remote::Log(*this, "MatchBloc stream error", ExceptionExtensions::Log(error)); },
      .OnCompleted = [this] { _asl.Log("PSB: Match sub completed"); },
  };
}

// At `Pending(5)`, a start of 5 is ignored, while a completion or failure of 5 is taken. At
// `Published(5)`, a failure needs step 6 or more, so a late failure of 5 cannot undo the success.
// `Error` takes a start without comparing, which lets step 5 be sent again. With no match, only a
// start counts.
Option<PublishStatusBloc::State> PublishStatusBloc::MapEventToState(const Event& event) {
  // clang-format off
  return Visit(event, CurrentState(),
      [&](const MatchUnloaded&, const auto&)                 { return ForgetMatch(); },
      [&](const PublishStarted& start, const NoMatch&)       { return Become<Pending>(start.Step); },
      [&](const PublishStarted& start, const Error&)         { return Become<Pending>(start.Step); },
      [&](const PublishStarted& start, const StepState& at)  { return PendingIf(start.Step > at.Step, start); },
      [&](const PublishCompleted& done, const StepState& at) { return PublishedIf(done.Step >= at.Step, done); },
      [&](const PublishFailed& failure, const Pending& at)   { return ErrorIf(failure.Step >= at.Step, failure); },
      [&](const PublishFailed& failure, const StepState& at) { return ErrorIf(failure.Step > at.Step, failure); },
      [&](const StepEvent&, const NoMatch&)                  { return Stay(); });
  // clang-format on
}

Option<PublishStatusBloc::State> PublishStatusBloc::ForgetMatch() {
  // Counted even when the state is already `NoMatch`, and before the new state is returned, so
  // whoever reacts to that state reads the new count.
  ++_unloadCount;
  return Become<NoMatch>();
}

Option<PublishStatusBloc::State> PublishStatusBloc::PendingIf(bool applies, const PublishStarted& start) {
  return applies ? Become<Pending>(start.Step) : Stay();
}

Option<PublishStatusBloc::State> PublishStatusBloc::PublishedIf(bool applies, const PublishCompleted& done) {
  return applies ? Become<Published>(done.Step) : Stay();
}

Option<PublishStatusBloc::State> PublishStatusBloc::ErrorIf(bool applies, const PublishFailed& failure) {
  return applies ? Become<Error>(failure.Step, failure.Exception) : Stay();
}

}  // namespace pelmar
