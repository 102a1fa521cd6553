/*
 * Drives the emulator's pages the way a user would, by tapping and typing on a TestStage, against
 * a mock host whose answers each test sets. The fixture builds an app scope with the match
 * services and puts the emulator scene on it. Requests to the host and commands to the module land
 * in one traffic list, in order, so a test can compare what a tap caused. Answers need time to
 * arrive: Tap waits for them, while the stage's own TapControl leaves a request under way.
 */
#include <gmock/gmock.h>

#include "core/records/local_user.h"
#include "emulator/doubles/ack_tm.h"
#include "emulator/doubles/match_test_utility.h"
#include "emulator/pages/tm_test_view.h"
#include "emulator/repositories/proxy_match_repository.h"
#include "emulator/scenery/emulator_scene.h"
#include "match/blocs/bloc_watch.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/forms/match_mask.h"
#include "match/match_updater.h"
#include "match/repository/match_repository.h"
#include "platform/device/haptics/haptics.h"
#include "platform/device/sound/audio.h"
#include "platform/device/storage/preferences_file.h"
#include "platform/ui/scene/lifetime_scope.h"
#include "platform/ui/visuals/label.h"
#include "services/settings/game_settings.h"
#include "services/settings/game_settings_cacher.h"
#include "support/test_stage.h"

namespace pelmar {
namespace {

using namespace testing;
using enum TopicMessageExceptionType;

class PagesScope : public LifetimeScope {
 public:
  // Kept as a reference: the host belongs to the fixture and must outlive the scope.
  explicit PagesScope(ITopicMessageBridge& host) : _host(host) {}

 private:
  template <class... Services>
  static void RegisterAll(ContainerBuilder& builder) {
    (builder.RegisterEntryPoint<Services>(Lifetime::Single), ...);
  }

  void Configure(ContainerBuilder& builder) override {
    builder.RegisterInstance(_host);
    builder.Register<TopicMessageBus>(Lifetime::Single).As<ITopicMessageBus>();
    builder.Register<AppStateLogger>(Lifetime::Single).As<IAppStateLogger>();
    builder.Register<MatchRepository>(Lifetime::Single).As<IMatchRepository>();
    // These are entry points, so they are started with the scope and not when something first asks
    // for them.
    RegisterAll<LocalUser, GameSettings, GameSettingsCacher, MatchBloc, GameTurnBloc, MatchUpdater, MatchLoaderBloc>(
        builder);
  }

  ITopicMessageBridge& _host;
};

TopicMessage Reply(Json data) { return {Topics::kMatch, "DATA", {.Data = Data(std::move(data))}}; }

// Whatever name is looked up comes back with the same uuid, the local user's. That makes the forms
// from Listed belong to whoever signs in, and a challenged opponent gets this uuid too.
TopicMessage FoundPlayer(const TopicMessage& lookup) {
  const User user{MatchTestUtility::LocalUserUuid, lookup.Data().AsJson().at("username")};
  return Reply({{"player", user.ToJson()}});
}

Json Listed(const std::string& uuid, bool isMyTurn, MultiplayerMatchStatus status, MatchType type = MatchType::Casual) {
  auto form = MatchTestUtility::GetCasualActiveNoDataTMMatch();
  form.Uuid = uuid;
  form.Status = status;
  form.Mask = MatchMask::GetMask(type, MatchVariant::Fives, MatchWinScoreLevel::Medium);
  for (const auto& player : form.Players) {
    // Picks the local player when it is to be my turn and the other one when it is not: the
    // comparison holds for just one of the two in either case.
    if ((player.Uuid() == MatchTestUtility::LocalUserUuid) == isMyTurn) form.ActivePlayerUuid = player.Uuid();
  }
  return form.ToJson();
}

class Pages : public Test {
 protected:
  Pages() {
    // Has to be there before a test signs in, since the login page looks the name up.
    _host.AddRequestReplyResponder("CLIENT.PLAYER", "LOOKUP", FoundPlayer);
    AddEmulatorScene(
        *_stage.AddScene("App", [this](SceneObject& scene) { scene.Add<PagesScope>(_host); }).Get<PagesScope>());
    // The host already reports through Note() what it is sent; this adds the commands for the
    // module to the same list, so that their order relative to each other is kept.
    _commands = The<TopicMessageBus>().IncomingMessages(Topics::kGameUI, Topics::kAny).Subscribe(Note());
    _stage.StepFrames();
  }

