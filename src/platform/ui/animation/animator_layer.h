#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/option.h"
#include "platform/ui/animation/tween.h"

namespace pelmar {

class Animator;

/// A test of a bool or integer parameter, as in {"Muted", true} or {"GameType", 2}.
struct AnimatorCondition {
  std::string Parameter;
  int Value = 1;
};

/// One state machine of an animator. It plays one clip at a time; a new clip takes over from wherever the last one
/// stood, whose remaining events never come.
class AnimatorLayer {
 public:
  explicit AnimatorLayer(const Animator& animator) : _animator(animator) {}

  /// A state that holds while a bool is on, or while all the conditions hold. Of several, the first added wins.
  /// Its clip plays on entering, so leaving and coming back plays it again, even within one frame.
  AnimatorLayer& When(std::string_view flag, Tween clip);
  AnimatorLayer& When(std::vector<AnimatorCondition> conditions, Tween clip);
  /// The state that holds when no other does. The layer starts at the end of this clip, without its events.
  AnimatorLayer& Otherwise(Tween clip);
  /// A clip that a trigger plays.
  AnimatorLayer& On(std::string_view trigger, Tween clip);

 private:
  friend class Animator;

  struct State {
    std::vector<AnimatorCondition> Conditions;
    Tween Clip;
  };

  void FollowParameters();
  void Fire(std::string_view trigger);
  void Withdraw(std::string_view trigger);
  void Rest();
  Option<std::size_t> FittingState() const;
  const Tween& StateClip() const { return _state ? _states[*_state].Clip : _otherwise; }
  void Play(const Tween& clip, std::string_view trigger = {});

  const Animator& _animator;
  std::vector<State> _states;
  Tween _otherwise;
  std::map<std::string, Tween, std::less<>> _triggered;
  Option<std::size_t> _state;
  Playback _playback;
  std::string _waitingTrigger;  ///< Fired, and its clip has not begun.
};

}  // namespace pelmar
