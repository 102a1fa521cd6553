/*
 * Drives the link to the host in both directions, with a channel in memory at the far end.
 * Received text passes through the bridge and its serializer to the bus and ends in heard, while
 * sent messages are read back as text with TakeSent. The tests pin the wire form, the matching of
 * replies to requests, the reading of errors, and the handling of bad text and failing
 * subscribers. The last one feeds the bridge from a second thread.
 */
#include <atomic>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/host/flutter_tm_bridge.h"
#include "core/host/topic_message_bus.h"
#include "core/host/topic_message_serializer.h"
#include "core/logs/remote.h"
#include "core/records/local_user.h"
#include "platform/device/host/memory_host_channel.h"
#include "platform/runtime/random.h"
#include "support/test_stage.h"

namespace pelmar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* kPing = R"({"topic":"CLIENT.GAME_UI","key":"PING"})";

class HostLinkTest : public testing::Test {
 protected:
  HostLinkTest() { bridge.SetDependencies(serializer); }

  // Text is handed out on the main thread as frames run, so they are stepped before a test looks
  // at heard.
  void HostSays(const std::string& text) {
    channel.Receive(text);
    stage.StepFrames();
  }

  // The order of these members counts, since each is built from ones above it: the serializer from
  // user and client, the bridge from stage and channel, the bus from the bridge. Destruction runs
  // backwards, so the subscription ends before the vector it fills.
  MemoryHostChannel channel;
  LocalUser user;
  ClientInfo client;
  TopicMessageSerializer serializer{user, client};
  TestStage stage;
  FlutterTMBridge& bridge = stage.Root().AddChild("Bridge").Add<FlutterTMBridge>(channel);
  TopicMessageBus bus{bridge};
  std::vector<TopicMessage> heard;
  Subscription listening = bus.IncomingMessages("*", "*").Subscribe([this](const auto& tm) { heard.push_back(tm); });
};

TEST_F(HostLinkTest, WritesTheWireFormWithTheIdentityOfTheMoment) {
  bus.SendMessage("client.game_ui", "exit_game");
  // Signing in and setting the client between the two sends shows that the identity is read at
  // sending: the first text has build 0 and an empty pid, the second 21 and p1.
  user.SignIn({"p1", "Ann"});
  client.Set({.AppBuild = 21, .AppVersion = "unsent", .Udid = "unsent", .ClientId = "c", .ClientIp = "ip"});
  bus.SendMessage({"CLIENT.MATCH", "SET", {.MatchUuid = "m", .Ack = true, .Data = Data({{"z", 1}, {"a", "b"}})}});

  const auto sent = channel.TakeSent();
  const auto id = [&](int index) { return ParseJson(sent.at(index))["id"].get<std::string>(); };
  // Topic and key are written in capitals and data keeps its order, z before a. The version, the
  // udid and the ack flag do not appear. The ids differ from run to run, so they are taken from
  // the sent text.
  EXPECT_THAT(
      sent,
      ElementsAre(
          R"({"topic":"CLIENT.GAME_UI","key":"EXIT_GAME","data":{},"mid":"","requestid":"","replyid":"","id":")" +
              id(0) + R"(","build":0,"pkey":"pelmar","clientid":"","cip":"","pid":""})",
          R"({"topic":"CLIENT.MATCH","key":"SET","data":{"z":1,"a":"b"},"mid":"m","requestid":"","replyid":"","id":")" +
              id(1) + R"(","build":21,"pkey":"pelmar","clientid":"c","cip":"ip","pid":"p1"})"));
  EXPECT_NE(id(0), id(1));
}

