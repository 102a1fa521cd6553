/*
 * Answers what can be read or tapped by asking the stage for its current composition, which is
 * first arranged and rebuilt if something changed. Labels are taken from it as they are, while a
 * control must also be the target of a tap at its own centre.
 */
#include "platform/ui/scene/inspection.h"

#include "platform/ui/controls/control.h"
#include "platform/ui/scene/stage.h"
#include "platform/ui/visuals/alpha_group.h"
#include "platform/ui/visuals/label.h"

namespace pelmar::Inspection {
namespace {

bool IsTransparent(const SceneObject& object) {
  const auto* group = object.Get<AlphaGroup>();
  // Alphas are not multiplied here: it takes one enabled group at 0 or below, on the object or an
  // ancestor.
  if (group && group->IsEnabled() && group->Alpha() <= 0) return true;
  return object.Parent() && IsTransparent(*object.Parent());
}

bool IsReachable(Stage& stage, const Control& control) {
  return stage.Input().TapTargetAt(control.Object().WorldBounds().Center()) == &control;
}

}  // namespace

std::map<std::string, std::string> VisibleLabels(Stage& stage) {
  std::map<std::string, std::string> labels;
  for (const Label* label : stage.Composed().Labels()) labels[label->Object().Name()] = label->Text();
  // Unnamed objects all share the empty key, so one erase drops them.
  labels.erase("");
  return labels;
}

std::map<std::string, Rect> ReachableControls(Stage& stage) {
  std::map<std::string, Rect> controls;
  for (const TouchArea* area : stage.Composed().Areas()) {
    const auto* control = dynamic_cast<const Control*>(area);
    if (control && IsReachable(stage, *control)) controls[area->Object().Name()] = WindowBox(stage, area->Object());
  }
  controls.erase("");
  return controls;
}

Rect WindowBox(Stage& stage, const SceneObject& object) { return stage.Canvas().ToWindow(object.WorldBounds()); }

bool IsVisible(Stage& stage, const SceneObject& object) {
  // Unlike the two maps above, this does not bring the composition up to date first.
  return object.IsActiveInScene() && !IsTransparent(object) && object.WorldBounds().Overlaps(stage.Canvas().Bounds());
}

}  // namespace pelmar::Inspection
