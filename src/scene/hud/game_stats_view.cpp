/*
 * Feeds the variant of the current match and two counts to an animator and two labels.
 * SetDependencies has to run before Show, which reads the match.
 */
#include "scene/hud/game_stats_view.h"

#include "match/current_match.h"
#include "platform/ui/animation/animator.h"
#include "platform/ui/visuals/label.h"

namespace pelmar {

void GameStatsView::SetDependencies(CurrentMatch& currentMatch) {
  _currentMatch = &currentMatch;
  OnDependenciesSet();
}

void GameStatsView::Show() {
  const Option<MatchPtr> match = _currentMatch->Match();
  // Without a match the variant falls back to 0 and kShow is set to false.
  _animator.SetInteger(kVariant, match ? static_cast<int>((*match)->Variant) : 0);
  _animator.SetBool(kShow, match.IsSomething());
}

void GameStatsView::Hide() { _animator.SetBool(kShow, false); }

void GameStatsView::SetBoardCount(int count) { _boardCount.SetText(std::to_string(count)); }

void GameStatsView::SetBoneyardCount(int count) { _boneyardCount.SetText(std::to_string(count)); }

}  // namespace pelmar
