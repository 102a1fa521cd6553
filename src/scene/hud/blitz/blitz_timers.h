#pragma once

#include "core/app/injected_behaviour.h"
#include "core/timing.h"
#include "match/blocs/turn_timer_bloc.h"

namespace pelmar {

class BlitzTimerBar;
class BoneViews;

/// Shows the blitz clock on the bar of the player to move, ticks through the local player's last seconds, and tells
/// the clock when the time is up.
class BlitzTimers : public InjectedBehaviour {
 public:
  BlitzTimers(BlitzTimerBar& playerTimerBar, BlitzTimerBar& opponentTimerBar, BoneViews& boneViews)
      : _playerTimerBar(playerTimerBar), _opponentTimerBar(opponentTimerBar), _boneViews(boneViews) {}

  void SetDependencies(TurnTimerBloc& turnTimerBloc, ServerTime& serverTime);

  void SetActive(bool isActive);
  void SetExpired() { _isTimerExpired = true; }
  void SetHiddenForIntro(bool hidden);
  void ResetGracePeriodCountdown() { _countdownTimerNext = {}; }

  BlitzTimerBar& ActiveTimerBar(bool isPlayersTurn) const {
    return isPlayersTurn ? _playerTimerBar : _opponentTimerBar;
  }
  BlitzTimerBar& InactiveTimerBar(bool isPlayersTurn) const { return ActiveTimerBar(!isPlayersTurn); }

 protected:
  void Init() override;
  void OnUpdate() override;

 private:
  void OnTimerState(const TurnTimerBloc::State& state);
  void StartTurn(const TurnTimerBloc::TimerActive& timer);
  void SyncVisibility();
  void PlayCountdown(double remainingSeconds);
  void ShowTimeLeft(double remainingSeconds);
  void ReportExpiry();

  BlitzTimerBar& _playerTimerBar;
  BlitzTimerBar& _opponentTimerBar;
  BoneViews& _boneViews;
  TurnTimerBloc* _turnTimerBloc = nullptr;
  ServerTime* _serverTime = nullptr;
  bool _isTimerExpired = false;
  bool _isActive = false;
  bool _isHiddenForIntro = false;
  bool _isPlayersTurn = false;
  bool _hasStaleExpireTime = false;
  DateTime _expireTime = kMinDateTime;  ///< When the bar is full, which is a grace period before the clock runs out.
  TimeSpan _turnDuration = Timing::DefaultBlitzTurnTime;
  TimeSpan _countdownTimerNext{};  ///< In game time.
};

}  // namespace pelmar