  template <class T>
  T& The() {
    // Asks the emulator's own scope, which also finds the services of the app scope beneath which
    // it was added.
    return _stage.Root().Find("Emulator")->Get<LifetimeScope>()->Services().Resolve<T>();
  }

  std::function<void(const TopicMessage&)> Note() {
    return [this](const TopicMessage& tm) { _traffic.push_back(tm); };
  }

  void Answer(const std::string& topic, const std::string& key, const TopicMessage& reply) {
    // The reply is captured by value and given again on each request until the next Answer for
    // that topic and key.
    _host.ReplaceRequestReplyResponder(topic, key, [reply](const auto&) { return reply; });
  }

  /// Taps, and waits for the host's answers.
  void Tap(const std::string& control) {
    // The tap alone only starts a request; half a second then lets the reply come and the page
    // react, including a second request that follows from the first.
    _stage.TapControl(control);
    _stage.Advance(500ms);
  }

  void Type(const std::string& field, const std::string& text) {
    // The tap gives the field the focus. Text is added to what the field already holds, which the
    // console test uses to complete its data.
    _stage.TapControl(field);
    _stage.Input().TypeText(text);
    _stage.StepFrames();
  }

  void SignIn(const std::string& name) {
    Type("username", name);
    Tap("login");
  }

  /// What was sent to the host or fed to the module, as "KEY mid data".
  std::vector<std::string> TakeTraffic() {
    std::vector<std::string> lines;
    // Empties the list while reading it, so each call gives just what has happened since the last
    // one.
    for (const auto& tm : std::exchange(_traffic, {})) {
      lines.push_back(tm.Key() + " " + tm.MatchUuid() + " " + DumpJson(tm.Data().AsJson()));
    }
    return lines;
  }

  std::vector<std::string> TextsOf(const std::string& name) {
    std::vector<std::string> texts;
    for (const auto* label : _stage.Root().Find(name)->FindAll<Label>()) texts.push_back(label->Text());
    return texts;
  }

  // The stage goes first, while what its scene uses is still there.
  PreferencesFile _preferences;
  Audio _audio;
  Haptics _haptics{nullptr};
  // Declared before the host, whose callback appends to it, and so still there while the host is
  // being destroyed.
  std::vector<TopicMessage> _traffic;
  MockTopicMessageBridge _host{0.1f, Note()};
  TestStage _stage;
  // Comes after the stage in order to go before it: the bus it listens to is held by a scope on
  // that stage.
  Subscription _commands;
};

TEST_F(Pages, TheLastFiveTypedNamesAreOfferedAgain) {
  // Six names for a list of five, so "a" is gone at the end and "b" is the oldest left. Logging
  // out each time is what brings the login page back.
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
    SignIn(name);
    EXPECT_EQ(_stage.Read("user-name"), name);
    EXPECT_EQ(_stage.Read("page-title"), "Matches");
    Tap("logout");
  }
  EXPECT_TRUE(_stage.CanTap("user-b"));
  EXPECT_FALSE(_stage.CanTap("user-a"));
  EXPECT_FALSE(_stage.CanTap("nav-matches"));

