#pragma once

#include <cstdint>

namespace pelmar {

/// Keeps one of SDL's subsystems running. SDL counts their users without a lock, so every thread goes through here.
class SdlSubsystem {
 public:
  /// Takes one of the SDL_INIT_ flags.
  explicit SdlSubsystem(std::uint32_t flag);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  bool IsStarted() const { return _isStarted; }

 private:
  std::uint32_t _flag;
  bool _isStarted;
};

}  // namespace pelmar
