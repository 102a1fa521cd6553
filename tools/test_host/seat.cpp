#include "test_host/seat.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

namespace pelmar {

Seat::Seat(HostStore& store, const Options& options)
    : _process("hosted", options.DataFolder, options.Seed, options.DriverArguments),
      _hand(_client, options.Seed),
      _host(store),
      _listening(_host.OnText.Subscribe([this](const std::string& text) { OnHostText(text); })),
      _user(_host.SignIn(options.Username)) {}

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
}

void Seat::OnHostText(const std::string& text) {
  if (!InterceptFromHost || !InterceptFromHost(TopicMessage::FromJson(text).ValueUnsafe())) _client.Host(text);
}

}  // namespace pelmar
