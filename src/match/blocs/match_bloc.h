#pragma once

#include <string>

#include "core/blocs/bloc.h"
#include "match/blocs/i_match_bloc.h"

namespace pelmar {

/// Holds the match on screen, and decides whether another copy of it replaces the one held.
class MatchBloc : public IMatchBloc, public Bloc<MatchBlocTypes::State, MatchBlocTypes::Event> {
 public:
  MatchBloc() : Bloc(NoMatch{}) {}

  static Option<MatchPtr> MatchForState(const State& state);
  /// For logs: "None" when the state holds no match.
  static std::string GetMatchUuid(const State& state);

  Option<MatchPtr> CurrentMatch() const override { return MatchForState(CurrentState()); }
  Stream<Option<MatchPtr>> OnMatchChanges() const override;

 protected:
  Option<State> MapEventToState(const Event& event) override;

 private:
  static Option<State> Hold(const MatchPtr& match);
};

}  // namespace pelmar
