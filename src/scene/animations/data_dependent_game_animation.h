#pragma once

#include <optional>
#include <utility>

#include "rules/game_data.h"
#include "scene/animations/game_animation.h"

namespace pelmar {

/// An animation that shows one state of the game, of which it keeps its own copy.
class DataDependentGameAnimation : public GameAnimation {
 protected:
  /// Works out the heads and the board count, which the states in notifications lack.
  explicit DataDependentGameAnimation(std::optional<GameData> gameData) : _gameData(std::move(gameData)) {
    if (_gameData) _gameData->CalculateAll();
  }

  bool HasData() const { return _gameData.has_value(); }
  /// Fails when there is none.
  const GameData& Data() const { return _gameData.value(); }

 private:
  std::optional<GameData> _gameData;
};

}  // namespace pelmar
