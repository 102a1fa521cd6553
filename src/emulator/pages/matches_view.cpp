/*
 * Fetches the user's matches when the page is enabled and again on each push, then spreads them
 * over three lists. The last result fetched stays in _matchesOpt, which serves a failed fetch and
 * HideCompletedMatches alike. Disabling the page drops the subscription and the fetch before it
 * clears the lists.
 */
#include "emulator/pages/matches_view.h"

#include <fmt/format.h>

#include "core/extensions/exception_extensions.h"
#include "core/records/local_user.h"
#include "emulator/pages/match_list.h"
#include "emulator/repositories/proxy_match_repository.h"
#include "platform/runtime/console.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

void MatchesView::SetDependencies(ProxyMatchRepository& matchRepository, LocalUser& localUser) {
  _matchRepository = &matchRepository;
  _localUser = &localUser;
}

void MatchesView::OnEnabled() {
  // Subscribes before the first fetch, so a push that comes during it starts a newer one, which
  // takes its place in _fetch.
  _pushes = _matchRepository->OnMatchPushed().Subscribe([this](const TopicMessage&) { FetchMatches(); });
  FetchMatches();
}

void MatchesView::OnDisabled() {
  _pushes = {};
  _fetch = {};
  for (auto* list : {&_parts.YourTurnMatches, &_parts.TheirTurnMatches, &_parts.PastMatches}) list->ClearList();
  _parts.HideButton.SetActive(false);
}

Task<> MatchesView::FetchAndLayOut() {
  try {
    auto fetch = _matchRepository->FetchMatchList(_localUser->Uuid());
    auto matches = co_await fetch;
    // Reached only when the fetch succeeded, so an error leaves the earlier matches in place for
    // the layout below.
    _matchesOpt = std::move(matches);
  } catch (const std::exception& error) {
    Console::Log(ExceptionExtensions::Log(error));
  }
  if (_matchesOpt) LayoutMatches(*_matchesOpt);
}

void MatchesView::LayoutMatches(const ProxyPlayerMatches& matches) {
  std::vector<MultiplayerMatchPtr> yourTurn;
  std::vector<MultiplayerMatchPtr> theirTurn;
  for (const auto& match : matches.activeMatches) (match->IsLocalPlayersTurn() ? yourTurn : theirTurn).push_back(match);
  _parts.YourTurnMatches.SetMatchList(yourTurn);
  _parts.TheirTurnMatches.SetMatchList(theirTurn);
  _parts.PastMatches.SetMatchList(matches.pastMatches);
  _parts.HideButton.SetActive(!matches.pastMatches.empty());
  NumberRows();
}

void MatchesView::NumberRows() {
  // The numbers run on across the lists: with two matches in the first and one in the second, the
  // past ones start at match-3.
  for (int number = 0; const auto* list : {&_parts.YourTurnMatches, &_parts.TheirTurnMatches, &_parts.PastMatches}) {
    for (const auto& row : list->Rows()) row->Object().SetName(fmt::format("match-{}", number++));
  }
}

void MatchesView::HideCompletedMatches() {
  // Sends no request before a list has been fetched or when it holds no past matches.
  if (_matchesOpt && !_matchesOpt->pastMatches.empty())
    _tasks.Start(_matchRepository->HideMatches(_matchesOpt->pastMatches));
}

}  // namespace pelmar
