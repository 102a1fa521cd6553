/*
 * Plays the second seat of a match, one call of `Attend` at a time. Each call first runs the
 * seat's client and passes on its messages. It then joins a random match if the given one has no
 * opponent, loads the match if the seat has another before it, or moves when it is not the
 * monkey's turn.
 */
#include "monkey/habitats/opponent.h"

#include <algorithm>

namespace pelmar {
namespace {

constexpr double kSecondsForALoad = 3;

}  // namespace

void Opponent::Attend(const StoredMatch& match, const std::string& monkeyUuid, int frames) {
  _seat.Client().Step(frames);
  _seat.Pump();
  _seat.Client().TakeConsole();
  if (match.OpponentOf(monkeyUuid).empty()) return TakeVacantSeat(match);
  if (LoadedMatchUuid() != match.Form.Uuid || _playsAgainst != monkeyUuid) return SitDown(match, monkeyUuid);
  if (match.Form.ActivePlayerUuid != monkeyUuid && !_seat.Client().IsBusy()) Move();
}

void Opponent::Move() {
  try {
    _seat.Hand().Move();
  } catch (const Error&) {
    _seat.Hand().ForgetRefusals();  // The same position has come again, after a reload.
  }
}

void Opponent::Resign() {
  const std::string uuid = LoadedMatchUuid();
  if (!uuid.empty()) _seat.PassToHost({Topics::kMatch, "QUIT", {.MatchUuid = uuid}});
}

void Opponent::SendEmote() {
  const std::string uuid = LoadedMatchUuid();
  const Data emote = OutgoingTopicMessageEmote("smile", 0).ToData();
  if (!uuid.empty()) _seat.PassToHost({Topics::kMatch, "EMOTE", {.MatchUuid = uuid, .Data = emote}});
}

void Opponent::TakeVacantSeat(const StoredMatch& match) {
  _playsAgainst.clear();
  _seat.Host().SignIn(kName);
  _seat.Host().Matches().JoinRandom(match.Form.Mask);
}

void Opponent::SitDown(const StoredMatch& match, const std::string& monkeyUuid) {
  // A load is seen only once its message has been sent, so `Attend` may come here again before
  // that. After a try at time 10, calls before 13 return here instead of unloading the match
  // again.
  if (_seat.Client().Time() < _nextTryAt) return;
  _nextTryAt = _seat.Client().Time() + kSecondsForALoad;
  _playsAgainst = monkeyUuid;
  _seat.PassToModule({Topics::kGameUI, "UNLOAD_GAME"});
  _seat.Pump();
  _seat.Host().SignIn(
      std::ranges::find(match.Form.Players, match.OpponentOf(monkeyUuid), &Player::Uuid)->User.Username);
  _seat.Host().Open(match.Form.Uuid);
  _seat.Hand().ForgetRefusals();
}

// Searches from the newest message back, so the latest load counts; empty before the first one.
std::string Opponent::LoadedMatchUuid() const {
  const auto& sent = _seat.Sent();
  const auto loaded = std::ranges::find(sent.rbegin(), sent.rend(), "MATCH_LOADED", &TopicMessage::Key);
  return loaded == sent.rend() ? "" : loaded->MatchUuid();
}

}  // namespace pelmar
