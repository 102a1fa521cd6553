/*
 * Turns the turn timer's states into two bars, of which only that of the player to move can show.
 * A state sets the fields and the visibility; from then on each update works out the time left
 * from the server's clock, plays the countdown, fills the bar and reports the expiry. Updates run
 * only while the bar is visible, so none of this happens during the intro.
 */
#include "scene/hud/blitz/blitz_timers.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "core/notifications/notification_center.h"
#include "match/repository/server_time.h"
#include "platform/runtime/bool_text.h"
#include "scene/hud/blitz/blitz_timer_bar.h"
#include "scene/views/bones/bone_view.h"
#include "scene/views/bones/bone_views.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

constexpr double kFullBar = 0.99;
constexpr TimeSpan kTickInterval = 1s;

}  // namespace

void BlitzTimers::SetDependencies(TurnTimerBloc& turnTimerBloc, ServerTime& serverTime) {
  _turnTimerBloc = &turnTimerBloc;
  _serverTime = &serverTime;
  OnDependenciesSet();
}

void BlitzTimers::Init() {
  InjectedBehaviour::Init();
  const auto hideOn = [this](NotificationType type, bool hidden) {
    _subscriptions += NotificationCenter::Instance().AddListener(
        [this, hidden](const Notification&) { SetHiddenForIntro(hidden); }, type);
  };
  hideOn(NotificationType::BlitzIntroShouldShow, /*hidden=*/true);
  hideOn(NotificationType::BlitzIntroComplete, /*hidden=*/false);
  // An intro that is cut short never completes.
  hideOn(NotificationType::ClearGame, /*hidden=*/false);
  _subscriptions += _turnTimerBloc->OnStateChanges().Subscribe([this](const auto& state) { OnTimerState(state); });
}

void BlitzTimers::SetActive(bool isActive) {
  _isActive = isActive;
  SyncVisibility();
  ResetGracePeriodCountdown();
}

void BlitzTimers::SetHiddenForIntro(bool hidden) {
  _isHiddenForIntro = hidden;
  SyncVisibility();
}

void BlitzTimers::OnTimerState(const TurnTimerBloc::State& state) {
  if (const auto* timer = As<TurnTimerBloc::TimerActive>(state)) {
    StartTurn(*timer);
  } else if (Is<TurnTimerBloc::TimerExpired>(state)) {
    SetExpired();
  } else {
    SetActive(false);
  }
}

void BlitzTimers::StartTurn(const TurnTimerBloc::TimerActive& timer) {
  // Has to be set before SetActive, which uses it to choose the bar to show and the one to hide.
  _isPlayersTurn = timer.IsPlayersTurn;
  _hasStaleExpireTime = timer.HasStaleExpireTime;
  if (_turnDuration > Timing::BlitzTimerGracePeriod)
    _turnDuration = timer.TurnDuration - Timing::BlitzTimerGracePeriod - Timing::BlitzTimerFillPadding;
  // The bar runs out one grace period before the turn itself does. A stale time is not taken over;
  // the flag then keeps the bar full, with no warning and no report.
  if (!_hasStaleExpireTime) _expireTime = timer.ExpireTime - Timing::BlitzTimerGracePeriod;
  _isTimerExpired = false;
  SetActive(true);
}

void BlitzTimers::SyncVisibility() {
  // Two separate flags, so a turn that starts during the intro is remembered and its bar appears
  // once the intro is over.
  const bool isTimerVisible = _isActive && !_isHiddenForIntro;
  InactiveTimerBar(_isPlayersTurn).SetShowing(false);
  ActiveTimerBar(_isPlayersTurn).SetShowing(isTimerVisible);
  SetUpdating(isTimerVisible);
}

void BlitzTimers::OnUpdate() {
  // Cut off at 0, which is what lets the exact comparison with 0 below work after the time has
  // passed.
  const double remaining = std::max(ToSeconds(_expireTime - _serverTime->Time()), 0.0);
  PlayCountdown(remaining);
  if (_isTimerExpired) return;
  ShowTimeLeft(remaining);
  if (remaining == 0 && !_hasStaleExpireTime) ReportExpiry();
}

void BlitzTimers::PlayCountdown(double remainingSeconds) {
  const TimeSpan now = FrameLoop::Current().Now(Clock::Game);
  // After a sound at 10.0 s the next must come later than 11.0 s, so a frame at exactly 11.0 s
  // stays silent.
  if (!_isPlayersTurn || remainingSeconds > Timing::BlitzTimerWarningPeriod || now <= _countdownTimerNext) return;
  const bool isUrgent = remainingSeconds <= Timing::BlitzTimerUrgentWarningPeriod;
  AudioHaptics::Play(isUrgent ? AudioHapticKey::CountdownHigh : AudioHapticKey::CountdownLow);
  _countdownTimerNext = now + kTickInterval;
}

void BlitzTimers::ShowTimeLeft(double remainingSeconds) {
  auto& bar = ActiveTimerBar(_isPlayersTurn);
  // With 10 s left of 40 s the fill is 0.99 - 0.25 = 0.74, and with none left 0.99. At the full 40
  // s it comes to -0.01, which SetFill raises to 0.
  bar.SetFill(_hasStaleExpireTime ? 1 : static_cast<float>(kFullBar - remainingSeconds / ToSeconds(_turnDuration)));
  bar.SetWarning(!_hasStaleExpireTime && remainingSeconds < Timing::BlitzTimerWarningPeriod);
}

void BlitzTimers::ReportExpiry() {
  // Counted before the event is pushed, so the log shows what could be touched at the moment of
  // expiry.
  const auto touchable = std::ranges::count_if(_boneViews.Values(), &BoneView::TouchEnabled);
  Remote::Log(*this, "BlitzTimer Expire",
              fmt::format("playersTurn:{0} touchableBones:{1}", BoolText(_isPlayersTurn), touchable));
  _turnTimerBloc->PushEvent(TurnTimerBloc::ExpireTimer{});
}

}  // namespace pelmar
