/*
 * Fills one row from a match and, on a tap, opens that match by handing the bus a load command as
 * if it had been received. The launch is a free coroutine kept by the repository, so it uses
 * nothing that belongs to the row.
 */
#include "emulator/pages/match_cell.h"

#include <fmt/format.h>

#include "emulator/repositories/proxy_match_repository.h"
#include "match/match_extensions.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/label.h"

namespace pelmar {
namespace {

using namespace MatchExtensions;

// A match still in Matching with no opponent is waiting for somebody to join, so it does not count
// as a challenge to accept.
bool AwaitsAcceptance(const MultiplayerMatchPtr& match) {
  return match->Status == MultiplayerMatchStatus::Matching && match->OpponentPlayer &&
         match->Turn != MultiplayerMatch::WhoseTurn::Opponent;
}

TopicMessage LoadCommandFor(const MatchPtr& match) {
  const char* key = WhereCasual(match) ? "LOAD_CASUAL_GAME" : WhereBlitz(match) ? "LOAD_BLITZ_GAME" : "";
  return {Topics::kGameUI, key, {.MatchUuid = match->Uuid}};
}

// Holds the match by its own pointer across the await.
Task<> Launch(MatchPtr match, ProxyMatchRepository* repository, ITopicMessageBus* tmb) {
  if (WhereMultiplayer(match).Where(AwaitsAcceptance)) {
    auto acceptance = repository->AcceptMatch(match->Uuid);
    // The host's answer is awaited before the module is told to load. A refusal is only logged by
    // the repository, so the load command follows even then.
    co_await acceptance;
  }
  tmb->MockMessageReceived(LoadCommandFor(match));
}

}  // namespace

void MatchCell::SetDependencies(ProxyMatchRepository& proxyMatchRepo, ITopicMessageBus& tmb) {
  _proxyMatchRepo = &proxyMatchRepo;
  _tmb = &tmb;
}

void MatchCell::SetMatch(const MatchPtr& match) {
  const auto multiplayer = WhereMultiplayer(match);
  _parts.OpponentNameText.SetText(GetOpponentName(*match));
  _parts.MatchTypeText.SetText(GetMatchDescription(*match));
  _parts.BlitzBadge.SetActive(WhereBlitz(match).IsSomething());
  _parts.StatusText.SetText(multiplayer ? ToString((*multiplayer)->Status) : "");
  _parts.ScoreText.SetText(fmt::format("{0} - {1}", GetPlayerScore(*match), GetOpponentScore(*match)));
  // Assigning replaces the previous subscription, so a row given another match launches only the
  // newer one.
  _taps = _parts.Tap.Clicked.Subscribe([this, match] { LaunchMatch(match); });
}

void MatchCell::LaunchMatch(const MatchPtr& match) {
  _proxyMatchRepo->KeepRunning(Launch(match, _proxyMatchRepo, _tmb));
}

}  // namespace pelmar
