/*
 * Follows a report from RemoteLogger::Log to the web service, and counts how many get through when
 * they come too fast. SendBy picks the transport: CurlHttp with a loopback server to examine the
 * content, OfflineHttp to count attempts by their errors.
 */
#include <future>

#include "core/logs/app_state_logger.h"
#include "core/records/client_info.h"
#include "core/records/local_user.h"
#include "platform/device/net/curl_http.h"
#include "services/reports/api_orvik_request.h"
#include "services/reports/remote_logger.h"
#include "services/services_fixture.h"
#include "support/loopback_server.h"
#include "support/other_threads.h"

namespace pelmar {
namespace {

class Reports : public ServicesFixture {
 protected:
  void SendBy(IHttp& http) { logger.SetDependencies(api, user, matchBloc, client, http, &appState); }

  /// How many of that many reports are tried. Offline, each that is leaves one error.
  size_t Tried(int reports) {
    for (int i = 0; i < reports; ++i) RemoteLogger::Log("Board", "Overlap", LogSeverity::Warning, "64 on 55");
    // Taking the errors also clears them, so each call counts its own reports only.
    return stage.TakeErrors().size();
  }

  ApiOrvikRequest api{settings};
  LocalUser user{User{.Uuid = "me"}};
  ClientInfo client;
  AppStateLogger appState;
  RemoteLogger& logger = stage.AddScene("App", [](SceneObject&) {}).Add<RemoteLogger>();
};

TEST_F(Reports, AWarningReachesTheServiceWithTheRoadThatLedToIt) {
  // The route runs on the server's thread and hands the body over through this promise. Declared
  // before the server, it outlives that thread.
  std::promise<std::string> posted;
  LoopbackServer server;
  server.Routes().Post("/health/warning", [&](const auto& request, auto&) { posted.set_value(request.body); });
  CurlHttp http;
  SendBy(http);
  settings.UpdateState({.ApiOrvikUrl = server.Url()});
  Show(CasualAgainst("bob"));
  appState.Log("GC: StartGame");

  Tried(1);
  auto arrival = posted.get_future();
  // Stepping frames instead of blocking keeps the frame loop running while the other thread works.
  StepUntil([&] { return arrival.wait_for(0s) == std::future_status::ready; });
  Json record = ParseJson(arrival.get());
  // These differ between machines and runs, so they need only be filled in; without them the rest
  // can be compared exactly.
  for (const char* varying : {"hardware", "os_version", "stack"}) {
    EXPECT_NE(record.at(varying), "");
    record.erase(varying);
  }
  EXPECT_EQ(record, ParseJson(R"({"platform":"android","product_key":"pelmar","product_version":"0.0",
      "product_build":0,"source":"game_pelmar","udid":"","player_uuid":"me","origin":"Board","severity":"Warning",
      "type":"Overlap","detail":"64 on 55","match_uuid":"m1","events":"00:00:00.0 GC: StartGame\n"})"));
  // The report took the logged events with it.
  EXPECT_EQ(appState.Flush(), "");
}

TEST_F(Reports, TenGoOutInASecondAndAHundredInFiveMinutes) {
  OfflineHttp offline;
  SendBy(offline);
  settings.UpdateState({});
  // Nine rounds of 11 make 99 reports, 90 of them tried. Of the next two, the hundredth goes out
  // and the one after it does not.
  for (int second = 0; second < 9; ++second) {
    EXPECT_EQ(Tried(11), 10);
    stage.Advance(1100ms);
  }
  EXPECT_EQ(Tried(2), 1);  // The nine that were dropped count too.
  // 9 × 1.1 s and 291 s make 300.9 s since the first report, just over five minutes.
  stage.Advance(291s);
  EXPECT_EQ(Tried(2), 2);
}

TEST_F(Reports, WithoutSettingsThereIsNoRequest) {
  EXPECT_FALSE(api.GetPostRequest("/health/warning", Json::object()));
  EXPECT_EQ(stage.TakeErrors().size(), 1);
}

}  // namespace
}  // namespace pelmar
