#pragma once

#include "platform/device/net/http.h"

namespace pelmar {

/// Real web requests, moved on a step each frame. Only http and https; certificates are verified.
class CurlHttp final : public IHttp {
 public:
  Task<HttpResponse> Send(HttpRequest request) override;
};

}  // namespace pelmar
