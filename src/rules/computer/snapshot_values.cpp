/*
 * Puts a number on positions where the search stops, treating the hidden bones as if each carried
 * the average pips. The scores for going out and the boneyard penalty leave the sign to the
 * caller, while the locked score is already from the computer's point of view.
 */
#include "rules/computer/snapshot_values.h"

#include <algorithm>
#include <cmath>

#include "rules/game.h"

namespace pelmar::SnapshotValues {
namespace {

// Under the default rounding mode 12.5 gives 12 and 13.5 gives 14.
int RoundHalfToEven(float value) { return static_cast<int>(std::lrint(value)); }

float Ratio(int numerator, int denominator) { return static_cast<float>(numerator) / static_cast<float>(denominator); }

int CountPlayable(const SnapshotBones& bones, const HeadList& heads) {
  return static_cast<int>(std::ranges::count_if(bones, [&](Bone bone) {
    return std::ranges::any_of(heads, [bone](const Head& head) { return bone.MatchesHead(head); });
  }));
}

}  // namespace

int GetValueTotal(const SnapshotBones& bones) { return PipsOf(bones); }

int GetPelmarScore(const GameSnapshot& snapshot) {
  return snapshot.IsPlayersTurn ? GetPlayerPelmarScore(snapshot) : GetOpponentPelmarScore(snapshot);
}

int GetPlayerPelmarScore(const GameSnapshot& snapshot) {
  const SnapshotBones& hidden = snapshot.HiddenBones;
  if (snapshot.PlayerBones.Any() || !hidden.Any()) return 0;
  // With 60 hidden pips on 10 bones, 4 of them held, the opponent is expected to hold 24, which
  // rounds to 25 points.
  float expectedPips = Ratio(GetValueTotal(hidden) * snapshot.NumberOpponentBones, hidden.Size());
  return Game::RoundToNearestFive(RoundHalfToEven(expectedPips));
}

int GetOpponentPelmarScore(const GameSnapshot& snapshot) {
  return snapshot.NumberOpponentBones > 0 ? 0 : Game::RoundToNearestFive(GetValueTotal(snapshot.PlayerBones));
}

int GetBoneyardPenalty(const GameSnapshot& snapshot) {
  const SnapshotBones& hidden = snapshot.HiddenBones;
  if (!hidden.Any()) return 0;
  float boneyardShare = Ratio(hidden.Size() - snapshot.NumberOpponentBones, hidden.Size());
  float boneyardPips = boneyardShare * static_cast<float>(GetValueTotal(hidden));
  // With 60 pips on 10 hidden bones, 4 held and 2 that fit, the boneyard's 36 pips are divided by
  // 3, giving 12. The added 1 keeps the divisor above zero.
  return RoundHalfToEven(boneyardPips / static_cast<float>(CountPlayable(hidden, snapshot.Board.Heads) + 1));
}

int GetLockedScore(const GameSnapshot& snapshot) {
  const SnapshotBones& hidden = snapshot.HiddenBones;
  // Whole-number division: 62 pips on 10 bones average 6.
  int averagePips = hidden.Any() ? GetValueTotal(hidden) / hidden.Size() : 0;
  return averagePips * snapshot.NumberOpponentBones - GetValueTotal(snapshot.PlayerBones);
}

}  // namespace pelmar::SnapshotValues
