#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/errors.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time.h"

namespace pelmar {

/// A request got no answer, or not the one it needed.
class HttpError : public Error {
 public:
  using Error::Error;
};

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
  static constexpr size_t kLargestResponse = size_t{8} << 20;

  HttpMethod Method = HttpMethod::Get;
  std::string Url;
  std::string ContentType;
  std::string Body;
  TimeSpan Timeout = std::chrono::seconds(30);  ///< Real time, for the whole exchange.
  size_t LargestResponse = kLargestResponse;
};

struct HttpResponse {
  static constexpr int kNoContent = 204;

  /// Empty when there is none. Give the name in lower case.
  std::string Header(const std::string& name) const;
  /// Throws HttpError unless the status is in the 200s.
  void EnsureSuccess() const;

  int Status = 0;
  std::map<std::string, std::string> Headers;  ///< By lower-case name.
  std::string Body;
};

/// Web requests that never hold up a frame.
class IHttp {
 public:
  virtual ~IHttp() = default;

  /// Gives the answer whatever its status. Fails with HttpError or TimeoutError. Ending the task ends the request.
  virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

/// Fails every request at once.
class OfflineHttp final : public IHttp {
 public:
  Task<HttpResponse> Send(HttpRequest request) override;
};

}  // namespace pelmar
