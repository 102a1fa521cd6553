#pragma once

#include <string>

#include "platform/runtime/event.h"

namespace pelmar {

/// Carries texts between the game and the application that hosts it.
/// Used, and its events raised, on the main thread only.
class IHostChannel {
 public:
  virtual ~IHostChannel() = default;

  /// Never waits for the host. The text holds no line break.
  virtual void Send(std::string text) = 0;

  Event<const std::string&> OnText;
  /// The host has gone. Raised once, after its last text.
  Event<> OnClosed;
};

}  // namespace pelmar
