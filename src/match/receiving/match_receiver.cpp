/*
 * Gathers host copies from pushes, polling and refetches, and passes them through one UpdateMatch,
 * which converts the form for the local user and hands it to the match updater. An end that is
 * behind the table goes to the match loader bloc alone. Start wires up the sources: match states
 * start and stop polling, an expired turn timer speeds it up, and a resumed app sets off a
 * refetch. The polling loop and the fetches it starts are held apart, so replacing the loop leaves
 * a fetch already on its way alone.
 */
#include "match/receiving/match_receiver.h"

#include <utility>

#include "core/app/lifecycle_listener.h"
#include "core/logs/app_state_logger.h"
#include "core/logs/remote.h"
#include "core/records/local_user.h"
#include "core/timing.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/forms/match_conversion.h"
#include "match/match_extensions.h"
#include "match/match_turn.h"
#include "match/match_updater.h"
#include "match/repository/i_match_repository.h"
#include "rules/turns/game_turn_extensions.h"

namespace pelmar {
namespace {

constexpr int kRefetchAttempts = 5;

/// The host moves `updated` on at every change.
bool IsLater(const Option<Timestamp>& updated, const Option<Timestamp>& other) {
  // False when either time is missing, so a copy that can't be compared is never taken for newer.
  return updated && other && *updated > *other;
}

TimeSpan PollingInterval(MatchType matchType, bool fastPolling) {
  // Fast polling wins over the match type, which is then not looked at.
  if (fastPolling) return Timing::FastMatchPolling;
  if (matchType == MatchType::Casual) return Timing::CasualMatchPolling;
  if (matchType == MatchType::Blitz) return Timing::BlitzMatchPolling;
  throw InvalidOperationError("Polling in non-multiplayer match");
}

}  // namespace

MatchReceiver::MatchReceiver(IMatchRepository& matchRepository, MatchBloc& matchBloc, GameTurnBloc& gameTurnBloc,
                             TurnTimerBloc& turnTimerBloc, MatchUpdater& matchUpdater, MatchLoaderBloc& matchLoaderBloc,
                             LocalUser& localUser, LifecycleListener& lifecycleListener, AppStateLogger& appStateLogger)
    : _matchRepository(matchRepository),
      _matchBloc(matchBloc),
      _gameTurnBloc(gameTurnBloc),
      _turnTimerBloc(turnTimerBloc),
      _matchUpdater(matchUpdater),
      _matchLoaderBloc(matchLoaderBloc),
      _localUser(localUser),
      _lifecycleListener(lifecycleListener),
      _appStateLogger(appStateLogger) {}

void MatchReceiver::Start() {
  _subscriptions += _matchRepository.IncomingMatchData().Subscribe([this](const auto& form) {
    // Comes before the check on purpose: while a match is loading none is held, the check fails,
    // and the copy would otherwise be lost.
    Remember(form);
    if (IsCurrentMatchUuid(form.Uuid)) OnIncomingMatchData(form);
  });
  _subscriptions +=
      _matchBloc.OnStateChanges().Subscribe([this](const auto& state) { OnMatchBlocStateChanges(state); });
  _subscriptions +=
      _turnTimerBloc.OnStateChanges().Subscribe([this](const auto& state) { OnTurnTimerBlocStateChanges(state); });
  _subscriptions += _lifecycleListener.OnAppResumed().Subscribe([this](Unit) { RefetchCurrentMatch(); });
}

void MatchReceiver::OnIncomingMatchData(const TopicMessageMultiplayerMatch& form) {
  _appStateLogger.Log("MATCH_UPDATE: Incoming Update " + form.Uuid);
  try {
    UpdateMatch(form);
  } catch (const std::exception& error) {
    Remote::Log(*this, "OnIncomingMatchData", ExceptionExtensions::Log(error));
  }
}

void MatchReceiver::UpdateMatch(const TopicMessageMultiplayerMatch& form) {
  // The conversion needs the local user's id to tell the two players apart. The callers catch this
  // and log it.
  if (!_localUser.HasValue()) throw InvalidOperationError("MatchReceiver: No local user");
  const auto matchTurn = MatchConversion::ToMatchTurn(form, _localUser.Uuid());
  const auto opponent = MatchExtensions::GetOpponent(matchTurn->Match());
  if (opponent && opponent->Username().empty()) {
    Remote::Log(*this, "Blank opponent username", Remote::LastIncomingRawTM());
  }
  if (MultiplayerMatchStatusExt::IsOver(form.Status)) {
    // Must be worked out before any update, as it compares the copy with the step the turn bloc
    // holds now.
    const bool isBehind = EndsBehindTheTable(*matchTurn);
    // Every end is announced, behind or not. When it is behind, the updater is skipped, and the
    // table is left to the loader.
    _matchLoaderBloc.PushEvent(MatchLoaderBloc::HeardEnd{form, isBehind});
    if (isBehind) return _appStateLogger.Log("MATCH_UPDATE: Ended Behind The Table " + form.Uuid);
  }
  _matchUpdater.UpdateMatch(*matchTurn);
}

// The host ended the match before it took the table's last moves: a blitz turn ran out, or a player resigned, while
// they were on their way. No newer copy will come, and the table would go on showing moves that never counted.
bool MatchReceiver::EndsBehindTheTable(const IMatchTurn& matchTurn) const {
  const auto& match = matchTurn.Match();
  const auto* held = As<GameTurnBloc::MatchState>(_gameTurnBloc.CurrentState());
  if (!held || held->MatchUuid != match->Uuid) return false;
  // With the table at step 14 and the copy's turn ending at 12, the copy is behind. At equal steps
  // it is not, and it takes the normal way through the updater.
  return GameTurnExtensions::LatestStep(matchTurn.GameTurn()) < _gameTurnBloc.CurrentStep();
}

void MatchReceiver::Remember(const TopicMessageMultiplayerMatch& form) {
  // try_emplace leaves an existing entry untouched, so the comparison below still sees the older
  // copy.
  const auto [kept, isFirst] = _newestCopies.try_emplace(form.Uuid, form);
  // A kept copy from time 10 gives way to one from 12, but not to another from 10 or to one
  // without a time. A kept copy without a time gives way to any that has one.
  if (!isFirst && form.Updated && (!kept->second.Updated || *form.Updated > *kept->second.Updated)) kept->second = form;
}

Task<> MatchReceiver::OfferNewerCopy(std::string matchUuid) {
  auto frame = NextFrame();
  co_await frame;
  // Read again after the wait, because the match may have been closed or swapped for another
  // during that frame.
  const auto match = CurrentMultiplayerMatch();
  if (!match || (*match)->Uuid != matchUuid) co_return;
  // The copies of other matches were for loads that are over; this one's is the only one that can still be needed.
  std::erase_if(_newestCopies, [&](const auto& entry) { return entry.first != matchUuid; });
  const auto copy = _newestCopies.find(matchUuid);
  if (copy == _newestCopies.end()) co_return;
  // Strictly later, so the very copy that the load produced is not applied twice.
  if (!IsLater(copy->second.Updated, (*match)->Updated)) co_return;
  _appStateLogger.Log("MATCH_UPDATE: Newer Than Loaded " + matchUuid);
  try {
    UpdateMatch(copy->second);
  } catch (const std::exception& error) {
    Remote::Log(*this, "OfferNewerCopy", ExceptionExtensions::Log(error));
  }
}

void MatchReceiver::OnMatchBlocStateChanges(const MatchBloc::State& state) {
  const auto* held = As<MatchBloc::MatchState>(state);
  // The exchange runs at every state, but only the change from no match to a held one starts an
  // offer. Later updates of a held match start none.
  if (!std::exchange(_isMatchHeld, held != nullptr) && held) _tasks.Start(OfferNewerCopy(held->Match->Uuid));
  const auto* active = As<MatchBloc::ActiveMatch>(state);
  // Any state without an active match waiting for the opponent ends polling, fast polling
  // included.
  if (!active || !MatchExtensions::IsOpponentToMove(*active->Match)) return StopPolling();
  StartPolling(active->Match->Type(), /*fastPolling=*/false);
}

void MatchReceiver::OnTurnTimerBlocStateChanges(const TurnTimerBloc::State& state) {
  if (Is<TurnTimerBloc::TimerExpired>(state)) StartPolling(MatchType::Blitz, /*fastPolling=*/true);
}

void MatchReceiver::StartPolling(MatchType matchType, bool fastPolling) {
  // Match states repeat while the opponent thinks; starting again at each would keep pushing the
  // next fetch back. A fast request always replaces the running loop, and a normal one never slows
  // it down again.
  if (_isPolling && !fastPolling) return;
  // The interval is worked out first, so a throw for an unsuitable match type leaves the loop and
  // the flag as they were.
  _pollingLoop = Poll(PollingInterval(matchType, fastPolling));
  _isPolling = true;
}

void MatchReceiver::StopPolling() {
  _isPolling = false;
  _pollingLoop = {};
}

Task<> MatchReceiver::Poll(TimeSpan interval) {
  while (true) {
    // The pause comes before the fetch, so the first fetch is one interval after polling starts.
    auto pause = Delay(interval);
    co_await pause;
    const auto match = CurrentMultiplayerMatch();
    if (!match) co_return StopPolling();
    _tasks.Start(TryFetchMatch((*match)->Uuid, "Polling FetchMatch"));
  }
}

void MatchReceiver::RefetchCurrentMatch() {
  // The flag stays up for the whole burst, so resuming the app again in the meantime adds no
  // second one.
  if (!std::exchange(_isRefetching, true)) _tasks.Start(Refetch());
}

Task<> MatchReceiver::Refetch() {
  // Each burst has its own flag: a reply left over from the last one says nothing about the match as it is now.
  const auto succeeded = std::make_shared<bool>(false);
  // Success is looked at only after each pause. If the second fetch is answered during its pause,
  // the burst ends after two of the five attempts. An attempt that finds no multiplayer match is
  // used up without a fetch.
  for (int attempt = 0; attempt < kRefetchAttempts && !*succeeded; ++attempt) {
    const auto match = CurrentMultiplayerMatch();
    if (match) _tasks.Start(TryFetchMatch((*match)->Uuid, "Background ReFetchMatch", succeeded));
    auto pause = Delay(Timing::RefetchFromBackgroundInterval);
    co_await pause;
  }
  _isRefetching = false;
}

Task<> MatchReceiver::TryFetchMatch(std::string matchUuid, const char* name, std::shared_ptr<bool> succeeded) {
  try {
    auto fetch = FetchMatch(matchUuid);
    co_await fetch;
    // Set whenever FetchMatch ends without a throw, which includes a reply for a match that is no
    // longer held. A copy that could not be applied does not count, and the burst goes on.
    if (succeeded) *succeeded = true;
  } catch (const std::exception& error) {
    Remote::Log(*this, name, ExceptionExtensions::Log(error));
  }
}

Task<> MatchReceiver::FetchMatch(std::string matchUuid) {
  auto fetch = _matchRepository.FetchMultiplayerMatch(matchUuid);
  const auto form = co_await fetch;
  if (form) Remember(*form);
  // The match may have changed while the reply was on its way. The copy has been remembered by
  // now, so it can still serve if its match is being reloaded.
  if (!CurrentMultiplayerMatch() || !IsCurrentMatchUuid(matchUuid)) co_return;
  // An empty reply is an error only for the match still held. TryFetchMatch logs it.
  if (!form) throw Error("Invalid multiplayer match on fetch");
  _appStateLogger.Log("MATCH_UPDATE: Fetch Update " + matchUuid);
  UpdateMatch(*form);
}

bool MatchReceiver::IsCurrentMatchUuid(const std::string& matchUuid) const {
  const auto match = _matchBloc.CurrentMatch();
  return match && (*match)->Uuid == matchUuid;
}

Option<MultiplayerMatchPtr> MatchReceiver::CurrentMultiplayerMatch() const {
  return MatchExtensions::WhereMultiplayer(_matchBloc.CurrentMatch());
}

}  // namespace pelmar
