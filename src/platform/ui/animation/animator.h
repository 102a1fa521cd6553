#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>

#include "platform/ui/animation/animator_layer.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

/// Plays clips as named parameters change, so that a view says what is the case and the scene says how that looks.
///
///     animator.Layer().When("Show", slideIn.OnComplete(report)).Otherwise(slideOut);
///
/// Any name may be set, and one never set is off or 0. Clips begin in the frame loop's next step of the tweens, and
/// play whether or not the object is active, so whoever waits for their events is always answered.
class Animator : public Component {
 public:
  /// Adds a layer, which plays independently of the others.
  AnimatorLayer& Layer();
  /// Calls `apply` with the float parameter's value, now and whenever it is set.
  void Follow(std::string_view name, std::function<void(float)> apply);
  /// Plays while the game is paused.
  void UseRealTime() { _usesRealTime = true; }
  bool UsesRealTime() const { return _usesRealTime; }

  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  void SetTrigger(std::string_view name);
  /// Takes a trigger back if its clip has not begun.
  void ResetTrigger(std::string_view name);

  bool IsPlaying() const;
  /// Ends every clip without its events and shows each layer at the end of its present state.
  void StopPlayback();

 private:
  std::map<std::string, int, std::less<>> _integers;
  std::map<std::string, float, std::less<>> _floats;
  std::multimap<std::string, std::function<void(float)>, std::less<>> _followers;
  std::list<AnimatorLayer> _layers;
  bool _usesRealTime = false;
};

}  // namespace pelmar
