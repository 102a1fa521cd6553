#include "match/blocs/match_bloc.h"

#include "core/logs/app_state_logger.h"
#include "match/match_extensions.h"

namespace pelmar {
namespace {

using MatchExtensions::GetIsMuted;
using MatchExtensions::IsMatchOver;
using MatchExtensions::IsPlayersTurn;

// Taken, such a copy would hand the turn back to whoever has already moved. A match may end at any step, though.
bool IsFromBeforeTheLastMove(const Match& copy, const Match& held) {
  return copy.Step < held.Step && !IsMatchOver(copy);
}

bool WasUpdatedLater(const Match& match, const Match& other) {
  return match.Updated && other.Updated && *match.Updated > *other.Updated;
}

// Resigning and running out of time take no step, so only the times tell that such a copy is late.
bool IsFromBeforeTheEnd(const Match& copy, const Match& held) {
  return IsMatchOver(held) && !IsMatchOver(copy) && WasUpdatedLater(held, copy);
}

bool BringsNews(const Match& copy, const Match& held) {
  return WasUpdatedLater(copy, held) || IsMatchOver(copy) != IsMatchOver(held) ||
         IsPlayersTurn(copy) != IsPlayersTurn(held) || GetIsMuted(copy) != GetIsMuted(held);
}

bool Replaces(const Match& copy, const Match& held) {
  return copy.Equals(held) && !IsFromBeforeTheLastMove(copy, held) && !IsFromBeforeTheEnd(copy, held) &&
         BringsNews(copy, held);
}

}  // namespace

Option<MatchPtr> MatchBloc::MatchForState(const State& state) {
  const auto* holding = As<MatchState>(state);
  return holding ? holding->Match : nullptr;
}

std::string MatchBloc::GetMatchUuid(const State& state) {
  const auto* holding = As<MatchState>(state);
  return holding ? holding->Match->Uuid : AppStateLogger::None;
}

Stream<Option<MatchPtr>> MatchBloc::OnMatchChanges() const { return OnStateChanges().Map(MatchForState); }

Option<MatchBloc::State> MatchBloc::MapEventToState(const Event& event) {
  // clang-format off
  return Visit(event, CurrentState(),
      [&](const LoadNewMatch& load, const NoMatch&)  { return Hold(load.Match); },
      [&](const LoadNewMatch&, const MatchState&)    { return InvalidTransition(event); },
      [&](const UpdateMatch& update, const MatchState& held) {
        return Replaces(*update.Match, *held.Match) ? Hold(update.Match) : Stay();
      },
      [&](const ClearMatch&, const MatchState&)      { return Become<NoMatch>(); },
      [&](const auto&, const NoMatch&)               { return Stay(); });
  // clang-format on
}

Option<MatchBloc::State> MatchBloc::Hold(const MatchPtr& match) {
  return IsMatchOver(*match) ? Become<EndedMatch>(match) : Become<ActiveMatch>(match);
}

}  // namespace pelmar
