/*
 * Walks a tree of `Progress` nodes that mirrors the tween's own tree. `Advance` moves the clock
 * and `Seek` brings each node up to it: the node begins, moves its tracks, then seeks its parts in
 * its own time. A callback may kill the run or end a lease midway, so both are checked again
 * before each mover is used.
 */
#include "platform/ui/animation/tween_run.h"

#include <algorithm>
#include <utility>

#include "platform/ui/animation/tween_target.h"

namespace pelmar {
namespace {

/// Keeps rounding from costing a frame: 24 frames at 60 a second end a tween of 0.4 s.
constexpr double kTolerance = 1e-4;

bool HasReached(double time, double moment) { return time + kTolerance >= moment; }

std::weak_ptr<const void> LeaseOn(SceneObject* target) {
  if (target == nullptr) return {};
  return target->GetOrAdd<TweenTarget>().Lease();
}

}  // namespace

TweenRun::Progress::Progress(const Tween& tween) : Source(&tween), Start(tween._delay) {
  // Leases are taken when the run is made, so `StopTweens` also reaches a tween that is still
  // waiting out its delay.
  for (const auto& track : tween._tracks) Leases.push_back(LeaseOn(track.Target.Get()));
  for (const auto& part : tween._parts) Parts.emplace_back(part);
}

bool TweenRun::Progress::Holds(std::size_t track) const {
  return !Leases[track].expired() && Source->_tracks[track].Target.Get() != nullptr;
}

bool TweenRun::Progress::HasLostItsTargets() const {
  for (std::size_t track = 0; track < Leases.size(); ++track) {
    if (Holds(track)) return false;
  }
  // A tween without tracks has no targets to lose, so pure containers and callbacks go on.
  return !Leases.empty();
}

// `_root` points into `_tween`, so it is built from the member, which must stay declared before
// it.
TweenRun::TweenRun(Tween tween) : _tween(std::move(tween)), _root(_tween) {}

void TweenRun::Advance(float seconds) {
  _time += seconds;
  Seek(_root, _time);
}

void TweenRun::JumpToEnd() {
  _isJumping = true;
  Advance(Duration());
}

void TweenRun::Seek(Progress& progress, double parentTime) {
  const Tween& tween = *progress.Source;
  while (!_killed && !progress.IsDone) {
    progress.IsDone = progress.HasLostItsTargets();
    if (progress.IsDone || !HasReached(parentTime, progress.Start)) return;
    if (!SeekInLap(progress, parentTime - progress.Start)) return;
    // A loop without length would never leave this `while`, nor would a jump to the end of any
    // loop.
    progress.IsDone = !tween._loops || _isJumping || tween._length <= kTolerance;
    // The next lap starts where this one ended, not at the current time: with laps of 1 s, a step
    // of 2.5 s ends 0.5 s into the third.
    if (!progress.IsDone) Rewind(progress, progress.Start + tween._length);
  }
}

/// Tells whether the lap is over.
bool TweenRun::SeekInLap(Progress& progress, double time) {
  if (!progress.HasBegun) Begin(progress);
  Move(progress, time);
  for (auto& part : progress.Parts) Seek(part, time);
  return HasReached(time, progress.Source->_length) && std::ranges::all_of(progress.Parts, &Progress::IsDone);
}

void TweenRun::Begin(Progress& progress) {
  progress.HasBegun = true;
  for (const auto& callback : progress.Source->_onStart) {
    if (!_killed && !_isJumping) callback();
  }
  for (std::size_t track = 0; track < progress.Leases.size(); ++track) {
    const bool isLive = !_killed && progress.Holds(track);
    // An empty mover keeps the indices in step with the tracks and leases.
    progress.Movers.push_back(isLive ? progress.Source->_tracks[track].Begin() : Tween::Mover{});
  }
}

void TweenRun::Move(Progress& progress, double time) const {
  const Tween& tween = *progress.Source;
  const bool hasArrived = HasReached(time, tween._seconds);
  // A tween of no seconds has arrived at once, which avoids dividing by zero.
  const float eased = hasArrived ? 1 : Eased(tween._ease, static_cast<float>(time / tween._seconds));
  for (std::size_t track = 0; track < progress.Movers.size(); ++track) {
    if (!_killed && progress.Movers[track] && progress.Holds(track)) progress.Movers[track](eased);
  }
  // What comes after may move the same properties.
  if (hasArrived) progress.Movers.clear();
}

void TweenRun::Rewind(Progress& progress, double start) {
  progress.Start = start;
  progress.HasBegun = false;
  progress.IsDone = false;
  for (auto& part : progress.Parts) Rewind(part, part.Source->_delay);
}

}  // namespace pelmar
