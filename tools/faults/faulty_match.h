#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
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

  FaultyMatch(std::uint64_t seed, Tally& tally);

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
  void Record(const Seat& seat, const std::string& deed);
  void Within(TimeSpan longest, std::function<void()> deed);

  Tally& _tally;
  Random _random;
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
  Subscriptions _listening;
};

}  // namespace pelmar
