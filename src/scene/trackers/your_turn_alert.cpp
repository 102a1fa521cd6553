/*
 * While a match is loaded, each of its states is compared with the last known turn, and the
 * delayed cue is started when the turn comes to the player.
 */
#include "scene/trackers/your_turn_alert.h"

#include <utility>

#include "match/blocs/match_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/match_extensions.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

/// Lets the opponent's bone land first.
constexpr TimeSpan kCueDelay = 1200ms;

}  // namespace

void YourTurnAlert::Start() {
  _lifecycleDisposables += _matchLoaderBloc.OnStateChanges().Subscribe([this](const auto& state) {
    // The old subscription goes on every loader state, so a second load does not make
    // OnMatchChanged run twice for one change.
    _matchDisposables.Clear();
    if (!Is<MatchLoaderBloc::Loaded>(state)) return;
    _matchDisposables += _matchBloc.OnStateChanges().Subscribe([this](const auto&) { OnMatchChanged(); });
  });
}

void YourTurnAlert::OnMatchChanged() {
  const auto match = _matchBloc.CurrentMatch();
  // A match against the computer never counts as the player's turn, so it gives no cue.
  const bool isPlayersTurn = MatchExtensions::IsPlayersTurn(match) && !MatchExtensions::IsType(match, MatchType::AI);
  // For the answers false, true, true the cue starts once, at the first true.
  const bool wasPlayersTurn = std::exchange(_isPlayersTurn, isPlayersTurn);
  if (isPlayersTurn && !wasPlayersTurn) _tasks.Start(PlayCueSoon());
}

Task<> YourTurnAlert::PlayCueSoon() {
  auto pause = Delay(kCueDelay);
  co_await pause;
  AudioHaptics::Play(AudioHapticKey::YourTurn);
}

}  // namespace pelmar
