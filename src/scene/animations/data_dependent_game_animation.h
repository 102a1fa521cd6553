#pragma once

#include <utility>

#include "platform/runtime/option.h"
#include "rules/state/game_data.h"
#include "scene/animations/game_animation.h"

namespace pelmar {

/// An animation that shows one state of the game, of which it keeps its own copy.
class DataDependentGameAnimation : public GameAnimation {
 protected:
  /// Works out the heads and the board count, which the states in notifications lack.
  explicit DataDependentGameAnimation(Option<GameData> gameData) : _gameData(std::move(gameData)) {
    if (_gameData) _gameData->CalculateAll();
  }

  bool HasData() const { return _gameData.IsSomething(); }
  /// Fails when there is none.
  const GameData& Data() const { return *_gameData; }

 private:
  Option<GameData> _gameData;
};

}  // namespace pelmar
