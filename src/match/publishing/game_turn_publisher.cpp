/*
 * Turns the stream of turn states into calls on the match publisher, once the stream has been
 * quiet for the settling time. A state that is neither open, closed nor over is dropped.
 */
#include "match/publishing/game_turn_publisher.h"

#include "match/publishing/match_publisher.h"

namespace pelmar {
namespace {

/// One move is several steps, which are sent together.
constexpr TimeSpan kSettlingTime = 100ms;

}  // namespace

void GameTurnPublisher::Start() {
  // Each new state restarts the wait: changes at 0, 60 and 120 ms give one call, at about 220 ms,
  // with the last state only.
  _settledTurns = _gameTurnBloc.OnStateChanges()
                      .Debounce(kSettlingTime)
                      .Subscribe(std::bind_front(&GameTurnPublisher::PublishTurn, this));
}

void GameTurnPublisher::PublishTurn(const GameTurnBloc::State& state) {
  if (const auto* open = As<GameTurnBloc::OpenTurn>(state)) _matchPublisher.PublishPartialTurn(open->GameTurn);
  if (const auto* closed = As<GameTurnBloc::ClosedTurn>(state)) _matchPublisher.PublishTurn(closed->GameTurn);
  if (const auto* over = As<GameTurnBloc::GameOver>(state)) _matchPublisher.PublishCompletedMatch(over->GameTurn);
}

}  // namespace pelmar
