/*
 * Drives solo games through the menus, and holds the screen against the rules while they run.
 * Listeners on the notifications keep the newest game state, and a handler on each step compares
 * it with the table when the client falls idle.
 */
#include "play/solo_session.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "match/forms/match_conversion.h"
#include "player/table_check.h"
#include "rules/game_notification.h"
#include "solo/solo_edition.h"

namespace pelmar {
namespace {

// Only a bound against endless play; a game that reaches it is left unfinished, which is why tests
// ask for IsOver.
constexpr int kMovesOfTheLongestGame = 2000;

}  // namespace

void StartSoloGame(DriverClient& client, const std::string& variant, int difficulty) {
  client.Tap(variant);
  client.Tap("score-0");
  client.Tap("difficulty-" + std::to_string(difficulty));
  client.Tap("start");
}

void ContinueSoloGame(DriverClient& client) {
  client.Tap("fives");
  client.Tap("continue");
}

void LeaveSoloGame(DriverClient& client) {
  client.Tap("exit");
  client.Tap("confirm-exit");
}

Screen AwaitMove(DriverClient& client) {
  client.WaitFor("the player's move", PointerPlayer::IsToMove);
  return client.WaitForRest();
}

GameData SavedState(const std::string& savedGame) {
  const auto form = TopicMessageAIMatch::FromJson(ParseJson(savedGame));
  // Events are in order, so the last holds the newest state; the save must have at least one.
  return MatchConversion::GetGameTurn(form, "")->GameEvents.back().GameData();
}

SoloSession::SoloSession(int seed, PixelSize window)
    : _driver(StartSoloEdition, {_folder.Path(), static_cast<std::uint64_t>(seed), window}), _player(_client, seed) {
  // TotalNotifications comes after the last real type and is itself left out.
  for (int type = 0; type < static_cast<int>(NotificationType::TotalNotifications); ++type)
    Overhear(NotificationType{type});
  _subscriptions += _client.Stepped.Subscribe([this] { CheckWhenIdle(); });
}

SoloSession::~SoloSession() { EXPECT_THAT(_client.TakeErrors(), testing::IsEmpty()); }

void SoloSession::Play(int moves) {
  const auto isOverOrToMove = [](const Screen& screen) {
    return screen.Offers("rematch") || PointerPlayer::IsToMove(screen);
  };
  // Only a move that was really made counts; otherwise the loop waits and tries again.
  for (int made = 0; made < moves && !testing::Test::HasFailure();) {
    if (_client.WaitFor("a move or the end", isOverOrToMove).Offers("rematch")) return;
    if (_player.Move()) ++made;
    // Steps before it asks, to give the move time to make the client busy.
    do _client.Step(2);
    while (_client.IsBusy());
  }
}

void SoloSession::PlayToTheEnd() {
  Play(kMovesOfTheLongestGame);
  _client.WaitForRest();
}

Screen SoloSession::Escape() {
  GetShell().Stage().Input().PressEscape();
  _client.Step();
  return _client.WaitForRest();
}

void SoloSession::Overhear(NotificationType type) {
  const auto keep = [this](const Notification& note) {
    const GameData* state = GameDataOf(note);
    // A state with a lower step is ignored: after step 40, a late note of step 39 changes nothing.
    // A new game starts low again, so the state must be cleared here first.
    if (note.type == NotificationType::ClearGame) {
      _state = Nothing;
    } else if (state && note.type != NotificationType::GameHUDShouldHide && (!_state || state->Step >= _state->Step)) {
      _state = *state;
    }
  };
  _subscriptions += NotificationCenter::Instance().AddListener(keep, type);
}

void SoloSession::CheckWhenIdle() {
  // The exchange comes first, so the flag is updated on every step, even when nothing is checked.
  if (!std::exchange(_wasBusy, _client.IsBusy()) || _client.IsBusy() || !_state) return;
  ++_checksMade;
  EXPECT_THAT(Discrepancies(_client.Look(), *_state), testing::IsEmpty()) << "at " << _client.Time() << " s";
}

}  // namespace pelmar
