#pragma once

#include <string>

#include "platform/runtime/task.h"

namespace pelmar {

class LifetimeScope;

/// Loads an edition's game scene, whose scope becomes a child of the running app scope.
class SceneLoader {
 public:
  explicit SceneLoader(LifetimeScope& appLifetimeScope) : _appLifetimeScope(appLifetimeScope) {}

  /// Never fails: an error is logged, as is a slow load.
  Task<> LoadScene(std::string sceneName);

 private:
  Task<> LoadUnderAppScope(std::string sceneName);
  void ReportIfSlow(const std::string& sceneName, TimeSpan elapsed) const;

  LifetimeScope& _appLifetimeScope;
};

}  // namespace pelmar
