#pragma once

#include <functional>
#include <string>
#include <vector>

#include "emulator/host/stand_in_host.h"
#include "player/driver_client.h"
#include "player/driver_process.h"
#include "player/pointer_player.h"

namespace pelmar {

/// On the virtual clock.
int FramesIn(TimeSpan span);

/// One player at a test host: the hosted edition in a process of its own, a hand to play it, and its line to the host.
class Seat {
 public:
  /// Sees a message on its way, and gives true to keep it from going on.
  using Interceptor = std::function<bool(const TopicMessage&)>;

  struct Options {
    std::string Username;
    std::string DataFolder;
    int Seed = 0;
    /// How far the device's clock is ahead of the server's.
    TimeSpan ClockError{};
  };

  /// Starts the process and signs its user in.
  Seat(HostStore& store, const Options& options);

  /// Kills the process, and signs the user in to a new one on the same data folder. No match is loaded.
  void Restart();

  /// The frame of the host's loop that the game has reached.
  int Frame() const;
  /// The messages that the host is being handed now were sent after this frame, which the game had reached as the host
  /// was last handed any.
  int SentAfter() const { return _pumpedUpTo; }

  DriverProcess& Process() { return _process; }
  DriverClient& Client() { return _client; }
  PointerPlayer& Hand() { return _hand; }
  StandInHost& Host() { return _host; }
  const std::string& Username() const { return _user.Username; }
  const std::string& Uuid() const { return _user.Uuid; }

  /// Every message that the module has sent, intercepted or not, oldest first.
  const std::vector<TopicMessage>& Sent() const { return _sent; }
  std::vector<TopicMessage> Sent(const std::string& key) const;

  /// Both pass the interceptors by: for a message that was held back, or one that was made up.
  void PassToHost(const TopicMessage& tm);
  void PassToModule(const TopicMessage& tm) { _client.Host(tm.ToJson()); }
  void Refuse(const TopicMessage& request, TopicMessageExceptionType why);

  /// Hands the host what the module has sent since the last call.
  void Pump();

  Interceptor InterceptFromModule;
  Interceptor InterceptFromHost;

 private:
  void OnHostText(const std::string& text);

  Options _options;
  int _firstFrame = 0;
  int _pumpedUpTo = 0;
  DriverProcess _process;
  DriverClient _client{_process};
  PointerPlayer _hand;
  StandInHost _host;
  Subscription _listening;
  User _user;
  std::vector<TopicMessage> _sent;
};

}  // namespace pelmar
