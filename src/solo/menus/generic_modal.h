#pragma once

#include <string>

#include "platform/ui/animation/animator.h"

namespace pelmar {

/// A modal of the solo edition, which opens and closes with a sound.
class GenericModal : public Component {
 public:
  static constexpr const char* kIsOpen = "IsOpen";

  explicit GenericModal(Animator& animator) : _animator(animator) {}

  void ToggleModal(bool open);
  void OpenModal() { ToggleModal(true); }
  void CloseModal() { ToggleModal(false); }
  /// Closes without a sound, for when the screen under the modal goes away.
  void Dismiss() { _animator.SetBool(kIsOpen, false); }

  void OnMultiplayerClicked(const std::string& source);

 private:
  Animator& _animator;
};

}  // namespace pelmar
