/*
 * Takes the played bone from the side to move and lays it on the snapshot's board. The turn
 * changes in a separate call, so that a position can first be valued for the side that moved.
 */
#include "rules/computer/game_snapshot.h"

#include <fmt/format.h>

#include "platform/runtime/errors.h"

namespace pelmar {

GameSnapshot& GameSnapshot::ChangeTurn() {
  IsPlayersTurn = !IsPlayersTurn;
  return *this;
}

GameSnapshot& GameSnapshot::ApplyMove(const SnapshotMove& move, bool isFivesVariant) {
  RemovePlayedBone(move);
  Board.ApplyMove(move, isFivesVariant);
  return *this;
}

void GameSnapshot::RemovePlayedBone(const SnapshotMove& move) {
  if (!(IsPlayersTurn ? PlayerBones : HiddenBones).Remove(move.Bone)) throw InvalidOperationError("no bone");
  // Falls together with HiddenBones, so the number of bones outside his hand stays the same: 14
  // hidden and 7 held become 13 and 6.
  if (!IsPlayersTurn) --NumberOpponentBones;
}

std::string GameSnapshot::ToString() const {
  return fmt::format("{0} {1} {2} {3} {4}", Board.ToString(), PlayerBones.Size(), NumberOpponentBones,
                     HiddenBones.Size(), IsPlayersTurn ? "^" : "v");
}

}  // namespace pelmar
