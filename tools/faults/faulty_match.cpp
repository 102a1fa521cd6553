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
/// How long a result must stay on the screens.
constexpr TimeSpan kLastLook = 10s;
constexpr TimeSpan kTimeToClearTheTable = 2s;

constexpr int kMostFramesBetweenLooks = 90;
/// Looking is most of what a match costs, and the player who waits has little to show.
constexpr double kChanceOfLookingWhileWaiting = 0.2;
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
  for (Seat& seat : _host.Seats()) _auditor.Watch(seat, LineOf(seat));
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
  if (standstill < kStuckAfter + (_isClockLeftToRun ? Referee::kBlitzTurn : 0s)) return;
  if (_auditor.IsOver()) throw Error("The results differ: " + WrongResult().GetOrElse("they keep changing"));
  throw Error(fmt::format("The match is stuck at step {}, with {} to move", _auditor.Match().Step,
                          _host.SeatToMove().Username()));
}

void FaultyMatch::PassTime() {
  Seat& clock = _host.First();
  const int untilDeed = _agenda.empty() ? kMostFramesBetweenLooks : _agenda.begin()->first - clock.Frame();
  clock.Client().Step(std::clamp(untilDeed, 0, 1 + _random.Next(kMostFramesBetweenLooks)));
  while (!_agenda.empty() && _agenda.begin()->first <= clock.Frame()) _agenda.extract(_agenda.begin()).mapped()();
}

void FaultyMatch::Attend(Seat& seat) {
  ReadConsole(seat);
  if (seat.Client().IsBusy()) return;
  if (_auditor.Match().ActivePlayerUuid != seat.Uuid() && !Happens(kChanceOfLookingWhileWaiting, _random)) return;
  const Screen screen = seat.Client().Look();
  _auditor.CheckScreen(seat, screen);
  if (screen.Offers("reload")) {
    StartAfresh(seat, "reloads at the prompt");
    seat.Client().TapAt(screen.Controls.at("reload").Center());
  } else if (!HasGivenUp(seat, screen) && PointerPlayer::IsToMove(screen)) {
    Move(seat);
  }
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
    ++_tally["moves tried"];
    OnNews.Raise(seat, "moves");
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
  _isClockLeftToRun = _plan.Type == MatchType::Blitz && Happens(0.5, _random);
  OnNews.Raise(seat, _isClockLeftToRun ? "lets the clock run" : "resigns");
  if (!_isClockLeftToRun) seat.Host().Matches().Quit(_host.MatchUuid());
  _auditor.FollowServer();
  return true;
}

bool FaultyMatch::IsSettled() {
  if (!_auditor.IsOver() || _auditor.HasOpenRefusal() || UtcNow() - _lastFreshStart < kTimeToClearTheTable)
    return false;
  return _agenda.empty() && std::ranges::all_of(_lines, &FaultyLine::IsEmpty) && !WrongResult();
}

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
    seat.Host().Open(_host.MatchUuid());
  });
}

void FaultyMatch::StartAfresh(Seat& seat, const std::string& how) {
  ++_tally[how];
  _lastFreshStart = UtcNow();
  OnNews.Raise(seat, how);
  _auditor.OnReloading(seat);
  seat.Hand().ForgetRefusals();
}

void FaultyMatch::Within(TimeSpan longest, std::function<void()> deed) {
  _agenda.emplace(_host.First().Frame() + 1 + FramesIn(SpanUpTo(longest, _random)), std::move(deed));
}

}  // namespace pelmar
