#pragma once

#include <vector>

#include "platform/runtime/random.h"
#include "rules/game.h"

namespace pelmar {

/// Every play that the rules allow the local player, on every side.
inline std::vector<Play> LegalPlays(const Game& game) {
  const GameData& data = game.GameData();
  if (data.Board.IsEmpty() && game.MustPlayHighestBoneThisTurn()) {
    return {{GameData::HighestBoneForPlayer(data.GoodGuy), BranchSide::Spinner}};
  }
  std::vector<Play> plays;
  for (Bone bone : data.GoodGuy.Bones) {
    if (data.Board.IsEmpty()) plays.push_back({bone, BranchSide::Spinner});
    for (BranchSide side : kWalkOrder) {
      if (bone.MatchesHead(data.Board.HeadAtBranchSide(side))) plays.push_back({bone, side});
    }
  }
  return plays;
}

/// Makes one legal move for the local player: any play, or else a draw. False when there is neither.
inline bool MoveAtRandom(Game& game) {
  GameData& data = game.GameData();
  if (auto plays = LegalPlays(game); !plays.empty()) {
    Play play = plays[Random::Shared().Next(static_cast<int>(plays.size()))];
    game.PlayOnBranchSide(play.Bone, play.BranchSide);
    return true;
  }
  int slot = data.Boneyard.IndexOfRandomBone();
  if (slot >= 0) game.PlayerDrawBoneFromBoneyard(data.GoodGuy, data.Boneyard[slot], true);
  return slot >= 0;
}

/// Moves for the local player until the game is over or the turn stays with the opponent.
inline void PlayOnAtRandom(Game& game) {
  const GameData& data = game.GameData();
  while (!data.IsOver && data.IsGoodGuysTurn && MoveAtRandom(game)) continue;
}

}  // namespace pelmar
