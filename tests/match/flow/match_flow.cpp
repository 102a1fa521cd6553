/*
 * Wires the match flow into a container over a mock bridge, so that a test can act as both the
 * host and the local player. A Copy turns into host JSON, which reaches the flow as the reply to a
 * GET or as a push on the bus, while local moves enter as events of the turn bloc. What the flow
 * sends to the bridge gathers in one list, which the tests empty as they read it.
 */
#include "match/flow/match_flow.h"

#include "core/app/lifecycle_listener.h"
#include "emulator/doubles/ack_tm.h"
#include "match/actions/game_ui_repository.h"
#include "match/current_match.h"
#include "match/forms/match_conversion.h"
#include "match/forms/match_mask.h"
#include "match/loading/match_load_messenger.h"
#include "match/match_updater.h"
#include "match/publishing/blitz_timer_resetter.h"
#include "match/publishing/game_turn_publisher.h"
#include "match/publishing/match_publisher.h"
#include "match/publishing/publish_status_match_repository_wrapper.h"
#include "match/receiving/match_receiver.h"
#include "match/receiving/quit_or_expired_handler.h"
#include "match/repository/match_repository.h"
#include "match/repository/server_time_match_repository_wrapper.h"
#include "platform/runtime/container_builder.h"
#include "rules/turns/game_turn_extensions.h"
#include "support/no_avatars.h"

