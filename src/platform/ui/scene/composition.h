#pragma once

#include <compare>
#include <vector>

#include "platform/ui/drawing/draw_list.h"

namespace pelmar {

class Label;
class SceneObject;
class TouchArea;

/// What lies in front of what. Among equals, the tree's order decides.
struct SortKey {
  int Layer = 0;
  int Depth = 0;

  auto operator<=>(const SortKey&) const = default;
};

/// Where an object's drawing is cut off.
/// `AtTopAndBottom` cuts at the object's top and bottom edges, and only at the window's sides.
enum class Clipping { AsParent, AtBounds, AtWindow, AtTopAndBottom };

/// How an object is shown, after all that it inherits.
struct Appearance {
  Rect Bounds;
  Transform2D ToCanvas;
  float Alpha = 1;
  SortKey Order;
  Rect Clip;  ///< On the canvas.
  Clipping Clips = Clipping::AsParent;
  bool TakesTouches = true;

  /// Whether any of the object's rectangle is inside its clip.
  bool IsInSight() const { return ToCanvas.Apply(Bounds).Overlaps(Clip); }
};

/// The scene flattened for one frame: what is drawn, what can be touched and what can be read, each back to front.
class Composition {
 public:
  /// `window` is the part of the canvas that the window shows; `root` bounds the rest.
  void Rebuild(SceneObject& root, const Rect& window);

  void Draw(Shape shape, const Appearance& appearance);
  void Add(TouchArea& area, const Appearance& appearance);
  void Add(const Label& label, const Appearance& appearance);

  /// Moves the items out.
  void TakeItems(std::vector<DrawItem>& items);
  /// The foremost area under a point of the canvas, or null.
  TouchArea* AreaAt(Vec2 point) const;
  std::vector<TouchArea*> Areas() const;
  std::vector<const Label*> Labels() const;

 private:
  template <class T>
  struct Sorted {
    SortKey Order;
    T Value;
  };
  struct Touchable {
    TouchArea* Area;
    Rect Clip;
  };

  void Walk(SceneObject& object, const Appearance& parent);
  Appearance AppearanceOf(SceneObject& object, const Appearance& parent) const;

  Rect _window;
  Rect _canvas;
  std::vector<DrawItem> _items;
  std::vector<Sorted<std::size_t>> _itemOrder;
  std::vector<Sorted<Touchable>> _touchables;
  std::vector<Sorted<const Label*>> _labels;
};

}  // namespace pelmar
