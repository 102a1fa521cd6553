#pragma once

#include "core/records/multiplayer_match.h"
#include "rules/game.h"

namespace pelmar {

/// The game of a casual or blitz match, whose opponent moves on another device.
class MultiplayerGame : public Game {
 public:
  explicit MultiplayerGame(const MultiplayerMatch& match) : Game(match) {}

 protected:
  void OpponentPlayIfFirst() override;

 private:
  void PlayOpponentsHighestBone();
};

}  // namespace pelmar
