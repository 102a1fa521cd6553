// A file of its own, so that a program that never asks for the network is not linked to libcurl. Loading that and the
// libraries beneath it would be a good part of the solo edition's start-up.

#include "platform/device/devices.h"
#include "platform/device/net/curl_http.h"
#include "platform/runtime/container_builder.h"

namespace pelmar {
namespace {

std::unique_ptr<IHttp> MakeHttp(Devices::Kind kind) {
  if (kind == Devices::Kind::Real) return std::make_unique<CurlHttp>();
  return std::make_unique<OfflineHttp>();
}

}  // namespace

void Devices::RegisterNetworkIn(ContainerBuilder& builder) {
  if (!_http) _http = MakeHttp(_kind);
  builder.RegisterInstance(*_http);
  builder.RegisterInstance(_bundles);
}

}  // namespace pelmar
