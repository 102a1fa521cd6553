#include "services/reports/api_orvik_request.h"

#include "platform/runtime/console.h"
#include "services/settings/game_settings.h"

namespace pelmar {
namespace {

constexpr TimeSpan kTimeout = 10s;

}  // namespace

std::string ApiOrvikRequest::GetUrlForPath(const std::string& path) const {
  if (!_gameSettings.State()) throw InvalidOperationError("No settings name the platform service's address");
  return _gameSettings.State()->ApiOrvikUrl + path;
}

Option<HttpRequest> ApiOrvikRequest::GetPostRequest(const std::string& path, const Json& body) const {
  try {
    return HttpRequest{HttpMethod::Post, GetUrlForPath(path), "application/json", DumpJson(body), kTimeout};
  } catch (const std::exception& error) {
    Console::LogError(Describe(error));
    return Nothing;
  }
}

}  // namespace pelmar
