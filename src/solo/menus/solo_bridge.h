#pragma once

#include <string>

#include "platform/ui/animation/animator.h"

namespace pelmar {

class IAnalytics;

/// The modal that invites the player to the multiplayer edition.
class SoloBridge : public Component {
 public:
  static constexpr const char* kIsBridgeOpen = "IsBridgeOpen";

  explicit SoloBridge(Animator& animator) : _animator(animator) {}

  void SetDependencies(IAnalytics& analytics) { _analytics = &analytics; }

  /// Where the player was invited from.
  void SetBridgeSource(std::string source) { _bridgeSource = std::move(source); }
  void ToggleBridgeModal(bool open);
  void OnMultiplayerClicked();

 private:
  Animator& _animator;
  std::string _bridgeSource;
  IAnalytics* _analytics = nullptr;
};

}  // namespace pelmar
