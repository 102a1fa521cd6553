#pragma once

#include <utility>

#include "platform/ui/scene/component.h"

namespace pelmar {

/// The base of scene components that get their services from the container, and initialise once they have them.
class InjectedBehaviour : public Component {
 protected:
  /// Every `SetDependencies` ends with this. The first call runs `Init`, whether or not the component has started.
  void OnDependenciesSet() {
    if (!std::exchange(_isInjected, true)) Init();
  }

  /// An override calls this when it is done, which may be frames later.
  virtual void Init() { _isInited = true; }
  bool IsInited() const { return _isInited; }

 private:
  bool _isInjected = false;
  bool _isInited = false;
};

}  // namespace pelmar
