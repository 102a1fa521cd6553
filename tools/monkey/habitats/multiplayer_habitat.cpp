/*
 * Follows the match that the edition has loaded and plays the opponent in it. On the client's
 * steps, Listen takes the messages for the host, notes match and user from MATCH_LOADED and raises
 * OnSent, while LetOpponentPlay gives the opponent his turns. PublishedState and IsMatchOver read
 * that same match from the store.
 */
#include "monkey/habitats/multiplayer_habitat.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "match/forms/match_conversion.h"
#include "platform/device/storage/data_folder.h"
#include "rules/turns/game_turn_extensions.h"

namespace pelmar {
namespace {

/// Each of the opponent's turns at the processor is a round trip to his process.
constexpr int kOpponentsStride = 20;

}  // namespace

MultiplayerHabitat::MultiplayerHabitat(const std::string& edition, std::uint64_t seed)
    : Habitat(edition, seed),
      _store(GetShell().Devices().Folder()),
      _opponent(_store, _random.Next(std::numeric_limits<int>::max())) {
  _subscriptions += Client().Stepped.Subscribe([this] { Listen(); });
  _subscriptions += Client().Stepped.Subscribe([this] { LetOpponentPlay(); });
}

Antics MultiplayerHabitat::OwnAntics() {
  return {{"opponent resigns", 1, [this] { _opponent.Resign(); }, kMayAbandonTheGame},
          {"opponent sends an emote", 6, [this] { _opponent.SendEmote(); }}};
}

Option<GameData> MultiplayerHabitat::PublishedState() {
  const auto match = _store.FindMatch(_matchUuid);
  if (!match) return Nothing;
  return GameTurnExtensions::LatestGameData(MatchConversion::GetGameTurn(match->Form, _userUuid));
}

// A match that the store does not have counts as over, too.
bool MultiplayerHabitat::IsMatchOver() { return !_store.FindMatch(_matchUuid).Where(&StoredMatch::IsActive); }

bool MultiplayerHabitat::UncoverTable(const Screen& screen) {
  // Some matches fail every time that they are loaded.
  const char* wayOutOfFailure = OneIn(3, _random) ? "reload-exit" : "reload";
  // One tap a call, in this order, so several covers take several calls.
  return TapFirst(screen, {"resume", wayOutOfFailure, "close-menu", "close-emotes"});
}

void MultiplayerHabitat::Listen() {
  for (const std::string& text : Client().TakeToHost()) {
    const TopicMessage tm = TopicMessage::FromJson(text).ValueUnsafe();
    if (tm.Key() == "MATCH_LOADED") {
      _matchUuid = tm.MatchUuid();
      _userUuid = ParseJson(text).at(PlatformClientSession::LocalUserUuidKey);
    }
    // Raised after the uuids are noted, so a subscriber that asks for the current match gets the
    // one just loaded.
    OnSent.Raise(tm, text);
  }
}

void MultiplayerHabitat::LetOpponentPlay() {
  const std::int64_t frame = GetShell().Loop().FrameCount();
  if (frame - _opponentsFrame < kOpponentsStride) return;
  // If he last played at frame 100, he waits through 119; a call at 125 passes him 25 frames and
  // counts on from there. The count moves on without an active match as well, so idle time is not
  // credited to a later one.
  const auto frames = static_cast<int>(frame - std::exchange(_opponentsFrame, frame));
  const auto match = _store.FindMatch(_matchUuid).Where(&StoredMatch::IsActive);
  if (match) _opponent.Attend(*match, _userUuid, frames);
}

}  // namespace pelmar