  // Does not wait, so the lookup of Ada is still open when Bruno is tapped. That second tap is
  // ignored and Ada is signed in. Neither enters the stored names, since neither was typed.
  _stage.TapControl("user-Ada");
  EXPECT_EQ(_stage.Read("login-status"), "Logging in...");
  Tap("user-Bruno");
  EXPECT_EQ(_stage.Read("user-name"), "Ada");
  EXPECT_EQ(Preferences::Current().GetString("ProxyLoginView.PastLogins"), ",f,e,d,c,b");
}

TEST_F(Pages, AFailedLookupIsToldAndSignsNobodyIn) {
  // One error has a text of its own; the other stands for the rest and is shown by its name.
  for (const auto& [error, status] :
       {std::pair{NotFound, "Username not found"}, std::pair{UnknownServer, "UnknownServer"}}) {
    Answer("CLIENT.PLAYER", "LOOKUP", AckTM::FromError(error));
    SignIn("x");
    EXPECT_EQ(_stage.Read("login-status"), status);
  }
  EXPECT_FALSE(The<LocalUser>().HasValue());
  // A typed name is remembered only once its lookup has succeeded.
  EXPECT_EQ(Preferences::Current().GetString("ProxyLoginView.PastLogins"), "");
}

class MatchesPage : public Pages {
 protected:
  MatchesPage() {
    using enum MultiplayerMatchStatus;
    // Three matches that differ in what the page goes by: a Blitz match with the opponent to move,
    // a casual challenge not yet accepted with the local player to move, and one that has ended.
    // The answer must be set before signing in, which opens the page.
    Answer("CLIENT.MATCH_LIST", "LIST",
           Reply({{"active_matches", {Listed("theirs", false, Open, MatchType::Blitz), Listed("mine", true, Matching)}},
                  {"past_matches", Json::array({Listed("past", true, Ended)})}}));
    SignIn("Ann");
    // Drops what the sign-in itself sent, so that the tests see their own traffic only.
    TakeTraffic();
  }

