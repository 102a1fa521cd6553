/*
 * Makes independent copies stripped of derived board values; the swapped one exchanges hands and
 * scores and inverts both turn flags, so a second swap restores the stored position.
 */
#include "rules/state/game_data_helper.h"

#include <utility>

namespace pelmar::GameDataHelper {

GameData Copy(const GameData& gameData) {
  GameData copy = gameData;
  copy.Board.ClearHeads();
  copy.Board.BoardCount = 0;
  return copy;
}

GameData CopyWithSwappedPlayers(const GameData& gameData) {
  GameData copy = Copy(gameData);
  std::swap(copy.GoodGuy, copy.BadGuy);
  copy.IsGoodGuysTurn = !copy.IsGoodGuysTurn;
  copy.DidGoodGuyStartThisRound = !copy.DidGoodGuyStartThisRound;
  return copy;
}

}  // namespace pelmar::GameDataHelper
