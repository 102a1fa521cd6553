#pragma once

#include "platform/runtime/random.h"
#include "rules/computer/ai_strategy.h"
#include "rules/computer/game_snapshot.h"

namespace pelmar {

/// Looks a fixed number of plays ahead. It does not see the opponent's hand: any hidden bone may be his, and only a
/// sample of his replies is followed.
class MinimaxAIStrategy : public AIStrategy {
 public:
  /// Seven bones show any one value, and there are at most four ends.
  using Moves = FixedList<SnapshotMove, (Bone::kMaxPips + 1) * kBranchCount>;

  MinimaxAIStrategy(Game& game, int depth, bool useSampling, float sampleRate)
      : AIStrategy(game), _depth(depth), _sample(useSampling), _opponentSampleRate(sampleRate) {}

  std::string ToString() const override;

  Option<Play> BestPlay() override;
  Option<Play> BestFirstPlay() override;

  /// The live game as the player to move knows it.
  GameSnapshot GetSnapshot() const;
  static Moves GetFirstMoves(const GameSnapshot& snapshot);
  static Moves GetMoves(const GameSnapshot& snapshot);

  /// Gives the moves their values, and returns the best for the side to move: null when there are none.
  const SnapshotMove* CalculateValues(Moves& moves, const GameSnapshot& snapshot, int depth);

 private:
  Option<Play> GetBestPlay(const GameSnapshot& snapshot, Moves moves);
  Option<Play> BestPlayOnAnOpenSide(const Moves& moves) const;
  BranchSide SideOf(const SnapshotMove& move) const;
  std::string DescribeForLog(const SnapshotMove& move, BranchSide side) const;

  bool SkipsReply(const GameSnapshot& snapshot);
  int CalculateValue(const GameSnapshot& snapshot, const SnapshotMove& move, int depth);
  int GetScore(const GameSnapshot& snapshot, const SnapshotMove& move) const;
  int GetNextMoveBestValue(const GameSnapshot& snapshot, int depth);
  int ValueWithoutReply(const GameSnapshot& snapshot) const;

  int _depth;
  bool _sample;
  float _opponentSampleRate;
  Random _random;
};

}  // namespace pelmar
