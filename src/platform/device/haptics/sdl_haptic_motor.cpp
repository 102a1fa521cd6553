/*
 * Plays clips on the first device that SDL lists, as a sine wave where the device supports one and
 * as plain rumble otherwise. Open looks for the device once and keeps the result, so calling it
 * again does not find one plugged in later. Without a usable device both flags stay false and
 * Vibrate does nothing.
 */
#include "platform/device/haptics/sdl_haptic_motor.h"

#include <SDL.h>

#include "platform/device/sdl_subsystem.h"

namespace pelmar {
namespace {

constexpr Uint16 kWavePeriodMilliseconds = 8;
constexpr int kNoEffect = -1;

// Strength must not exceed 1, or the magnitude would not fit its 16 bits: 0.5 gives 16383 and 1
// gives 32767.
SDL_HapticEffect WaveFor(const HapticClip& clip) {
  return {.periodic = {.type = SDL_HAPTIC_SINE,
                       .direction = {.type = SDL_HAPTIC_CARTESIAN, .dir = {1, 0, 0}},
                       .length = static_cast<Uint32>(clip.Length.count()),
                       .period = kWavePeriodMilliseconds,
                       .magnitude = static_cast<Sint16>(clip.Strength * SDL_MAX_SINT16),
                       .fade_length = static_cast<Uint16>(clip.Fade.count())}};
}

}  // namespace

class SdlHapticMotor::Hardware {
 public:
  Hardware() {
    if (_subsystem.IsStarted() && SDL_NumHaptics() > 0) _device.reset(SDL_HapticOpen(0));
    _hasWaves = _device && (SDL_HapticQuery(_device.get()) & SDL_HAPTIC_SINE);
    _hasRumble = _device && !_hasWaves && SDL_HapticRumbleInit(_device.get()) == 0;
  }

  HapticCapabilities Capabilities() const {
    return {.MeetsAdvancedRequirements = _hasWaves,
            .CanEmulateEmphasis = _hasWaves,
            .HasAmplitudeControl = _hasWaves || _hasRumble,
            .HasFrequencyControl = _hasWaves,
            .HasAmplitudeModulation = _hasWaves};
  }

  void Vibrate(const HapticClip& clip) {
    if (_hasWaves) PlayWave(WaveFor(clip));
    // Rumble takes no fade, so the clip's Fade is dropped here.
    if (_hasRumble) SDL_HapticRumblePlay(_device.get(), clip.Strength, clip.Length.count());
  }

 private:
  void PlayWave(SDL_HapticEffect wave) {
    // A device has room for a limited number of effects, so the last one is freed first, which
    // also stops it if it still runs.
    if (_effect != kNoEffect) SDL_HapticDestroyEffect(_device.get(), _effect);
    _effect = SDL_HapticNewEffect(_device.get(), &wave);
    if (_effect != kNoEffect) SDL_HapticRunEffect(_device.get(), _effect, 1);
  }

  SdlSubsystem _subsystem{SDL_INIT_HAPTIC};
  // Declared after the subsystem, so that the device is closed before the subsystem is destroyed.
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _device{nullptr, SDL_HapticClose};
  bool _hasWaves = false;
  bool _hasRumble = false;
  int _effect = kNoEffect;
};

SdlHapticMotor::SdlHapticMotor() = default;
SdlHapticMotor::~SdlHapticMotor() = default;

HapticCapabilities SdlHapticMotor::Open() {
  if (!_hardware) _hardware = std::make_unique<Hardware>();
  return _hardware->Capabilities();
}

void SdlHapticMotor::Vibrate(const HapticClip& clip) {
  if (_hardware) _hardware->Vibrate(clip);
}

}  // namespace pelmar
