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
  _animator.SetInteger(kVariant, match ? static_cast<int>((*match)->Variant) : 0);
  _animator.SetBool(kShow, match.IsSomething());
}

void GameStatsView::Hide() { _animator.SetBool(kShow, false); }

namespace {

std::string Count(Option<int> count) { return count ? std::to_string(*count) : ""; }

}  // namespace

void GameStatsView::SetBoardCount(Option<int> count) { _boardCount.SetText(Count(count)); }

void GameStatsView::SetBoneyardCount(Option<int> count) { _boneyardCount.SetText(Count(count)); }

}  // namespace pelmar
