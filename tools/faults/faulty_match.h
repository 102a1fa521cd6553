#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "faults/auditor.h"
#include "faults/faulty_line.h"
#include "support/temporary_folder.h"
#include "test_host/test_host.h"

namespace pelmar {

/// One match between two fresh processes, played by touch through faults. Its seed decides everything.
class FaultyMatch {
 public:
  /// What the tally calls a clock reset that a player asked for after he had heard that the match was over.
  static constexpr const char* kLateClockReset = "clock resets asked after hearing that the match is over";

  /// A plain host does nothing of its own accord, as the network's faults' seeds were first played.
  FaultyMatch(std::uint64_t seed, bool isHostPlain, Tally& tally);

  const FaultPlan& Plan() const { return _plan; }
  TestHost& Host() { return _host; }
  FaultyLine& LineOf(const Seat& seat) { return &seat == &_host.First() ? _lines.front() : _lines.back(); }

  /// What a player does other than moving, and what his game writes to its console.
  Event<const Seat&, const std::string&> OnNews;

  /// Until both are shown the result. Throws an Error that names the broken promise.
  void Play();

 private:
  /// Longer than a match takes to appear once it has been fetched.
  static constexpr TimeSpan kNewsLasts = 1500ms;

  Seat::Options SeatOptions(const std::string& username, const TemporaryFolder& folder);
  void Tick();
  void PassTime();
  void Attend(Seat& seat);
  bool HasNews(const Seat& seat) { return seat.Frame() - _lastNews[&seat] < FramesIn(kNewsLasts); }
  bool IsWorthALook(Seat& seat);
  void ReadConsole(Seat& seat);
  void Move(Seat& seat);
  bool HasGivenUp(Seat& seat, const Screen& screen);
  bool IsSettled();
  bool AreLinesEmpty() const;
  Option<std::string> WrongResult();

  void PlanMishaps();
  void Kill(Seat& seat);
  void Leave(Seat& seat);
  void ComeBackSoon(Seat& seat);
  void StartAfresh(Seat& seat, const std::string& how);
  void EndJourney(const Seat& seat);
  void Record(const Seat& seat, const std::string& deed);
  void Within(TimeSpan longest, std::function<void()> deed);

  // What the host does around the end.
  void CloseIfDue();
  void Close(const std::string& how);
  void PlanTheEnd(Seat& seat);
  void TakeAway(Seat& seat);
  void AskForARematch(Seat& seat, int journey, DateTime deadline);
  void AwaitTheOtherMatch(Seat& seat, int journey, DateTime deadline);
  void BringBack(Seat& seat, int journey);
  bool IsOnJourney(const Seat& seat, int journey) { return _journeys[&seat] == journey; }
  void Unload(Seat& seat, const std::string& how);
  void Load(Seat& seat, const std::string& matchUuid);
  std::string AnotherMatchFor(Seat& seat);
  void RefuseFetchesOfAnother(const Seat& seat);
  void HostWithin(TimeSpan longest, std::function<void()> deed);
  void AfterFrames(int frames, std::function<void()> deed);

  Tally& _tally;
  Random _random;
  /// Whatever the host does of its own accord, so that the rest of a match is drawn as it was before the host could.
  Random _hostsChance;
  FaultPlan _plan;
  std::array<TemporaryFolder, 2> _folders;
  TestHost _host;
  std::array<FaultyLine, 2> _lines;
  Auditor _auditor{_host};
  /// What is to befall the players, by the frame.
  std::multimap<int, std::function<void()>> _agenda;
  DateTime _lastFreshStart;
  bool _isClockLeftToRun = false;
  /// The frame in which each game last animated or heard from the server.
  std::map<const Seat*, int> _lastNews;
  /// Clock resets on their way that the seat asked for after it had heard of the end, and that were counted so.
  std::map<const Seat*, int> _lateResetsOnTheirWay;
  bool _isClosing = false;
  /// The seats whose hearing of the end the host has answered.
  std::set<const Seat*> _endsAnswered;
  /// The seats that the host has taken to another match, and has yet to bring back.
  std::set<const Seat*> _away;
  /// Counts each seat's journeys; a mishap on the way ends one, and brings him back by itself.
  std::map<const Seat*, int> _journeys;
  int _commandsSent = 0;
  Subscriptions _listening;
};

}  // namespace pelmar
