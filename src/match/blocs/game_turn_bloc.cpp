/*
 * Keeps the turn of the match on screen as a state machine that runs from no match, through an
 * empty, open or closed turn, to the end of the game. An event is first checked against the match
 * held, and then the pair of event and state selects the step. Steps that change a turn copy it
 * into a GameTurnBuilder, add or close there, and let Built wrap the result in the next state.
 * When a step can't be carried out, the bloc stays as it is and logs why.
 */
#include "match/blocs/game_turn_bloc.h"

#include "core/logs/remote.h"
#include "rules/turns/game_event_type.h"
#include "rules/turns/game_turn_builder.h"
#include "rules/turns/game_turn_extensions.h"

namespace pelmar {
namespace {

using GameTurnExtensions::LatestGameData;
using GameTurnExtensions::LatestStep;

// Takes the builder by value, so the caller decides what the event follows: an empty builder, the
// open turn, or a fresh layout. The notification type is translated into the event's key on the
// way in.
GameTurnBuilder Adding(GameTurnBuilder builder, const GameTurnBloc::AddGameEvent& add) {
  builder.AddGameEvent(add.MatchUuid, GameEventType::KeyFromNotification(add.NotificationType), add.GameData);
  return builder;
}

GameTurnBuilder Closing(const GameTurn& turn) {
  GameTurnBuilder builder(turn);
  builder.CloseTurn();
  return builder;
}

}  // namespace

int GameTurnBloc::CurrentStep() const {
  // Step 0 stands for having no turn, which covers both no match and an empty turn.
  const auto* held = As<TurnState>(CurrentState());
  return held ? LatestStep(held->GameTurn) : 0;
}

Option<GameTurn> GameTurnBloc::CurrentGameTurn() const {
  const auto* held = As<TurnState>(CurrentState());
  if (!held) return Nothing;
  return held->GameTurn;
}

Option<GameTurnBloc::State> GameTurnBloc::MapEventToState(const Event& event) {
  return IsForAnotherMatch(event) ? Stay() : MatchValidatedMapEventToState(event);
}

bool GameTurnBloc::IsForAnotherMatch(const Event& event) const {
  const auto* held = As<MatchState>(CurrentState());
  const auto* offered = As<MatchEvent>(event);
  // Only two differing uuids are a mismatch. An event that names no match, or a state that holds
  // none, goes on to the transition table.
  if (!held || !offered || held->MatchUuid == offered->MatchUuid) return false;
  Remote::Log(*this, "MatchUuid Mismatch", held->MatchUuid + " " + offered->MatchUuid);
  return true;
}

// A turn for a new match is accepted only from NoMatch, so a switch of match has to send
// ClearMatch first. A load for the current match that arrives before there is one is ignored
// without complaint, whereas pairs with no row of their own end in InvalidTransition. Adding and
// completing have no row for GameOver, so a finished game takes no more events.
Option<GameTurnBloc::State> GameTurnBloc::MatchValidatedMapEventToState(const Event& event) const {
  // clang-format off
  return Visit(event, CurrentState(),
      [&](const ClearMatch&, const auto&)                             { return Become<NoMatch>(); },
      [&](const LoadTurnForNewMatch& load, const NoMatch&)            { return LoadGameTurn(load); },
      [&](const LoadTurnForCurrentMatch&, const NoMatch&)             { return Stay(); },
      [&](const LoadTurnForCurrentMatch& load, const EmptyTurn&)      { return LoadGameTurn(load); },
      [&](const LoadTurnForCurrentMatch& load, const TurnState& held) { return LoadGameTurnIfNewer(load, held); },
      [&](const AddGameEvent& add, const EmptyTurn&)                  { return AddEventToEmptyData(add); },
      [&](const AddGameEvent& add, const OpenTurn& open)              { return AddEventToOpenTurn(open, add); },
      [&](const AddGameEvent& add, const ClosedTurn& closed)          { return AddEventToNewTurn(closed, add); },
      [&](const TurnCompleted&, const OpenTurn& open)                 { return CompleteTurn(open); },
      [&](const GameCompleted&, const OpenTurn& open)                 { return CompleteGame(open); },
      [&](const auto&, const auto&)                                   { return InvalidTransition(event); });
  // clang-format on
}

Option<GameTurnBloc::State> GameTurnBloc::LoadGameTurn(const TurnEvent& load) {
  // A turn without game data becomes EmptyTurn, and this return is also what makes the dereference
  // below valid.
  const auto latest = LatestGameData(load.GameTurn);
  if (!latest) return Become<EmptyTurn>(load.MatchUuid);
  const auto& turn = *load.GameTurn;
  // Tested before the open flag, so that a finished game loads as GameOver even if its turn was
  // left open.
  if (latest->IsOver) return Become<GameOver>(load.MatchUuid, turn);
  return turn.IsTurnOpen ? Become<OpenTurn>(load.MatchUuid, turn) : Become<ClosedTurn>(load.MatchUuid, turn);
}

Option<GameTurnBloc::State> GameTurnBloc::LoadGameTurnIfNewer(const TurnEvent& load, const TurnState& held) {
  // With step 12 held, a load at step 13 replaces the turn, while one at 12 or 11 changes nothing.
  // A late or repeated load thus can't take back events added here since.
  return LatestStep(load.GameTurn) > LatestStep(held.GameTurn) ? LoadGameTurn(load) : Stay();
}

// Turns the builder's result into the state Next. The source serves only to describe the failure
// in the log.
template <class Next>
Option<GameTurnBloc::State> GameTurnBloc::Built(GameTurnBuilder builder, std::string_view step,
                                                const auto& source) const {
  if (auto turn = std::move(builder).Build())
    return Become<Next>(As<MatchState>(CurrentState())->MatchUuid, std::move(*turn));
  Remote::Log(*this, "No game turn on " + std::string(step), source.ToString());
  return Stay();
}

Option<GameTurnBloc::State> GameTurnBloc::AddEventToEmptyData(const AddGameEvent& add) const {
  return Built<OpenTurn>(Adding({}, add), "AddEventToEmptyData", add.GameData);
}

Option<GameTurnBloc::State> GameTurnBloc::AddEventToOpenTurn(const OpenTurn& open, const AddGameEvent& add) const {
  return Built<OpenTurn>(Adding(GameTurnBuilder(open.GameTurn), add), "AddEventToOpenTurn", open.GameTurn);
}

Option<GameTurnBloc::State> GameTurnBloc::AddEventToNewTurn(const ClosedTurn& closed, const AddGameEvent& add) const {
  // A turn begins with the table as the last one left it, so that a reader can lay it out before replaying.
  GameTurnBuilder layout;
  // Starts from a blank builder, so the closed turn's events are not carried over. The first event
  // after a closed turn gives a turn of two: the layout, then the event itself.
  layout.AddGameEvent(closed.MatchUuid, GameEventType::LayoutGame, LatestGameData(closed.GameTurn));
  return Built<OpenTurn>(Adding(std::move(layout), add), "AddEventToNewTurn", closed.GameTurn);
}

Option<GameTurnBloc::State> GameTurnBloc::CompleteTurn(const OpenTurn& open) const {
  return Built<ClosedTurn>(Closing(open.GameTurn), "CompleteTurn", open.GameTurn);
}

Option<GameTurnBloc::State> GameTurnBloc::CompleteGame(const OpenTurn& open) const {
  // Closes the turn just as CompleteTurn does; the difference lies in the state, which accepts no
  // further turn.
  return Built<GameOver>(Closing(open.GameTurn), "CompleteGame", open.GameTurn);
}

}  // namespace pelmar
