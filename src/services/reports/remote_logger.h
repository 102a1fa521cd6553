#pragma once

#include <string>

#include "core/logs/remote.h"
#include "platform/runtime/ambient.h"
#include "platform/runtime/json.h"
#include "platform/runtime/task.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

class ApiOrvikRequest;
class AppStateLogger;
class ClientInfo;
class IHttp;
class LocalUser;
class MatchBloc;

/// Posts a health warning to the platform service, but never so often that a failure in every frame could flood it.
class RemoteLogger : public Component, public Ambient<RemoteLogger> {
 public:
  void SetDependencies(ApiOrvikRequest& apiOrvikRequest, LocalUser& localUser, MatchBloc& matchBloc,
                       ClientInfo& clientInfo, IHttp& http, AppStateLogger* asl);

  /// Null while there is no such component.
  static RemoteLogger* Instance() { return Exists() ? &Current() : nullptr; }

  /// Returns at once. A failure is reported on the console, and nothing is retried.
  static void Log(const LogOrigin& origin, std::string type, LogSeverity severity, std::string detail);

 private:
  struct Warning {
    std::string Origin;
    std::string Type;
    LogSeverity Severity;
    std::string Detail;
  };

  /// A stretch of game time in which only so many reports may be tried.
  struct Window {
    /// Counts one more, and tells whether it is within the limit.
    bool Admit(TimeSpan now);

    TimeSpan Length;
    int Limit;
    TimeSpan StartTime{};
    int Count = 0;
  };

  bool Admit();
  Task<> Send(Warning warning);
  Json ToRecord(const Warning& warning) const;

  ApiOrvikRequest* _apiOrvikRequest = nullptr;
  LocalUser* _localUser = nullptr;
  MatchBloc* _matchBloc = nullptr;
  ClientInfo* _clientInfo = nullptr;
  IHttp* _http = nullptr;
  AppStateLogger* _asl = nullptr;
  Window _short{.Length = 1s, .Limit = 10};
  Window _long{.Length = 300s, .Limit = 100};
};

}  // namespace pelmar
