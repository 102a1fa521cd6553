/*
 * Runs one game process and relays text between it and a host object. What the module sends waits
 * in the client until Pump logs it and hands it on, while host text goes to the client as soon as
 * it arrives. An interceptor that returns true stops a message in either direction.
 */
#include "test_host/seat.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/runtime/frame_loop.h"

namespace pelmar {
namespace {

std::vector<std::string> ClockArguments(TimeSpan error) { return {"--now", ToIsoText(UtcNow() + error)}; }

}  // namespace

int FramesIn(TimeSpan span) {
  constexpr int kFramesPerSecond = 60;
  // Rounding keeps a product just under a whole number from losing a frame: 200 ms gives 0.2 * 60
  // = 12.
  return static_cast<int>(std::lround(ToSeconds(span) * kFramesPerSecond));
}

// Listening starts before SignIn, so text sent during sign-in already reaches the client.
Seat::Seat(HostStore& store, const Options& options)
    : _options(options),
      _process("hosted", options.DataFolder, options.Seed, ClockArguments(options.ClockError)),
      _hand(_client, options.Seed),
      _host(store),
      _listening(_host.OnText.Subscribe([this](const std::string& text) { OnHostText(text); })),
      _user(_host.SignIn(options.Username)) {}

void Seat::Restart() {
  // On the old seed, it would give its requests the ids of those that are still to be answered.
  _options.Seed = Random(_options.Seed).Next(std::numeric_limits<int>::max());
  _process.Restart(_options.Seed, ClockArguments(_options.ClockError));
  // Frame() adds the client's time to this: restarted at loop frame 600, a game 0.2 s in is at
  // 612.
  _firstFrame = static_cast<int>(FrameLoop::Current().FrameCount());
  _pumpedUpTo = _firstFrame;
  _host.SignIn(_options.Username);
  _client.Step(0);
}

int Seat::Frame() const { return _firstFrame + FramesIn(Seconds(_client.Time())); }

std::vector<TopicMessage> Seat::Sent(const std::string& key) const {
  std::vector<TopicMessage> sent;
  std::ranges::copy_if(_sent, std::back_inserter(sent), [&](const TopicMessage& tm) { return tm.Key() == key; });
  return sent;
}

void Seat::PassToHost(const TopicMessage& tm) {
  Json wire = ParseJson(tm.ToJson());
  wire[PlatformClientSession::LocalUserUuidKey] = Uuid();
  _host.Send(DumpJson(wire));
}

void Seat::Refuse(const TopicMessage& request, TopicMessageExceptionType why) {
  PassToModule(TopicMessage::FromException(why).CopyWith({.ReplyId = request.RequestId()}));
}

void Seat::Pump() {
  for (const std::string& text : _client.TakeToHost()) {
    const TopicMessage tm = TopicMessage::FromJson(text).ValueUnsafe();
    _sent.push_back(tm);
    if (!InterceptFromModule || !InterceptFromModule(tm)) _host.Send(text);
  }
  // Set only after the loop, so that SentAfter() still gives the previous pump's frame while the
  // host handles these messages.
  _pumpedUpTo = Frame();
}

void Seat::OnHostText(const std::string& text) {
  if (!InterceptFromHost || !InterceptFromHost(TopicMessage::FromJson(text).ValueUnsafe())) _client.Host(text);
}

}  // namespace pelmar
