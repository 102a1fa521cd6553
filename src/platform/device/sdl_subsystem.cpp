/*
 * Starts and quits SDL subsystems under one mutex for all threads.
 */
#include "platform/device/sdl_subsystem.h"

#include <mutex>

#include <SDL.h>

namespace pelmar {
namespace {

std::mutex subsystemsMutex;

bool Start(std::uint32_t flag) {
  const std::scoped_lock lock(subsystemsMutex);
  return SDL_InitSubSystem(flag) == 0;
}

}  // namespace

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : _flag(flag), _isStarted(Start(flag)) {}

SdlSubsystem::~SdlSubsystem() {
  const std::scoped_lock lock(subsystemsMutex);
  // A failed start added no user, so quitting would drop somebody else's.
  if (_isStarted) SDL_QuitSubSystem(_flag);
}

}  // namespace pelmar
