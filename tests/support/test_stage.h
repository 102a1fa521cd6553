#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/scene/inspection.h"
#include "platform/ui/scene/stage.h"
#include "support/virtual_time.h"

namespace pelmar {

/// A stage on a virtual clock, with a finger to touch it. Points are on the canvas, which has the reference size.
class TestStage : public VirtualTime, public Stage {
 public:
  void Point(PointerPhase phase, Vec2 point, InputRouter::PointerId id = 0) {
    Input().PushPointer(phase, Canvas().ToWindow(point), id);
    StepFrames();
  }

  void Tap(Vec2 point) { Drag(point, point); }

  void Drag(Vec2 from, Vec2 to) {
    Point(PointerPhase::Down, from);
    Point(PointerPhase::Move, to);
    Point(PointerPhase::Up, to);
  }

  /// Fails the test if a player could not reach the control.
  void TapControl(const std::string& name) {
    const auto controls = Inspection::ReachableControls(*this);
    ASSERT_TRUE(controls.contains(name)) << name << " cannot be tapped";
    Tap(Canvas().FromWindow(controls.at(name).Center()));
  }

  bool CanTap(const std::string& name) { return Inspection::ReachableControls(*this).contains(name); }

  /// The text of a visible label, or else "(hidden)".
  std::string Read(const std::string& name) {
    const auto labels = Inspection::VisibleLabels(*this);
    return labels.contains(name) ? labels.at(name) : "(hidden)";
  }
};

}  // namespace pelmar
