#pragma once

#include <string>
#include <utility>
#include <variant>

#include "core/blocs/bloc.h"
#include "core/notifications/notification.h"
#include "match/blocs/with_match_uuid.h"
#include "rules/turns/game_turn.h"

namespace pelmar {

class GameTurnBuilder;

/// The states and events of `GameTurnBloc`.
struct GameTurnBlocTypes {
  struct NoMatch {};
  struct MatchState : WithMatchUuid {
    using WithMatchUuid::WithMatchUuid;
  };
  /// A new game that nobody has dealt.
  struct EmptyTurn : MatchState {
    using MatchState::MatchState;
  };
  struct TurnState : MatchState {
    TurnState(std::string matchUuid, pelmar::GameTurn gameTurn)
        : MatchState(std::move(matchUuid)), GameTurn(std::move(gameTurn)) {}
    pelmar::GameTurn GameTurn;
  };
  struct OpenTurn : TurnState {
    using TurnState::TurnState;
  };
  struct ClosedTurn : TurnState {
    using TurnState::TurnState;
  };
  struct GameOver : TurnState {
    using TurnState::TurnState;
  };
  using State = std::variant<NoMatch, EmptyTurn, OpenTurn, ClosedTurn, GameOver>;

  struct ClearMatch {};
  struct MatchEvent : WithMatchUuid {
    using WithMatchUuid::WithMatchUuid;
  };
  struct TurnEvent : MatchEvent {
    TurnEvent(std::string matchUuid, Option<pelmar::GameTurn> gameTurn)
        : MatchEvent(std::move(matchUuid)), GameTurn(std::move(gameTurn)) {}
    Option<pelmar::GameTurn> GameTurn;
  };
  struct LoadTurnForNewMatch : TurnEvent {
    using TurnEvent::TurnEvent;
  };
  struct LoadTurnForCurrentMatch : TurnEvent {
    using TurnEvent::TurnEvent;
  };
  struct AddGameEvent : MatchEvent {
    AddGameEvent(std::string matchUuid, pelmar::NotificationType type, pelmar::GameData gameData)
        : MatchEvent(std::move(matchUuid)), NotificationType(type), GameData(std::move(gameData)) {}
    pelmar::NotificationType NotificationType;
    pelmar::GameData GameData;
  };
  struct TurnCompleted : MatchEvent {
    using MatchEvent::MatchEvent;
  };
  struct GameCompleted : MatchEvent {
    using MatchEvent::MatchEvent;
  };
  using Event = std::variant<ClearMatch, LoadTurnForNewMatch, LoadTurnForCurrentMatch, AddGameEvent, TurnCompleted,
                             GameCompleted>;
};

/// Holds the turn being played, or last played, in the match on screen. Turns that come with a match are loaded whole;
/// the local game's steps are added one at a time.
class GameTurnBloc : public GameTurnBlocTypes, public Bloc<GameTurnBlocTypes::State, GameTurnBlocTypes::Event> {
 public:
  GameTurnBloc() : Bloc(NoMatch{}) {}

  /// The latest step of the held turn; 0 without one.
  int CurrentStep() const;
  Option<GameTurn> CurrentGameTurn() const;

 protected:
  Option<State> MapEventToState(const Event& event) override;

 private:
  bool IsForAnotherMatch(const Event& event) const;
  Option<State> MatchValidatedMapEventToState(const Event& event) const;

  static Option<State> LoadGameTurn(const TurnEvent& load);
  static Option<State> LoadGameTurnIfNewer(const TurnEvent& load, const TurnState& held);
  Option<State> AddEventToEmptyData(const AddGameEvent& add) const;
  Option<State> AddEventToOpenTurn(const OpenTurn& open, const AddGameEvent& add) const;
  Option<State> AddEventToNewTurn(const ClosedTurn& closed, const AddGameEvent& add) const;
  Option<State> CompleteTurn(const OpenTurn& open) const;
  Option<State> CompleteGame(const OpenTurn& open) const;

  /// The state `Next` with the builder's turn. When there is none, logs the step and what it started from, and stays.
  template <class Next>
  Option<State> Built(GameTurnBuilder builder, std::string_view step, const auto& source) const;
};

}  // namespace pelmar
