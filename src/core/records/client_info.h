#pragma once

#include <string>

namespace pelmar {

/// What the host has told of its client.
struct ClientInfoState {
  int AppBuild = 0;
  std::string AppVersion;
  std::string Udid;
  std::string ProductKey;
  std::string ClientId;
  std::string ClientIp;

  std::string ToString() const;
};

/// The build and identity of the host's client, which every outgoing message carries.
class ClientInfo {
 public:
  const ClientInfoState& State() const { return _state; }
  /// Merges field by field: a build of 0 or an empty text keeps the old value.
  void Set(const ClientInfoState& newState);

 private:
  ClientInfoState _state{.AppVersion = "0.0", .ProductKey = "pelmar"};
};

}  // namespace pelmar
