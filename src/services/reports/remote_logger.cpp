#include "services/reports/remote_logger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/logs/app_state_logger.h"
#include "core/records/client_info.h"
#include "core/records/local_user.h"
#include "match/blocs/match_bloc.h"
#include "platform/device/system_info.h"
#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"
#include "services/reports/api_orvik_request.h"

namespace pelmar {
namespace {

std::string ReadStack() {
  try {
    return SystemInfo::StackTrace();
  } catch (const std::exception& error) {
    Console::LogError(Describe(error));
    return fmt::format("STACK TRACE UNAVAIBLE\nERROR:{0}", Describe(error));
  }
}

}  // namespace

void RemoteLogger::SetDependencies(ApiOrvikRequest& apiOrvikRequest, LocalUser& localUser, MatchBloc& matchBloc,
                                   ClientInfo& clientInfo, IHttp& http, AppStateLogger* asl) {
  _apiOrvikRequest = &apiOrvikRequest;
  _localUser = &localUser;
  _matchBloc = &matchBloc;
  _clientInfo = &clientInfo;
  _http = &http;
  _asl = asl;
}

void RemoteLogger::Log(const LogOrigin& origin, std::string type, LogSeverity severity, std::string detail) {
  RemoteLogger* logger = Instance();
  if (!logger || !logger->_http) return Console::LogError("No remote logger is ready to report " + type);
  if (!logger->Admit()) return;
  Console::Log(fmt::format("{} {} {}", origin.Name(), type, detail));
  logger->_tasks.Start(logger->Send({origin.Name(), std::move(type), severity, std::move(detail)}));
}

bool RemoteLogger::Window::Admit(TimeSpan now) {
  if (now - StartTime > Length) *this = {Length, Limit, now};
  return ++Count <= Limit;
}

bool RemoteLogger::Admit() {
  const TimeSpan now = FrameLoop::Current().Now(Clock::Game);
  const bool fitsShort = _short.Admit(now);
  const bool fitsLong = _long.Admit(now);
  return fitsShort && fitsLong;
}

Task<> RemoteLogger::Send(Warning warning) {
  try {
    const auto request = _apiOrvikRequest->GetPostRequest("/health/warning", ToRecord(warning));
    if (!request) throw HttpError("There is no request to send");
    auto exchange = _http->Send(*request);
    co_await exchange;
  } catch (const std::exception& error) {
    Console::LogError(Describe(error));
  }
}

Json RemoteLogger::ToRecord(const Warning& warning) const {
  const ClientInfoState& client = _clientInfo->State();
  const auto match = _matchBloc->CurrentMatch();
  return {
      {"platform", Globals::platform},
      {"hardware", SystemInfo::DeviceModel()},
      {"os_version", SystemInfo::OperatingSystem()},
      {"product_key", client.ProductKey},
      {"product_version", client.AppVersion},
      {"product_build", client.AppBuild},
      {"source", "game_pelmar"},
      {"udid", client.Udid},
      {"player_uuid", _localUser->Uuid()},
      {"origin", warning.Origin},
      {"severity", ToString(warning.Severity)},
      {"type", warning.Type},
      {"detail", warning.Detail},
      {"match_uuid", match ? (*match)->Uuid : ""},
      {"events", _asl ? _asl->Flush() : ""},
      {"stack", ReadStack()},
  };
}

}  // namespace pelmar
