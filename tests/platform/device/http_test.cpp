/*
 * Sends real requests through the curl client to a loopback server, to which the tests add the
 * routes they need. Most wait for the answer through `Finish`, while the timeout test keeps the
 * pending request and moves the time itself. The last test checks path escaping and needs no
 * server.
 */
#include <gmock/gmock.h>

#include "platform/device/net/curl_http.h"
#include "platform/device/net/url.h"
#include "support/loopback_server.h"
#include "support/other_threads.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

class Http : public testing::Test {
 protected:
  HttpResponse Send(HttpRequest request) { return Finish(http.Send(std::move(request))); }

  VirtualTime time;
  LoopbackServer server;
  CurlHttp http;
};

TEST_F(Http, GetsHeadsAndPosts) {
  server.Routes().Get("/moved", [](auto&, auto& response) { response.set_redirect("/bone"); });
  server.Routes().Get("/bone", [](auto&, auto& response) {
    response.set_header("ETag", "v1");
    response.set_content("64", "text/plain");
  });
  server.Routes().Post("/echo", [](auto& request, auto& response) {
    response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
  });

  EXPECT_EQ(Send({.Url = server.Url("/moved")}).Body, "64");
  const auto head = Send({.Method = HttpMethod::Head, .Url = server.Url("/moved")});
  // The route sets "ETag", so the lookup must ignore case; the header also shows that a HEAD
  // request follows the redirect.
  EXPECT_EQ(head.Header("etag"), "v1");
  EXPECT_EQ(head.Body, "");
  // The route answers with the content type in front of the body, so one string proves that both
  // arrived.
  EXPECT_EQ(Send({HttpMethod::Post, server.Url("/echo"), "application/json", "{}"}).Body, "application/json{}");
  const auto missing = Send({.Url = server.Url("/missing")});
  // A 404 is an ordinary answer until `EnsureSuccess` turns it into an exception.
  EXPECT_EQ(missing.Status, 404);
  EXPECT_THROW(missing.EnsureSuccess(), HttpError);
}

TEST_F(Http, RefusesLocalFilesAndBodiesWithoutEnd) {
  // The first address here is harmless in form, so the scheme must be checked after a redirect
  // too.
  server.Routes().Get("/trap", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
  for (const std::string& url : {std::string("file:///etc/passwd"), server.Url("/trap"), server.Url("/endless")})
    EXPECT_THROW(Send({.Url = url}), HttpError) << url;
}

TEST_F(Http, TimesOutInRealTimeWhileFramesGoOn) {
  // Game time stands still, yet the limit of 2 s must run on: pending after 1900 ms, timed out
  // after 2100 ms.
  time.Loop().SetTimeScale(0);
  auto request = http.Send({.Url = server.Url("/silent"), .Timeout = 2s});
  time.Advance(1900ms);
  EXPECT_FALSE(request.IsDone());
  time.Advance(200ms);
  EXPECT_THROW(request.Result(), TimeoutError);
}

TEST(Url, OutsideTextStaysOnePathSegment) {
  EXPECT_EQ(Url::PathSegment("a-1/../b?c#d %"), "a-1%2F..%2Fb%3Fc%23d%20%25");
  // Escaping leaves dots as they are, so these would still act as steps in a path, or as no
  // segment, and are refused instead.
  for (const char* text : {"", ".", ".."}) EXPECT_THROW(Url::PathSegment(text), ArgumentError) << text;
}

}  // namespace
}  // namespace pelmar
