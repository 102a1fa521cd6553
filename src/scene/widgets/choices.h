#pragma once

/// Controls that show what is chosen.

#include <string>
#include <vector>

#include "platform/ui/animation/animator.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/visuals/label.h"
#include "scene/widgets/toggle_group_controller.h"

namespace pelmar {

/// One of several options. It reports taps, and looks chosen while its animator's `kSelected` is on.
struct Choice {
  static constexpr const char* kSelected = "Selected";

  Button& Tap;
  Animator& Look;
  Label& Wording;

  void Mark(bool chosen) const { Look.SetBool(kSelected, chosen); }
};

/// Gets an amber frame and a tick when chosen, as a choice card does.
Choice ChoiceChip(SceneObject& parent, std::string name, std::string text);

/// Has room for a picture over its text, and gets an amber frame and a tick when chosen.
Choice ChoiceCard(SceneObject& parent, std::string name, std::string text);
/// The middle of that room.
inline constexpr Vec2 kChoicePicturePosition{0, 38};
inline constexpr float kChoiceCardHeight = 300;

/// A row of chips, named `name`-0, `name`-1 and so on, of which a tap turns one on.
ToggleGroupController& ToggleRow(SceneObject& parent, const std::string& name, const std::vector<std::string>& texts);

/// A text with an on-off switch at its right.
Toggle& SwitchRow(SceneObject& parent, std::string name, std::string text);

Slider& LevelSlider(SceneObject& parent, std::string name);

}  // namespace pelmar
