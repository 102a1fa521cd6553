#pragma once

#include "platform/runtime/subscription.h"
#include "platform/runtime/task.h"

namespace pelmar {

class AppStateLogger;
class ITopicMessageBus;

/// Tells the host that the module is ready, once a second until the host has heard it.
class GameReadyMessenger {
 public:
  GameReadyMessenger(ITopicMessageBus& tmb, AppStateLogger& asl) : _tmb(tmb), _asl(asl) {}
  /// Ends a handshake that is still under way, which the log notes as it notes an acknowledged one.
  ~GameReadyMessenger();

  void Start() { _tasks.Start(Handshake()); }

 private:
  Task<> Handshake();
  Subscription ListenForAck();

  ITopicMessageBus& _tmb;
  AppStateLogger& _asl;
  bool _confirmed = false;
  bool _isRunning = false;
  TaskScope _tasks;
};

}  // namespace pelmar
