/*
 * Follows the transitions of four blocs through the one stream that BlocBase offers, and sorts
 * them by the type of their previous state. Most are written as a line to the app-state log. For
 * the match, loader and turn blocs it also remembers the uuid that each last named, and after a
 * change it compares them. The fields have to be updated before CheckUuids runs, since it reads
 * nothing else.
 */
#include "match/blocs/bloc_watch.h"

#include <set>

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/blocs/publish_status_bloc.h"

namespace pelmar {
namespace {

std::string MatchUuidOf(const GameTurnBloc::State& state) {
  const auto* held = As<GameTurnBloc::MatchState>(state);
  return held ? held->MatchUuid : AppStateLogger::None;
}

std::string GameUuidOf(const GameTurnBloc::State& state) {
  const auto* held = As<GameTurnBloc::TurnState>(state);
  if (!held) return AppStateLogger::None;
  const auto& events = held->GameTurn.GameEvents;
  // A turn without events yields "Missing", which is not the None that CheckUuids discards. Beside
  // a bloc that names a real match, it therefore counts as a mismatch.
  return events.empty() ? "Missing" : events.back().MatchUuid;
}

}  // namespace

BlocWatch::BlocWatch(AppStateLogger& asl)
    : _asl(asl), _transitions(BlocBase::OnEvent().Subscribe(std::bind_front(&BlocWatch::OnTransition, this))) {}

void BlocWatch::OnTransition(const BlocTransition& transition) {
  // Previous gives null when the state is of another bloc's type, so the tests pick out the bloc
  // that made the transition.
  if (transition.Previous<MatchBloc::State>()) OnMatchTransition(transition);
  if (transition.Previous<MatchLoaderBloc::State>()) OnLoaderTransition(transition);
  if (transition.Previous<PublishStatusBloc::State>()) WriteLine(transition);
  if (transition.Previous<GameTurnBloc::State>()) OnTurnTransition(transition);
}

void BlocWatch::OnMatchTransition(const BlocTransition& transition) {
  WriteLine(transition);
  // A transition may have no next state. Its line is still written, with None in that place, but
  // the remembered uuid stays as it was.
  if (const auto* next = transition.Next<MatchBloc::State>()) {
    _matchBlocUuid = MatchBloc::GetMatchUuid(*next);
    CheckUuids();
  }
}

void BlocWatch::OnLoaderTransition(const BlocTransition& transition) {
  WriteLine(transition);
  if (const auto* next = transition.Next<MatchLoaderBloc::State>()) {
    _matchLoaderBlocUuid = MatchLoaderBloc::GetMatchUuid(*next);
    CheckUuids();
  }
}

// Every step of a game passes through this bloc, so only a change of match is worth a line.
void BlocWatch::OnTurnTransition(const BlocTransition& transition) {
  const auto* next = transition.Next<GameTurnBloc::State>();
  // The turn bloc names a match twice, in its state and in its latest event, and a change in
  // either is enough to go on.
  if (!next || (MatchUuidOf(*next) == _gameTurnBlocMatchUuid && GameUuidOf(*next) == _gameTurnBlocGameUuid)) return;
  _gameTurnBlocMatchUuid = MatchUuidOf(*next);
  _gameTurnBlocGameUuid = GameUuidOf(*next);
  WriteLine(transition);
  CheckUuids();
}

void BlocWatch::WriteLine(const BlocTransition& transition) {
  _asl.Log(fmt::format("BLOC: [{0}] {1} {2} ▷ {3}", transition.BlocName, transition.EventName, transition.PreviousName,
                       transition.NextName.GetOrElse(AppStateLogger::None)));
}

// The loader is left out: while it switches, it rightly names another match than the rest.
void BlocWatch::CheckUuids() const {
  // The set folds equal uuids into one: a, a and None leave one entry and pass, while a, b and
  // None leave two and are reported. None is erased because a bloc that holds no match disagrees
  // with nobody.
  std::set uuids{_matchBlocUuid, _gameTurnBlocMatchUuid, _gameTurnBlocGameUuid};
  uuids.erase(AppStateLogger::None);
  if (uuids.size() <= 1) return;
  // The loader's uuid heads the report for context, though it took no part in the comparison.
  Remote::Log(TypeName<AppStateLogger>(), "Mismatch match uuids",
              fmt::format("{0} : {1} : {2} : {3}", _matchLoaderBlocUuid, _matchBlocUuid, _gameTurnBlocMatchUuid,
                          _gameTurnBlocGameUuid));
}

}  // namespace pelmar
