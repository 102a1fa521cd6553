/*
 * Sets the overlay at each update from the time scale alone: on at 0 or 0.1, off at 1. Resume does
 * not hide it itself; the update after the time scale rises does.
 */
#include "scene/hud/hosted/paused_overlay.h"

#include "core/app/game_pauser.h"
#include "core/logs/remote.h"
#include "platform/runtime/frame_loop.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {
namespace {

constexpr float kHighestPausedTimeScale = 0.1f;

}  // namespace

void PausedOverlay::Resume() {
  Remote::Log(*this, "Manual Resume Game", LogSeverity::Info, "");
  GamePauser::Resume();
}

void PausedOverlay::OnUpdate() { _overlay.SetActive(FrameLoop::Current().TimeScale() <= kHighestPausedTimeScale); }

}  // namespace pelmar
