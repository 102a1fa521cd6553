#pragma once

#include <memory>

#include "platform/device/host/i_host_channel.h"

namespace pelmar {

/// The host channel of one text a line on standard input and output.
/// A thread of its own reads and writes, so that a slow or silent host never holds up a frame.
class StdioHostChannel final : public IHostChannel {
 public:
  /// A longer line is dropped, with a word on the console.
  static constexpr size_t kLongestLine = size_t{4} << 20;
  /// A host that leaves this much unread counts as gone.
  static constexpr size_t kLargestBacklog = size_t{64} << 20;

  StdioHostChannel();
  /// The descriptors stay the caller's.
  StdioHostChannel(int input, int output);
  /// Waits for the host to take what is still unsent, as long as it keeps reading.
  ~StdioHostChannel() override;

  void Send(std::string text) override;

 private:
  class Pump;
  std::shared_ptr<Pump> _pump;
};

}  // namespace pelmar
