/*
 * Mutes the listener and sets the time scale to 0, or undoes both. Pauses do not nest: one
 * `Resume` ends several.
 */
#include "core/app/game_pauser.h"

#include "platform/device/sound/audio.h"
#include "platform/runtime/frame_loop.h"

namespace pelmar::GamePauser {
namespace {

void SetPaused(bool paused) {
  Audio::Current().SetListenerPaused(paused);
  FrameLoop::Current().SetTimeScale(paused ? 0 : 1);
}

}  // namespace

void Pause() { SetPaused(true); }

void Resume() { SetPaused(false); }

}  // namespace pelmar::GamePauser
