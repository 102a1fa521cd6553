#include "faults/faulty_match.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "emulator/host/referee.h"

namespace pelmar {
namespace {

/// When the match has stood still this long the lines do no more harm, and from then on there is no excuse.
constexpr TimeSpan kCalmAfter = 15s;
/// Time enough for a poll and the longest animations, and less than a blitz turn, whose end would hide the fault.
constexpr TimeSpan kStuckAfter = 55s;
constexpr TimeSpan kEveryLookAfter = 25s;
/// How long a result must stay on the screens.
constexpr TimeSpan kLastLook = 10s;
constexpr TimeSpan kTimeToClearTheTable = 2s;

constexpr int kLongestTick = 90;
constexpr int kLongestIdleTick = 240;
/// Looking is most of what a match costs, and there is seldom anything new to see but for the player to move.
constexpr double kChanceOfAnIdleLook = 0.15;
constexpr double kChanceOfLettingTheClockRun = 0.5;
constexpr TimeSpan kLatestMishap = 8s;
constexpr TimeSpan kLongestAbsence = 8s;
constexpr int kWorstClockErrorSeconds = 90;

}  // namespace

FaultyMatch::FaultyMatch(std::uint64_t seed, Tally& tally)
    : _tally(tally),
      _random(seed),
      _plan(FaultPlan::Draw(seed, _random)),
      _host{SeatOptions("Ann", _folders.front()), SeatOptions("Bob", _folders.back())},
      _lines{FaultyLine(_host.First(), _plan, _random, tally), FaultyLine(_host.Second(), _plan, _random, tally)} {
  for (Seat& seat : _host.Seats()) {
    _auditor.Watch(seat, LineOf(seat));
    _listening += LineOf(seat).OnDelivered.Subscribe([this, &seat](const auto&) { _lastNews[&seat] = seat.Frame(); });
    // Not a broken promise: the host may end a match between taking a deal and hearing of it, or while the reset is
    // on its way. Once the device has heard of the end, though, it has no clock left to ask for.
    _listening += LineOf(seat).OnSent.Subscribe([this, &seat](const TopicMessage& tm) {
      if (tm.Key() != "RESET_TIMER" || !_auditor.HasHeardTheEnd(seat)) return;
      ++_tally[kLateClockReset];
      ++_lateResetsOnTheirWay[&seat];
    });
    _listening += LineOf(seat).OnServed.Subscribe([this, &seat](const TopicMessage& tm) {
      if (tm.Key() != "RESET_TIMER") return;
      if (_lateResetsOnTheirWay[&seat] > 0) {
        --_lateResetsOnTheirWay[&seat];
      } else if (_auditor.IsOver()) {
        ++_tally["clock resets asked for a match that is over"];
      }
    });
  }
}

Seat::Options FaultyMatch::SeatOptions(const std::string& username, const TemporaryFolder& folder) {
  return {username, folder.Path(), _random.Next(std::numeric_limits<int>::max()),
          std::chrono::seconds(_random.Next(-kWorstClockErrorSeconds, kWorstClockErrorSeconds))};
}

void FaultyMatch::Play() {
  _host.StartMatch(_plan.Type, _plan.Variant);
  _auditor.FollowServer();
  PlanMishaps();
  while (!IsSettled()) Tick();
  _host.Wait(kLastLook);
  if (const auto wrong = WrongResult()) throw Error("The result did not last: " + *wrong);

  for (Seat& seat : _host.Seats())
    if (const int status = seat.Process().Finish()) throw Error(fmt::format("A game ended with status {}", status));
  ++_tally["result " + ToString(_auditor.Match().Status)];
  _tally["frames"] += _host.First().Frame();
}

void FaultyMatch::Tick() {
  PassTime();
  _auditor.CheckWrites();
  for (Seat& seat : _host.Seats()) Attend(seat);

  const TimeSpan standstill = _auditor.Standstill();
  for (FaultyLine& line : _lines) line.SetCalm(standstill > kCalmAfter);
  const TimeSpan patience = kStuckAfter + (_isClockLeftToRun ? Referee::kBlitzTurn : 0s);
  // A table built afresh long after the match ended has its last turn to play over before it shows the result, and
  // the same time for that as a table that saw the turn come; but one that is built again and again is stuck too.
  const bool isShowingTheEndAfresh = _auditor.IsOver() && UtcNow() - _lastFreshStart < kStuckAfter;
  if (standstill < patience || (isShowingTheEndAfresh && standstill < 2 * patience)) return;
  if (_auditor.IsOver()) throw Error("The results differ: " + WrongResult().GetOrElse("they keep changing"));
  throw Error(fmt::format("The match is stuck at step {}, with {} to move", _auditor.Match().Step,
                          _host.SeatToMove().Username()));
}

void FaultyMatch::PassTime() {
  Seat& clock = _host.First();
  const bool isIdle = !HasNews(_host.First()) && !HasNews(_host.Second()) && AreLinesEmpty();
  const int frames = 1 + _random.Next(isIdle ? kLongestIdleTick : kLongestTick);
  clock.Client().Step(_agenda.empty() ? frames : std::clamp(_agenda.begin()->first - clock.Frame(), 0, frames));
  while (!_agenda.empty() && _agenda.begin()->first <= clock.Frame()) _agenda.extract(_agenda.begin()).mapped()();
}

void FaultyMatch::Attend(Seat& seat) {
  ReadConsole(seat);
  if (!IsWorthALook(seat)) return;
  const Screen screen = seat.Client().Look();
  _auditor.CheckScreen(seat, screen);
  if (screen.Offers("reload")) {
    StartAfresh(seat, "reloads at the prompt");
    seat.Client().TapAt(screen.Controls.at("reload").Center());
  } else if (!HasGivenUp(seat, screen) && PointerPlayer::IsToMove(screen)) {
    Move(seat);
  }
}

bool FaultyMatch::IsWorthALook(Seat& seat) {
  if (seat.Client().IsBusy()) {
    _lastNews[&seat] = seat.Frame();
    return false;
  }
  const bool isToMove = _auditor.Match().ActivePlayerUuid == seat.Uuid() && !_auditor.AwaitsAnswer(seat);
  // Chance must not make a player look stuck.
  return (isToMove && HasNews(seat)) || _auditor.Standstill() > kEveryLookAfter ||
         Happens(kChanceOfAnIdleLook, _random);
}

void FaultyMatch::ReadConsole(Seat& seat) {
  for (const ConsoleLine& line : seat.Client().TakeConsole()) {
    OnNews.Raise(seat, line.Text);
    if (line.Text.starts_with("Unhandled error")) throw Error(seat.Username() + ": " + line.Text);
  }
}

void FaultyMatch::Move(Seat& seat) {
  try {
    if (!seat.Hand().Move()) return;
    _auditor.OnMoved(seat);
    Record(seat, "moves");
    if (_auditor.Standstill() < kCalmAfter) PlanMishaps();
  } catch (const Error& error) {
    // News may knock a bone out of his hand. A game that never takes one is found stuck.
    OnNews.Raise(seat, error.what());
    seat.Hand().ForgetRefusals();
  }
}

bool FaultyMatch::HasGivenUp(Seat& seat, const Screen& screen) {
  if (!_plan.GivingUpStep || _auditor.Match().Step < *_plan.GivingUpStep) return _isClockLeftToRun;
  if (!screen.Offers("menu")) return false;
  _plan.GivingUpStep = Nothing;
  _isClockLeftToRun = _plan.Type == MatchType::Blitz && Happens(kChanceOfLettingTheClockRun, _random);
  Record(seat, _isClockLeftToRun ? "lets the clock run" : "resigns");
  if (!_isClockLeftToRun) seat.Host().Matches().Quit(_host.MatchUuid());
  _auditor.FollowServer();
  return true;
}

bool FaultyMatch::IsSettled() {
  if (!_auditor.IsOver() || _auditor.HasOpenRefusal() || UtcNow() - _lastFreshStart < kTimeToClearTheTable)
    return false;
  return _agenda.empty() && AreLinesEmpty() && !WrongResult();
}

bool FaultyMatch::AreLinesEmpty() const { return std::ranges::all_of(_lines, &FaultyLine::IsEmpty); }

Option<std::string> FaultyMatch::WrongResult() {
  for (Seat& seat : _host.Seats())
    if (auto wrong = _auditor.WrongResult(seat, seat.Client().Look())) return wrong;
  return Nothing;
}

// Mishaps follow moves and not the clock, or sooner or later one would free a player who is stuck.
void FaultyMatch::PlanMishaps() {
  for (Seat& seat : _host.Seats()) {
    if (Happens(_plan.Kill / 2, _random)) Within(kLatestMishap, [this, &seat] { Kill(seat); });
    if (Happens(_plan.Leave / 2, _random)) Within(kLatestMishap, [this, &seat] { Leave(seat); });
  }
}

void FaultyMatch::Kill(Seat& seat) {
  StartAfresh(seat, "kills");
  seat.Restart();
  ComeBackSoon(seat);
}

void FaultyMatch::Leave(Seat& seat) {
  _auditor.OnLeaving(seat);
  StartAfresh(seat, "leaves");
  seat.PassToModule({Topics::kGameUI, "UNLOAD_GAME"});
  ComeBackSoon(seat);
}

void FaultyMatch::ComeBackSoon(Seat& seat) {
  Within(kLongestAbsence, [this, &seat] {
    OnNews.Raise(seat, "comes back");
    // A move made as he left was lost with the table that it was made on, not refused: the table that he comes back
    // to may show the same bones, and he must try it there too.
    seat.Hand().ForgetRefusals();
    seat.Host().Open(_host.MatchUuid());
  });
}

void FaultyMatch::StartAfresh(Seat& seat, const std::string& how) {
  Record(seat, how);
  _lastFreshStart = UtcNow();
  _auditor.OnReloading(seat);
  seat.Hand().ForgetRefusals();
}

void FaultyMatch::Record(const Seat& seat, const std::string& deed) {
  ++_tally[deed];
  OnNews.Raise(seat, deed);
}

void FaultyMatch::Within(TimeSpan longest, std::function<void()> deed) {
  _agenda.emplace(_host.First().Frame() + 1 + FramesIn(SpanUpTo(longest, _random)), std::move(deed));
}

}  // namespace pelmar
