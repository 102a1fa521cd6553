/*
 * Events from the turn, the match, the publishing, the scoring and the animation queue are
 * gathered as flags in _progress, and CheckPlacement turns them into at most one update. A
 * completed turn or a won game goes through AwaitQuietMoment, which demands a fresh publish and a
 * fresh end of the animations. These two can come in either order, so each of them calls
 * CheckPlacement. Once an outcome has been handled, or another match becomes current, the flags
 * start afresh.
 */
#include "scene/trackers/turn_complete_tracker.h"

#include <utility>

#include "match/actions/game_ui_repository.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/publish_status_bloc.h"
#include "match/match_extensions.h"
#include "rules/game_notification.h"
#include "rules/turns/game_turn_extensions.h"
#include "scene/animations/animation_queue.h"
#include "services/pacing/interstitial_tracker.h"

namespace pelmar {

TurnCompleteTracker::TurnCompleteTracker(InterstitialTracker& interstitialTracker, MatchBloc& matchBloc,
                                         PublishStatusBloc& publishStatusBloc, GameUIRepository& gameUIRepo,
                                         GameTurnBloc& gameTurnBloc)
    : _interstitialTracker(interstitialTracker),
      _matchBloc(matchBloc),
      _publishStatusBloc(publishStatusBloc),
      _gameUIRepo(gameUIRepo),
      _gameTurnBloc(gameTurnBloc) {}

void TurnCompleteTracker::Start() {
  _disposables += AnimationQueue::OnQueueCompleted().Subscribe([this] {
    _progress.HasCompletedAnimation = true;
    CheckPlacement();
  });
  // A new run of the queue withdraws the flag, so a publish that arrives in mid-animation has to
  // wait for the end of that run.
  _disposables += AnimationQueue::OnQueueStarted().Subscribe([this] { _progress.HasCompletedAnimation = false; });
  for (auto type : {NotificationType::GoodGuyScored, NotificationType::GoodGuyWonRound}) {
    _disposables += NotificationCenter::Instance().AddListener({this, &TurnCompleteTracker::OnGoodGuyGained}, type);
  }
  _disposables += _gameTurnBloc.OnStateChanges().Subscribe([this](const auto& state) { OnTurnState(state); });
  _disposables += _matchBloc.OnMatchChanges().Subscribe([this](const auto& match) { OnMatchChanged(match); });
  _disposables += _publishStatusBloc.OnStateChanges().Subscribe([this](const auto& state) {
    // States that are not step states say nothing about the turn and are skipped. A step state
    // other than Published clears the flag.
    if (!Is<PublishStatusBloc::StepState>(state)) return;
    _progress.HasPublishedTurn = Is<PublishStatusBloc::Published>(state);
    CheckPlacement();
  });
}

void TurnCompleteTracker::OnMatchChanged(const Option<MatchPtr>& match) {
  const std::string uuid = MatchExtensions::GetMatchUuid(match);
  // Changes to the same match arrive here too and must not lose its progress. Only a different
  // uuid resets it.
  if (std::exchange(_currentMatchUuid, uuid) != uuid) _progress = {};
}

void TurnCompleteTracker::OnTurnState(const GameTurnBloc::State& state) {
  const bool isCasual = CurrentType() == MatchType::Casual;
  if (const auto* open = As<GameTurnBloc::OpenTurn>(state)) {
    // A casual turn counts as completed only if the player's own open turn was seen first. Loading
    // a match on the opponent's turn therefore announces nothing.
    if (isCasual && GameTurnExtensions::IsPlayersTurn(open->GameTurn)) _progress.HasStartedTurn = true;
  } else if (const auto* closed = As<GameTurnBloc::ClosedTurn>(state)) {
    // Against the computer a turn is complete once its reply has brought the move back to the player.
    const bool computerHasReplied =
        CurrentType() == MatchType::AI && GameTurnExtensions::IsPlayersTurn(closed->GameTurn);
    if (computerHasReplied || (isCasual && _progress.HasStartedTurn)) AwaitQuietMoment(/*hasWonGame=*/false);
  } else if (const auto* over = As<GameTurnBloc::GameOver>(state)) {
    // A lost game sets no flag, so it does not lead to the rating prompt.
    if (GameTurnExtensions::DidPlayerWin(over->GameTurn)) AwaitQuietMoment(/*hasWonGame=*/true);
  }
}

void TurnCompleteTracker::OnGoodGuyGained(const Notification& note) {
  const GameData* data = GameDataOf(note);
  // The player must be strictly ahead: 20 to 20 does not count, while 25 to 20 after scoring 5
  // does. A won round counts whatever the most recent score was.
  if (data == nullptr || data->GoodGuy.Score <= data->BadGuy.Score) return;
  const bool wonRound = note.type == NotificationType::GoodGuyWonRound;
  if (wonRound) _progress.HasWonRound = true;
  if (wonRound || data->MostRecentScore > 0) _progress.HasScoredWhileAhead = true;
}

void TurnCompleteTracker::AwaitQuietMoment(bool hasWonGame) {
  // A won game and a completed turn exclude each other. HasWonRound and HasScoredWhileAhead are
  // kept, since SendUpdate may still need the latter.
  _progress.HasWonGame = hasWonGame;
  _progress.HasCompletedTurn = !hasWonGame;
  // A publish or an animation that ended before this moment belongs to something earlier and must
  // not count.
  _progress.HasPublishedTurn = _progress.HasCompletedAnimation = false;
}

void TurnCompleteTracker::CheckPlacement() {
  if (!_progress.HasPublishedTurn || !_progress.HasCompletedAnimation) return;
  // The round that wins the game is announced as the game, which the host always hears of.
  if (_progress.HasCompletedTurn) {
    SendUpdate(CurrentType() == MatchType::Casual);
  } else if (_progress.HasWonGame) {
    _gameUIRepo.Update(/*showNextGameCell=*/false, /*showInterstitial=*/false, /*showRateUs=*/true);
  } else if (_progress.HasWonRound) {
    SendUpdate(/*showNextGameCell=*/false);
  } else {
    // There is nothing to announce, so this leaves before the reset, which would lose flags such
    // as HasStartedTurn.
    return;
  }
  _progress = {};
}

void TurnCompleteTracker::SendUpdate(bool showNextGameCell) {
  const MatchType type = CurrentType();
  // Blitz gets neither an interstitial nor the rating prompt, so a won blitz round sends nothing.
  // A completed casual turn is always sent, because it shows the next game.
  const bool showInterstitial = _interstitialTracker.NeedsToShowInterstitial() && type != MatchType::Blitz;
  const bool showRateUs = _progress.HasScoredWhileAhead && type != MatchType::Blitz && type != MatchType::AI;
  if (!showNextGameCell && !showInterstitial && !showRateUs) return;

  _gameUIRepo.Update(showNextGameCell, showInterstitial, showRateUs);
  // The tracker is told only of an interstitial that the host was really asked for, and by the
  // kind of match.
  if (showInterstitial && type == MatchType::Casual) _interstitialTracker.CasualInterstitialShown();
  if (showInterstitial && type == MatchType::AI) _interstitialTracker.AIInterstitialShown();
}

MatchType TurnCompleteTracker::CurrentType() const { return MatchExtensions::GetMatchType(_matchBloc.CurrentMatch()); }

}  // namespace pelmar
