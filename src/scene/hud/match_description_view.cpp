/*
 * Fills in the line about the current match and raises or drops its animator flag. Show reads the
 * match once and does not follow it, so it must be called again after a change. Hide drops only
 * the flag and leaves the text and icon as they were.
 */
#include "scene/hud/match_description_view.h"

#include "match/current_match.h"
#include "match/match_extensions.h"
#include "platform/ui/animation/animator.h"
#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/label.h"

namespace pelmar {

void MatchDescriptionView::SetDependencies(CurrentMatch& currentMatch) {
  _currentMatch = &currentMatch;
  OnDependenciesSet();
}

void MatchDescriptionView::Show() {
  const Option<MatchPtr> match = _currentMatch->Match();
  _matchInfoText.SetText(MatchExtensions::GetMatchDescription(match));
  _blitzIcon.SetActive(MatchExtensions::IsType(match, MatchType::Blitz));
  _animator.SetBool(kShow, true);
}

void MatchDescriptionView::Hide() { _animator.SetBool(kShow, false); }

}  // namespace pelmar