TEST_F(HostLinkTest, ReadsHostTextAsItWasSent) {
  HostSays(
      R"({"topic":"client.match","key":"Data","ack":true,"mid":"m","pid":"p1","username":"Ann","build":3,"x":[]})");

  ASSERT_EQ(heard.size(), 1);
  const TopicMessage& tm = heard[0];
  // A message from the host keeps its letter case, and absent fields stay null. The unknown field
  // x is dropped, and the sender's details are found in Session.
  EXPECT_EQ(tm.ToJson(),
            R"({"topic":"client.match","key":"Data","data":null,"mid":"m","requestid":null,"replyid":null})");
  EXPECT_EQ(tm.Session()->LocalUserUsername, "Ann");
  EXPECT_EQ(tm.Session()->AppBuild, 3);
  EXPECT_TRUE(tm.Ack() && tm.MatchesTopicKeyPattern("client.match", "*"));
  // Patterns respect case and must match the whole topic, so "client" does not match
  // "client.match".
  EXPECT_FALSE(tm.MatchesTopicKeyPattern("CLIENT.MATCH", "*") || tm.MatchesTopicKeyPattern("client", "*"));

  const auto copy = tm.CopyWith({.ReplyId = "r"});
  // The copy is written like a message made here: capitals, empty texts in place of nulls, and
  // neither ack nor session.
  EXPECT_EQ(copy.ToJson(), R"({"topic":"CLIENT.MATCH","key":"DATA","data":{},"mid":"m","requestid":"","replyid":"r"})");
  EXPECT_FALSE(copy.Ack() || copy.Session());
}

TEST_F(HostLinkTest, RepliesFindTheirRequestsInAnyOrderAndReachNobodyElse) {
  // Both requests have the same topic and key, so only the request id can tell their replies
  // apart.
  auto first = bus.RequestReply({"CLIENT.MATCH", "GET"});
  auto second = bus.RequestReply({"CLIENT.MATCH", "GET"});
  const auto sent = channel.TakeSent();
  const auto id = [&](int index) { return TopicMessage::FromJson(sent.at(index))->RequestId(); };

  HostSays(TopicMessage("CLIENT.ACK", "ERROR", {.ReplyId = id(1)}).ToJson());
  EXPECT_FALSE(first.IsDone());
  HostSays(TopicMessage("CLIENT.ACK", "OK", {.ReplyId = id(0)}).ToJson());
  // The request was completed by the line before, so this repeat finds nobody waiting and causes
  // the one expected log line.
  HostSays(TopicMessage("CLIENT.ACK", "OK", {.ReplyId = id(0)}).ToJson());
  // This reply's id belongs to no request; it is neither logged nor passed to subscribers.
  bus.MockMessageReceived(TopicMessage("CLIENT.ACK", "OK", {.ReplyId = "fed in"}));

  EXPECT_EQ(first.Result().Key(), "OK");
  EXPECT_TRUE(second.Result().IsException());
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(stage.TakeLines(), ElementsAre("RequestReplyHandler: Completer Missing CLIENT.ACK:OK " + id(0)));
}

TEST_F(HostLinkTest, AnErrorReplyAlwaysGivesAnException) {
  // The code may be a number or a text of digits. One that is absent, is not a number or does not
  // fit, such as 99999999999, becomes 520, while null data gives 404. The unlisted 999 is kept,
  // with the type Unknown. Without an error text the type's name is the description.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"code":403,"error":"Wait"})", "Code:403 Type:NotPlayersTurn Description:Wait"},
      {R"({"code":"423"})", "Code:423 Type:CouldNotObtainMutexLock Description:CouldNotObtainMutexLock"},
      {R"({"code":999,"error":null})", "Code:999 Type:Unknown Description:Unknown"},
      {R"({"code":"4x","error":7})", "Code:520 Type:Unknown Description:7"},
      {R"({"code":99999999999})", "Code:520 Type:Unknown Description:Unknown"},
      {"{}", "Code:520 Type:Unknown Description:Unknown"},
      {"null", "Code:404 Type:NotFound Description:NotFound"}};
  for (const auto& [data, expected] : cases) {
    // Doubled braces print as single ones, and the lone pair takes the data. There is no reply id,
    // so the message reaches heard.
    HostSays(fmt::format(R"({{"topic":"CLIENT.ACK","key":"ERROR","data":{}}})", data));
    EXPECT_EQ(heard.back().GetException()->ToString(), std::string("TopicMessageException: ") + expected);
  }
  EXPECT_FALSE(TopicMessage("CLIENT.ACK", "OK").GetException());
}

