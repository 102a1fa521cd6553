#pragma once

#include "core/records/match.h"
#include "platform/ui/animation/animator.h"

namespace pelmar {

class CurrentMatch;
class IMatchActions;
enum class MatchAction;

/// The in-game menu, whose lines depend on the match on screen.
class GameMenu : public Component {
 public:
  static constexpr const char* ShowAnimKey = "Show";
  /// Also on while there is no opponent yet: either way there is nobody to mute.
  static constexpr const char* MutedAnimKey = "Muted";
  static constexpr const char* GameTypeAnimKey = "GameType";
  static constexpr const char* IsActiveMatchAnimKey = "ActiveMatch";

  /// The value of "GameType". Any other type raises an ArgumentError.
  static int GameTypeValue(MatchType matchType);

  explicit GameMenu(Animator& animator) : _animator(animator) {}

  void SetDependencies(IMatchActions& matchActions, CurrentMatch& currentMatch);

  /// Does nothing without a match.
  void Show();
  void Hide() { _animator.SetBool(ShowAnimKey, false); }
  bool IsShowing() const { return _animator.GetBool(ShowAnimKey); }

  void GoToStatsView();
  void Resign();
  void BlockUserAndMuteMatch();
  void Delete();

 protected:
  void OnAppPaused(bool paused) override;

 private:
  void ShowFor(const MatchPtr& match);
  void Choose(MatchAction action);

  Animator& _animator;
  IMatchActions* _matchActions = nullptr;
  CurrentMatch* _currentMatch = nullptr;
};

}  // namespace pelmar
