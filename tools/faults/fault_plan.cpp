/*
 * Draws what one match is in for and puts it into words. Draw takes the match's own faults from
 * one stream of chance and leaves the host's deeds to DrawHostsDeeds, which reads a second stream.
 * Both are read in a fixed order, so the same seeds give the same plan again, and a draw added or
 * moved changes what is drawn after it. Happens and SpanUpTo also serve whoever carries the plan
 * out.
 */
#include "faults/fault_plan.h"

#include <array>
#include <vector>

#include <fmt/format.h>

namespace pelmar {
namespace {

using enum AfterTheEnd;

// Two types and three variants share no factor, so six seeds in a row give each pairing once: seed
// 7 is Blitz (7 % 2 = 1) with Draw (7 % 3 = 1).
constexpr std::array kTypes{MatchType::Casual, MatchType::Blitz};
constexpr std::array kVariants{MatchVariant::Fives, MatchVariant::Draw, MatchVariant::Block};

constexpr double kChanceOfEachKind = 0.75;
constexpr double kChanceOfGivingUp = 0.2;
constexpr int kLatestGivingUpStep = 100;

constexpr std::array kClosings{MultiplayerMatchStatus::Ended, MultiplayerMatchStatus::Declined,
                               MultiplayerMatchStatus::AdminClosed, MultiplayerMatchStatus::Cancelled};
constexpr std::array kOutages{TopicMessageExceptionType::CouldNotObtainMutexLock,
                              TopicMessageExceptionType::NetworkUnavailable, TopicMessageExceptionType::UnknownServer,
                              TopicMessageExceptionType::Unknown};
constexpr double kChanceOfClosing = 0.25;
constexpr double kChanceOfEchoes = 0.3;
constexpr int kMostEchoes = 4;
constexpr double kChanceOfResuming = 0.2;
constexpr double kChanceOfDetour = 0.35;
constexpr double kChanceOfFailedFetch = 0.6;
/// As many as a game tries before it gives up.
constexpr int kFetchesInAnOutage = 5;

template <class T, std::size_t N>
T AnyOf(const std::array<T, N>& choices, Random& random) {
  return choices.at(random.Next(N));
}

std::vector<AfterTheEnd> DetoursFor(MatchType type) {
  if (type == MatchType::Casual) return {Leaves, LoadsAnother, SwitchesToAnother, AsksForARematch};
  return {Leaves, LoadsAnother};
}

const char* Describe(AfterTheEnd detour) {
  switch (detour) {
    case Leaves:
      return "leaves";
    case LoadsAnother:
      return "loads another match";
    case SwitchesToAnother:
      return "switches to another match";
    case AsksForARematch:
      return "asks for a rematch";
    default:
      return "stays";
  }
}

// An early return leaves the later fields at their defaults: no detour, or no failed fetch.
void DrawHostsDeeds(FaultPlan& plan, Random& random) {
  if (Happens(kChanceOfClosing, random)) {
    plan.ClosingStep = 1 + random.Next(kLatestGivingUpStep);
    plan.ClosingStatus = AnyOf(kClosings, random);
    plan.IsClosingOnAPass = Happens(0.5, random);
  }
  plan.EchoesOfTheEnd = Happens(kChanceOfEchoes, random) ? 1 + random.Next(kMostEchoes) : 0;
  plan.IsResumedAfterTheEnd = Happens(kChanceOfResuming, random);
  if (!Happens(kChanceOfDetour, random)) return;
  const auto detours = DetoursFor(plan.Type);
  plan.Detour = detours.at(random.Next(static_cast<int>(detours.size())));
  plan.DetouringSeat = random.Next(2);
  // A player who merely leaves loads no other match, so there is no fetch to fail.
  if (plan.Detour == Leaves || !Happens(kChanceOfFailedFetch, random)) return;
  const bool isGone = Happens(0.5, random);
  plan.FailedFetch = isGone ? TopicMessageExceptionType::NotFound : AnyOf(kOutages, random);
  plan.FailedFetches = isGone ? 1 : kFetchesInAnOutage;
}

}  // namespace

FaultPlan FaultPlan::Draw(std::uint64_t seed, Random& random, Random& hostsChance, bool isHostPlain) {
  // About a quarter of the plans get 0 for a kind, the rest an even draw below most. A kind left
  // out uses one draw, the others two.
  const auto upTo = [&](double most) { return Happens(kChanceOfEachKind, random) ? random.NextDouble() * most : 0; };
  // Braces evaluate their initializers from left to right, so the draws come in the order written
  // here.
  FaultPlan plan{
      .Type = kTypes[seed % kTypes.size()],
      .Variant = kVariants[seed % kVariants.size()],
      .Delay = upTo(1),
      .Repeat = upTo(0.8),
      .Drop = upTo(0.6),
      .ErrorReply = upTo(0.4),
      .Kill = upTo(0.08),
      .Leave = upTo(0.15),
      .GivingUpStep = Happens(kChanceOfGivingUp, random) ? Something(random.Next(kLatestGivingUpStep)) : Nothing};
  if (!isHostPlain) DrawHostsDeeds(plan, hostsChance);
  return plan;
}

std::string FaultPlan::ToString() const {
  std::string text =
      fmt::format("{} {}: delay {:.2f}, repeat {:.2f}, drop {:.2f}, error {:.2f}, kill {:.2f}, leave {:.2f}",
                  pelmar::ToString(Type), pelmar::ToString(Variant), Delay, Repeat, Drop, ErrorReply, Kill, Leave);
  if (ClosingStep) {
    text += fmt::format("; the host ends it {} step {} as {}", IsClosingOnAPass ? "on a pass from" : "at", *ClosingStep,
                        pelmar::ToString(ClosingStatus));
  }
  if (EchoesOfTheEnd > 0) text += fmt::format("; the end is pushed {} more times", EchoesOfTheEnd);
  if (IsResumedAfterTheEnd) text += "; resumed after the end";
  if (Detour != Stays)
    text += fmt::format("; after the end the {} player {}", DetouringSeat == 0 ? "first" : "second", Describe(Detour));
  // Drawn only together with a detour, so there is a sentence about the player to continue.
  if (FailedFetch)
    text += fmt::format(", whose fetch fails {} times with {}", FailedFetches, static_cast<int>(*FailedFetch));
  return text;
}

// The comparison is strict, so a chance of 0 does not happen even on a draw of 0.
bool Happens(double chance, Random& random) { return random.NextDouble() < chance; }

// Cubing pulls the draw towards zero: 0.5 out of 8 s gives 1 s.
TimeSpan SpanUpTo(TimeSpan longest, Random& random) {
  const double part = random.NextDouble();
  return Seconds(ToSeconds(longest) * part * part * part);
}

}  // namespace pelmar
