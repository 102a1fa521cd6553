#pragma once

#include <string>

#include "platform/device/net/http.h"
#include "platform/runtime/json.h"

namespace pelmar {

class GameSettings;

/// Builds requests to the platform service's API.
class ApiOrvikRequest {
 public:
  explicit ApiOrvikRequest(GameSettings& gameSettings) : _gameSettings(gameSettings) {}

  /// Fails while no settings are in force.
  std::string GetUrlForPath(const std::string& path) const;
  /// A failure is reported on the console and gives nothing.
  Option<HttpRequest> GetPostRequest(const std::string& path, const Json& body) const;

 private:
  GameSettings& _gameSettings;
};

}  // namespace pelmar
