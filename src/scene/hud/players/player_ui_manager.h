#pragma once

#include <string_view>

#include "core/app/injected_behaviour.h"
#include "core/records/match.h"
#include "platform/ui/drawing/sprite.h"
#include "scene/animations/scoring/player_scoring_ui_data.h"

namespace pelmar {

class Animator;
class CurrentMatch;
class IAvatarService;
class LocalUser;
class MultipleText;
class PlayerUI;

/// What the panels show of a game's state.
struct PlayerUIData {
  int goodGuyScore = 0;
  int badGuyScore = 0;
  bool isGoodGuysTurn = true;
  /// Then it is nobody's turn.
  bool isOver = false;
};

/// The two players' panels, the marker of whose turn it is, and the banner that announces each score.
class PlayerUIManager : public InjectedBehaviour {
 public:
  static constexpr const char* kShow = "Show";
  /// It is nobody's turn: no game has been laid out for this match yet.
  static constexpr const char* kPause = "Pause";
  static constexpr const char* kPlayer = "Player";
  /// The result stamp is shown.
  static constexpr const char* kGameOver = "GameOver";
  /// It is nobody's turn, as the game is over: also once the stamp has gone with the game-over modal.
  static constexpr const char* kEnded = "Ended";
  static constexpr const char* kVictory = "Victory";
  /// The score being announced is that of a round's end, when the hands lie revealed.
  static constexpr const char* kRoundEnd = "RoundEnd";
  static constexpr const char* kScorePlayer = "ScorePlayer";
  static constexpr const char* kScoreOpponent = "ScoreOpponent";
  static constexpr const char* kScoreZero = "ScoreZero";
  static constexpr const char* kCancel = "Cancel";

  PlayerUIManager(Animator& animator, PlayerUI& playerUI, PlayerUI& opponentUI, MultipleText& animatingScoreText)
      : _animator(animator), _playerUI(playerUI), _opponentUI(opponentUI), _animatingScoreText(animatingScoreText) {}

  void SetDependencies(LocalUser& localUser, IAvatarService& avatarService, CurrentMatch& currentMatch);

  PlayerUI& PlayerPanel() const { return _playerUI; }
  PlayerUI& OpponentPanel() const { return _opponentUI; }

  /// Shows the match on screen, or clears the panels when there is none.
  void Show();
  void Hide() { ClearMatch(); }
  bool IsShowing() const;
  void LayoutForMatch(const MatchPtr& match);
  /// The panels go, but keep the players' names and faces until they are out of sight, so that a match laid out
  /// meanwhile is shown without a gap.
  void ClearMatch();
  /// Called by the panels' animation once they are out of sight.
  void FinishedHiding();
  void LayoutForGame(const PlayerUIData& data);

  void ShowScoringAnimation(PlayerScoringUIData data);
  void CancelScoringAnimation();
  /// Both are called by the banner's animation.
  void FinishedScoringAnimationHalfway();
  void FinishedScoringAnimation();
  /// The score being announced, if any.
  const Option<PlayerScoringUIData>& AnnouncedScore() const { return _savedScoringData; }

  void ShowResultStamp(bool playerWon);
  void HideResultStamp();

 private:
  static Task<> ShowAvatar(Task<Sprite> fetch, PlayerUI* panel);
  PlayerUI& ScorerOf(const PlayerScoringUIData& data) const { return data.didGoodGuyScore ? _playerUI : _opponentUI; }
  void ShowBanner(const std::string& text, std::string_view trigger);

  Animator& _animator;
  PlayerUI& _playerUI;
  PlayerUI& _opponentUI;
  MultipleText& _animatingScoreText;
  Option<PlayerScoringUIData> _savedScoringData;
  /// The scorer's total with the announced score. Worked out beforehand, lest a panel that has been refreshed in the
  /// meantime get the points twice.
  int _announcedTotal = 0;
  LocalUser* _localUser = nullptr;
  IAvatarService* _avatarService = nullptr;
  CurrentMatch* _currentMatch = nullptr;
};

}  // namespace pelmar
