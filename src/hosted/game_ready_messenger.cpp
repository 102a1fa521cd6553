/*
 * Announces readiness to the host by repeating GAME_READY until an ack sets the flag that the loop
 * tests.
 */
#include "hosted/game_ready_messenger.h"

#include "core/host/i_topic_message_bus.h"
#include "core/logs/app_state_logger.h"

namespace pelmar {
namespace {

constexpr TimeSpan kPingInterval = 1s;

}  // namespace

GameReadyMessenger::~GameReadyMessenger() {
  if (_isRunning) _asl.Log("GameReady: ack");
}

Task<> GameReadyMessenger::Handshake() {
  // Subscribed before the first ping, so that a prompt answer counts. An ack after 0.2 s ends the
  // loop at 1 s, once the pause is over.
  const Subscription listening = ListenForAck();
  _isRunning = true;
  while (!_confirmed) {
    _tmb.SendMessage(Topics::kGameUI, "GAME_READY");
    _asl.Log("GameReady: ping");
    auto pause = Delay(kPingInterval);
    co_await pause;
  }
  _isRunning = false;
  _asl.Log("GameReady: ack");
}

Subscription GameReadyMessenger::ListenForAck() {
  return _tmb.IncomingMessages(Topics::kGameUI, "GAME_READY_ACK").Subscribe([this](const auto&) { _confirmed = true; });
}

}  // namespace pelmar
