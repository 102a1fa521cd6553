#pragma once

#include <memory>

namespace pelmar {

class Tween;

/// A tween being played by the frame loop. It ends with its holder, who may let go of it from one of its callbacks.
class Playback {
 public:
  /// Plays nothing.
  Playback() = default;
  explicit Playback(const Tween& tween);
  Playback(Playback&&) noexcept = default;
  Playback& operator=(Playback&& other) noexcept;
  ~Playback() { Kill(); }

  bool IsPlaying() const;
  /// Leaves everything where it stands; no further callback runs.
  void Kill();
  /// Runs the rest now, callbacks and all. Not for a tween that loops.
  void Finish();

  /// Multiplies the speed.
  void SpeedUp(float factor);
  /// Goes on while the game is paused.
  void UseRealTime();

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace pelmar
