#pragma once

#include <chrono>

#include "platform/runtime/ambient.h"
#include "platform/runtime/option.h"

namespace pelmar {

/// One vibration, whose strength runs from 0 to 1.
struct HapticClip {
  float Strength;
  std::chrono::milliseconds Length;
  std::chrono::milliseconds Fade{};  ///< The end of its length, over which it dies away.

  bool operator==(const HapticClip&) const = default;
};

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

struct HapticCapabilities {
  bool MeetsAdvancedRequirements = false;  ///< It can play clips.
  bool HasEmphasis = false;
  bool CanEmulateEmphasis = false;
  bool HasAmplitudeControl = false;
  bool HasFrequencyControl = false;
  bool HasAmplitudeModulation = false;
  bool HasFrequencyModulation = false;
};

class IHapticMotor {
 public:
  virtual ~IHapticMotor() = default;

  /// Looks for the hardware. Until then, and when there is none, Vibrate does nothing.
  virtual HapticCapabilities Open() = 0;
  virtual void Vibrate(const HapticClip& clip) = 0;
};

/// Lets the player feel what happens, on a device that can vibrate.
class Haptics : public Ambient<Haptics> {
 public:
  explicit Haptics(IHapticMotor* motor = nullptr) : _motor(motor) {}

  void Initialize();
  const HapticCapabilities& Capabilities() const { return _capabilities; }

  /// What a device that cannot play clips plays in their place.
  void SetFallbackPreset(HapticPreset preset) { _fallback = preset; }

  /// Scales every strength.
  float OutputLevel() const { return _outputLevel; }
  void SetOutputLevel(float level) { _outputLevel = level; }

  void Play(const HapticClip& clip);
  void Play(HapticPreset preset);

 private:
  void Vibrate(HapticClip clip);

  IHapticMotor* _motor;
  HapticCapabilities _capabilities;
  Option<HapticPreset> _fallback;
  float _outputLevel = 1;
};

}  // namespace pelmar
