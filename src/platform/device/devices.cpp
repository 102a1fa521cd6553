#include "platform/device/devices.h"

#include "platform/device/haptics/sdl_haptic_motor.h"
#include "platform/device/net/curl_http.h"
#include "platform/device/sound/sdl_speaker.h"
#include "platform/runtime/container_builder.h"

namespace pelmar {
namespace {

std::unique_ptr<IHttp> MakeHttp(Devices::Kind kind) {
  if (kind == Devices::Kind::Real) return std::make_unique<CurlHttp>();
  return std::make_unique<OfflineHttp>();
}

}  // namespace

Devices::Devices(DataFolder folder, Kind kind)
    : _folder(std::move(folder)),
      _speaker(kind == Kind::Real ? std::make_unique<SdlSpeaker>() : nullptr),
      _motor(kind == Kind::Real ? std::make_unique<SdlHapticMotor>() : nullptr),
      _links(kind == Kind::Real ? Links::kDesktopOpener : ""),
      _http(MakeHttp(kind)) {}

void Devices::RegisterIn(ContainerBuilder& builder) {
  builder.RegisterInstance(_folder);
  builder.RegisterInstance(*_http);
  builder.RegisterInstance(_bundles);
  builder.RegisterInstance<IMobileServices>(_mobileServices);
  builder.RegisterInstance<IAnalyticsService>(_analytics);
  builder.RegisterInstance<IStoreReview>(_storeReview);
}

}  // namespace pelmar
