#pragma once

#include <vector>

#include "platform/ui/layout/arranger.h"
#include "platform/ui/scene/place.h"

namespace pelmar {

enum class Axis { Horizontal, Vertical };

/// How a `StackLayout` lines its children up.
struct Stacking {
  Axis Direction = Axis::Vertical;  ///< Left to right, or top to bottom.
  float Spacing = 0;
  Insets Padding;
  Vec2 Align = Anchor::kCenter;  ///< Where the children gather when there is room to spare.
  bool StretchesAcross = false;  ///< Children take the full width of a column, or the full height of a row.
  bool SharesEqually = false;    ///< Children divide the length between them.
  bool FitsContent = false;      ///< The object becomes as long as its children need.
};

/// Lines the object's active children up in a row or a column.
class StackLayout : public Arranger {
 public:
  explicit StackLayout(const Stacking& stacking) : _stacking(stacking) {}

  void Arrange() override;

 private:
  std::vector<SceneObject*> Members() const;
  Rect Room() const;
  float Gaps(const std::vector<SceneObject*>& members) const;
  /// Gives the length of the line.
  float SizeMembers(const std::vector<SceneObject*>& members) const;
  void PlaceMembers(const std::vector<SceneObject*>& members, float length) const;
  int Along() const { return _stacking.Direction == Axis::Horizontal ? 0 : 1; }
  int Across() const { return 1 - Along(); }

  Stacking _stacking;
};

/// Keeps its object out of the parent's stack, as a backdrop or a corner button needs.
class Unstacked : public Component {};

}  // namespace pelmar
