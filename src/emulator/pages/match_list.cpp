/*
 * Shows matches as rows directly below a heading that shares its parent with other content, and
 * rebuilds them all for each new list.
 */
#include "emulator/pages/match_list.h"

#include "emulator/repositories/proxy_match_repository.h"
#include "platform/ui/scene/lifetime_scope.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

void MatchList::SetMatchList(const std::vector<MultiplayerMatchPtr>& matches) {
  ClearList();
  // The index is raised before use: with the heading at 3, the rows go to 4, 5 and so on.
  for (int index = _parts.SiblingToPlaceUnder.SiblingIndex(); const auto& match : matches) AddButton(match, ++index);
  _parts.EmptyNote.SetActive(matches.empty());
}

void MatchList::ClearList() {
  for (const auto& row : std::exchange(_buttons, {})) {
    // A handle may be empty because its row has already been destroyed.
    if (row) row->Object().Destroy();
  }
  _parts.EmptyNote.SetActive(false);
}

void MatchList::AddButton(const MatchPtr& match, int siblingIndex) {
  auto& row = _parts.CellTemplate(_parts.ContentLayout);
  _container->Services().Inject(row);
  row.Object().SetSiblingIndex(siblingIndex);
  row.SetMatch(match);
  _buttons.emplace_back(row);
}

}  // namespace pelmar
