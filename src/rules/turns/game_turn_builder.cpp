/*
 * Gathers the events of one turn until Build hands them out as a GameTurn. AddGameEvent is the
 * strict way in: it demands a state with a higher step, then ends in the same kind of append that
 * the constructor uses to replay an existing turn. Both appends keep _currentStep at the step of
 * the last event taken, and the next strict add is measured against it.
 */
#include "rules/turns/game_turn_builder.h"

#include <fmt/format.h>

#include "core/logs/remote.h"

namespace pelmar {

GameTurnBuilder::GameTurnBuilder(const GameTurn& existingTurn) : _isTurnOpen(existingTurn.IsTurnOpen) {
  for (const GameEvent& event : existingTurn.GameEvents) AppendGameEvent(event);
}

void GameTurnBuilder::AddGameEvent(std::string_view matchUuid, std::string_view eventKey,
                                   const Option<GameData>& gameDataOpt) {
  // With _currentStep at 7, step 7 is refused and step 8 or 12 is taken. A new builder stands at
  // 0, so its first event needs at least step 1.
  if (!gameDataOpt) {
    Remote::Log(*this, "AddGameEvent", "gameData is Nothing");
  } else if (gameDataOpt->Step <= _currentStep) {
    Remote::Log(*this, "Step Error", fmt::format("{0} <= {1}", gameDataOpt->Step, _currentStep));
  } else {
    AppendGameEvent(matchUuid, eventKey, *gameDataOpt);
  }
}

void GameTurnBuilder::AppendGameEvent(const GameEvent& ge) {
  if (!Accepts(ge.MatchUuid)) return ReportOtherMatch(ge.MatchUuid);
  _gameEvents.push_back(ge);
  // This may also lower the step, and later strict adds are then measured from the lower one.
  _currentStep = ge.GameData().Step;
}

void GameTurnBuilder::AppendGameEvent(std::string_view matchUuid, std::string_view eventKey, const GameData& gameData) {
  if (!Accepts(matchUuid)) return ReportOtherMatch(matchUuid);
  _gameEvents.emplace_back(eventKey, gameData, matchUuid);
  _currentStep = gameData.Step;
}

// Needs at least one event for back(). Accepts refuses nothing while the list is empty, so a
// refusal implies one.
void GameTurnBuilder::ReportOtherMatch(std::string_view matchUuid) const {
  Remote::Log(*this, "AppendGameEvent",
              fmt::format("non-matching match uuid added to GameTurn {} {}", matchUuid, _gameEvents.back().MatchUuid));
}

// Only the last event is compared: a turn that began under the computer's stand-in uuid goes on under the real one.
bool GameTurnBuilder::Accepts(std::string_view matchUuid) const {
  if (_gameEvents.empty()) return true;
  const std::string& last = _gameEvents.back().MatchUuid;
  return last == matchUuid || last == kAIMatchUuid;
}

Option<GameTurn> GameTurnBuilder::Build() const& {
  if (_gameEvents.empty()) return Nothing;
  return GameTurn(_isTurnOpen, _gameEvents);
}

Option<GameTurn> GameTurnBuilder::Build() && {
  if (_gameEvents.empty()) return Nothing;
  return GameTurn(_isTurnOpen, std::move(_gameEvents));
}

}  // namespace pelmar
