#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/records/multiplayer_match.h"
#include "emulator/pages/match_cell.h"

namespace pelmar {

class LifetimeScope;

/// One list on the matches page: rows that follow its heading in the page's column.
class MatchList : public Component {
 public:
  struct Parts {
    SceneObject& ContentLayout;
    SceneObject& SiblingToPlaceUnder;
    /// Shows only while the list has no rows.
    SceneObject& EmptyNote;
    std::function<MatchCell&(SceneObject& parent)> CellTemplate;
  };

  explicit MatchList(Parts parts) : _parts(std::move(parts)) {}

  /// The scope injects the rows.
  void SetDependencies(LifetimeScope& container) { _container = &container; }

  void SetMatchList(const std::vector<MultiplayerMatchPtr>& matches);
  void ClearList();
  const std::vector<Handle<MatchCell>>& Rows() const { return _buttons; }

 private:
  void AddButton(const MatchPtr& match, int siblingIndex);

  Parts _parts;
  LifetimeScope* _container = nullptr;
  std::vector<Handle<MatchCell>> _buttons;
};

}  // namespace pelmar
