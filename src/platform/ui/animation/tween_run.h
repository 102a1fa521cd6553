#pragma once

#include <memory>
#include <vector>

#include "platform/ui/animation/tween.h"

namespace pelmar {

/// One run of a tween, stepped by hand: the engine beneath `Playback`.
class TweenRun {
 public:
  explicit TweenRun(Tween tween);
  TweenRun(const TweenRun&) = delete;
  TweenRun& operator=(const TweenRun&) = delete;

  /// However long the step, every callback on the way runs, in order.
  void Advance(float seconds);
  /// Takes every property to its last value, and runs no callback.
  void JumpToEnd();
  /// Takes effect at once, even from a callback.
  void Kill() { _killed = true; }

  float Duration() const { return _tween.Duration(); }
  bool IsOver() const { return _killed || _root.IsDone; }

 private:
  /// How far one tween of the tree has come.
  struct Progress {
    explicit Progress(const Tween& tween);

    bool Holds(std::size_t track) const;
    bool HasLostItsTargets() const;

    const Tween* Source;
    std::vector<std::weak_ptr<const void>> Leases;  ///< One for each track.
    std::vector<Tween::Mover> Movers;
    std::vector<Progress> Parts;
    double Start = 0;
    bool HasBegun = false;
    bool IsDone = false;
  };

  void Seek(Progress& progress, double parentTime);
  bool SeekInLap(Progress& progress, double time);
  void Begin(Progress& progress);
  void Move(Progress& progress, double time) const;
  static void Rewind(Progress& progress, double start);

  Tween _tween;
  Progress _root;
  double _time = 0;
  bool _killed = false;
  bool _isJumping = false;
};

}  // namespace pelmar
