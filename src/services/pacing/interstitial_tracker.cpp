#include "services/pacing/interstitial_tracker.h"

#include <algorithm>

#include "match/current_match.h"
#include "match/match_extensions.h"
#include "platform/device/storage/preferences.h"
#include "services/settings/game_settings.h"

namespace pelmar {

int InterstitialTracker::CasualTurnCounter() {
  return std::max(ProtectedPreferences::Current().GetInt(CasualTurnCounterKey), 0);
}

void InterstitialTracker::SetCasualTurnCounter(int turns) {
  // A count that cannot be stored must not stop the turn that it counts.
  RunReportingErrors([turns] { ProtectedPreferences::Current().SetInt(CasualTurnCounterKey, turns); });
}

int InterstitialTracker::CasualTurnsPerInterstitial() const {
  return std::max(_gameSettings.StateOrDefault().InterstitialFrequency, 1);
}

bool InterstitialTracker::IsPlaying(MatchType type) const {
  return MatchExtensions::IsType(_currentMatch.Match(), type);
}

void InterstitialTracker::OnTurnComplete() {
  if (!IsPlaying(MatchType::Casual)) return;
  const int turns = CasualTurnCounter();
  if (turns < CasualTurnsPerInterstitial() - 1) return SetCasualTurnCounter(turns + 1);
  _needsToShowInterstitial = true;
}

void InterstitialTracker::OnHandDealt(int roundNumber) {
  if (!IsPlaying(MatchType::AI) || roundNumber == 1) return;
  const bool isBlock = (*_currentMatch.Match())->Variant == MatchVariant::Block;
  if (!isBlock || roundNumber % 2 == 0) _needsToShowInterstitial = true;
}

void InterstitialTracker::OnGameWon() {
  if (IsPlaying(MatchType::AI)) _needsToShowInterstitial = false;
}

void InterstitialTracker::CasualInterstitialShown() {
  _needsToShowInterstitial = false;
  SetCasualTurnCounter(0);
}

}  // namespace pelmar
