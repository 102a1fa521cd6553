/*
 * Fills the end-of-match window from the current match and plays it through animator flags. Show
 * stores both scores first, because the cross-check, the status line and the player panels read
 * them, and it raises the window only when the texts are in place. Avatars arrive later through
 * tasks of their own. The action buttons and the single sounds have separate entry points that
 * Show does not call.
 */
#include "scene/hud/game_over/game_over_modal.h"

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "core/records/platform_client_rect_converter.h"
#include "match/actions/i_match_actions.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "platform/ui/animation/animator.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/layout/arranger.h"
#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/label.h"
#include "rules/turns/game_turn_extensions.h"
#include "scene/hud/game_over/game_over_modal_actions.h"
#include "scene/hud/players/avatar_loading.h"
#include "scene/hud/players/player_ui_manager.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

#ifdef __ANDROID__
constexpr bool kIsAndroid = true;
#else
constexpr bool kIsAndroid = false;
#endif

/// Stands for a score in the log when there is no game state.
constexpr int kNoScore = -1;

}  // namespace

void GameOverModal::SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions,
                                    GameTurnBloc& gameTurnBloc) {
  _currentMatch = &currentMatch;
  _matchActions = &matchActions;
  _gameTurnBloc = &gameTurnBloc;
}

void GameOverModal::OnStart() {
  Keep(_parts.ShareButton.Clicked.Subscribe([this] { HandleShare(); }));
}

void GameOverModal::Show() {
  const Option<MatchPtr> match = _currentMatch->Match();
  // These two fields must be set before the calls below, or the window would show the scores of
  // the previous match.
  _playerScore = MatchExtensions::GetPlayerScore(match);
  _opponentScore = MatchExtensions::GetOpponentScore(match);
  CrossCheckScores(match);
  SetDefaultValues();
  _parts.StatusText.SetText(StatusLine(match));
  ShowPlayers(match);
  Open(match, MatchExtensions::DidPlayerWin(match));
  _parts.ShareButton.Object().SetActive(false);
}

void GameOverModal::Hide() {
  _parts.Players.HideResultStamp();
  _parts.Animator.SetBool(kShow, false);
}

// Compares the match's scores with those in the latest game data and logs any difference. The
// window shows the match's scores in either case.
void GameOverModal::CrossCheckScores(const Option<MatchPtr>& match) const {
  if (Is<GameTurnBloc::NoMatch>(_gameTurnBloc->CurrentState())) return;
  const Option<GameData> data = GameTurnExtensions::LatestGameData(_gameTurnBloc->CurrentGameTurn());
  // Missing game data counts as -1, so even a match score of 0 is then logged as a mismatch.
  CrossCheck("Mismatch player score", _playerScore, data ? data->GoodGuy.Score : kNoScore, match);
  CrossCheck("Mismatch opponent score", _opponentScore, data ? data->BadGuy.Score : kNoScore, match);
}

void GameOverModal::CrossCheck(std::string_view type, int matchScore, int gameScore,
                               const Option<MatchPtr>& match) const {
  if (matchScore == gameScore) return;
  const auto multiplayer = MatchExtensions::WhereMultiplayer(match);
  // A match that is not multiplayer has no such status, so Error fills its place in the log line.
  const auto status = multiplayer ? (*multiplayer)->Status : MultiplayerMatchStatus::Error;
  Remote::Log(
      *this, type,
      fmt::format("{0} != {1} {2} match:{3} step:{4} {5}", matchScore, gameScore, ToString(status),
                  MatchExtensions::GetMatchUuid(match), MatchExtensions::GetStep(match), Remote::LastIncomingRawTM()));
}

std::string GameOverModal::StatusLine(const Option<MatchPtr>& match) const {
  if (!match) return "";
  const auto multiplayer = MatchExtensions::WhereMultiplayer(match);
  // Outside multiplayer the winner is worked out from the stored scores; a multiplayer match
  // brings its own verdict.
  return multiplayer ? MultiplayerStatusLine(**multiplayer) : MarginLine(_opponentScore < _playerScore);
}

std::string GameOverModal::MultiplayerStatusLine(const MultiplayerMatch& match) const {
  // Taken from the player's status and not from the scores, because a player who resigns while
  // ahead has still lost.
  const bool won = PlayerInMatchStatusExt::IsWin(match.LocalPlayer.Status);
  switch (match.Status) {
    case MultiplayerMatchStatus::Quit:
      return std::string(won ? OpponentResignedStatusText : PlayerResignedStatusText);
    case MultiplayerMatchStatus::TimeExpired:
      return std::string(won ? OpponentExpiredStatusText : PlayerExpiredStatusText);
    case MultiplayerMatchStatus::Ended:
      return MarginLine(won);
    default:
      return "";
  }
}

