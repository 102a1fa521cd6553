/*
 * Plays several players against the emulated match host, each through a Window with its own host
 * and store object on one shared folder. Requests go in as JSON text through Tell; what comes back
 * arrives in Receive, which keeps replies apart from pushes. Ask steps frames to get its reply,
 * and TakePushes moves the clock on to collect what came unasked. Most tests start with Begin,
 * which leaves Bo to move and both push lists empty, and then check error codes, the stored match
 * and the pushed copies.
 */
#include "emulator/host/stand_in_host.h"

#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "emulator/host/host_store.h"
#include "platform/device/storage/data_folder.h"
#include "platform/runtime/random.h"
#include "support/temporary_folder.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using namespace testing;

constexpr int kCasualFives = 0x111;
constexpr int kBlitzFives = 0x821;

/// One window's end of the line: a host of its own on the shared folder, spoken to as a module would.
class Window {
 public:
  Window(VirtualTime& time, const TemporaryFolder& folder, const std::string& name)
      : _time(time), _store(DataFolder(folder.Path())) {
    // Uuid is still empty for this first request, since it is the answer that supplies it;
    // messages from then on carry it as "pid", by which the host knows the sender.
    Uuid = Ask("CLIENT.PLAYER:LOOKUP", "", {{"username", name}})["player"]["player_uuid"];
    Ask("CLIENT.MATCH_LIST:LIST");
  }

  /// `what` is "TOPIC:KEY", or a key of CLIENT.MATCH.
  void Tell(const std::string& what, const std::string& match = "", const Json& data = Json::object(),
            const std::string& requestId = "") {
    // Without a colon, find gives npos, and npos + 1 wraps round to 0, so "GET" is taken whole as
    // the key. "CLIENT.PLAYER:LOOKUP" is split into its two halves.
    const auto colon = what.find(':');
    const auto topic = colon == std::string::npos ? "CLIENT.MATCH" : what.substr(0, colon);
    // With an empty request id nothing comes back as a reply, so a test that uses Tell does not
    // see a refusal.
    _host.Send(DumpJson({{"topic", topic},
                         {"key", what.substr(colon + 1)},
                         {"mid", match},
                         {"data", data},
                         {"requestid", requestId},
                         {"pid", Uuid}}));
  }

  /// The reply's data.
  Json Ask(const std::string& what, const std::string& match = "", const Json& data = Json::object()) {
    // Cleared first, so that a request left without an answer makes at() throw on null instead of
    // returning the reply to an earlier one.
    _reply = nullptr;
    Tell(what, match, data, "request");
    _time.StepFrames();
    return _reply.at("data");
  }

  /// The reply's error code; 0 for none.
  int CodeOf(const std::string& what, const std::string& match = "", const Json& data = Json::object()) {
    return Ask(what, match, data).value("code", 0);
  }

  std::string Challenge(const Window& other, int mask) {
    // Meant for challenges that succeed: if the reply has no uuid, the conversion from null to a
    // string throws and the test fails here.
    return Ask("CREATE", "", {{"mask", mask}, {"challenged_players", {other.Uuid}}})["match_uuid"];
  }

  /// What has come unasked by the time that any push is due.
  std::vector<Json> TakePushes() {
    // Two intervals, so that a whole one is sure to lie within the wait. This moves the shared
    // clock, which counts in tests with a turn timer, and the other window's pushes come in
    // meanwhile too.
    _time.Advance(2 * StandInHost::kPushInterval);
    return std::exchange(_pushes, {});
  }

  /// The commands among them, as "KEY mid".
  std::vector<std::string> TakeCommands() {
    std::vector<std::string> commands;
    for (const Json& push : TakePushes()) {
      // The remaining pushes, such as copies of matches, are lost here, because TakePushes has
      // already emptied the list. A test that wants both has to call TakePushes itself.
      if (push["topic"] == "CLIENT.GAME_UI") commands.push_back(push.value("key", "") + " " + push.value("mid", ""));
    }
    return commands;
  }

  std::string Uuid;

 private:
  void Receive(const std::string& text) {
    const Json message = ParseJson(text);
    // Sorts by the reply id: a message without one answers no request and is kept as a push.
    if (message.value("replyid", "").empty()) return _pushes.push_back(message);
    _reply = message;
  }