TEST_F(HostLinkTest, BadTextIsLoggedOnceInShortAndDroppedAndTheNextMessageArrives) {
  // The last two test limits: 100,000 nested arrays, and a valid ping that is refused only for the
  // blanks that push it over kBytes.
  const std::string bad[] = {"",
                             "{",
                             "[1]",
                             "7",
                             "{\"key\":\"\xFF\"}",
                             R"({"topic":5})",
                             R"({"data":[]})",
                             R"({"build":"x"})",
                             std::string(100'000, '['),
                             std::string(JsonLimits::kBytes, ' ') + kPing};
  for (const auto& text : bad) {
    HostSays(text);
    const auto errors = stage.TakeErrors();
    // Errors are taken after each text, so exactly one belongs to it. It quotes at most 200 bytes,
    // and for the long texts it ends with the full size.
    ASSERT_THAT(errors, ElementsAre(HasSubstr("Error Deserializing topic message: " + text.substr(0, 200))));
    if (text.size() > 1000) {
      EXPECT_THAT(errors[0], AllOf(SizeIs(Lt(1000)), EndsWith(fmt::format("({} bytes)", text.size()))));
    }
  }
  HostSays("null");
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("Error Deserializing topic message: null")));
  HostSays(kPing);

  EXPECT_EQ(heard.size(), 1);
  EXPECT_EQ(Remote::LastIncomingRawTM(), kPing);
}

TEST_F(HostLinkTest, DataThatDoesNotReadAsItsRecordIsLoggedAndGivesNothing) {
  EXPECT_EQ(TopicMessage("T", "K", {.Data = User{"p1", "Ann"}.ToData()}).GetDataAs<User>()->Username, "Ann");
  // A message without data cannot be read as a User: the result is empty and the FormatError is
  // logged. The good read above logs nothing.
  EXPECT_FALSE(TopicMessage("T", "K").GetDataAs<User>());
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(StartsWith("REMOTE: TopicMessage <FormatError>")));
}

TEST_F(HostLinkTest, ASubscribersErrorIsReportedAndLaterMessagesAreDelivered) {
  const auto failing = bus.IncomingMessages("*", "PING").Subscribe([](const auto&) { throw Error("deaf"); });
  channel.Receive(kPing);
  HostSays(kPing);

  EXPECT_EQ(heard.size(), 2);
  // Two reports for two pings show that the failing subscriber stays subscribed after its first
  // error, while heard still gets both.
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("deaf"), HasSubstr("deaf")));
}

// Worth most under ThreadSanitizer: the main thread keeps changing and reading all that receiving could touch.
TEST_F(HostLinkTest, TextFromASecondThreadIsDeliveredInOrderOnTheMainThread) {
  constexpr int kMessages = 300;
  const auto onMainThread = bus.IncomingMessages("*", "*").Subscribe(
      [main = std::this_thread::get_id()](const auto&) { EXPECT_EQ(std::this_thread::get_id(), main); });
  std::atomic<bool> hasFinished = false;
  // Declared after hasFinished, so the thread is joined before the flag it writes goes out of
  // scope, even if an assertion returns early.
  const std::jthread host([&] {
    for (int index = 0; index < kMessages; ++index) {
      bridge.ReceiveTopicMessage(fmt::format(R"({{"key":"{}"}})", index));
      // Unreadable text between the messages must neither reach heard nor disturb their order.
      bridge.ReceiveTopicMessage("noise");
    }
    hasFinished = true;
  });

  for (bool isLastFrame = false; !isLastFrame;) {
    // The flag is read before the frames are stepped. Once it is true all messages have been
    // handed over, so this last round delivers the rest; read afterwards, it could end the loop
    // with some still waiting.
    isLastFrame = hasFinished;
    user.SignIn({NewGuid(), "Ann"});
    client.Set({.ClientId = NewGuid()});
    Remote::Log("Main", "Reading", Remote::LastIncomingRawTM());
    stage.StepFrames();
  }

  // Asserted, not just expected, because the loop below indexes up to kMessages.
  ASSERT_EQ(heard.size(), kMessages);
  for (int index = 0; index < kMessages; ++index) EXPECT_EQ(heard[index].Key(), std::to_string(index));
}

}  // namespace
}  // namespace pelmar
