#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/host/topic_message_bus.h"
#include "core/notifications/notification.h"
#include "core/records/local_user.h"
#include "emulator/doubles/match_test_utility.h"
#include "match/blocs/bloc_watch.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/blocs/publish_status_bloc.h"
#include "platform/runtime/container.h"
#include "support/virtual_time.h"

namespace pelmar {

inline const std::string kMe = MatchTestUtility::LocalUserUuid;
inline const std::string kThem = "opponent_uuid";

/// A host's copy of a match, described by what a test cares about.
struct Copy {
  std::string Uuid = "a";
  MatchType Type = MatchType::Casual;
  /// At step 0 nobody has dealt.
  int Step = 4;
  bool IsMyTurn = true;
  /// Seconds after the start of the test.
  int Updated = 0;
  MultiplayerMatchStatus Status = MultiplayerMatchStatus::Open;
  PlayerInMatchStatus MyStatus = PlayerInMatchStatus::InProgress;
  bool IsMuted = false;
  /// Whether the game of its turn is over, as after the last move.
  bool IsGameOver = false;
  /// On the server's clock, which is `ServerLead` ahead of the device's.
  TimeSpan TimeLeft = 30s;
  TimeSpan ServerLead{};

  Json ToJson() const;
};

/// A state of the game in match `uuid`, in which only these three mean anything.
GameData Position(int step, bool isMyTurn, bool isOver = false, const std::string& uuid = "a");

TopicMessageAIMatch AIForm(const std::string& uuid);

/// The name of the bloc's state, such as "Loading".
std::string StateOf(const auto& bloc) { return BlocBase::NestedName(HeldType(bloc.CurrentState())); }

/// All of the match flow, wired as the hosted edition wires it, with a host that a test speaks for.
class MatchFlow : public testing::Test {
 protected:
  MatchFlow();

  template <class T>
  T& The() {
    return _services->Resolve<T>();
  }

  /// From now on the host answers a fetch with this copy, or the key with this error.
  void Serve(const Copy& copy);
  void Serve(Json form);
  void Refuse(const std::string& key, TopicMessageExceptionType type);

  /// Serves the copy, loads it and lets all settle. Messages and console lines so far are forgotten.
  void Load(const Copy& copy = {});
  void Unload() { _loader.PushEvent(MatchLoaderBloc::Unload{}); }
  void Push(const Copy& copy);
  void Push(Json form);

  void Record(NotificationType type, const GameData& position);
  /// Records a play and the end of the local player's turn, as steps `step - 1` and `step`.
  void MoveTo(int step, const std::string& uuid = "a");

  std::vector<TopicMessage> TakeSent() { return std::exchange(_sent, {}); }
  /// The keys of `TakeSent`.
  std::vector<std::string> TakeKeys();
  MatchPtr Held() const { return *_matchBloc.CurrentMatch(); }

  VirtualTime _time;
  std::vector<TopicMessage> _sent;
  MockTopicMessageBridge _host;
  std::unique_ptr<Container> _services;
  MatchBloc& _matchBloc;
  GameTurnBloc& _turnBloc;
  MatchLoaderBloc& _loader;
  PublishStatusBloc& _status;
};

}  // namespace pelmar
