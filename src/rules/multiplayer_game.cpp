#include "rules/multiplayer_game.h"

namespace pelmar {

void MultiplayerGame::OpponentPlayIfFirst() {
  const auto& data = GameData();
  if (data.Round == 1 && !data.IsGoodGuysTurn && MustPlayHighestBoneThisTurn()) PlayOpponentsHighestBone();
  if (!data.IsGoodGuysTurn) NextTurn();
}

// He has no choice, so the match need not travel to him and back.
void MultiplayerGame::PlayOpponentsHighestBone() {
  auto& data = GameData();
  data.IsAutoPlaying = true;
  PlayOnBranchSide(data.HighestBoneForPlayer(data.BadGuy), BranchSide::Spinner);
  data.IsAutoPlaying = false;
}

}  // namespace pelmar
