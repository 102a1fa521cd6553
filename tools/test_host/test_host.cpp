/*
 * Keeps two games and the host's frame loop on one frame count while a match is played. Stepping
 * either client leads to CatchUpWith, which steps the other client, pumps both seats' messages to
 * the host and then runs the loop forward. Wait and PlayUntil therefore drive the clients and
 * leave the loop alone.
 */
#include "test_host/test_host.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "match/forms/match_mask.h"

namespace pelmar {
namespace {

constexpr DateTime kStart = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
/// How often messages are passed on while time goes by, and so about how long one takes.
constexpr TimeSpan kTick = 200ms;

bool ShowsResult(Seat& seat) { return seat.Client().Look().Labels.contains("status"); }

}  // namespace

TestHost::TestHost(const Seat::Options& first, const Seat::Options& second)
    : _loop(kStart), _seats{Seat(_store, first), Seat(_store, second)} {
  for (Seat& seat : _seats) _following += seat.Client().Stepped.Subscribe([this, &seat] { CatchUpWith(seat); });
  Wait(2 * kTick);
}

void TestHost::StartMatch(MatchType type, MatchVariant variant) {
  const auto level = type == MatchType::Blitz ? MatchWinScoreLevel::Blitz : MatchWinScoreLevel::Low;
  _matchUuid = First().Host().Matches().Create(MatchMask::GetMask(type, variant, level), Second().Uuid()).Form.Uuid;
  for (Seat& seat : _seats) seat.Host().Open(_matchUuid);
}

void TestHost::LeaveMatch() {
  for (Seat& seat : _seats) seat.PassToModule({Topics::kGameUI, "UNLOAD_GAME"});
  Wait(kTick);
}

void TestHost::Push(const Seat& seat) {
  const Data seen(_store.FindMatch(_matchUuid)->SeenBy(seat.Uuid()));
  _store.Post(seat.Uuid(), {Topics::kMatch, "DATA", {.MatchUuid = _matchUuid, .Data = seen}});
}

void TestHost::Wait(TimeSpan span) {
  // Stepping the first client is enough, as the second follows through CatchUpWith. Spans are
  // rounded up to whole ticks: 500 ms takes three, so 600 ms pass.
  for (TimeSpan waited{}; waited < span; waited += kTick) First().Client().Step(FramesIn(kTick));
}

void TestHost::PlayUntil(const std::string& what, const std::function<bool()>& isDone) {
  int step = Match().Step;
  for (DateTime lastStep = UtcNow(); !isDone(); Wait(kTick)) {
    // The timer restarts whenever the step changes, so kPatience limits one standstill and not the
    // whole match.
    if (const int latest = Match().Step; std::exchange(step, latest) != latest) lastStep = UtcNow();
    if (UtcNow() - lastStep > kPatience)
      throw TimeoutError("The match stands still, short of " + what + ": " + Match().ToString());
    for (Seat& seat : _seats) {
      if (!seat.Client().IsBusy()) seat.Hand().Move();
    }
  }
}

void TestHost::PlayToTheEnd() {
  const auto isOver = [this] { return MultiplayerMatchStatusExt::IsOver(Match().Status); };
  PlayUntil("the result", [&] { return isOver() && std::ranges::all_of(_seats, ShowsResult); });
}

void TestHost::CatchUpWith(Seat& leader) {
  // Stepping the follower below raises its own Stepped event, which would otherwise come back here
  // with the roles swapped.
  if (std::exchange(_isCatchingUp, true)) return;
  const Subscription done([this] { _isCatchingUp = false; });
  const int frame = leader.Frame();
  Seat& follower = OpponentOf(leader);
  // With the leader at frame 612 and the follower at 600, this steps 12; the loop then runs to 612
  // too.
  follower.Client().Step(frame - follower.Frame());
  for (Seat& seat : _seats) seat.Pump();
  while (_loop.FrameCount() < frame) _loop.StepVirtualFrame();
}

}  // namespace pelmar
