/*
 * Builds the tree of tweens that a `TweenRun` walks. Chains, overlaps and timed callbacks all come
 * down to `Insert`, so `Then` and `OnComplete` land at the length reached when they are called.
 */
#include "platform/ui/animation/tween.h"

#include <algorithm>

#include "platform/ui/animation/tween_run.h"
#include "platform/ui/animation/tween_target.h"

namespace pelmar {

Tween& Tween::After(float seconds) {
  _delay += seconds;
  return *this;
}

Tween& Tween::Then(Tween next) { return Insert(_length, std::move(next)); }

Tween& Tween::Wait(float seconds) {
  _length += seconds;
  return *this;
}

Tween& Tween::Insert(float seconds, Tween other) {
  // Adds to the delay `other` already has: one with delay 0.5 and length 1, inserted at 2, starts
  // at 2.5 and ends at 3.5.
  other.After(seconds);
  _length = std::max(_length, other.Duration());
  // The upper bound keeps parts with equal delays in the order they were added.
  const auto place = std::ranges::upper_bound(_parts, other._delay, {}, &Tween::_delay);
  _parts.insert(place, std::move(other));
  return *this;
}

Tween& Tween::With(Tween other) { return Insert(0, std::move(other)); }

Tween& Tween::Loop() {
  _loops = true;
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  if (callback) _onStart.push_back(std::move(callback));
  return *this;
}

Tween& Tween::At(float seconds, Callback callback) { return Insert(seconds, Tween().OnStart(std::move(callback))); }

Tween& Tween::OnComplete(Callback callback) { return At(_length, std::move(callback)); }

Playback Tween::Play() const { return Playback(*this); }

void Tween::JumpToEnd() const { TweenRun(*this).JumpToEnd(); }

Tween& Tween::AddTrack(Handle<SceneObject> target, std::function<Mover()> begin) {
  _tracks.push_back({std::move(target), std::move(begin)});
  return *this;
}

void StopTweens(SceneObject& target) {
  if (auto* tweened = target.Get<TweenTarget>()) tweened->EndLeases();
}

}  // namespace pelmar
