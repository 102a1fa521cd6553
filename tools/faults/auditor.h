#pragma once

#include <map>
#include <set>
#include <string>

#include "faults/faulty_line.h"
#include "test_host/test_host.h"

namespace pelmar {

/// Holds a match to its promises, knowing only what the server keeps, what crosses the lines and what the screens
/// show. A broken promise is thrown as an Error.
class Auditor {
 public:
  explicit Auditor(TestHost& host) : _host(host) {}

  void Watch(Seat& seat, FaultyLine& line);
  /// The player is about to load the match afresh, and is owed nothing more for what he sent before.
  void OnReloading(const Seat& seat);

  /// The match as the server holds it, and since when it has stood at this step.
  const TopicMessageMultiplayerMatch& Match() const { return _match; }
  bool IsOver() const { return MultiplayerMatchStatusExt::IsOver(_match.Status); }
  TimeSpan Standstill() const { return UtcNow() - _lastProgress; }

  /// No accepted move is lost: each write goes on from the one before.
  void CheckServer();
  /// No refused move passes for published: it is sent again or the player is told, and he is not asked to move on.
  void CheckScreen(Seat& seat, const Screen& screen);
  /// What is wrong with the result on this screen, the match being over.
  Option<std::string> WrongResult(const Seat& seat, const Screen& screen) const;

 private:
  struct Refusal {
    int Step = 0;
    DateTime Time;
  };

  /// One player's writes since he last loaded the match.
  struct Writes {
    /// The steps of those that are not answered yet, by request id.
    std::map<std::string, int> Awaited;
    int HighestStep = 0;
    Option<Refusal> Refused;
  };

  void OnSent(const Seat& seat, const TopicMessage& tm);
  void OnDelivered(const Seat& seat, const TopicMessage& tm);
  void FollowServer();
  void CheckTable(const Seat& seat, const Screen& screen);

  TestHost& _host;
  TopicMessageMultiplayerMatch _match;
  DateTime _lastProgress = UtcNow();
  std::map<const Seat*, Writes> _writes;
  /// Found inside a frame, where a throw would only be logged.
  Option<std::string> _lostMove;
  Subscriptions _watching;
};

}  // namespace pelmar