  void Revisit() {
    // Going away and coming back makes the page fetch its list again.
    Tap("nav-settings");
    Tap("nav-matches");
  }
};

TEST_F(MatchesPage, RowsGoByWhoseTurnItIsAndAChallengeIsAcceptedBeforeItLoads) {
  // "mine" is listed second by the host but comes first on the page, because it is the local
  // player's turn there.
  EXPECT_THAT(TextsOf("match-0"), UnorderedElementsAre("Bob", "FIVES to 150", "0 - 0", "Matching"));
  for (const char* row : {"match-0", "match-1", "match-2"}) Tap(row);
  // Only "mine" has the status Matching, so it alone is accepted first. The command then depends
  // on the type, which is why "theirs" gets the Blitz one.
  EXPECT_THAT(TakeTraffic(), ElementsAre("ACCEPT mine {}", "LOAD_CASUAL_GAME mine {}", "LOAD_BLITZ_GAME theirs {}",
                                         "LOAD_CASUAL_GAME past {}"));
  Tap("hide-past");
  // Looks at the first line alone, as the page may send more after it. The two spaces enclose an
  // empty match id: the uuids travel in the data.
  EXPECT_EQ(TakeTraffic().at(0), R"(HIDE_MATCHES  {"match_uuids":["past"]})");
}

TEST_F(MatchesPage, ALaunchOutlivesItsRow) {
  // The page is left while the ACCEPT is still unanswered, and the row that was tapped is gone
  // when the reply arrives. The load must follow all the same.
  _stage.TapControl("match-0");
  Tap("nav-settings");
  EXPECT_THAT(TakeTraffic(), Contains("LOAD_CASUAL_GAME mine {}"));
}

TEST_F(MatchesPage, AFailedFetchShowsTheLastListAndAnUnreadableOneNone) {
  Answer("CLIENT.MATCH_LIST", "LIST", AckTM::FromError(UnknownServer));
  Revisit();
  EXPECT_TRUE(_stage.CanTap("match-2"));

  // A number where a list belongs is a reply that cannot be read. Unlike a failed fetch, it clears
  // the page, so both the rows and the button for past matches go.
  Answer("CLIENT.MATCH_LIST", "LIST", Reply({{"active_matches", 3}}));
  Answer(Topics::kMatch, "GET", Reply(Listed("mine", true, MultiplayerMatchStatus::Open)));
  The<ProxyMatchRepository>().MockPushMatchData("mine");
  _stage.Advance(1s);
  EXPECT_FALSE(_stage.CanTap("match-0")) << "a push refreshes the page";
  EXPECT_FALSE(_stage.CanTap("hide-past"));
}

TEST_F(MatchesPage, TheOverlayShowsOnlyWhileNoMatchIsLoaded) {
  Answer(Topics::kMatch, "GET", Reply(Listed("mine", true, MultiplayerMatchStatus::Open)));
  Tap("nav-console");
  // The match has yet to load, and the navigation is already covered at this point.
  The<MatchLoaderBloc>().PushEvent(MatchLoaderBloc::ShowCasual("mine"));
  EXPECT_FALSE(_stage.CanTap("nav-matches"));
  _stage.Advance(1s);
  // Sent after the second in which the load finishes. The console was open before the match, but
  // it is the list of matches that is shown afterwards.
  The<MatchLoaderBloc>().PushEvent(MatchLoaderBloc::Unload{});
  _stage.Advance(1s);
  EXPECT_TRUE(_stage.CanTap("match-0"));
}

TEST_F(MatchesPage, ANewMatchCarriesTheChoicesAndARefusalIsShown) {
  // Both ways to start a match are refused with different errors, so the status shows which answer
  // it came from.
  Answer(Topics::kMatch, "CREATE", AckTM::FromError(NetworkUnavailable));
  Answer(Topics::kMatch, "JOIN_RANDOM", AckTM::FromError(UnknownServer));
  for (const char* control : {"nav-create", "variant-1", "target-2"}) Tap(control);
  EXPECT_THAT(TextsOf("target-2"), ElementsAre("200"));
  Type("opponent", "Bob");
  Tap("challenge");
  // The second request, because the opponent's name has to be looked up first to get a uuid.
  EXPECT_EQ(TakeTraffic().at(1), R"(CREATE  {"mask":1042,"challenged_players":["local_user_uuid"]})");
  EXPECT_EQ(_stage.Read("create-status"), "NetworkUnavailable");

  // The masks are 0x412 before this tap and 0x822 after it: the new pace changes the two upper
  // digits, while the lowest stays as chosen before.
  Tap("pace-1");
  Tap("join-random");
  EXPECT_THAT(TakeTraffic(), ElementsAre(R"(JOIN_RANDOM  {"mask":2082})"));
  EXPECT_EQ(_stage.Read("create-status"), "UnknownServer");

  // A reply with a match in it, unlike the refusals before, leads from this page back to the list.
  Answer(Topics::kMatch, "JOIN_RANDOM", Reply(Listed("new", true, MultiplayerMatchStatus::Matching)));
  Tap("join-random");
  EXPECT_EQ(_stage.Read("page-title"), "Matches");
}

TEST_F(Pages, SettingsAreAppliedAndStored) {
  EXPECT_EQ(_stage.Read("server"), "PROD");
  for (const char* control : {"nav-settings", "server-0", "pips-0", "volume"}) Tap(control);

  EXPECT_EQ(_stage.Read("server"), "DEV");
  EXPECT_FLOAT_EQ(_audio.ListenerVolume(), 0.5f);
  // What is stored are the defaults of the chosen server with the two later choices laid over
  // them, so the taps build on each other.
  EXPECT_EQ(The<GameSettingsCacher>().Load(),
            GameSettingsState::GetDefaultDev().CopyWith({.PipsType = 0, .AudioVolume = 0.5f}));

  GameSettingsState elsewhere;
  // Belongs to neither of the known servers, so the label must not go on naming the last one.
  elsewhere.NatsLeafUrl = "tls://elsewhere:443";
  The<GameSettings>().UpdateState(elsewhere);
  EXPECT_EQ(_stage.Read("server"), "UNKNOWN");
}

TEST_F(Pages, TheConsoleShowsAnyReplyInWhiteAndSendsNoBrokenData) {
  Answer("CLIENT.X", "Y", AckTM::FromError(NotFound));
  Tap("nav-console");
  const auto& reply = *_stage.Root().Find("reply")->Get<Label>();
  Type("topic", "client.x");
  Type("key", "y");
  // The closing brace is left out on purpose: neither button may send data that does not parse,
  // and the failure colour tells of it.
  Type("data", R"({"n":1)");
  Tap("request");
  Tap("send");
  EXPECT_EQ(reply.GetColor(), TMTestView::kFailureInk);
  EXPECT_THAT(TakeTraffic(), IsEmpty());

  // Completes the text already in the field. Topic and key were typed in lower case and have to go
  // out in upper case to find the answer set above.
  Type("data", "}");
  Tap("request");
  EXPECT_THAT(TakeTraffic(), ElementsAre(R"(Y  {"n":1})"));
  EXPECT_THAT(reply.Text(), HasSubstr(R"("code":404)"));
  // An error from the host is still a reply and is shown as one; the failure colour is for data
  // that was not sent.
  EXPECT_EQ(reply.GetColor(), TMTestView::kReplyInk);
}

}  // namespace
}  // namespace pelmar
