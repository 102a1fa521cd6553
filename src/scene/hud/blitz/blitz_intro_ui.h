#pragma once

#include "platform/runtime/event.h"
#include "platform/ui/animation/animator.h"
#include "platform/ui/drawing/sprite.h"
#include "platform/ui/scene/handle.h"

namespace pelmar {

class CurrentMatch;
class Image;
class MultipleText;

/// The banner that opens a blitz game with both players' names and pictures.
class BlitzIntroUI : public Component {
 public:
  static constexpr const char* kShowKey = "Show";
  static constexpr const char* kHideKey = "Hide";

  struct Contestant {
    MultipleText& NameText;
    Image& Avatar;
  };

  BlitzIntroUI(Animator& animator, Contestant player, Contestant opponent)
      : _animator(animator), _player(player), _opponent(opponent) {}

  Event<> AnimationCompleted;

  void SetDependencies(CurrentMatch& currentMatch) { _currentMatch = &currentMatch; }

  /// False, and nothing changes, when the banner is playing already.
  bool Show();
  void Hide();

  // Called by the banner's animation.
  void AnimationFinished() { AnimationCompleted.Raise(); }
  void PlayChime1();
  void PlayChime2();
  void PlayChime3();
  void PlaySwishLow();
  void PlaySwishHigh();

 private:
  void Introduce(const Contestant& contestant, const std::string& name, Task<Sprite> avatar);
  Task<> PlaySequence();

  Animator& _animator;
  Contestant _player;
  Contestant _opponent;
  CurrentMatch* _currentMatch = nullptr;
  bool _isPlaying = false;
};

}  // namespace pelmar
