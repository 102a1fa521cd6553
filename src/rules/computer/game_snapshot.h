#pragma once

#include <string>

#include "rules/bones/bone_set.h"
#include "rules/computer/board_snapshot.h"

namespace pelmar {

using SnapshotBones = FixedList<Bone, BoneSet::Count>;

/// A position as the computer knows it. Here "the player" is the computer, and the opponent is the human.
struct GameSnapshot {
  SnapshotBones PlayerBones;
  /// Every bone that the computer cannot see; the opponent may hold any of them.
  SnapshotBones HiddenBones;
  int NumberOpponentBones = 0;
  bool IsPlayersTurn = false;
  BoardSnapshot Board;

  GameSnapshot Clone() const { return *this; }

  GameSnapshot& ChangeTurn();
  /// Plays a bone of the side to move, and leaves the turn with that side.
  GameSnapshot& ApplyMove(const SnapshotMove& move, bool isFivesVariant);

  std::string ToString() const;

 private:
  void RemovePlayedBone(const SnapshotMove& move);
};

}  // namespace pelmar
