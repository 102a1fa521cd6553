/*
 * Follows a loaded blitz match until its first turn arrives. An empty turn starts the delay before
 * the view is shown, an active timer starts the countdown, and a turn, a quit or a new loader
 * state ends both through StopWaitingAt. Each of these first asks _sequence to advance and does
 * its work only if that succeeds.
 */
#include "scene/trackers/waiting_for_opponent_tracker.h"

#include <algorithm>
#include <utility>

#include "core/logs/remote.h"
#include "core/notifications/notification_center.h"
#include "core/timing.h"
#include "match/actions/game_ui_repository.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/match_extensions.h"
#include "match/repository/server_time.h"
#include "scene/hud/hosted/waiting_for_opponent_view.h"

namespace pelmar {
namespace {

constexpr TimeSpan kTick = 1s;
/// With no more than this left of the first turn, the host is told that the match is slow to start.
constexpr std::chrono::seconds kReportAtTimeLeft = 54s;

}  // namespace

WaitingForOpponentTracker::WaitingForOpponentTracker(WaitingForOpponentView& view, GameTurnBloc& gameTurnBloc,
                                                     TurnTimerBloc& turnTimerBloc, ServerTime& serverTime,
                                                     MatchBloc& matchBloc, MatchLoaderBloc& matchLoaderBloc,
                                                     GameUIRepository& gameUIRepository)
    : _view(view),
      _gameTurnBloc(gameTurnBloc),
      _turnTimerBloc(turnTimerBloc),
      _serverTime(serverTime),
      _matchBloc(matchBloc),
      _matchLoaderBloc(matchLoaderBloc),
      _gameUIRepository(gameUIRepository) {
  // The tracker begins at the final step, as if a wait had already been stopped, until
  // OnMatchLoaded resets the sequence.
  _sequence.AdvanceTo(Step::MatchNotLoaded);
}

// The tasks use this object and the view, so the wait is ended before the members go.
WaitingForOpponentTracker::~WaitingForOpponentTracker() { StopWaitingAt(Step::MatchNotLoaded); }

void WaitingForOpponentTracker::Start() {
  _lifecycleDisposables += _matchLoaderBloc.OnStateChanges().Subscribe([this](const auto& state) {
    // Every loader state ends the former wait first, Loaded included, so two matches never have
    // subscriptions side by side.
    StopWaitingAt(Step::MatchNotLoaded);
    if (Is<MatchLoaderBloc::Loaded>(state)) OnMatchLoaded();
  });
}

void WaitingForOpponentTracker::OnMatchLoaded() {
  if (Is<MatchBloc::EndedMatch>(_matchBloc.CurrentState()) || !IsBlitz()) return;
  // The reset comes before the subscriptions. Otherwise the first states would meet a sequence
  // still standing at MatchNotLoaded.
  _sequence.Reset();
  _isReportTriggered = false;
  _matchDisposables += _gameTurnBloc.OnStateChanges().Subscribe([this](const auto& state) { OnTurnState(state); });
  _matchDisposables += _turnTimerBloc.OnStateChanges().Subscribe([this](const auto& state) { OnTimerState(state); });
  _matchDisposables += NotificationCenter::Instance().AddListener([this](const Notification&) { OnQuitOrExpired(); },
                                                                  NotificationType::GameQuitOrExpired);
}

void WaitingForOpponentTracker::OnTurnState(const GameTurnBloc::State& state) {
  if (Is<GameTurnBloc::TurnState>(state)) return StopWaitingAt(Step::TurnLoaded);
  const bool isActiveBlitz = Is<MatchBloc::ActiveMatch>(_matchBloc.CurrentState()) && IsBlitz();
  // AdvanceTo stands last in the condition, so the step is used up only when the turn is empty and
  // the match is an active blitz one.
  if (Is<GameTurnBloc::EmptyTurn>(state) && isActiveBlitz && _sequence.AdvanceTo(Step::TimerTriggered)) {
    _matchTasks.Start(ShowViewSoon());
  }
}

void WaitingForOpponentTracker::OnTimerState(const TurnTimerBloc::State& state) {
  const auto* active = As<TurnTimerBloc::TimerActive>(state);
  if (active == nullptr) return;
  // The expiry is stored for every active state, even when the countdown is already running, which
  // then uses it from its next tick.
  _expireTime = active->ExpireTime;
  if (_sequence.AdvanceTo(Step::TimerRunning)) _matchTasks.Start(CountDown());
}

// Every end stops the wait. Only one by resignation or by the clock is a time-out: a match that the opponent declined,
// or that the host closed or cancelled, did not run out.
void WaitingForOpponentTracker::OnQuitOrExpired() {
  // This must be asked before StopWaitingAt moves the sequence on to TurnLoaded.
  if (_sequence.IsBefore(Step::TurnLoaded) && IsBlitz() && IsQuitOrExpired()) {
    Remote::Log(*this, "Blitz timed out with no opponent", "");
  }
  StopWaitingAt(Step::TurnLoaded);
}

void WaitingForOpponentTracker::StopWaitingAt(Step step) {
  if (!_sequence.AdvanceTo(step)) return;
  _view.Hide();
  _matchDisposables.Clear();
  // Without this, a ShowViewSoon still in its delay would bring the view back after it was hidden.
  _matchTasks.CancelAll();
}

Task<> WaitingForOpponentTracker::ShowViewSoon() {
  auto patience = Delay(Timing::ShowWaitingForOpponentDelay);
  co_await patience;
  Remote::Log(*this, "Show waiting for opponent", "");
  _view.Show();
}

Task<> WaitingForOpponentTracker::CountDown() {
  while (_sequence.IsAt(Step::TimerRunning)) {
    // The time is set before the first wait, so the view does not lack it for a whole tick.
    ShowTimeLeft();
    auto tick = Delay(kTick);
    co_await tick;
  }
}

void WaitingForOpponentTracker::ShowTimeLeft() {
  // The cast drops fractions and the maximum stops at zero: 54.9 seconds left become 54, which
  // already triggers the report, while 55.0 do not. A time past the expiry shows 0.
  const auto left = std::max(0s, std::chrono::duration_cast<std::chrono::seconds>(_expireTime - _serverTime.Time()));
  // The flag is cleared when a match is loaded, so the report goes out at most once for each wait.
  if (left <= kReportAtTimeLeft && !std::exchange(_isReportTriggered, true)) {
    Remote::Log(*this, "Averted Blitz Timeout", "");
    _gameUIRepository.BlitzTimeoutReport();
  }
  _view.SetTime(static_cast<int>(left.count()));
}

bool WaitingForOpponentTracker::IsQuitOrExpired() const {
  // With no match, or one that is not multiplayer, the option is empty and the answer is false.
  const auto match = MatchExtensions::WhereMultiplayer(_matchBloc.CurrentMatch());
  return match && MultiplayerMatchStatusExt::IsQuitOrExpired((*match)->Status);
}

bool WaitingForOpponentTracker::IsBlitz() const {
  return MatchExtensions::IsType(_matchBloc.CurrentMatch(), MatchType::Blitz);
}

}  // namespace pelmar
