#pragma once

#include "core/records/match_enums.h"

namespace pelmar {

class CurrentMatch;
class GameSettings;

/// Decides when the host should show an interstitial: every few casual turns, and between rounds against the computer.
class InterstitialTracker {
 public:
  static constexpr const char* CasualTurnCounterKey = "CasualTurnCounterKey";

  InterstitialTracker(CurrentMatch& currentMatch, GameSettings& gameSettings)
      : _currentMatch(currentMatch), _gameSettings(gameSettings) {}

  bool NeedsToShowInterstitial() const { return _needsToShowInterstitial; }
  void SetNeedsToShowInterstitial(bool isNeeded) { _needsToShowInterstitial = isNeeded; }

  /// The turns since the last interstitial, in all casual matches together. It outlives the app.
  static int CasualTurnCounter();
  int CasualTurnsPerInterstitial() const;

  void OnTurnComplete();
  void OnHandDealt(int roundNumber);
  void OnGameWon();

  void CasualInterstitialShown();
  void AIInterstitialShown() { _needsToShowInterstitial = false; }

 private:
  static void SetCasualTurnCounter(int turns);
  bool IsPlaying(MatchType type) const;

  CurrentMatch& _currentMatch;
  GameSettings& _gameSettings;
  bool _needsToShowInterstitial = false;
};

}  // namespace pelmar
