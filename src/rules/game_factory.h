#pragma once

#include <memory>

#include "rules/game.h"

/// Makes the game of a loaded match.
namespace pelmar::GameFactory {

std::unique_ptr<Game> Create(const Match& match);

}  // namespace pelmar::GameFactory
