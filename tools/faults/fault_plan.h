#pragma once

#include <cstdint>
#include <string>

#include "core/records/match_enums.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"

namespace pelmar {

/// What one match is in for. Each kind of fault is left out of some matches, since one often hides another: a kill
/// frees a player who is stuck, and a repeated push makes up for a dropped one.
struct FaultPlan {
  MatchType Type;
  MatchVariant Variant;

  /// The chances for each message.
  double Delay = 0;
  double Repeat = 0;
  double Drop = 0;
  double ErrorReply = 0;

  /// The chances for each move, that either player is killed or leaves and comes back soon afterwards.
  double Kill = 0;
  double Leave = 0;

  /// The step at which somebody resigns, or lets the clock of a blitz match run out.
  Option<int> GivingUpStep;

  /// Seeds in a row take the types and variants in turn.
  static FaultPlan Draw(std::uint64_t seed, Random& random);

  std::string ToString() const;
};

bool Happens(double chance, Random& random);

/// Mostly short: the races are won and lost within a few frames.
TimeSpan SpanUpTo(TimeSpan longest, Random& random);

}  // namespace pelmar
