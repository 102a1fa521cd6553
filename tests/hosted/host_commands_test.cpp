/*
 * Drives the hosted edition with JSON lines, as a host would, and checks its messages, its screen
 * and its logs. In the fixture the edition runs in this process: Command hands over a line and
 * steps frames, TakeSent and TakeKeys drain what came back, and client and player look at the
 * screen and operate it. Draining removes the messages, so a test takes them before a command
 * whose replies it wants to see alone. The fixture's tests that are not about the greeting itself
 * call Greet first, which ends the repeated GAME_READY. The last test starts the built program as
 * a child process instead and talks to it line by line.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/host/topic_message.h"
#include "core/logs/app_state_logger.h"
#include "harness/driver.h"
#include "hosted/hosted_edition.h"
#include "platform/ui/scene/lifetime_scope.h"
#include "player/child_process.h"
#include "player/driver_client.h"
#include "player/pointer_player.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Counted in frames, because Step takes frames and the tests treat 60 of them as one second.
constexpr int kSecond = 60;

// Members of more replace the defaults, since update overwrites equal keys: {"requestid", nullptr}
// turns the "r" into null.
std::string CommandText(const std::string& key, const Json& more = Json::object()) {
  Json command{{"topic", "CLIENT.GAME_UI"}, {"key", key}, {"requestid", "r"}};
  command.update(more);
  return DumpJson(command);
}

/// A new game of Block to 50 against the computer, as the members of a load command.
Json ComputerMatch(const std::string& uuid, int difficulty) {
  // The tests use 0 and 2 as difficulties that load, 2 being shown as "Hard", and 9 as one that
  // makes the load fail.
  return {{"mid", uuid}, {"data", {{"match_uuid", uuid}, {"mask", 0x134}, {"difficulty", difficulty}}}};
}

/// The hosted edition in this process, with the test as its host.
class HostCommands : public testing::Test {
 protected:
  // The one default frame is enough for the answer to a PING; a load needs more frames or a
  // WaitFor after it.
  void Command(const std::string& key, const Json& more = Json::object(), int frames = 1) {
    client.Host(CommandText(key, more));
    client.Step(frames);
  }

  // Throws away what was sent so far, any GAME_READY included, so that later exact lists of keys
  // start from nothing.
  void Greet() {
    Command("GAME_READY_ACK", {{"pid", "p1"}, {"username", "Ann"}});
    client.TakeToHost();
  }

  /// What the module has sent since the last call.
  std::vector<Json> TakeSent() {
    std::vector<Json> sent;
    for (const auto& text : client.TakeToHost()) sent.push_back(ParseJson(text));
    return sent;
  }

  // Empties the same queue as TakeSent, so a message is seen by only one of the two.
  std::vector<std::string> TakeKeys() {
    std::vector<std::string> keys;
    for (const Json& message : TakeSent()) keys.push_back(message.at("key"));
    return keys;
  }

  // Fetches the logger that the running edition itself writes to. Flushing also empties it, so a
  // caller gets just the lines written since the last flush.
  std::string FlushAppStateLog() {
    return driver.GetShell().Stage().Root().Find<LifetimeScope>()->Services().Resolve<AppStateLogger>().Flush();
  }

  // The order of these four members matters: the folder must exist before the driver gets its path
  // and be removed after the driver is gone, and client and player hold references to what stands
  // above them.
  TemporaryFolder folder;
  Driver driver{StartHostedEdition, {.DataFolder = folder.Path(), .Seed = 1}};
  DriverClient client{driver};
  PointerPlayer player{client, 1};
};

TEST_F(HostCommands, TheModuleSaysItIsReadyEverySecondUntilTheHostHasHeard) {
  // 130 frames are a little over two seconds, so the messages fall at 0, 1 and 2 seconds, and the
  // ten spare frames keep the third off the edge.
  client.Step(2 * kSecond + 10);
  EXPECT_THAT(TakeKeys(), ElementsAre("GAME_READY", "GAME_READY", "GAME_READY"));

  // Three more seconds would bring further GAME_READY messages if the answer had not ended them.
  Command("GAME_READY_ACK", {{"mid", "m"}}, 3 * kSecond);

  EXPECT_THAT(TakeKeys(), IsEmpty());
  EXPECT_THAT(client.TakeErrors(), IsEmpty());
  EXPECT_THAT(FlushAppStateLog(), testing::ContainsRegex("APP LAUNCHED\n.*GameReady: ping\n.*"
                                                         "TM: CLIENT.GAME_UI:GAME_READY_ACK m\n.*GameReady: ack\n"));
}

TEST_F(HostCommands, EveryCommandKeepsTheUserAndTheClientUpToDate) {
  Greet();
  // Drops the sign-in that Greet caused, which the first case below would otherwise count as its
  // own.
  FlushAppStateLog();
  const auto ackTo = [&](const Json& session) {
    Command("PING", session);
    const Json ack = TakeSent().at(0);
    const bool hasSignedIn = FlushAppStateLog().find("USER_UUID: ") != std::string::npos;
    return DumpJson({ack["key"], ack["replyid"], ack["pid"], ack["build"], ack["cip"], hasSignedIn});
  };

  // The calls build on each other. The second gives an empty pid and no build, and p1 and 7 stay;
  // its null requestid comes back as an empty replyid. A changed name alone (Anna) or a changed
  // pid alone (p2) is logged as a new sign-in, while repeating p1 and Ann is not.
  EXPECT_EQ(ackTo({{"pid", "p1"}, {"username", "Ann"}, {"build", 7}}), R"(["ACK","r","p1",7,"",false])");
  EXPECT_EQ(ackTo({{"pid", ""}, {"cip", "ip"}, {"requestid", nullptr}}), R"(["ACK","","p1",7,"ip",false])");
  EXPECT_EQ(ackTo({{"pid", "p1"}, {"username", "Anna"}}), R"(["ACK","r","p1",7,"ip",true])");
  EXPECT_EQ(ackTo({{"pid", "p2"}, {"username", "Anna"}}), R"(["ACK","r","p2",7,"ip",true])");
}

TEST_F(HostCommands, TheGameStandsStillWhileItIsUnfocused) {
  Greet();
  Command("UNFOCUS_GAME");
  // The match is loaded while the game is already unfocused: MATCH_LOADED still goes out, but
  // GAME_LOAD_SUCCESS does not come in three seconds and has to wait for the focus.
  Command("LOAD_AI_GAME", ComputerMatch("a", 0), 3 * kSecond);
  EXPECT_THAT(TakeKeys(), ElementsAre("MATCH_LOADED"));
  EXPECT_TRUE(client.Look().Offers("resume"));

  Command("FOCUS_GAME", Json::object(), kSecond);

  EXPECT_THAT(TakeKeys(), Contains("GAME_LOAD_SUCCESS"));
  EXPECT_FALSE(client.Look().Offers("resume"));
}

TEST_F(HostCommands, AMatchAgainstTheComputerIsPlayedSwitchedResumedAndLeft) {
  Greet();
  Command("LOAD_AI_GAME", ComputerMatch("a", 0));
  client.WaitFor("the first move", PointerPlayer::IsToMove);
  ASSERT_TRUE(player.Move());
  client.Step(kSecond);
  // The board is compared with the restored one further down, so it is read only when nothing on
  // the screen moves any more.
  const Screen left = client.WaitForRest();
  Json saved;
  // More than one save may have been sent; the loop ends with the data of the latest.
  for (const Json& message : TakeSent()) saved = message["key"] == "SAVE_AI_MATCH" ? message["data"] : saved;

  Command("SWITCH_AI_GAME", ComputerMatch("b", 2), kSecond);
  EXPECT_EQ(client.WaitFor("the other match", PointerPlayer::IsToMove).Label("opponent-name"), "Hard");
  // The host hands back the data it was given, and the board must come out of that just as it was
  // left.
  Command("SWITCH_AI_GAME", {{"mid", "a"}, {"data", saved}}, kSecond);
  client.WaitFor("the first match again", PointerPlayer::IsToMove);
  EXPECT_EQ(client.WaitForRest().BonesIn("board"), left.BonesIn("board"));

  // The condition also does the playing: each check first tries a move, and only when there is
  // none to make does it look for the rematch control. The limit is ten minutes, counted in
  // frames.
  client.WaitFor(
      "the result", [&](const Screen& screen) { return !player.Move() && screen.Offers("rematch"); }, 600 * kSecond);
  client.Tap("rematch");
  client.Step(kSecond);
  client.Tap("exit");
  EXPECT_THAT(TakeKeys(), testing::IsSupersetOf({"COMPLETE_AI_MATCH", "REMATCH_AI", "EXIT_GAME"}));
  Command("UNLOAD_GAME");
  client.WaitForControl("fallback-exit");
  // Each also holds for an empty list, so errors about the network are permitted here but not
  // required.
  EXPECT_THAT(client.TakeErrors(), testing::Each(HasSubstr("There is no network")));
}

TEST_F(HostCommands, UnloadingAMatchThatFailedToLoadTakesTheReloadPromptAway) {
  Greet();
  Command("LOAD_AI_GAME", ComputerMatch("a", 9));
  client.WaitForControl("reload");

  Command("UNLOAD_GAME", Json::object(), kSecond);

  EXPECT_TRUE(client.Look().Offers("fallback-exit"));
}

TEST_F(HostCommands, PingIsAnsweredAfterAnyLineAtAll) {
  // For topics other than the CLIENT.GAME_UI that CommandText fills in.
  const auto push = [](const char* topic, const char* key, const char* data) {
    return DumpJson({{"topic", topic}, {"key", key}, {"mid", "a"}, {"data", ParseJson(data)}});
  };
  // The lines run in one session, so each meets what the earlier ones left behind. The order
  // counts: the load with difficulty 9 is unloaded before the load with 0, so that the pushes for
  // "a" come after a load that can succeed. The two long strings try the parser with deep nesting
  // and with sheer length.
  const std::string lines[] = {
      "",
      "null",
      "[]",
      "{}",
      "}{",
      std::string(100'000, '['),
      std::string(2'000'000, 'x'),
      R"({"topic":7})",
      R"({"replyid":"nobody"})",
      CommandText("NO_SUCH_KEY"),
      CommandText("LOG_APP_STATE"),
      CommandText("APP_RESUMED"),
      CommandText("LOAD_CASUAL_GAME"),
      CommandText("LOAD_AI_GAME"),
      CommandText("LOAD_AI_GAME", {{"data", {{"step", "x"}}}}),
      CommandText("LOAD_AI_GAME", ComputerMatch("a", 9)),
      CommandText("UNLOAD_GAME"),
      CommandText("LOAD_AI_GAME", ComputerMatch("a", 0)),
      CommandText("SWITCH_CASUAL_GAME", {{"mid", "m"}}),
      push("CLIENT.MATCH", "DATA", R"({"match_uuid":"a","players":{}})"),
      push("CLIENT.MATCH", "BROADCAST_EMOTE", "{}"),
      push("CLIENT.MATCH_CHAT", "MESSAGES", R"({"unread_chat_message_count":[]})"),
      push("CLIENT.GAME_SETTINGS", "DATA", R"({"audio_volume":-1e300,"emotes_rate_limit_count":-1})"),
      push("CLIENT.MIGRATION", "REQUEST_LEGACY_SESSION", "null"),
      CommandText("UNFOCUS_GAME"),
      CommandText("UNLOAD_GAME"),
      CommandText("LOAD_BLITZ_GAME", {{"mid", "never answered"}})};
  Greet();
  for (const std::string& line : lines) {
    client.Host(line);
    client.Step(kSecond);
    // Drops the replies to the line itself, so the ACK found below can only belong to the PING.
    // The failure text is cut to 200 characters because one line has two million.
    client.TakeToHost();
    Command("PING");
    EXPECT_THAT(TakeKeys(), Contains("ACK")) << "after " << line.substr(0, 200);
  }
}

TEST_F(HostCommands, ASecondAppScopeIsRefusedAndTheFirstWorksOn) {
  Greet();
  MemoryHostChannel otherHost;
  // The second scope is made in the same shell and destroyed at once; the PING after it shows that
  // this did not take the first one's services away.
  StartHostedEditionWith(driver.GetShell(), otherHost).Object().Destroy();
  Command("PING", Json::object(), 2);

  EXPECT_THAT(client.TakeErrors(),
              Contains(HasSubstr("More than one AppLifetimeScope objects should not be instantiated")));
  EXPECT_THAT(TakeKeys(), ElementsAre("ACK"));
}

TEST(HostedProgram, WritesOnlyTopicMessagesAndEndsWithItsInput) {
  const TemporaryFolder folder;
  // SDL's dummy drivers let the program run without a screen or a sound device.
  ChildProcess game({"env", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", BuiltProgram("pelmar-hosted"),
                     "--data-dir", folder.Path()});
  game.WriteLine("a line that ends up on the console");
  game.WriteLine(CommandText("LOAD_AI_GAME", ComputerMatch("a", 0)));

  // Reads until the first save, so that every line written while starting and loading has to parse
  // as a topic message. The loop also ends, as a failure, when the output runs out.
  for (std::string key; key != "SAVE_AI_MATCH";) {
    const auto line = game.ReadLine();
    ASSERT_TRUE(line);
    const auto message = TopicMessage::FromJson(*line);
    ASSERT_TRUE(message) << *line;
    key = message->Key();
  }
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pelmar
