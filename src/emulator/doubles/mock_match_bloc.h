#pragma once

#include "emulator/doubles/mock_bloc.h"
#include "match/blocs/match_bloc.h"

namespace pelmar {

/// Holds whatever match it is told to.
class MockMatchBloc final : public IMatchBloc, public MockBloc<MatchBloc::State, MatchBloc::Event> {
 public:
  MockMatchBloc() : MockBloc(NoMatch{}) {}

  Option<MatchPtr> CurrentMatch() const override { return MatchBloc::MatchForState(CurrentState()); }
  Stream<Option<MatchPtr>> OnMatchChanges() const override { return OnStateChanges().Map(&MatchBloc::MatchForState); }
};

}  // namespace pelmar