std::string GameOverModal::MarginLine(bool playerWon) const {
  // At 120 to 95 the lead is 25 and the winner's line shows 25. At 95 to 120 it is -25, which the
  // loser's line negates, so the margin reads 25 again.
  const int lead = _playerScore - _opponentScore;
  return playerWon ? fmt::format(PlayerWonStatusText, lead) : fmt::format(PlayerLostStatusText, -lead);
}

void GameOverModal::ShowPlayers(const Option<MatchPtr>& match) {
  const bool isHuman = MatchExtensions::WhereMultiplayer(match).IsSomething();
  // Outside multiplayer the opponent is marked as a bot, and the local player appears as "Player"
  // instead of by name.
  const std::string opponentName = _currentMatch->OpponentName() + (isHuman ? "" : " Bot");
  _tasks.CancelAll();  // A slow picture of the last opponent must not land on this one.
  ShowSide(_parts.Player, isHuman ? _currentMatch->PlayerName() : "Player", _playerScore,
           _currentMatch->FetchPlayerAvatar());
  ShowSide(_parts.Opponent, opponentName, _opponentScore, _currentMatch->FetchOpponentAvatar());
}

void GameOverModal::ShowSide(const Side& side, std::string name, int score, Task<Sprite> avatar) {
  // The fetch runs on its own, so name and score appear at once and a slow picture follows when it
  // is ready.
  _tasks.Start(ShowWhenFetched(std::move(avatar), side.Avatar));
  side.NameLabel.SetText(std::move(name));
  side.ScoreLabel.SetText(std::to_string(score));
}

void GameOverModal::Open(const Option<MatchPtr>& match, bool playerWon) {
  Animator& animator = _parts.Animator;
  // Lowered first and raised again only after the other parameters are set, so that the entrance
  // is chosen with this match's values and not with those of the last one.
  animator.SetBool(kShow, false);
  animator.SetBool(kPlatform, kIsAndroid);
  // An opponent whose account is deleted gets the same presentation as a muted one.
  animator.SetBool(kMuted, MatchExtensions::GetIsMuted(match) || MatchExtensions::IsOpponentDeleted(match));
  animator.SetInteger(kGameType, match ? static_cast<int>((*match)->Type()) : 0);
  animator.SetBool(kOutcome, playerWon);
  animator.SetBool(kShow, true);
  AudioHaptics::Play(playerWon ? AudioHapticKey::VictoryFanfare : AudioHapticKey::LossFanfare);
}

void GameOverModal::HandleShare() {
  // Engage returns true while an earlier tap still holds the block, so a double tap shares once.
  // HandleClose goes through the same block, so a share tap also holds off a close.
  if (_tapBlock.Engage()) return;
  // Handed over before the action, so that the button's place is known when sharing starts.
  _matchActions->SetShareButtonRect(PlatformClientRectConverter::Convert(_parts.ShareButton.Object()));
  _matchActions->DoAction(MatchAction::ShowShare);
}

void GameOverModal::HandleClose() {
  if (!_tapBlock.Engage()) Hide();
}

// Lays out the status text at once, so that the animation does not begin with the arrangement of
// an earlier text.
void GameOverModal::StartingShowStateAnimation() { Arranger::ArrangeNow(_parts.StatusText.Object()); }

void GameOverModal::ShowActionButtons() {
  const Option<MatchPtr> match = _currentMatch->Match();
  // Without a match, or with a muted opponent, no action buttons are brought up.
  if (!match || MatchExtensions::GetIsMuted(match)) return;
  MatchExtensions::IsType(match, MatchType::Blitz) ? _parts.Actions.ShowBlitzActions()
                                                   : _parts.Actions.ShowCasualActions();
}

void GameOverModal::HideActionButtons() { _parts.Actions.Hide(); }

void GameOverModal::PlaySlowMoSound() { AudioHaptics::Play(AudioHapticKey::SlowMo); }

void GameOverModal::PlayThudSound() { AudioHaptics::Play(AudioHapticKey::Thud); }

void GameOverModal::PlayShimmerSound() { AudioHaptics::Play(AudioHapticKey::Shimmer); }

}  // namespace pelmar
