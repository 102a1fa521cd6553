#include "scene/hud/players/player_ui_manager.h"

#include <fmt/format.h>

#include "core/records/local_user.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "platform/ui/animation/animator.h"
#include "scene/hud/players/player_ui.h"
#include "scene/widgets/multiple_text.h"

namespace pelmar {

void PlayerUIManager::SetDependencies(LocalUser& localUser, IAvatarService& avatarService, CurrentMatch& currentMatch) {
  _localUser = &localUser;
  _avatarService = &avatarService;
  _currentMatch = &currentMatch;
  OnDependenciesSet();
}

void PlayerUIManager::Show() {
  _currentMatch->Match().Switch([this] { ClearMatch(); }, [this](const MatchPtr& match) { LayoutForMatch(match); });
}

bool PlayerUIManager::IsShowing() const { return _animator.GetBool(kShow); }

void PlayerUIManager::LayoutForMatch(const MatchPtr& match) {
  _animator.SetBool(kShow, true);
  _playerUI.SetName(_localUser->Username());
  if (auto name = MatchExtensions::GetOpponentName(*match); !name.empty()) _opponentUI.SetName(std::move(name));
  _tasks.CancelAll();  // A slow picture of the last opponent must not land on this one's panel.
  _tasks.Start(ShowAvatar(_avatarService->FetchPlayerSprite(), &_playerUI));
  _tasks.Start(ShowAvatar(_avatarService->FetchOpponentSprite(match), &_opponentUI));
}

Task<> PlayerUIManager::ShowAvatar(Task<Sprite> fetch, PlayerUI* panel) {
  Sprite sprite = co_await fetch;
  panel->SetAvatarSprite(std::move(sprite));
}

void PlayerUIManager::ClearMatch() {
  _animator.SetBool(kShow, false);
  _animator.SetBool(kPause, true);
  _tasks.CancelAll();
}

void PlayerUIManager::FinishedHiding() {
  for (PlayerUI* panel : {&_playerUI, &_opponentUI}) {
    panel->SetName("");
    panel->SetAvatarSprite(_avatarService->PlaceholderSprite());
  }
}

void PlayerUIManager::LayoutForGame(const PlayerUIData& data) {
  _animator.SetBool(kPause, false);
  _animator.SetBool(kPlayer, data.isGoodGuysTurn);
  _animator.SetBool(kEnded, data.isOver);
  _playerUI.SetScore(data.goodGuyScore);
  _opponentUI.SetScore(data.badGuyScore);
}

void PlayerUIManager::ShowScoringAnimation(PlayerScoringUIData data) {
  _announcedTotal = ScorerOf(data).Score() + data.score;
  // Only the end of a round has something to do half-way: it sends the revealed bones home.
  _animator.SetBool(kRoundEnd, data.scoringAnimationCompletedHalfWay != nullptr);
  if (data.score <= 0) {
    ShowBanner("No Score", kScoreZero);
  } else {
    ShowBanner(fmt::format("+{0}", data.score), data.didGoodGuyScore ? kScorePlayer : kScoreOpponent);
  }
  _savedScoringData = std::move(data);
}

void PlayerUIManager::ShowBanner(const std::string& text, std::string_view trigger) {
  _animatingScoreText.SetText(text);
  _animator.ResetTrigger(kCancel);
  _animator.SetTrigger(trigger);
}

void PlayerUIManager::CancelScoringAnimation() {
  _savedScoringData = Nothing;
  _animator.SetTrigger(kCancel);
}

void PlayerUIManager::FinishedScoringAnimationHalfway() {
  if (!_savedScoringData) return;
  // A copy, since the callback may cancel the banner or announce the next score.
  if (const auto halfWay = _savedScoringData->scoringAnimationCompletedHalfWay) halfWay();
}

void PlayerUIManager::FinishedScoringAnimation() {
  const auto data = std::exchange(_savedScoringData, Nothing);
  if (!data) return;
  // The count comes first, as the callback may run the queue on to the next state of the game.
  ScorerOf(*data).PlayScore(_announcedTotal);
  if (data->scoringAnimationCompleted) data->scoringAnimationCompleted();
}

// A match may end off the table, by a resignation or the clock, with no state of the game to say so.
void PlayerUIManager::ShowResultStamp(bool playerWon) {
  _animator.SetBool(kEnded, true);
  _animator.SetBool(kGameOver, true);
  _animator.SetBool(kVictory, playerWon);
}

void PlayerUIManager::HideResultStamp() { _animator.SetBool(kGameOver, false); }

}  // namespace pelmar
