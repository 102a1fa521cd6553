/*
 * Loads a scene through the stage, makes it the active one, and times the whole on the real clock.
 * Failures and slow loads end up in the remote log instead of reaching the caller.
 */
#include "core/app/scene_loader.h"

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "platform/runtime/frame_loop.h"
#include "platform/ui/scene/lifetime_scope.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {
namespace {

constexpr TimeSpan kLongLoadTime = 1s;

}  // namespace

Task<> SceneLoader::LoadScene(std::string sceneName) {
  const TimeSpan started = FrameLoop::Current().Now(Clock::Real);
  try {
    auto load = LoadUnderAppScope(sceneName);
    co_await load;
    ReportIfSlow(sceneName, FrameLoop::Current().Now(Clock::Real) - started);
  } catch (const std::exception& error) {
    Remote::Log(*this, "Error in LoadGameScene", ExceptionExtensions::Log(error));
  }
}

Task<> SceneLoader::LoadUnderAppScope(std::string sceneName) {
  // Lives in the coroutine's frame until the scene is active, so that adoption stays on for the
  // whole wait.
  const Subscription parenthood = _appLifetimeScope.AdoptNewScopes();
  Stage& stage = _appLifetimeScope.GetStage();
  auto load = stage.LoadScene(sceneName);
  const auto scene = co_await load;
  stage.SetActiveScene(*scene);
}

void SceneLoader::ReportIfSlow(const std::string& sceneName, TimeSpan elapsed) const {
  // A load of exactly one second is not reported.
  if (elapsed <= kLongLoadTime) return;
  Remote::Log(*this, fmt::format("Long load time - {} scene", sceneName), fmt::to_string(ToSeconds(elapsed)));
}

}  // namespace pelmar
