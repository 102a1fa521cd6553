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
  /// The same in a process that lives on, and so may go on retrying his last write.
  void OnLeaving(const Seat& seat);
  void OnMoved(const Seat& seat) { _writes[&seat].LastNews = seat.Frame(); }
  /// Reads the match again. Needed only after a change that did not cross a line.
  void FollowServer();

  /// The match as the server holds it, and since when it has stood at this step.
  const TopicMessageMultiplayerMatch& Match() const { return _match; }
  bool IsOver() const { return MultiplayerMatchStatusExt::IsOver(_match.Status); }
  bool AwaitsAnswer(const Seat& seat) { return !_writes[&seat].Awaited.empty(); }
  /// The server has sent him a copy of the match that is over.
  bool HasHeardTheEnd(const Seat& seat) { return _writes[&seat].HasHeardTheEnd; }
  /// Whether a refused write has yet to be sent again, or taken back, by a player who has not heard that the match is
  /// over: until he does, he may take a move that the server has taken for lost.
  bool HasOpenRefusal() const;
  TimeSpan Standstill() const { return UtcNow() - _lastProgress; }

  /// Each write that the server takes goes on from the one before, and none is sent on top of a refused one.
  void CheckWrites();
  /// No refused move passes for published: it is sent again or the player is told, and he is not asked to move on.
  /// Once he has heard from the server that the match is over, no move can count, and its result tells him. And whoever
  /// is asked to move sees the table that the server holds. For a screen whose animations have ended.
  void CheckScreen(const Seat& seat, const Screen& screen);
  /// What is wrong with the result on this screen, the match being over.
  Option<std::string> WrongResult(const Seat& seat, const Screen& screen) const;

 private:
  struct Refusal {
    int Step = 0;
    int Frame = 0;
  };

  /// One player's writes since he last loaded the match.
  struct Writes {
    /// The steps of those that are not answered yet, by request id.
    std::map<std::string, int> Awaited;
    int HighestStep = 0;
    std::string LastText;
    /// A write from before has been sent again, and the server may know of a move that he does not.
    bool IsOvertaken = false;
    Option<Refusal> Refused;
    /// The size of the hand, if the last write ends with a draw.
    Option<int> HandAfterDraw;
    /// The frame of his last move, or of the last answer to one.
    int LastNews = 0;
    /// The server has sent him a copy of the match that is over.
    bool HasHeardTheEnd = false;

    bool AreSettledBy(int frame) const;
  };

  void OnSent(const Seat& seat, const TopicMessage& tm);
  void OnDelivered(const Seat& seat, const TopicMessage& tm);
  void CheckDrawIsHidden(const Seat& seat, const Screen& screen);
  void CheckTable(const Seat& seat, const Screen& screen);

  void Note(const std::string& brokenPromise);

  TestHost& _host;
  TopicMessageMultiplayerMatch _match;
  DateTime _lastProgress = UtcNow();
  std::map<const Seat*, Writes> _writes;
  /// The texts of the writes that were unsettled when their player left.
  std::set<std::string> _leftBehind;
  /// Found inside a frame, where a throw would only be logged.
  Option<std::string> _brokenPromise;
  Subscriptions _watching;
};

}  // namespace pelmar
