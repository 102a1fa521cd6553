#pragma once

#include <exception>
#include <utility>
#include <variant>

#include "core/blocs/bloc.h"
#include "core/logs/instance_tracker.h"
#include "core/records/match.h"

namespace pelmar {

class AppStateLogger;
class MatchBloc;

/// The states and events of `PublishStatusBloc`.
struct PublishStatusBlocTypes {
  struct NoMatch {};
  struct StepState {
    explicit StepState(int step) : Step(step) {}
    int Step;
  };
  struct Published : StepState {
    using StepState::StepState;
  };
  struct Pending : StepState {
    using StepState::StepState;
  };
  struct Error : StepState {
    Error(int step, std::exception_ptr exception) : StepState(step), Exception(std::move(exception)) {}
    std::exception_ptr Exception;
  };
  using State = std::variant<NoMatch, Published, Pending, Error>;

  struct MatchUnloaded {};
  struct StepEvent {
    explicit StepEvent(int step) : Step(step) {}
    int Step;
  };
  struct PublishStarted : StepEvent {
    using StepEvent::StepEvent;
  };
  struct PublishCompleted : StepEvent {
    using StepEvent::StepEvent;
  };
  struct PublishFailed : StepEvent {
    PublishFailed(int step, std::exception_ptr exception) : StepEvent(step), Exception(std::move(exception)) {}
    std::exception_ptr Exception;
  };
  using Event = std::variant<MatchUnloaded, PublishStarted, PublishCompleted, PublishFailed>;
};

/// Whether the latest send of the match on screen is pending, done or failed. An older step never overrides a newer.
class PublishStatusBloc : public PublishStatusBlocTypes,
                          public Bloc<PublishStatusBlocTypes::State, PublishStatusBlocTypes::Event> {
 public:
  PublishStatusBloc(MatchBloc& matchBloc, AppStateLogger& asl);
  ~PublishStatusBloc() override;

  /// Rises with every `MatchUnloaded`. Steps of sends begun at different counts cannot be compared.
  int UnloadCount() const { return _unloadCount; }

 protected:
  Option<State> MapEventToState(const Event& event) override;

 private:
  Observer<Option<MatchPtr>> MatchObserver();
  Option<State> ForgetMatch();
  static Option<State> PendingIf(bool applies, const PublishStarted& start);
  static Option<State> PublishedIf(bool applies, const PublishCompleted& done);
  static Option<State> ErrorIf(bool applies, const PublishFailed& failure);

  AppStateLogger& _asl;
  int _unloadCount = 0;
  InstanceTracker::Registration _tracked{*this};
  Subscription _matchSub;
};

}  // namespace pelmar
