#pragma once

#include <array>
#include <functional>
#include <string>

#include "emulator/host/host_store.h"
#include "platform/runtime/frame_loop.h"
#include "test_host/seat.h"

namespace pelmar {

/// Joins two running games as their host and server. All three keep one virtual time: whichever game is stepped, the
/// other and the host catch up, and the messages of that while are passed on.
class TestHost {
 public:
  /// How long the match may stand still: longer than the slowest poll.
  static constexpr TimeSpan kPatience = 90s;

  TestHost(const Seat::Options& first, const Seat::Options& second);

  Seat& First() { return _seats.front(); }
  Seat& Second() { return _seats.back(); }
  std::array<Seat, 2>& Seats() { return _seats; }

  /// The first seat challenges the second, who is to deal, and both load the match.
  void StartMatch(MatchType type, MatchVariant variant);
  /// Both leave the match on screen, however it stands.
  void LeaveMatch();
  const std::string& MatchUuid() const { return _matchUuid; }
  /// The match as the server holds it.
  TopicMessageMultiplayerMatch Match() { return First().Host().Matches().Get(_matchUuid).Form; }
  Seat& SeatToMove() { return Match().ActivePlayerUuid == First().Uuid() ? First() : Second(); }
  Seat& OpponentOf(const Seat& seat) { return &seat == &First() ? Second() : First(); }
  /// Pushes the match to that player again, as the server holds it.
  void Push(const Seat& seat);

  /// Lets time pass with nobody touching anything.
  void Wait(TimeSpan span);
  /// Both play by touch until `isDone`. Throws a TimeoutError, naming `what`, when the match stands still.
  void PlayUntil(const std::string& what, const std::function<bool()>& isDone);
  /// Until both are shown the result.
  void PlayToTheEnd();

 private:
  void CatchUpWith(Seat& leader);

  FrameLoop _loop;
  HostStore _store;
  std::array<Seat, 2> _seats;
  std::string _matchUuid;
  bool _isCatchingUp = false;
  Subscriptions _following;
};

}  // namespace pelmar
