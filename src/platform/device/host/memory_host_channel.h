#pragma once

#include <utility>
#include <vector>

#include "platform/device/host/i_host_channel.h"

namespace pelmar {

/// A host channel whose other end is in this process.
class MemoryHostChannel final : public IHostChannel {
 public:
  void Send(std::string text) override { _sent.push_back(std::move(text)); }

  /// The text arrives from the host.
  void Receive(const std::string& text) { OnText.Raise(text); }
  /// What was sent to the host since the last call, oldest first.
  std::vector<std::string> TakeSent() { return std::exchange(_sent, {}); }

 private:
  std::vector<std::string> _sent;
};

}  // namespace pelmar