  VirtualTime& _time;
  HostStore _store;
  StandInHost _host{_store};
  Json _reply;
  std::vector<Json> _pushes;
  // The last member, so that it starts after the lists it fills exist and ends before they are
  // destroyed.
  Subscription _listening = _host.OnText.Subscribe([this](const std::string& text) { Receive(text); });
};

class StandIn : public Test {
 protected:
  /// Ann has challenged Bo, who has accepted and is to move.
  std::string Begin(int mask) {
    const auto match = _ann.Challenge(_bo, mask);
    _bo.Ask("ACCEPT", match);
    // Drops the pushes caused by the challenge and its acceptance; the tests count from zero after
    // this.
    _ann.TakePushes();
    _bo.TakePushes();
    return match;
  }

  /// The match as a module would write it back at that step.
  Json Written(const std::string& match, int step) {
    // Fetches the match as it is stored now, so a form carries on from the writes before it. The
    // request steps frames, so building a form also takes virtual time.
    Json form = TopicMessageMultiplayerMatch::FromJson(_bo.Ask("GET", match)).ToJson();
    form["step"] = step;
    // The wrong mask is deliberate: the host has to keep its own and not take over what a module
    // writes.
    form["mask"] = 0;
    form["players"][_bo.Uuid]["score"] = step;
    form["match_data"] = {{"ges", Json::array()}, {"o", true}, {"id", "writer"}};
    return form;
  }

  static DateTime TimeOf(const Json& text) { return *ParseDateTime(text.get<std::string>()); }

  VirtualTime _time;
  TemporaryFolder _folder;
  Window _ann{_time, _folder, "Ann"};
  Window _bo{_time, _folder, "Bo"};
};

TEST_F(StandIn, OnlyAWellFormedNameHasAnAccountAndEveryRequestIsAnswered) {
  // Another spelling of the case leads to the same account.
  EXPECT_EQ(Window(_time, _folder, "ann").Uuid, _ann.Uuid);
  for (const auto& name :
       std::vector<std::string>{"", "two words", "x'); DROP TABLE players;--", std::string(33, 'a')}) {
    // A name that is not acceptable is answered as not found, and no account is made for it. The
    // quotes and the SQL in it are treated as plain text.
    EXPECT_EQ(_ann.CodeOf("CLIENT.PLAYER:LOOKUP", "", {{"username", name}}), 404) << name;
  }
  EXPECT_EQ(_ann.CodeOf("CLIENT.WEATHER:TODAY"), 404);
  EXPECT_EQ(_ann.CodeOf("GET", "' OR 1=1 --"), 404);
  // Challenging oneself is refused. The next request has a mask of the wrong type, which gives an
  // error reply and not silence.
  EXPECT_EQ(_ann.CodeOf("CREATE", "", {{"challenged_players", {_ann.Uuid}}}), 404);
  EXPECT_EQ(_ann.CodeOf("CREATE", "", {{"mask", "many"}}), 500);
}

TEST_F(StandIn, IdsDoNotCollideBetweenGamesWithTheSameSeed) {
  std::set<std::string> ids;
  for (const char* name : {"Cy", "Di"}) {
    // Both windows start from the same seed, as two games started alike would. Two players and two
    // matches must still give four different ids; a set would swallow a repeated one.
    Random::Shared() = Random(7);
    Window window(_time, _folder, name);
    ids.insert({window.Uuid, window.Challenge(_ann, kCasualFives)});
  }
  EXPECT_EQ(ids.size(), 4u);
}

