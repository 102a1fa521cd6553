/*
 * Searches ahead from a snapshot of the live game and turns the best move back into a play on a
 * side of the board. CalculateValues and CalculateValue call each other by way of
 * GetNextMoveBestValue, until the depth is used up, a side goes out, a move is forced or no reply
 * fits. Values are kept from the computer's point of view, so the opponent's turn looks for the
 * lowest. Each move is tried on its own copy of the position.
 */
#include "rules/computer/minimax_ai_strategy.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "platform/runtime/bool_text.h"
#include "platform/runtime/type_name.h"
#include "rules/computer/snapshot_values.h"
#include "rules/game.h"

namespace pelmar {
namespace {

// A damaged stored state can repeat a bone. Counting it once keeps the search within its bounds.
void AddBones(SnapshotBones& to, const BoneList& from) {
  for (Bone bone : from) {
    if (!bone.IsMarker()) to.AddIfNew(bone);
  }
}

/// Turns a gain of the side to move into a value for the computer.
int ForComputer(const GameSnapshot& snapshot, int gain) { return snapshot.IsPlayersTurn ? gain : -gain; }

}  // namespace

std::string MinimaxAIStrategy::ToString() const {
  return fmt::format("<MinimaxAIStrategy> Depth: {0} Sample? {1} SampleRate: {2}", _depth, BoolText(_sample),
                     _opponentSampleRate);
}

Option<Play> MinimaxAIStrategy::BestPlay() {
  GameSnapshot snapshot = GetSnapshot();
  return GetBestPlay(snapshot, GetMoves(snapshot));
}

Option<Play> MinimaxAIStrategy::BestFirstPlay() {
  GameSnapshot snapshot = GetSnapshot();
  return GetBestPlay(snapshot, GetFirstMoves(snapshot));
}

GameSnapshot MinimaxAIStrategy::GetSnapshot() const {
  const GameData& data = _game.GameData();
  // Whoever is on turn in the live game becomes "the player" here, so the snapshot starts with
  // IsPlayersTurn set.
  GameSnapshot snapshot{.NumberOpponentBones = data.WaitingPlayer().Bones.Count(), .IsPlayersTurn = true};
  AddBones(snapshot.PlayerBones, data.CurrentPlayer().Bones);
  AddBones(snapshot.HiddenBones, data.WaitingPlayer().Bones);
  // In Block the boneyard is dealt placeholders, so the bones out of play have to come from
  // GetUnusedBones.
  if (_game.Variant() == MatchVariant::Block) {
    AddBones(snapshot.HiddenBones, data.GetUnusedBones());
  } else {
    AddBones(snapshot.HiddenBones, data.Boneyard);
  }
  snapshot.Board.Spinner = data.Board.Spinner;
  for (BranchSide side : kWalkOrder) {
    if (auto head = data.Board.HeadAtBranchSide(side)) snapshot.Board.Heads.Add(*head);
  }
  return snapshot;
}

MinimaxAIStrategy::Moves MinimaxAIStrategy::GetFirstMoves(const GameSnapshot& snapshot) {
  Moves moves;
  // The head is left empty, which ApplyMove takes as the opening bone and SideOf as the spinner.
  for (Bone bone : snapshot.PlayerBones) moves.Add({bone});
  return moves;
}

MinimaxAIStrategy::Moves MinimaxAIStrategy::GetMoves(const GameSnapshot& snapshot) {
  Moves moves;
  // Equal ends, such as the bare sides of a spinner, would otherwise give the same move several
  // times.
  HeadList heads = snapshot.Board.DistinctHeads();
  for (Bone bone : snapshot.IsPlayersTurn ? snapshot.PlayerBones : snapshot.HiddenBones) {
    for (const Head& head : heads) {
      if (bone.MatchesHead(head)) moves.Add({bone, head});
    }
  }
  return moves;
}

Option<Play> MinimaxAIStrategy::GetBestPlay(const GameSnapshot& snapshot, Moves moves) {
  // The result points into the local list of moves, so it must not outlive this call.
  const SnapshotMove* best = CalculateValues(moves, snapshot, 0);
  if (best == nullptr) return Nothing;

  BranchSide side = SideOf(*best);
  if (side == BranchSide::None) {
    Remote::Log(*this, "Bad Spinner Play", DescribeForLog(*best, side));
    return BestPlayOnAnOpenSide(moves);
  }
  if (best->Head && !best->Bone.MatchesHead(_game.GameData().Board.HeadAtBranchSide(side))) {
    Remote::Log(*this, "Bad Play", fmt::format("{} Game:{}", DescribeForLog(*best, side), TypeName(typeid(_game))));
  }
  return Play{best->Bone, side};
}

Option<Play> MinimaxAIStrategy::BestPlayOnAnOpenSide(const Moves& moves) const {
  const SnapshotMove* best = nullptr;
  for (const SnapshotMove& move : moves) {
    // The first move is the computer's own, so no move was skipped and the values can be compared.
    // On a tie the earlier move stays.
    if (SideOf(move) != BranchSide::None && (best == nullptr || move.Value > best->Value)) best = &move;
  }
  if (best == nullptr) return Nothing;
  return Play{best->Bone, SideOf(*best)};
}

// The search knows ends, not sides, so it may choose an end that the computer keeps off.
BranchSide MinimaxAIStrategy::SideOf(const SnapshotMove& move) const {
  if (!move.Head) return BranchSide::Spinner;
  const Board& board = _game.GameData().Board;
  for (BranchSide side : SidesOpenToComputer(board)) {
    // The first side in walk order wins when several show the same head.
    if (board.HeadAtBranchSide(side) == move.Head) return side;
  }
  return BranchSide::None;
}

std::string MinimaxAIStrategy::DescribeForLog(const SnapshotMove& move, BranchSide side) const {
  const Board& board = _game.GameData().Board;
  return fmt::format("EWPlayed:{0} Heads:{1} Branch:{2} Move:{3}", BoolText(board.AreEastWestPlayed()),
                     board.HeadsDescription(), pelmar::ToString(side), move.ToString());
}

const SnapshotMove* MinimaxAIStrategy::CalculateValues(Moves& moves, const GameSnapshot& snapshot, int depth) {
  // A forced move is not followed up and counts 0. The levels are tuned with that blind spot.
  if (moves.Size() == 1) return moves.begin();

  const SnapshotMove* best = nullptr;
  for (SnapshotMove& move : moves) {
    // The first reply is always followed, so a list with moves in it never yields null. A skipped
    // reply keeps the value 0 but cannot become the best.
    if (best != nullptr && SkipsReply(snapshot)) continue;
    move.Value = CalculateValue(snapshot.Clone().ApplyMove(move, _game.IsFives()), move, depth);
    // For the opponent a lower value wins: 3 against a best of 8 differs by -5, which ForComputer
    // turns into 5. Equal values keep the earlier move.
    if (best == nullptr || ForComputer(snapshot, move.Value - best->Value) > 0) best = &move;
  }
  return best;
}

bool MinimaxAIStrategy::SkipsReply(const GameSnapshot& snapshot) {
  if (!_sample || snapshot.IsPlayersTurn) return false;
  // Replies are drawn from HiddenBones, so the divisor is not zero here. With 7 bones held of 14
  // hidden the chance is 0.5, and a sample rate of 0.1 leaves a limit of 0.05, above which the
  // reply is skipped.
  float chanceOfHolding =
      static_cast<float>(snapshot.NumberOpponentBones) / static_cast<float>(snapshot.HiddenBones.Size());
  return _random.NextDouble() > std::min(chanceOfHolding, 1.0f) * _opponentSampleRate;
}

// The snapshot is the position after the move, with the turn still the mover's.
int MinimaxAIStrategy::CalculateValue(const GameSnapshot& snapshot, const SnapshotMove& move, int depth) {
  int value = ForComputer(snapshot, GetScore(snapshot, move));
  bool somebodyWentOut = !snapshot.PlayerBones.Any() || snapshot.NumberOpponentBones <= 0;
  // The score for going out is a gain of the side that moved, so it takes the same sign as the
  // points of the play.
  if (somebodyWentOut) return value + ForComputer(snapshot, SnapshotValues::GetPelmarScore(snapshot));
  // With a _depth of 2 the computer's play and one reply are valued: the play at depth 0 goes on,
  // and the reply at depth 1 stops.
  return depth + 1 >= _depth ? value : value + GetNextMoveBestValue(snapshot, depth + 1);
}

int MinimaxAIStrategy::GetScore(const GameSnapshot& snapshot, const SnapshotMove& move) const {
  // Outside Fives a play is worth the pips it sheds, so a 6-4 counts 10.
  return _game.IsFives() ? snapshot.Board.GetScore() : move.Bone.ValueTotal();
}

int MinimaxAIStrategy::GetNextMoveBestValue(const GameSnapshot& snapshot, int depth) {
  GameSnapshot next = snapshot.Clone().ChangeTurn();
  Moves replies = GetMoves(next);
  const SnapshotMove* best = CalculateValues(replies, next, depth);
  // Passes the position from before the change of turn, because ValueWithoutReply takes its sign
  // and its further moves from the side that has just moved.
  return best != nullptr ? best->Value : ValueWithoutReply(snapshot);
}

// The other side draws if it can, and otherwise passes or the round locks.
int MinimaxAIStrategy::ValueWithoutReply(const GameSnapshot& snapshot) const {
  // Hidden bones beyond the opponent's hand lie in the boneyard: 10 hidden and 7 held leave 3 to
  // draw.
  bool canDraw = _game.Variant() != MatchVariant::Block && snapshot.HiddenBones.Size() != snapshot.NumberOpponentBones;
  if (canDraw) return ForComputer(snapshot, SnapshotValues::GetBoneyardPenalty(snapshot));
  // If the mover can go on, the other side merely passes, which counts 0. The locked score is
  // already from the computer's point of view and takes no change of sign.
  return GetMoves(snapshot).Any() ? 0 : SnapshotValues::GetLockedScore(snapshot);
}

}  // namespace pelmar
