/*
 * Applies the rules of turns, clock and results to a match in memory; storing and pushing it is
 * left to the caller. Accept or Join opens a match, Merge takes in the turns, and either a last
 * turn or Forfeit ends it. Checks that can refuse come before the first change, so an exception
 * leaves the match as it was.
 */
#include "emulator/host/referee.h"

#include <algorithm>

#include "emulator/host/refusal.h"
#include "match/forms/match_mask.h"
#include "platform/runtime/frame_loop.h"

namespace pelmar::Referee {
namespace {

using enum TopicMessageExceptionType;
using MatchStatus = MultiplayerMatchStatus;
using PlayerStatus = PlayerInMatchStatus;

int CheckedMask(int mask) {
  const auto type = MatchMask::GetMatchType(mask);
  if (type == MatchType::AI) throw Refusal(NotFound, "Games against the computer are not kept here");
  // Rebuilt from the parts read out of it, so the stored mask holds just type, variant and win
  // score level.
  return MatchMask::GetMask(type, MatchMask::GetVariant(mask), MatchMask::GetWinScoreLevel(mask));
}

void StartClock(StoredMatch& match) {
  if (!match.IsBlitz()) return;
  match.Form.TurnDuration = static_cast<int>(kBlitzTurn.count());
  // A fixed moment rather than a countdown: a turn begun at 12:00:00 runs out at 12:01:00.
  match.Form.ExpireTime = UtcNow() + kBlitzTurn;
}

void Begin(StoredMatch& match) {
  match.Form.Status = MatchStatus::Open;
  // The first turn gets its full time, however long the match waited for an opponent.
  StartClock(match);
}

void RequireTurn(const StoredMatch& match, const std::string& playerUuid) {
  if (!match.IsActive()) throw Refusal(NotPlayersTurn, "The match is over");
  if (match.Form.ActivePlayerUuid != playerUuid) throw Refusal(NotPlayersTurn, "It is not your turn");
}

// A write that is retried after its player has left and come back may race the different move that he makes then.
bool ContinuesOpenTurn(const Option<MatchData>& held, const Option<MatchData>& written) {
  if (!held || !held->IsTurnOpen) return true;
  const auto state = &MatchDataEvent::SerializedGameData;
  const auto& steps = held->MatchDataEvents;
  // True if the held events begin the written ones, judged by their game data alone. Held [a, b]
  // accepts [a, b] and [a, b, c], but not [a], [a, x] or a copy without data.
  return written && std::ranges::mismatch(steps, written->MatchDataEvents, {}, state, state).in1 == steps.end();
}

void MergePlayers(StoredMatch& match, Write write, const std::vector<Player>& written) {
  // Walks the host's own players, so a copy can neither add nor remove one. Statuses are taken
  // from the last turn only.
  for (auto& player : match.Form.Players) {
    const auto copy = std::ranges::find(written, player.Uuid(), &Player::Uuid);
    if (copy == written.end()) continue;
    player.Score = copy->Score;
    if (write == Write::LastTurn) player.Status = copy->Status;
  }
}

void HandOver(StoredMatch& match) {
  // While the second seat is vacant there is no opponent, and the active uuid becomes empty. The
  // creator must then wait, and Join gives the turn to the newcomer.
  match.Form.ActivePlayerUuid = match.OpponentOf(match.Form.ActivePlayerUuid);
  StartClock(match);
}

void Forfeit(StoredMatch& match, MatchStatus how, const std::string& loserUuid, PlayerStatus lost, PlayerStatus won) {
  if (!match.IsActive()) return;
  match.Form.Status = how;
  for (auto& player : match.Form.Players) player.Status = player.Uuid() == loserUuid ? lost : won;
}

}  // namespace

StoredMatch NewMatch(std::string uuid, int mask, Player creator, Option<Player> challenged) {
  if (challenged && challenged->Uuid() == creator.Uuid()) throw Refusal(NotFound, "You cannot challenge yourself");
  StoredMatch match;
  match.Form.Uuid = std::move(uuid);
  match.Form.Mask = CheckedMask(mask);
  match.Form.Created = Timestamp::Now();
  match.Form.Players = {std::move(creator)};
  if (challenged) match.Form.Players.push_back(*challenged);
  // The order of players matters: creator first, challenged last. Accept relies on it too.
  match.Form.ActivePlayerUuid = match.Form.Players.back().Uuid();
  StartClock(match);
  return match;
}

void Accept(StoredMatch& match, const std::string& playerUuid) {
  const auto& form = match.Form;
  // A creator who waits alone is also the last player; the size check keeps him from accepting his
  // own match.
  const bool isChallenged = form.Players.size() > 1 && form.Players.back().Uuid() == playerUuid;
  if (form.Status == MatchStatus::Matching && isChallenged) Begin(match);
}

void Join(StoredMatch& match, Player newcomer) {
  if (match.Form.ActivePlayerUuid.empty()) match.Form.ActivePlayerUuid = newcomer.Uuid();
  match.Form.Players.push_back(std::move(newcomer));
  Begin(match);
}

void Merge(StoredMatch& match, const std::string& playerUuid, Write write, const TopicMessageMultiplayerMatch& copy) {
  if (copy.Uuid != match.Form.Uuid) throw Refusal(MatchUuidMismatch, "That is another match");
  RequireTurn(match, playerUuid);
  // An equal step passes, so an open turn can be written repeatedly: at step 7, a copy at 7 or 8
  // is taken and one at 6 refused.
  if (copy.Step < match.Form.Step || !ContinuesOpenTurn(match.Form.MatchData, copy.MatchData))
    throw Refusal(MatchStepOutOfOrder, "The match has moved on");

  // A first move accepts the challenge. This must precede the status set below, or Begin would
  // reopen a match that has just ended.
  Accept(match, playerUuid);
  match.Form.Step = copy.Step;
  match.Form.MatchData = copy.MatchData;
  MergePlayers(match, write, copy.Players);
  if (write == Write::WholeTurn) HandOver(match);
  if (write == Write::LastTurn) match.Form.Status = MatchStatus::Ended;
}

void ResetClock(StoredMatch& match, const std::string& playerUuid) {
  RequireTurn(match, playerUuid);
  StartClock(match);
}

void Resign(StoredMatch& match, const std::string& playerUuid) {
  Forfeit(match, MatchStatus::Quit, playerUuid, PlayerStatus::Quit, PlayerStatus::QuitOn);
}

void Expire(StoredMatch& match) {
  // If the turn had passed to a vacant seat, the loser's uuid is empty and fits nobody, so the
  // lone creator gets TimeExpiredOn.
  Forfeit(match, MatchStatus::TimeExpired, match.Form.ActivePlayerUuid, PlayerStatus::TimeExpired,
          PlayerStatus::TimeExpiredOn);
}

void Close(StoredMatch& match, MatchStatus how, const std::string& winnerUuid) {
  Forfeit(match, how, match.OpponentOf(winnerUuid), PlayerStatus::Lost, PlayerStatus::Won);
}

void MarkUpdated(StoredMatch& match) {
  auto& updated = match.Form.Updated;
  // With a last update at .005 s and a clock that reads .003 s, the new time is .006 s.
  updated = Timestamp(updated ? std::max(UtcNow(), updated->Time() + 1ms) : UtcNow());
}

}  // namespace pelmar::Referee
