/*
 * Declares the modal that tells how a finished game ended. It holds its scene parts as references
 * and the match services as pointers that stay null until SetDependencies. Opening takes time:
 * Show starts an animation, which calls back into the public methods, and FinishedShowingAnimation
 * raises ShowingAnimationFinished, the event that GameOverModalManager waits for.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/records/match.h"
#include "platform/runtime/event.h"
#include "platform/ui/drawing/sprite.h"
#include "platform/ui/scene/component.h"
#include "scene/hud/tap_block.h"

namespace pelmar {

class Animator;
class Button;
class CurrentMatch;
class GameOverModalActions;
class GameTurnBloc;
class IMatchActions;
class Image;
class Label;
class MultiplayerMatch;
class PlayerUIManager;

/// Shows how the game ended: who won and by how much, with both players' avatars, names and scores.
class GameOverModal : public Component {
 public:
  // The {0} is the place of the margin, so these two texts need formatting before use, while the
  // four below are complete as they stand.
  static constexpr std::string_view PlayerWonStatusText = "You won by {0}";
  static constexpr std::string_view PlayerLostStatusText = "You lost by {0}";
  static constexpr std::string_view PlayerResignedStatusText = "You resigned the game";
  static constexpr std::string_view PlayerExpiredStatusText = "You let the game expire";
  static constexpr std::string_view OpponentResignedStatusText = "Your opponent resigned the game";
  static constexpr std::string_view OpponentExpiredStatusText = "Your opponent let the game expire";

  static constexpr const char* kShow = "Show";
  static constexpr const char* kOutcome = "Victory";
  static constexpr const char* kGameType = "GameType";
  static constexpr const char* kMuted = "Muted";
  static constexpr const char* kPlatform = "Android";

  /// What the modal shows of one player.
  struct Side {
    Image& Avatar;
    Label& NameLabel;
    Label& ScoreLabel;
  };

  struct Parts {
    // Qualified because the member takes the name of its type, which would otherwise change its
    // meaning inside the struct.
    pelmar::Animator& Animator;
    GameOverModalActions& Actions;
    PlayerUIManager& Players;
    Label& StatusText;
    Button& ShareButton;
    Side Player;
    Side Opponent;
  };

  // Copies the references, not the objects behind them, so each part has to outlive the modal.
  explicit GameOverModal(const Parts& parts) : _parts(parts) {}

  Event<> ShowingAnimationFinished;

  void SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions, GameTurnBloc& gameTurnBloc);

  /// Plays the show animation, and so reports its end, even when the modal is open already.
  void Show();
  void Hide();
  // Ends a tap block that is still running, so that the next tap counts at once.
  void SetDefaultValues() { _tapBlock.Release(); }

  void HandleShare();
  void HandleClose();

  // Called by the modal's animations.
  void StartingShowStateAnimation();
  // Has to be reached at the end of the show animation: the completion given to
  // GameOverModalManager::Show runs only on this event.
  void FinishedShowingAnimation() { ShowingAnimationFinished.Raise(); }
  void ShowActionButtons();
  void HideActionButtons();
  void PlaySlowMoSound();
  void PlayThudSound();
  void PlayShimmerSound();
  void ShowNavBarResultStamp() {}

 protected:
  void OnStart() override;

 private:
  void CrossCheckScores(const Option<MatchPtr>& match) const;
  void CrossCheck(std::string_view type, int matchScore, int gameScore, const Option<MatchPtr>& match) const;
  std::string StatusLine(const Option<MatchPtr>& match) const;
  std::string MultiplayerStatusLine(const MultiplayerMatch& match) const;
  std::string MarginLine(bool playerWon) const;
  void ShowPlayers(const Option<MatchPtr>& match);
  void ShowSide(const Side& side, std::string name, int score, Task<Sprite> avatar);
  void Open(const Option<MatchPtr>& match, bool playerWon);

  Parts _parts;
  IMatchActions* _matchActions = nullptr;
  CurrentMatch* _currentMatch = nullptr;
  GameTurnBloc* _gameTurnBloc = nullptr;
  int _playerScore = 0;
  int _opponentScore = 0;
  TapBlock _tapBlock;
};

}  // namespace pelmar
