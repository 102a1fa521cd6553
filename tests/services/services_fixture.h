/*
 * Provides the common ground of the service tests and plays the host's part. HostPushes hands a
 * message to the bus as if the host had sent it, and what the services send is kept in
 * PassiveHost::Received. A derived fixture can build its services on these members, because base
 * members are constructed first.
 */
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/host/topic_message_bus.h"
#include "core/records/ai_match.h"
#include "core/records/casual_match.h"
#include "match/blocs/match_bloc.h"
#include "platform/device/haptics/haptics.h"
#include "platform/device/sound/audio.h"
#include "platform/device/storage/preferences_file.h"
#include "services/settings/game_settings.h"
#include "support/recording_motor.h"
#include "support/test_stage.h"

namespace pelmar {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A host that keeps what it is sent, and answers only when told to.
struct PassiveHost : ITopicMessageBridge {
  // The receiver is dropped, so nothing comes in through this bridge; HostPushes goes to the bus
  // directly.
  void SetLogFunc(LogFunc) override {}
  void SetOnReceive(Receiver) override {}
  void Send(const TopicMessage& message) override { Received.push_back(message); }
  Task<TopicMessage> RequestReply(const TopicMessage& message) override {
    Send(message);
    // The task stays open until a test completes its source. Received also holds plain sends, so
    // the two lists need not share indexes.
    return Replies.emplace_back().GetTask();
  }

  std::vector<TopicMessage> Received;
  std::vector<CompletionSource<TopicMessage>> Replies;
};

inline MatchPtr CasualAgainst(const std::string& opponent, const std::string& uuid = "m1", bool isMuted = false) {
  return std::make_shared<CasualMatch>(MatchFields{.Uuid = uuid},
                                       MultiplayerMatchFields{.Status = MultiplayerMatchStatus::Open,
                                                              .IsMuted = isMuted,
                                                              .OpponentPlayer = Player{.User = {.Uuid = opponent}},
                                                              .Turn = MultiplayerMatchFields::WhoseTurn::LocalPlayer});
}

inline MatchPtr AgainstComputer(MatchVariant variant, AIMatchDifficulty difficulty = AIMatchDifficulty::Four) {
  return std::make_shared<AIMatch>(variant, MatchWinScoreLevel::Medium, difficulty);
}

/// What every service stands on: a stage, silent devices, the settings, a host and a match on screen.
class ServicesFixture : public testing::Test {
 protected:
  void HostPushes(const char* topic, const char* key, const char* data, TopicMessageFields fields = {}) {
    // Replaces any Data the caller put into the fields.
    fields.Data = Data(ParseJson(data));
    bus.MockMessageReceived(TopicMessage(topic, key, fields));
  }

  void Show(const MatchPtr& match) {
    // Clearing first means that the new match is loaded the same way whether or not one was on
    // screen.
    matchBloc.PushEvent(MatchBloc::ClearMatch{});
    matchBloc.PushEvent(MatchBloc::LoadNewMatch(match));
  }

  PreferencesFile preferences;
  Audio audio;
  RecordingMotor motor;
  Haptics haptics{&motor};
  TestStage stage;
  GameSettings settings;
  PassiveHost host;
  TopicMessageBus bus{host};
  MatchBloc matchBloc;
  std::vector<std::string> sounds;
  // Comes after audio and sounds, because it subscribes to the one and its callback fills the
  // other.
  Subscription listening = audio.OnPlayed.Subscribe([this](const std::string& name) { sounds.push_back(name); });
};

}  // namespace pelmar
