/*
 * Picks the first state whose conditions hold and plays its clip when that choice changes. Trigger
 * clips use the same single playback but leave the chosen state alone. The name of a fired trigger
 * is kept until its clip starts, which is how a withdrawal knows whether it still comes in time.
 */
#include "platform/ui/animation/animator_layer.h"

#include <algorithm>
#include <utility>

#include "platform/ui/animation/animator.h"

namespace pelmar {

AnimatorLayer& AnimatorLayer::When(std::string_view flag, Tween clip) {
  return When(std::vector{AnimatorCondition{std::string(flag)}}, std::move(clip));
}

AnimatorLayer& AnimatorLayer::When(std::vector<AnimatorCondition> conditions, Tween clip) {
  _states.push_back({std::move(conditions), std::move(clip)});
  // If the new state's conditions already hold and no earlier state fits, its clip is played right
  // away.
  FollowParameters();
  return *this;
}

AnimatorLayer& AnimatorLayer::Otherwise(Tween clip) {
  _otherwise = std::move(clip);
  _otherwise.JumpToEnd();
  return *this;
}

AnimatorLayer& AnimatorLayer::On(std::string_view trigger, Tween clip) {
  _triggered.insert_or_assign(std::string(trigger), std::move(clip));
  return *this;
}

void AnimatorLayer::FollowParameters() {
  const auto fitting = FittingState();
  if (fitting == _state) return;
  _state = fitting;
  Play(StateClip());
}

void AnimatorLayer::Fire(std::string_view trigger) {
  if (const auto found = _triggered.find(trigger); found != _triggered.end()) Play(found->second, trigger);
}

void AnimatorLayer::Withdraw(std::string_view trigger) {
  // Once the clip has begun the name is cleared, so a late withdrawal matches nothing and the clip
  // plays on.
  if (_waitingTrigger == trigger) Rest();
}

void AnimatorLayer::Rest() {
  _playback.Kill();
  // The killed clip can no longer clear the name at its start.
  _waitingTrigger.clear();
  StateClip().JumpToEnd();
}

Option<std::size_t> AnimatorLayer::FittingState() const {
  const auto holds = [this](const AnimatorCondition& test) {
    // An unset parameter reads as 0, so {"Muted", 0} holds before anyone sets it.
    return _animator.GetInteger(test.Parameter) == test.Value;
  };
  for (std::size_t index = 0; index < _states.size(); ++index) {
    // An empty list of conditions always holds, which hides every state added after it.
    if (std::ranges::all_of(_states[index].Conditions, holds)) return index;
  }
  return Nothing;
}

void AnimatorLayer::Play(const Tween& clip, std::string_view trigger) {
  // A state's clip passes no trigger, so it also drops one still waiting.
  _waitingTrigger = trigger;
  // The callback sits on an empty tween in front, which leaves the stored clip as it is for later
  // plays.
  _playback = Tween().OnStart([this] { _waitingTrigger.clear(); }).With(clip).Play();
  if (_animator.UsesRealTime()) _playback.UseRealTime();
}

}  // namespace pelmar