TEST_F(StandIn, AWriteIsRefusedFromAStrangerOutOfTurnOrWithAnOldStep) {
  const auto match = Begin(kCasualFives);
  // A stranger to the match gets a code of its own, different from that of a player who is out of
  // turn.
  EXPECT_EQ(Window(_time, _folder, "Cy").CodeOf("SET", match, Written(match, 5)), 417);
  EXPECT_EQ(_ann.CodeOf("SET", match, Written(match, 5)), 403);
  // SET stores the state but leaves the turn with Bo, so he can go on. The next write has step 4
  // after 5 and is refused for its age alone.
  EXPECT_EQ(_bo.CodeOf("SET", match, Written(match, 5)), 0);
  EXPECT_EQ(_bo.CodeOf("MOVE", match, Written(match, 4)), 406);
  EXPECT_EQ(_bo.CodeOf("MOVE", match, Written(match, 6)), 0);
  // Step 7 would be new enough; the refusal is because the MOVE before it has passed the turn to
  // Ann.
  EXPECT_EQ(_bo.CodeOf("MOVE", match, Written(match, 7)), 403);
  EXPECT_EQ(_ann.CodeOf("COMPLETE", match, Written(match, 8)), 0);
  // After COMPLETE not even the player who made the last write can add a newer one, so the stored
  // step stays at 8.
  EXPECT_EQ(_ann.CodeOf("SET", match, Written(match, 9)), 403);
  EXPECT_EQ(_ann.Ask("GET", match)["step"], 8);
}

TEST_F(StandIn, AWriteMayRepeatOrContinueTheOpenTurnButNotReplaceIt) {
  const auto match = Begin(kCasualFives);
  const auto codeOf = [&](const char* key, const std::vector<std::string>& states) {
    // The step is the number of states, so a longer history is also a newer one.
    Json form = Written(match, static_cast<int>(states.size()));
    for (const auto& state : states) form["match_data"]["ges"].push_back({{"g", state}});
    return _bo.CodeOf(key, match, form);
  };
  EXPECT_EQ(codeOf("SET", {"dealt", "drew 64"}), 0);
  // The same write once more, as after a lost reply, is accepted. The one after it has the same
  // step but another draw, and that is refused.
  EXPECT_EQ(codeOf("SET", {"dealt", "drew 64"}), 0);
  EXPECT_EQ(codeOf("SET", {"dealt", "drew 21"}), 406);
  // Three states make a newer step than the stored two, but the second state differs, so it would
  // rewrite the turn. The last write keeps both and adds one.
  EXPECT_EQ(codeOf("MOVE", {"dealt", "drew 21", "played 21"}), 406);
  EXPECT_EQ(codeOf("MOVE", {"dealt", "drew 64", "played 64"}), 0);
}

TEST_F(StandIn, AWriteIsMergedAndPushedToBothAsANewerCopy) {
  const auto match = Begin(kBlitzFives);
  _ann.Tell("CLIENT.GAME_UI:MATCH_LOADED", match);
  // Names no match: it applies to the one that Ann has just reported as loaded, so the order of
  // these two matters.
  _ann.Tell("CLIENT.GAME_UI:PROMPT_MUTE");
  _ann.TakePushes();
  _bo.TakePushes();
  // Both forms are built before either is sent, since building one steps the clock. The two writes
  // then fall in the same instant, and the host has to make the second copy newer by itself.
  const Json first = Written(match, 5);
  const Json second = Written(match, 6);
  _bo.Tell("SET", match, first);
  _bo.Tell("MOVE", match, second);

  const auto pushes = _ann.TakePushes();
  ASSERT_EQ(pushes.size(), 2u);
  const Json& moved = pushes[1]["data"];
  EXPECT_GT(TimeOf(moved["updated"]), TimeOf(pushes[0]["data"]["updated"])) << "though written in the same instant";
  EXPECT_EQ(moved["active_player_uuid"], _ann.Uuid);
  // The written form had mask 0. The match keeps its own, and Ann's copy has one more bit set, for
  // her muting; Bo's copy, checked last, is without it.
  EXPECT_EQ(moved["mask"], kBlitzFives | 1 << 16);
  EXPECT_EQ(moved["timeout"], 60);
  EXPECT_EQ(moved["match_data"]["id"], "writer");
  EXPECT_EQ(moved["players"][_bo.Uuid]["score"], 6);
  EXPECT_EQ(moved["players"][_bo.Uuid]["access_mask"], 1);
  EXPECT_EQ(_bo.TakePushes().at(1)["data"]["mask"], kBlitzFives) << "he is not told that he is muted";
}

