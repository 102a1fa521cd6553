#pragma once

#include <string>

#include "platform/ui/controls/button.h"
#include "platform/ui/visuals/label.h"

namespace pelmar {

/// What the options and the settings have in common: a title, groups of controls under it, and one button below.
struct FormPage {
  Button& Back;
  Label& Title;
  SceneObject& Groups;
  Button& Confirm;

  /// Starts a group, and gives the column to put its controls in.
  SceneObject& Group(std::string caption) const;
};

FormPage BuildFormPage(SceneObject& page, std::string titleName, std::string confirmName, std::string confirmText);

}  // namespace pelmar
