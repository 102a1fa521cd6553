#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/animation/ease.h"
#include "platform/ui/animation/playback.h"
#include "platform/ui/animation/property.h"

namespace pelmar {

/// Describes change over time: properties that move together, the tweens that follow or overlap them, and callbacks
/// along the way. It is a plain value that does nothing until it is played, and it serves as chain, flow and clip.
///
///     Tween(0.2f, Ease::CubicOut).To(AlphaOf(card), 1).Wait(1).Then(fadeOut).OnComplete(report)
class Tween {
 public:
  using Callback = std::function<void()>;

  /// Takes no time of its own: the start of a chain or a flow.
  Tween() = default;
  explicit Tween(float seconds, Ease ease = Ease::Linear) : _seconds(seconds), _length(seconds), _ease(ease) {}

  /// Moves a property from the value it has when the tween starts, which is after the start callbacks have run.
  template <class T>
  Tween& To(const Property<T>& property, typename Property<T>::Value end) {
    return AddTrack(property.Target, [property, end] { return Between(property, property.Get(), end); });
  }

  template <class T>
  Tween& FromTo(const Property<T>& property, typename Property<T>::Value start, typename Property<T>::Value end) {
    return AddTrack(property.Target, [property, start, end] { return Between(property, start, end); });
  }

  /// Gives a property a value when the tween starts.
  template <class T>
  Tween& Set(const Property<T>& property, typename Property<T>::Value value) {
    return AddTrack(property.Target, [property, value] {
      property.Set(value);
      return Mover{};
    });
  }

  /// Gives a property a value when all that was added so far has ended.
  template <class T>
  Tween& ThenSet(const Property<T>& property, typename Property<T>::Value value) {
    return Then(Tween().Set(property, value));
  }

  /// Puts the start off. The times of `At` and `Insert` count from the end of this delay.
  Tween& After(float seconds);
  /// Plays `next` when all that was added so far has ended.
  Tween& Then(Tween next);
  Tween& Wait(float seconds);
  Tween& Insert(float seconds, Tween other);
  /// Plays `other` alongside, from the start.
  Tween& With(Tween other);
  /// Starts over at its end, for as long as it plays.
  Tween& Loop();

  Tween& OnStart(Callback callback);
  Tween& At(float seconds, Callback callback);
  /// Runs when all that was added so far has ended.
  Tween& OnComplete(Callback callback);

  /// From being played to its end, the delay included; one lap of a loop.
  float Duration() const { return _delay + _length; }

  /// The first step is taken by the frame loop, never inside this call.
  [[nodiscard]] Playback Play() const;
  /// Gives every property its last value at once, and runs no callback.
  void JumpToEnd() const;

 private:
  friend class TweenRun;

  /// Takes the eased progress.
  using Mover = std::function<void(float)>;

  struct Track {
    Handle<SceneObject> Target;
    std::function<Mover()> Begin;
  };

  template <class T>
  static Mover Between(const Property<T>& property, T start, T end) {
    return [set = property.Set, start, end](float t) { set(t == 1 ? end : start + (end - start) * t); };
  }

  Tween& AddTrack(Handle<SceneObject> target, std::function<Mover()> begin);

  float _delay = 0;
  float _seconds = 0;
  float _length = 0;
  Ease _ease = Ease::Linear;
  bool _loops = false;
  std::vector<Callback> _onStart;
  std::vector<Track> _tracks;
  std::vector<Tween> _parts;  ///< In the order of their delays, which count from this tween's start.
};

/// Stops every tween that is changing `target` where it stands, its callbacks included. A chain or flow that holds
/// such a tween goes on without it.
void StopTweens(SceneObject& target);

}  // namespace pelmar
