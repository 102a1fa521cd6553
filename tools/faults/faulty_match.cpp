#include "faults/faulty_match.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "emulator/host/referee.h"
#include "match/forms/match_mask.h"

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

/// Unlike any seed that a run counts through, so that the host's chance is not another match's.
constexpr std::uint64_t kHostsSeed = 0x5eed0f7e4057;
/// A host that acts on the end does so within a few frames.
constexpr int kFewFrames = 12;
constexpr TimeSpan kLatestClosing = 2s;
constexpr TimeSpan kLatestEcho = 10s;
constexpr TimeSpan kLatestResume = 4s;
/// How often a player away at another match looks at it.
constexpr int kFramesBetweenLooks = 20;
/// Long enough for a fetch to be refused five times and the prompt to settle, and short enough for the player to be
/// back before the match would count as stuck.
constexpr TimeSpan kLongestJourney = 30s;

}  // namespace

FaultyMatch::FaultyMatch(std::uint64_t seed, bool isHostPlain, Tally& tally)
    : _tally(tally),
      _random(seed),
      _hostsChance(seed ^ kHostsSeed),
      _plan(FaultPlan::Draw(seed, _random, _hostsChance, isHostPlain)),
      _host{SeatOptions("Ann", _folders.front()), SeatOptions("Bob", _folders.back())},
      _lines{FaultyLine(_host.First(), _plan, _random, tally), FaultyLine(_host.Second(), _plan, _random, tally)} {
  for (Seat& seat : _host.Seats()) {
    _auditor.Watch(seat, LineOf(seat));
    _listening += LineOf(seat).OnDelivered.Subscribe([this, &seat](const auto&) {
      _lastNews[&seat] = seat.Frame();
      if (_auditor.HasHeardTheEnd(seat) && _endsAnswered.insert(&seat).second) PlanTheEnd(seat);
    });
    // Not a broken promise: the host may end a match between taking a deal and hearing of it, or while the reset is
    // on its way. Once the device has heard of the end, though, it has no clock left to ask for.
    _listening += LineOf(seat).OnSent.Subscribe([this, &seat](const TopicMessage& tm) {
      if (tm.Key() != "RESET_TIMER" || tm.MatchUuid() != _host.MatchUuid() || !_auditor.HasHeardTheEnd(seat)) return;
      ++_tally[kLateClockReset];
      ++_lateResetsOnTheirWay[&seat];
    });
    _listening += LineOf(seat).OnServed.Subscribe([this, &seat](const TopicMessage& tm) {
      CloseIfDue();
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
  // Away at another match, he waits to be brought back.
  if (_away.contains(&seat) || !IsWorthALook(seat)) return;
  const Screen screen = seat.Client().Look();
  _auditor.CheckScreen(seat, screen);
  if (screen.Offers("reload")) {
    StartAfresh(seat, "reloads at the prompt");
    _auditor.OnReloadAsked(seat);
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

// A write that the server has taken may have its answer still to come, and an answer may still change the screen.
bool FaultyMatch::IsSettled() {
  if (!_auditor.IsOver() || _auditor.HasOpenRefusal() || UtcNow() - _lastFreshStart < kTimeToClearTheTable)
    return false;
  if (std::ranges::any_of(_host.Seats(), [this](const Seat& seat) { return _auditor.AwaitsAnswer(seat); }))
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
  EndJourney(seat);
  seat.Restart();
  _auditor.OnRestarted(seat);
  ComeBackSoon(seat);
}

void FaultyMatch::Leave(Seat& seat) {
  // The host has taken him to another match, and brings him back itself.
  if (_away.contains(&seat)) return;
  Unload(seat, "leaves");
  EndJourney(seat);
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

void FaultyMatch::EndJourney(const Seat& seat) {
  ++_journeys[&seat];
  _away.erase(&seat);
}

void FaultyMatch::Record(const Seat& seat, const std::string& deed) {
  ++_tally[deed];
  OnNews.Raise(seat, deed);
}

void FaultyMatch::Within(TimeSpan longest, std::function<void()> deed) {
  _agenda.emplace(_host.First().Frame() + 1 + FramesIn(SpanUpTo(longest, _random)), std::move(deed));
}

// Within moments, which may find a move on its way; or as soon as the player to move has only to pass, which his game
// may do on the copy that ends the match. The host only holds what the games wrote, in which nobody is left to pass.
void FaultyMatch::CloseIfDue() {
  if (!_plan.ClosingStep || _isClosing || _auditor.Match().Step < *_plan.ClosingStep) return;
  if (!_plan.IsClosingOnAPass) {
    _isClosing = true;
    return HostWithin(kLatestClosing, [this] { Close("is given the match by the host"); });
  }
  if (!_auditor.IsNextToPass()) return;
  _isClosing = true;
  Close("is given the match by the host as the player to move has to pass");
}

void FaultyMatch::Close(const std::string& how) {
  if (_auditor.IsOver()) return;
  Seat& winner = _host.Seats().at(_hostsChance.Next(2));
  Record(winner, how);
  winner.Host().Matches().Close(_host.MatchUuid(), _plan.ClosingStatus);
  _auditor.FollowServer();
}

void FaultyMatch::PlanTheEnd(Seat& seat) {
  for (int echo = 0; echo < _plan.EchoesOfTheEnd; ++echo) {
    HostWithin(kLatestEcho, [this, &seat] {
      Record(seat, "is pushed the end again");
      _host.Push(seat);
    });
  }
  if (_plan.IsResumedAfterTheEnd) {
    HostWithin(kLatestResume, [this, &seat] {
      Record(seat, "resumes after the end");
      LineOf(seat).Command({Topics::kGameUI, "APP_RESUMED"});
    });
  }
  if (_plan.Detour != AfterTheEnd::Stays && &seat == &_host.Seats().at(_plan.DetouringSeat))
    AfterFrames(1 + _hostsChance.Next(kFewFrames), [this, &seat] { TakeAway(seat); });
}

void FaultyMatch::TakeAway(Seat& seat) {
  // The host shows no match that it could take him from.
  if (!_auditor.IsLoaded(seat)) return;
  const int journey = ++_journeys[&seat];
  const DateTime deadline = UtcNow() + kLongestJourney;
  _away.insert(&seat);
  switch (_plan.Detour) {
    case AfterTheEnd::Leaves:
      Unload(seat, "leaves as the match ends");
      return BringBack(seat, journey);
    case AfterTheEnd::LoadsAnother:
      Unload(seat, "loads another match as the match ends");
      return AfterFrames(1 + _hostsChance.Next(kFewFrames), [this, &seat, journey, deadline] {
        if (!IsOnJourney(seat, journey)) return;
        RefuseFetchesOfAnother(seat);
        Load(seat, AnotherMatchFor(seat));
        AwaitTheOtherMatch(seat, journey, deadline);
      });
    case AfterTheEnd::SwitchesToAnother: {
      _auditor.OnLeaving(seat);
      StartAfresh(seat, "is switched to another match as the match ends");
      RefuseFetchesOfAnother(seat);
      const TopicMessageFields fields{.RequestId = fmt::format("switch-{}", ++_commandsSent),
                                      .MatchUuid = AnotherMatchFor(seat)};
      LineOf(seat).Command({Topics::kGameUI, "SWITCH_CASUAL_GAME", fields});
      return AwaitTheOtherMatch(seat, journey, deadline);
    }
    case AfterTheEnd::AsksForARematch:
      return AskForARematch(seat, journey, deadline);
    default:
      _away.erase(&seat);
  }
}

// The host answers the rematch by switching to it.
void FaultyMatch::AskForARematch(Seat& seat, int journey, DateTime deadline) {
  if (!IsOnJourney(seat, journey)) return;
  if (UtcNow() > deadline) return BringBack(seat, journey);
  const Screen screen = seat.Client().IsBusy() ? Screen() : seat.Client().Look();
  if (!screen.Offers("rematch")) {
    return AfterFrames(kFramesBetweenLooks,
                       [this, &seat, journey, deadline] { AskForARematch(seat, journey, deadline); });
  }
  _auditor.OnLeaving(seat);
  StartAfresh(seat, "asks for a rematch as the match ends");
  RefuseFetchesOfAnother(seat);
  seat.Client().TapAt(screen.Controls.at("rematch").Center());
  AwaitTheOtherMatch(seat, journey, deadline);
}

// Until the other match is on screen, or has failed for good and the prompt has been looked at.
void FaultyMatch::AwaitTheOtherMatch(Seat& seat, int journey, DateTime deadline) {
  if (!IsOnJourney(seat, journey)) return;
  const bool isBusy = seat.Client().IsBusy();
  if (!isBusy) _auditor.CheckLoad(seat, seat.Client().Look());
  if ((!isBusy && _auditor.HasSettledAnotherLoad(seat)) || UtcNow() > deadline) return BringBack(seat, journey);
  AfterFrames(kFramesBetweenLooks, [this, &seat, journey, deadline] { AwaitTheOtherMatch(seat, journey, deadline); });
}

void FaultyMatch::BringBack(Seat& seat, int journey) {
  if (_plan.Detour != AfterTheEnd::Leaves) Unload(seat, "comes back to the match");
  AfterFrames(1 + _hostsChance.Next(kFewFrames), [this, &seat, journey] {
    if (!IsOnJourney(seat, journey)) return;
    _away.erase(&seat);
    Load(seat, _host.MatchUuid());
  });
}

void FaultyMatch::Unload(Seat& seat, const std::string& how) {
  _auditor.OnLeaving(seat);
  StartAfresh(seat, how);
  LineOf(seat).Command({Topics::kGameUI, "UNLOAD_GAME"});
}

void FaultyMatch::Load(Seat& seat, const std::string& matchUuid) {
  const bool isBlitz = matchUuid == _host.MatchUuid() && _plan.Type == MatchType::Blitz;
  const TopicMessageFields fields{.RequestId = fmt::format("load-{}", ++_commandsSent), .MatchUuid = matchUuid};
  LineOf(seat).Command({Topics::kGameUI, isBlitz ? "LOAD_BLITZ_GAME" : "LOAD_CASUAL_GAME", fields});
}

// One that the opponent is to deal, so that the player's game writes nothing to it.
std::string FaultyMatch::AnotherMatchFor(Seat& seat) {
  Seat& opponent = _host.OpponentOf(seat);
  const int mask = MatchMask::GetMask(MatchType::Casual, _plan.Variant, MatchWinScoreLevel::Low);
  const auto matchUuid = seat.Host().Matches().Create(mask, opponent.Uuid()).Form.Uuid;
  opponent.Host().Matches().Accept(matchUuid);
  return matchUuid;
}

void FaultyMatch::RefuseFetchesOfAnother(const Seat& seat) {
  if (_plan.FailedFetch) LineOf(seat).RefuseFetchesBesides(_host.MatchUuid(), *_plan.FailedFetch, _plan.FailedFetches);
}

void FaultyMatch::HostWithin(TimeSpan longest, std::function<void()> deed) {
  AfterFrames(1 + FramesIn(SpanUpTo(longest, _hostsChance)), std::move(deed));
}

void FaultyMatch::AfterFrames(int frames, std::function<void()> deed) {
  _agenda.emplace(_host.First().Frame() + frames, std::move(deed));
}

}  // namespace pelmar
