/*
 * Stores named parameters and passes their changes on. Integers, which also carry the bools, make
 * the layers choose their state again; floats go straight to their followers. Triggers are not
 * stored: they reach the layers that exist at that moment and are then forgotten.
 */
#include "platform/ui/animation/animator.h"

#include <algorithm>
#include <utility>

namespace pelmar {
namespace {

template <class Map>
typename Map::mapped_type ValueOrZero(const Map& parameters, std::string_view name) {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

}  // namespace

// The list never moves its elements, so the returned reference stays valid, as does the `this`
// that a layer's playback callback captures.
AnimatorLayer& Animator::Layer() { return _layers.emplace_back(*this); }

void Animator::Follow(std::string_view name, std::function<void(float)> apply) {
  apply(GetFloat(name));
  _followers.emplace(name, std::move(apply));
}

void Animator::SetInteger(std::string_view name, int value) {
  if (GetInteger(name) == value) return;
  // Stored before the layers are told, because they read the value back through `GetInteger`.
  _integers.insert_or_assign(std::string(name), value);
  for (auto& layer : _layers) layer.FollowParameters();
}

int Animator::GetInteger(std::string_view name) const { return ValueOrZero(_integers, name); }

void Animator::SetFloat(std::string_view name, float value) {
  // Unlike an integer, a float set to the same value is still passed on to its followers.
  _floats.insert_or_assign(std::string(name), value);
  for (auto [follower, end] = _followers.equal_range(name); follower != end; ++follower) follower->second(value);
}

float Animator::GetFloat(std::string_view name) const { return ValueOrZero(_floats, name); }

void Animator::SetTrigger(std::string_view name) {
  // Each layer with a clip for this name plays it; the others ignore it.
  for (auto& layer : _layers) layer.Fire(name);
}

void Animator::ResetTrigger(std::string_view name) {
  for (auto& layer : _layers) layer.Withdraw(name);
}

bool Animator::IsPlaying() const {
  return std::ranges::any_of(_layers, [](const AnimatorLayer& layer) { return layer._playback.IsPlaying(); });
}

void Animator::StopPlayback() {
  for (auto& layer : _layers) layer.Rest();
}

}  // namespace pelmar
