#include "faults/fault_plan.h"

#include <array>

#include <fmt/format.h>

namespace pelmar {
namespace {

constexpr std::array kTypes{MatchType::Casual, MatchType::Blitz};
constexpr std::array kVariants{MatchVariant::Fives, MatchVariant::Draw, MatchVariant::Block};

constexpr double kChanceOfEachKind = 0.75;
constexpr double kChanceOfGivingUp = 0.2;
constexpr int kLatestGivingUpStep = 100;

}  // namespace

FaultPlan FaultPlan::Draw(std::uint64_t seed, Random& random) {
  const auto upTo = [&](double most) { return Happens(kChanceOfEachKind, random) ? random.NextDouble() * most : 0; };
  return {.Type = kTypes[seed % kTypes.size()],
          .Variant = kVariants[seed % kVariants.size()],
          .Delay = upTo(1),
          .Repeat = upTo(0.8),
          .Drop = upTo(0.6),
          .ErrorReply = upTo(0.4),
          .Kill = upTo(0.08),
          .Leave = upTo(0.15),
          .GivingUpStep = Happens(kChanceOfGivingUp, random) ? Something(random.Next(kLatestGivingUpStep)) : Nothing};
}

std::string FaultPlan::ToString() const {
  return fmt::format("{} {}: delay {:.2f}, repeat {:.2f}, drop {:.2f}, error {:.2f}, kill {:.2f}, leave {:.2f}",
                     pelmar::ToString(Type), pelmar::ToString(Variant), Delay, Repeat, Drop, ErrorReply, Kill, Leave);
}

bool Happens(double chance, Random& random) { return random.NextDouble() < chance; }

TimeSpan SpanUpTo(TimeSpan longest, Random& random) {
  const double part = random.NextDouble();
  return Seconds(ToSeconds(longest) * part * part * part);
}

}  // namespace pelmar
