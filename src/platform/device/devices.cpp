/*
 * Builds the device services for the chosen kind and registers those that need no network.
 */
#include "platform/device/devices.h"

#include "platform/device/haptics/sdl_haptic_motor.h"
#include "platform/device/sound/sdl_speaker.h"
#include "platform/runtime/container_builder.h"

namespace pelmar {

// Members are built in the order of their declaration, so _speaker and _motor must stay declared
// before _audio and _haptics, which take their raw pointers, null when sealed.
Devices::Devices(DataFolder folder, Kind kind)
    : _kind(kind),
      _folder(std::move(folder)),
      _speaker(kind == Kind::Real ? std::make_unique<SdlSpeaker>() : nullptr),
      _motor(kind == Kind::Real ? std::make_unique<SdlHapticMotor>() : nullptr),
      _links(kind == Kind::Real ? Links::kDesktopOpener : "") {}

void Devices::RegisterIn(ContainerBuilder& builder) {
  builder.RegisterInstance(_folder);
  builder.RegisterInstance<IMobileServices>(_mobileServices);
  builder.RegisterInstance<IAnalyticsService>(_analytics);
  builder.RegisterInstance<IStoreReview>(_storeReview);
}

}  // namespace pelmar
