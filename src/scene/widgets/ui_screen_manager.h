#pragma once

#include "platform/ui/scene/scene_object.h"

namespace pelmar {

/// Tells the size of the UI's root, the object that it is on, to whatever lays itself out by that.
class UiScreenManager : public Component {
 public:
  /// The one made last; using it when there is none raises an `InvalidOperationError`.
  static Handle<UiScreenManager> Instance() { return _instance; }

  /// In canvas units.
  Vec2 ScreenSize() const { return Object().Size(); }

 protected:
  void OnCreated() override { _instance = this; }

 private:
  static inline Handle<UiScreenManager> _instance;
};

}  // namespace pelmar
