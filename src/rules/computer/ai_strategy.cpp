/*
 * Lists the plays of the player on turn, with the points each would score, and picks from that
 * list at random or by score. The pickers read only the shared _availablePlays, so a derived
 * strategy must first run the Calculate method that suits the board, and run it again after a
 * play.
 */
#include "rules/computer/ai_strategy.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/random.h"
#include "rules/game.h"

namespace pelmar {

std::span<const BranchSide> SidesOpenToComputer(const Board& board) {
  constexpr std::size_t kWestAndEast = 2;
  return std::span(kWalkOrder).first(board.AreEastWestPlayed() ? kWalkOrder.size() : kWestAndEast);
}

void AIStrategy::CalculateAvailablePlays() {
  _availablePlays.clear();
  for (Bone bone : _game.GameData().CurrentPlayer().Bones) AddPlaysOf(bone);
}

void AIStrategy::AddPlaysOf(Bone bone) {
  Board& board = _game.GameData().Board;
  bool hasMetBareSide = false;
  for (BranchSide side : SidesOpenToComputer(board)) {
    auto head = board.HeadAtBranchSide(side);
    if (!bone.MatchesHead(head)) continue;
    // The bare sides of a double spinner are all alike, so one stands for them all.
    if (board.IsBareSideOfDouble(head) && std::exchange(hasMetBareSide, true)) continue;
    Play play{bone, side};
    // A resulting count of 15 scores 15; a count of 13 scores 0, yet the play stays in the list.
    play.Score = Game::PointsForCount(board.BoardCountIfPlayMade(play));
    _availablePlays.push_back(play);
  }
}

void AIStrategy::CalculateAvailablePlaysForFirstMove() {
  _availablePlays.clear();
  for (Bone bone : _game.GameData().CurrentPlayer().Bones) {
    _availablePlays.push_back({bone, BranchSide::Spinner, Game::PointsForCount(bone.ValueTotal())});
  }
}

Option<Play> AIStrategy::RandomPlay() const {
  if (_availablePlays.empty()) return Nothing;
  if (_availablePlays.size() == 1) return _availablePlays.front();
  return _availablePlays[Random::Shared().Next(static_cast<int>(_availablePlays.size()))];
}

Option<Play> AIStrategy::HighestScoringAvailablePlay() const {
  // On a tie the first play listed wins, so the order of the hand decides, then the walk order of
  // the sides.
  auto best = std::ranges::max_element(_availablePlays, {}, &Play::Score);
  if (best == _availablePlays.end() || best->Score == 0) return Nothing;
  return *best;
}

}  // namespace pelmar