TEST_F(StandIn, ABlitzTurnRunsOutUnlessItsClockIsReset) {
  const auto match = Begin(kBlitzFives);
  _time.Advance(50s);
  // Comes 50 s into a turn of 60 s. The copy pushed to Ann must show nearly a full minute left
  // again, measured against the server time in the same message.
  _bo.Tell("RESET_TIMER", match);
  const Json reset = _ann.TakePushes().at(0)["data"];
  EXPECT_NEAR(ToSeconds(TimeOf(reset["expires"]) - TimeOf(reset["server_time"])), 60, 0.2);

  // A claim that time is up does not end the turn while the host's own clock still has time left.
  _bo.Tell("CLIENT.GAME_UI:BLITZ_TIMEOUT");
  _time.Advance(59s);
  // More than 109 s have gone by since the turn began, well past its first limit, so the silence
  // shows that the reset took effect.
  EXPECT_THAT(_ann.TakePushes(), IsEmpty());
  _time.Advance(1s);
  const auto pushes = _ann.TakePushes();
  ASSERT_EQ(pushes.size(), 1u) << "one of the two hosts ends it";
  const auto ended = TopicMessageMultiplayerMatch::FromJson(pushes[0]["data"]);
  EXPECT_EQ(ended.Status, MultiplayerMatchStatus::TimeExpired);
  // It was Bo's turn. TimeExpired goes to the player whose clock ran out, TimeExpiredOn to the
  // opponent.
  EXPECT_EQ(ended.Players.at(0).Status, PlayerInMatchStatus::TimeExpiredOn);
  EXPECT_EQ(ended.Players.at(1).Status, PlayerInMatchStatus::TimeExpired);
}

TEST_F(StandIn, PlayersWhoAskForAnyoneMeetInOneMatchWithOneOfThemToMove) {
  const Json waiting = _ann.Ask("JOIN_RANDOM", "", {{"mask", kCasualFives}});
  const std::string match = waiting["match_uuid"];
  EXPECT_EQ(waiting["active_player_uuid"], _ann.Uuid);
  // Ann must not be matched with herself, so her second request opens another match. Bo's request
  // after it has a different mask and does not fit either.
  EXPECT_NE(_ann.Ask("JOIN_RANDOM", "", {{"mask", kCasualFives}})["match_uuid"], match);
  EXPECT_NE(_bo.Ask("JOIN_RANDOM", "", {{"mask", kBlitzFives}})["match_uuid"], match);
  // Whoever waits may already move, which is why Bo is the one to move when he joins.
  _ann.Tell("MOVE", match, {{"match_uuid", match}, {"step", 3}});

  const Json joined = _bo.Ask("JOIN_RANDOM", "", {{"mask", kCasualFives}});
  // Two of Ann's matches with this mask are waiting; the one opened first is filled first.
  EXPECT_EQ(joined["match_uuid"], match);
  EXPECT_EQ(joined["active_player_uuid"], _bo.Uuid);
  EXPECT_EQ(joined["status"], static_cast<int>(MultiplayerMatchStatus::Open));
}

TEST_F(StandIn, AnEmoteReachesTheOpponentWithItsSender) {
  const auto match = Begin(kCasualFives);
  EXPECT_EQ(_ann.CodeOf("EMOTE", match, {{"emote_key", "smile"}, {"match_step", 2}}), 0);
  const Json passedOn = _bo.TakePushes().at(0);
  EXPECT_EQ(passedOn["key"], "BROADCAST_EMOTE");
  EXPECT_EQ(passedOn["mid"], match);
  // Ann's data held no sender, so the host has added it from the "pid" of her message.
  EXPECT_EQ(passedOn["data"]["sender_uuid"], _ann.Uuid);
}

TEST_F(StandIn, AResignedMatchIsDeletedFromOneListOnly) {
  const auto match = Begin(kCasualFives);
  // The match is still being played, so hiding it has no effect: it shows up among the past ones
  // after the resignation.
  _ann.Ask("HIDE_MATCHES", "", {{"match_uuids", {match}}});
  _ann.Tell("CLIENT.GAME_UI:PROMPT_RESIGN", match);
  EXPECT_THAT(_ann.Ask("CLIENT.MATCH_LIST:LIST")["past_matches"], SizeIs(1));

  _ann.Tell("CLIENT.GAME_UI:PROMPT_DELETE_MULTIPLAYER_MATCH", match);
  // A deletion also makes the module leave the match.
  EXPECT_THAT(_ann.TakeCommands(), ElementsAre("UNLOAD_GAME "));
  EXPECT_THAT(_ann.Ask("CLIENT.MATCH_LIST:LIST")["past_matches"], SizeIs(0));
  // Bo keeps the match in his list, with the status that marks him as the one whose opponent quit.
  EXPECT_EQ(_bo.Ask("CLIENT.MATCH_LIST:LIST")["past_matches"][0]["players"][_bo.Uuid]["status"],
            static_cast<int>(PlayerInMatchStatus::QuitOn));
}

