#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/device/sound/i_speaker.h"

namespace pelmar {

/// The machine's sound device. A thread of its own opens it for the first sound and closes it after a quiet spell,
/// so that it never holds up a frame and costs nothing while the game is idle. Without a device the game is silent.
class SdlSpeaker final : public ISpeaker {
 public:
  SdlSpeaker();
  /// Without that library, as without a device, the game is silent.
  explicit SdlSpeaker(std::string mixerLibrary);

  void Play(const std::string& name, const Sound& sound) override;
  void SetVolume(float volume) override;

 private:
  struct Orders {
    std::vector<std::pair<std::string, Sound>> Sounds;
    float Volume = 1;
  };

  void Serve(const std::stop_token& stop);
  /// False when none came for a while.
  bool TakeOrders(const std::stop_token& stop, bool deviceIsOpen, Orders& orders);

  std::string _mixerLibrary;
  std::mutex _mutex;
  std::condition_variable_any _ordered;
  Orders _orders;
  std::jthread _thread;
};

}  // namespace pelmar
