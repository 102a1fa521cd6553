#pragma once

#include <cstdint>
#include <string>

#include "core/host/topic_message_exception.h"
#include "core/records/match_enums.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"

namespace pelmar {

/// What the host does with a player's game just after he has heard that the match is over.
enum class AfterTheEnd {
  Stays,
  /// Unloads the match and loads it again, as a player who goes to the list and back.
  Leaves,
  /// Unloads the match, loads another and then this one again.
  LoadsAnother,
  /// Switches to another casual match and then back.
  SwitchesToAnother,
  /// The player asks for a rematch of a casual match, which the host switches to, and then comes back.
  AsksForARematch,
};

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

  // What the host itself does, as a network does not. It is drawn from chance of its own, so that a match in which the
  // host does none of it goes as it did before the host could.

  /// The step from which the host ends the match for a reason of its own, and how. It may wait for a moment at which
  /// the player to move can neither play nor draw. With real games that moment does not come, as the game that blocks
  /// the other writes his pass in its own turn, so such a match ends by play; the plan is kept for the seeds drawn so.
  Option<int> ClosingStep;
  MultiplayerMatchStatus ClosingStatus{};
  bool IsClosingOnAPass = false;
  /// How many more times the host pushes the end to each player who has heard it.
  int EchoesOfTheEnd = 0;
  /// The host application comes back to the foreground just after a player has heard the end.
  bool IsResumedAfterTheEnd = false;
  AfterTheEnd Detour = AfterTheEnd::Stays;
  /// The first player or the second.
  int DetouringSeat = 0;
  /// What the server answers the fetches of the other match with, and how many times.
  Option<TopicMessageExceptionType> FailedFetch;
  int FailedFetches = 0;

  /// Seeds in a row take the types and variants in turn.
  static FaultPlan Draw(std::uint64_t seed, Random& random, Random& hostsChance, bool isHostPlain = false);

  std::string ToString() const;
};

bool Happens(double chance, Random& random);

/// Mostly short: the races are won and lost within a few frames.
TimeSpan SpanUpTo(TimeSpan longest, Random& random);

}  // namespace pelmar
