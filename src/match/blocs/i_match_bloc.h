#pragma once

#include <utility>
#include <variant>

#include "core/blocs/i_bloc.h"
#include "core/records/match.h"

namespace pelmar {

/// The states and events of `MatchBloc`.
struct MatchBlocTypes {
  struct WithMatch {
    explicit WithMatch(MatchPtr match) : Match(std::move(match)) {
      if (!Match) throw ArgumentNullError("match");
    }
    MatchPtr Match;
  };

  struct NoMatch {};
  struct MatchState : WithMatch {
    using WithMatch::WithMatch;
  };
  struct ActiveMatch : MatchState {
    using MatchState::MatchState;
  };
  struct EndedMatch : MatchState {
    using MatchState::MatchState;
  };
  using State = std::variant<NoMatch, ActiveMatch, EndedMatch>;

  struct ClearMatch {};
  struct MatchUpdateEvent : WithMatch {
    using WithMatch::WithMatch;
  };
  struct LoadNewMatch : MatchUpdateEvent {
    using MatchUpdateEvent::MatchUpdateEvent;
  };
  struct UpdateMatch : MatchUpdateEvent {
    using MatchUpdateEvent::MatchUpdateEvent;
  };
  using Event = std::variant<ClearMatch, LoadNewMatch, UpdateMatch>;
};

/// Whatever holds the match on screen.
class IMatchBloc : public MatchBlocTypes, public virtual IBloc<MatchBlocTypes::State, MatchBlocTypes::Event> {
 public:
  virtual Option<MatchPtr> CurrentMatch() const = 0;

  /// The current match first, then one value for every new state, even an equal one.
  virtual Stream<Option<MatchPtr>> OnMatchChanges() const = 0;
};

}  // namespace pelmar
