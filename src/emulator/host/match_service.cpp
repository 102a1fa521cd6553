/*
 * Carries out one player's requests on stored matches. Get is the gate: it refuses a match that
 * does not exist or in which the player has no seat, and the operations that name a match go
 * through it. Referee decides what may happen and changes a copy in memory; Commit then stamps,
 * saves and pushes that copy. For changes these steps share one store transaction, and a refusal
 * leaves by exception before Commit, so a refused change is neither saved nor pushed.
 */
#include "emulator/host/match_service.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "emulator/host/host_store.h"
#include "emulator/host/player_service.h"
#include "emulator/host/refusal.h"
#include "platform/runtime/frame_loop.h"

namespace pelmar {

StoredMatch MatchService::Get(const std::string& matchUuid) const {
  auto match = _store.FindMatch(matchUuid);
  if (!match) throw Refusal(TopicMessageExceptionType::NotFound, "There is no such match");
  if (!match->Seats(_playerUuid)) throw Refusal(TopicMessageExceptionType::PlayerNotInMatch, "That is not your match");
  return std::move(*match);
}

std::vector<StoredMatch> MatchService::List() const { return _store.MatchesOf(_playerUuid); }

StoredMatch MatchService::Create(int mask, const std::string& opponentUuid) {
  // Newcomer throws for an unknown opponent before Start runs, so no match is made for him.
  return Atomically([&] { return Start(mask, PlayerService::Newcomer(_store, opponentUuid)); });
}

StoredMatch MatchService::JoinRandom(int mask) {
  return Atomically([&] { return TakeAnySeat(mask); });
}

StoredMatch MatchService::Rematch(const std::string& matchUuid) {
  // The match is read inside the transaction. If both players ask at once, the second sees the
  // RematchUuid that the first has saved and joins that match.
  return Atomically([&] { return MeetOrStartRematch(Get(matchUuid)); });
}

void MatchService::Accept(const std::string& matchUuid) {
  Change(matchUuid, [&](StoredMatch& match) { Referee::Accept(match, _playerUuid); });
}

void MatchService::Write(const std::string& matchUuid, Referee::Write write, const TopicMessageMultiplayerMatch& copy) {
  Change(matchUuid, [&](StoredMatch& match) { Referee::Merge(match, _playerUuid, write, copy); });
}

void MatchService::ResetTimer(const std::string& matchUuid) {
  Change(matchUuid, [&](StoredMatch& match) { Referee::ResetClock(match, _playerUuid); });
}

void MatchService::Quit(const std::string& matchUuid) {
  ChangeWhileActive(matchUuid, [&](StoredMatch& match) { Referee::Resign(match, _playerUuid); });
}

void MatchService::Close(const std::string& matchUuid, MultiplayerMatchStatus how) {
  ChangeWhileActive(matchUuid, [&](StoredMatch& match) { Referee::Close(match, how, _playerUuid); });
}

void MatchService::Mute(const std::string& matchUuid) {
  Change(matchUuid, [&](StoredMatch& match) {
    // Keeps each uuid in MutedBy once, however often the player mutes.
    if (std::ranges::count(match.MutedBy, _playerUuid) == 0) match.MutedBy.push_back(_playerUuid);
  });
}

void MatchService::SendEmote(const std::string& matchUuid, const OutgoingTopicMessageEmote& emote) {
  const auto opponentUuid = Get(matchUuid).OpponentOf(_playerUuid);
  if (opponentUuid.empty()) return;
  // The sender's uuid is this player's own, not one read from the message. An emote changes no
  // match, so it is posted directly and not committed.
  const IncomingTopicMessageEmote passedOn(emote.EmoteKey(), _playerUuid, emote.MatchStep());
  _store.Post(opponentUuid, {Topics::kMatch, "BROADCAST_EMOTE", {.MatchUuid = matchUuid, .Data = passedOn.ToData()}});
}

void MatchService::Hide(const std::string& matchUuid) {
  if (!Get(matchUuid).IsActive()) _store.HideMatch(matchUuid, _playerUuid);
}

void MatchService::ExpireOverdueMatches() {
  // Asked twice: this runs all the time, and should lock the store only when there is something to do.
  if (_store.OverdueMatches(UtcNow()).empty()) return;
  _store.Transaction([&] {
    // Read again under the transaction, because another host may have ended or moved a match since
    // the first look.
    for (auto& match : _store.OverdueMatches(UtcNow())) {
      Referee::Expire(match);
      Commit(match);
    }
  });
}

StoredMatch MatchService::Atomically(const std::function<StoredMatch()>& work) {
  StoredMatch result;
  _store.Transaction([&] { result = work(); });
  return result;
}

// Commits even when the change did nothing: accepting twice still raises "updated" and pushes the
// match to its players.
void MatchService::Change(const std::string& matchUuid, const std::function<void(StoredMatch&)>& change) {
  _store.Transaction([&] {
    auto match = Get(matchUuid);
    change(match);
    Commit(match);
  });
}

// A match that is over stays as it ended. Ending it again would push the same end as a newer copy, which the
// players' games take for news and show once more.
void MatchService::ChangeWhileActive(const std::string& matchUuid, const std::function<void(StoredMatch&)>& change) {
  _store.Transaction([&] {
    auto match = Get(matchUuid);
    if (!match.IsActive()) return;
    change(match);
    Commit(match);
  });
}

StoredMatch MatchService::Start(int mask, const Option<Player>& challenged) {
  return Commit(Referee::NewMatch(_store.NewUuid(), mask, PlayerService::Newcomer(_store, _playerUuid), challenged));
}

// Passes over the player's own vacant matches, so that he is never seated against himself. If no
// other match fits, asking twice leaves him with two waiting matches.
StoredMatch MatchService::TakeAnySeat(int mask) {
  for (auto& match : _store.VacantMatches()) {
    if (match.Form.Mask != mask || match.Seats(_playerUuid)) continue;
    Referee::Join(match, PlayerService::Newcomer(_store, _playerUuid));
    return Commit(match);
  }
  return Start(mask, Nothing);
}

// Say A asks first: he starts a match with B challenged, and its uuid is kept in the played one.
// When B asks, he finds it and Accept opens it. If A asks again, he gets the same match, still
// waiting for B. A rematch that is already over is not offered, and a new one is started.
StoredMatch MatchService::MeetOrStartRematch(StoredMatch played) {
  if (auto offered = _store.FindMatch(played.RematchUuid).Where(&StoredMatch::IsActive)) {
    Referee::Accept(*offered, _playerUuid);
    return Commit(*offered);
  }
  const auto opponentUuid = played.OpponentOf(_playerUuid);
  if (opponentUuid.empty()) return TakeAnySeat(played.Form.Mask);
  auto rematch = Start(played.Form.Mask, PlayerService::Newcomer(_store, opponentUuid));
  played.RematchUuid = rematch.Form.Uuid;
  // Saved without Commit: the link is for the host, so the finished match is not pushed again as a
  // newer copy.
  _store.SaveMatch(played);
  return rematch;
}

StoredMatch MatchService::Commit(StoredMatch match) {
  // Stamped before it is saved and shown, so that the stored match and the pushed views carry the
  // same time.
  Referee::MarkUpdated(match);
  _store.SaveMatch(match);
  for (const auto& player : match.Form.Players) {
    const Data seen(match.SeenBy(player.Uuid()));
    // The player who made the change is sent his view too, not only his opponent.
    _store.Post(player.Uuid(), {Topics::kMatch, "DATA", {.MatchUuid = match.Form.Uuid, .Data = seen}});
  }
  return match;
}

}  // namespace pelmar
