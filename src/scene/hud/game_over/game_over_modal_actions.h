#pragma once

#include "platform/ui/scene/component.h"
#include "scene/hud/tap_block.h"

namespace pelmar {

class Animator;
class Button;
class CurrentMatch;
class IMatchActions;

/// The game-over modal's rematch, decline and play-again buttons.
class GameOverModalActions : public Component {
 public:
  static constexpr const char* kShow = "Show";
  static constexpr const char* kMatchType = "MatchType";
  /// The values of `kMatchType`.
  static constexpr int kNoActions = -1, kCasualActions = 1, kBlitzActions = 2;

  struct Parts {
    pelmar::Animator& Animator;
    Button& RematchButton;
    Button& DeclineButton;
    Button& BlitzRematchButton;
  };

  explicit GameOverModalActions(const Parts& parts)
      : _rematchButton(parts.RematchButton),
        _declineButton(parts.DeclineButton),
        _blitzRematchButton(parts.BlitzRematchButton),
        _animator(parts.Animator) {}

  void SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions);

  void ShowCasualActions() { SetActions(kCasualActions); }
  void ShowBlitzActions() { SetActions(kBlitzActions); }
  void Hide() { SetActions(kNoActions); }
  /// Whether some of the buttons are offered.
  bool IsShowing() const;

  void HandleRematch();
  void HandleDecline();
  void HandleBlitzPlayAgain();

  /// True when taps are blocked already; otherwise blocks them for a second, and gives false.
  bool BlockAllButtonTaps() { return _tapBlock.Engage(); }

 protected:
  /// Binds the buttons.
  void OnStart() override;

  Button& _rematchButton;

 private:
  void SetActions(int actions);

  Button& _declineButton;
  Button& _blitzRematchButton;
  Animator& _animator;
  CurrentMatch* _currentMatch = nullptr;
  IMatchActions* _matchActions = nullptr;
  TapBlock _tapBlock;
};

}  // namespace pelmar