TEST_F(StandIn, AResignationThatComesAfterTheEndChangesNothingAndIsPushedToNobody) {
  const auto match = Begin(kCasualFives);
  _ann.Tell("CLIENT.GAME_UI:PROMPT_RESIGN", match);
  const Json ended = _bo.TakePushes().at(0)["data"];
  // Clears Ann's copy of the end, so that a push found later can come only from the late
  // resignations.
  _ann.TakePushes();

  // Tried by both sides, since a host that obeyed would turn Bo from the one left behind into one
  // who quit. The unchanged "updated" stamp shows that nothing was written at all.
  _bo.Tell("CLIENT.GAME_UI:PROMPT_RESIGN", match);
  _ann.Tell("CLIENT.GAME_UI:PROMPT_RESIGN", match);
  EXPECT_THAT(_ann.TakePushes(), IsEmpty());
  EXPECT_THAT(_bo.TakePushes(), IsEmpty()) << "a newer copy of the same end would be shown as news";
  const Json stored = _bo.Ask("GET", match);
  EXPECT_EQ(stored["updated"], ended["updated"]);
  EXPECT_EQ(stored["players"][_bo.Uuid]["status"], static_cast<int>(PlayerInMatchStatus::QuitOn));
}

TEST_F(StandIn, LeavingUndoesALoadThatWasUnderWayButNotTheNextOne) {
  _ann.Tell("CLIENT.GAME_UI:EXIT_GAME");
  // This load was under way when Ann left and finishes after it, so a second unload follows the
  // first. The id need not be that of a stored match.
  _ann.Tell("CLIENT.GAME_UI:MATCH_LOADED", "slow");
  EXPECT_THAT(_ann.TakeCommands(), ElementsAre("UNLOAD_GAME ", "UNLOAD_GAME "));

  _ann.Tell("CLIENT.GAME_UI:EXIT_GAME");
  // Fetching the list shows that Ann is back at it, so a load reported from now on was started
  // afterwards and is left alone.
  _ann.Ask("CLIENT.MATCH_LIST:LIST");
  _ann.Tell("CLIENT.GAME_UI:MATCH_LOADED", "next");
  EXPECT_THAT(_ann.TakeCommands(), ElementsAre("UNLOAD_GAME "));
}

TEST_F(StandIn, BothPlayersWhoAskForAnotherGameGetTheSameOne) {
  for (const auto& [mask, request] :
       {std::pair{kCasualFives, "REMATCH_CASUAL"}, std::pair{kBlitzFives, "PLAY_AGAIN"}}) {
    const auto match = Begin(mask);
    _ann.Ask("QUIT", match);
    // Both ask before either one's commands are collected, so the second request has to find the
    // match made by the first and not open another.
    _ann.Tell(request, match);
    _bo.Tell(request, match);

    // In the second pass the casual rematch from the first is still active, so this relies on the
    // new match being listed ahead of it.
    const Json next = _ann.Ask("CLIENT.MATCH_LIST:LIST")["active_matches"][0];
    const std::string uuid = next["match_uuid"];
    // A casual rematch replaces the match in a single command, while Blitz unloads the old one and
    // then loads the new, in that order.
    const auto expected = mask == kCasualFives ? std::vector{"SWITCH_CASUAL_GAME " + uuid}
                                               : std::vector<std::string>{"UNLOAD_GAME ", "LOAD_BLITZ_GAME " + uuid};
    EXPECT_EQ(_ann.TakeCommands(), expected);
    EXPECT_EQ(_bo.TakeCommands(), expected);
    // Both have asked for it, so the match is open at once and needs no acceptance.
    EXPECT_EQ(next["status"], static_cast<int>(MultiplayerMatchStatus::Open));
  }
}

}  // namespace
}  // namespace pelmar
