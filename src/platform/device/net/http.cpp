/*
 * Finds headers by name, raises an HttpError for a status outside 200 to 299, and stands in for
 * the network with a task that has already failed.
 */
#include "platform/device/net/http.h"

#include <fmt/format.h>

namespace pelmar {
namespace {

constexpr int kFirstSuccess = 200;
constexpr int kLastSuccess = 299;

}  // namespace

std::string HttpResponse::Header(const std::string& name) const {
  // Matches exactly, so a name with capitals misses the lower-case keys.
  const auto found = Headers.find(name);
  return found == Headers.end() ? "" : found->second;
}

void HttpResponse::EnsureSuccess() const {
  if (Status < kFirstSuccess || Status > kLastSuccess) throw HttpError(fmt::format("HTTP status {}", Status));
}

Task<HttpResponse> OfflineHttp::Send(HttpRequest) {
  return FailedTask<HttpResponse>(std::make_exception_ptr(HttpError("There is no network")));
}

}  // namespace pelmar
