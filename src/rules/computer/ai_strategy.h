#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/runtime/option.h"
#include "rules/board/play.h"

namespace pelmar {

class Board;
class Game;

/// The sides on which the computer plays, in walk order: it keeps off North and South until East and West hold bones.
std::span<const BranchSide> SidesOpenToComputer(const Board& board);

/// A way of choosing a play for the player to move.
class AIStrategy {
 public:
  explicit AIStrategy(Game& game) : _game(game) {}
  AIStrategy(const AIStrategy&) = delete;
  AIStrategy& operator=(const AIStrategy&) = delete;
  virtual ~AIStrategy() = default;

  virtual std::string ToString() const { return "<AIStrategy>"; }

  /// Nothing when no bone fits a side that is open to the computer.
  virtual Option<Play> BestPlay() = 0;
  /// The bone with which to open a round.
  virtual Option<Play> BestFirstPlay() = 0;

 protected:
  void CalculateAvailablePlays();
  void CalculateAvailablePlaysForFirstMove();

  Option<Play> RandomPlay() const;
  /// Nothing when no play scores.
  Option<Play> HighestScoringAvailablePlay() const;

  Game& _game;
  std::vector<Play> _availablePlays;

 private:
  void AddPlaysOf(Bone bone);
};

}  // namespace pelmar
