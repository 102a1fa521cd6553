#pragma once

#include <string>

#include "platform/ui/scene/component.h"

namespace pelmar {

class Animator;

/// A small picture or a short text that pops up beside a player's panel. Its template gives it its look and clips.
class Emote : public Component {
 public:
  static constexpr const char* kShow = "Show";
  static constexpr const char* kHide = "Hide";
  static constexpr const char* kButtonGraphic = "ButtonGraphic";

  Emote(std::string key, std::string displayName) : _key(std::move(key)), _displayName(std::move(displayName)) {}

  /// What the other player's device knows it by.
  const std::string& Key() const { return _key; }
  const std::string& DisplayName() const { return _displayName; }
  Animator& Controller();

  void Init();
  /// Starts from the beginning, also when it is already on screen.
  Emote& Show();
  void HideIfVisible();
  void SetAsButtonGraphic();
  /// For the end of the clip that takes it off the screen.
  void OnHideEnd();

 private:
  std::string _key;
  std::string _displayName;
};

}  // namespace pelmar