namespace pelmar {
namespace {

// Tests count on this length: a push 20 ms into a reload has to come before the answer, and one
// after 150 ms has to come behind it.
constexpr float kHostDelaySeconds = 0.05f;

// Wraps from the inside out, so a call meets the publish status first, then the server time, and
// the bus last. Each wrapper owns the one inside it.
auto MakeRepository(Container& services) {
  auto overBus =
      std::make_unique<MatchRepository>(services.Resolve<TopicMessageBus>(), services.Resolve<AppStateLogger>());
  auto timed = std::make_unique<ServerTimeMatchRepositoryWrapper>(std::move(overBus), services.Resolve<ServerTime>());
  return std::make_unique<PublishStatusMatchRepositoryWrapper>(std::move(timed), services.Resolve<PublishStatusBloc>());
}

template <class... Services>
void RegisterAll(ContainerBuilder& builder) {
  (builder.RegisterEntryPoint<Services>(Lifetime::Single), ...);
}

// The bridge is taken by reference and has to outlive the container. MatchFlow declares it before
// the container, so it is destroyed after it.
std::unique_ptr<Container> Wire(ITopicMessageBridge& host) {
  ContainerBuilder builder;
  builder.RegisterInstance(host);
  builder.Register<WatchingAppStateLogger>(Lifetime::Single).As<AppStateLogger>();
  builder.Register<TopicMessageBus>(Lifetime::Single).As<ITopicMessageBus>();
  builder.Register<NoAvatars>(Lifetime::Single).As<IAvatarService>();
  builder.RegisterFactory<IMatchRepository>(Lifetime::Single, MakeRepository);
  RegisterAll<LocalUser, LifecycleListener, ServerTime, GameUIRepository, MatchBloc, GameTurnBloc, MatchUpdater,
              PublishStatusBloc, MatchLoaderBloc, MatchLoadMessenger, CurrentMatch, MatchPublisher, TurnTimerBloc,
              BlitzTimerResetter, GameTurnPublisher, MatchReceiver, QuitOrExpiredHandler>(builder);
  return std::make_unique<Container>(builder.Finish());
}

TopicMessage DataMessage(Json form) { return {Topics::kMatch, "DATA", {.Data = Data(std::move(form))}}; }

}  // namespace

GameData Position(int step, bool isMyTurn, bool isOver, const std::string& uuid) {
  const auto dealt = MatchConversion::GetGameTurn(MatchTestUtility::GetCasualActiveWithDataTMMatch(), kMe);
  auto position = *GameTurnExtensions::LatestGameData(dealt);
  position.Step = step;
  position.IsGoodGuysTurn = isMyTurn;
  position.IsOver = isOver;
  position.matchUUID = uuid;
  return position;
}

Json Copy::ToJson() const {
  TopicMessageMultiplayerMatch form;
  form.Uuid = Uuid;
  // Counted from the fixed start and not from now, so equal numbers give equal timestamps whenever
  // the copy is made.
  form.Updated = Timestamp(VirtualTime::kStart + std::chrono::seconds(Updated));
  form.Mask =
      MatchMask::GetMask(Type, MatchVariant::Fives, MatchWinScoreLevel::Low) | (IsMuted ? MatchMask::kMutedBit : 0);
  form.Step = Step;
  form.Status = Status;
  form.ActivePlayerUuid = IsMyTurn ? kMe : kThem;
  form.Players = {{.User = {kMe, "Ann"}, .Status = MyStatus}, {.User = {kThem, "Bo"}}};
  const GameTurn turn(false, {GameEvent("NTNN", Position(Step, IsMyTurn, IsGameOver, Uuid), Uuid)});
  if (Step > 0) form.MatchData = MatchConversion::ToMatchData(turn, kMe);

  Json json = form.ToJson();
  // Both times follow the server's clock at the moment of this call. With a lead of 60 s and 30 s
  // left, the expiry is 90 s after the device's now but 30 s after server_time.
  json["server_time"] = ToIsoText(UtcNow() + ServerLead);
  json["expires"] = ToIsoText(UtcNow() + ServerLead + TimeLeft);
  json["timeout"] = 45;
  return json;
}

TopicMessageAIMatch AIForm(const std::string& uuid) {
  const AIMatch match({.Uuid = uuid, .Updated = Timestamp::Now()}, AIMatchDifficulty::One, 0, 0);
  return MatchConversion::ToTopicMessageMatch(match, Nothing, kMe);
}

MatchFlow::MatchFlow()
    : _host(kHostDelaySeconds, [this](const TopicMessage& tm) { _sent.push_back(tm); }),
      _services(Wire(_host)),
      _matchBloc(The<MatchBloc>()),
      _turnBloc(The<GameTurnBloc>()),
      _loader(The<MatchLoaderBloc>()),
      _status(The<PublishStatusBloc>()) {
  The<LocalUser>().SignIn({kMe, "Ann"});
}

void MatchFlow::Serve(const Copy& copy) {
  // The copy becomes JSON at each request, so its server time is that of the reply. The overload
  // for JSON repeats the times it was given.
  _host.ReplaceRequestReplyResponder(Topics::kMatch, "GET", [copy](const auto&) { return DataMessage(copy.ToJson()); });
}

void MatchFlow::Serve(Json form) {
  _host.ReplaceRequestReplyResponder(Topics::kMatch, "GET", [form](const auto&) { return DataMessage(form); });
}

void MatchFlow::Refuse(const std::string& key, TopicMessageExceptionType type) {
  // Takes the place of the responder for this key, so refusing GET ends an earlier Serve, and a
  // later Serve ends the refusal.
  _host.ReplaceRequestReplyResponder(Topics::kMatch, key, [type](const auto&) { return AckTM::FromError(type); });
}

void MatchFlow::Load(const Copy& copy) {
  Serve(copy);
  _loader.PushEvent(MatchLoaderBloc::ShowCasual(copy.Uuid));
  _time.Advance(300ms);
  // A failed assertion returns from this helper only; the calling test runs on.
  ASSERT_EQ(StateOf(_loader), "Loaded");
  ASSERT_THAT(TakeKeys(), testing::IsSupersetOf({"GET", "MATCH_LOADED"}));
  _time.TakeLines();
}

void MatchFlow::Push(const Copy& copy) { Push(copy.ToJson()); }

// Goes straight to the bus, without the host's delay, so a test can look at the state right after
// it.
void MatchFlow::Push(Json form) { The<TopicMessageBus>().MockMessageReceived(DataMessage(std::move(form))); }

void MatchFlow::Record(NotificationType type, const GameData& position) {
  _turnBloc.PushEvent(GameTurnBloc::AddGameEvent(position.matchUUID, type, position));
}

void MatchFlow::MoveTo(int step, const std::string& uuid) {
  // MoveTo(6) records the play at step 5, still on the player's turn, and then step 6 with the
  // opponent to move.
  Record(NotificationType::GoodGuyPlayedBone, Position(step - 1, true, false, uuid));
  Record(NotificationType::NewTurn, Position(step, false, false, uuid));
  _turnBloc.PushEvent(GameTurnBloc::TurnCompleted(uuid));
}

std::vector<std::string> MatchFlow::TakeKeys() {
  std::vector<std::string> keys;
  for (const auto& tm : TakeSent()) keys.push_back(tm.Key());
  return keys;
}

}  // namespace pelmar
