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
  /// He taps the reload prompt, and his game loads again what it last loaded.
  void OnReloadAsked(const Seat& seat);
  /// His game starts afresh, with nothing loaded and nothing to answer.
  void OnRestarted(const Seat& seat);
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
  /// Whether the load that his game was last asked for has brought its match, or has failed for good, as the host can
  /// tell from what crosses the line.
  bool IsLoaded(const Seat& seat);
  /// Whether the player to move, as the server holds the match, can neither play nor draw, and has only to pass.
  bool IsNextToPass() const;
  /// Whether his last load, of another match than this, has brought it or has failed for good.
  bool HasSettledAnotherLoad(const Seat& seat);

  /// Each write that the server takes goes on from the one before, and none is sent on top of a refused one, or for a
  /// match that the game has heard is over. Each end is loaded and acknowledged once, and each load or switch is
  /// answered: with success, when the host knows that the game can begin it.
  void CheckWrites();
  /// A load that has failed offers a reload in its place. For a screen whose animations have ended.
  void CheckLoad(const Seat& seat, const Screen& screen);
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
    /// The frame in which he was last handed a copy of the match that is not over.
    int LastCopyAt = -1;
    /// The size of the hand, if the last write ends with a draw.
    Option<int> HandAfterDraw;
    /// The frame of his last move, or of the last answer to one.
    int LastNews = 0;
    /// The server has sent him a copy of the match that is over, at this frame and step.
    bool HasHeardTheEnd = false;
    int EndHeardAt = 0;
    int EndStep = 0;

    bool AreSettledBy(int frame) const;
  };

  /// The load that a player's game was last asked for, by the host or at the reload prompt.
  struct Load {
    std::string MatchUuid;
    bool IsLoaded = false;
    /// The request ids of the fetches of its match that are not answered yet.
    std::set<std::string> Fetches;
    /// The frame at which its last fetch was refused, unless one was answered since.
    Option<int> RefusedAt;
    /// How often the game has loaded the match as over since, and acknowledged its end since it last loaded it.
    int EndsLoaded = 0;
    int EndsAcknowledged = 0;

    bool HasGivenUp(int frame) const;
  };

  /// A load or a switch that the host has sent with a request id, and whose answer it awaits.
  struct LoadCommand {
    std::string Key;
    std::string MatchUuid;
    /// The host knows that the game can begin it: for a load, nothing is on screen; for a switch, a match is.
    bool MustBegin = false;
    int Frame = 0;
  };

  /// What the host can tell of a player's game loading matches.
  struct Loader {
    Option<Load> Last;
    /// Nothing is on screen: the game has just started, or it was unloaded while nothing was loading.
    bool IsEmpty = true;
    /// As they were before the last load or switch, which the game may refuse.
    Option<Load> Before;
    bool WasEmpty = true;
    /// By request id.
    std::map<std::string, LoadCommand> Commands;
  };

  void OnSent(const Seat& seat, const TopicMessage& tm);
  void OnDelivered(const Seat& seat, const TopicMessage& tm);
  void OnCommanded(const Seat& seat, const TopicMessage& command);
  void CheckIsNewWrite(const Seat& seat, const Writes& writes, const TopicMessageMultiplayerMatch& form);
  void FollowLoad(const Seat& seat, const TopicMessage& tm);
  void CheckAnswer(const Seat& seat, const TopicMessage& answer);
  void CheckDrawIsHidden(const Seat& seat, const Screen& screen);
  void CheckTable(const Seat& seat, const Screen& screen);

  void Note(const std::string& brokenPromise);

  TestHost& _host;
  TopicMessageMultiplayerMatch _match;
  DateTime _lastProgress = UtcNow();
  std::map<const Seat*, Writes> _writes;
  /// The texts of the writes that were unsettled when their player left.
  std::set<std::string> _leftBehind;
  /// The texts of all that each player has written, which a retry sends again.
  std::map<const Seat*, std::set<std::string>> _written;
  std::map<const Seat*, Loader> _loaders;
  /// Found inside a frame, where a throw would only be logged.
  Option<std::string> _brokenPromise;
  Subscriptions _watching;
};

}  // namespace pelmar
