#pragma once

#include "core/records/match_enums.h"
#include "platform/ui/drawing/sprite.h"

namespace pelmar {

/// The avatars that come with the game.
struct AvatarReferences {
  /// No sprite for a difficulty that does not exist.
  Sprite ForDifficulty(AIMatchDifficulty difficulty) const {
    switch (difficulty) {
      case AIMatchDifficulty::One:
        return AILevelOne;
      case AIMatchDifficulty::Two:
        return AILevelTwo;
      case AIMatchDifficulty::Three:
        return AILevelThree;
      case AIMatchDifficulty::Four:
        return AILevelFour;
    }
    return {};
  }

  Sprite Placeholder = Sprite::Named("avatars/placeholder");
  Sprite AILevelOne = Sprite::Named("avatars/ai_level_one");
  Sprite AILevelTwo = Sprite::Named("avatars/ai_level_two");
  Sprite AILevelThree = Sprite::Named("avatars/ai_level_three");
  Sprite AILevelFour = Sprite::Named("avatars/ai_level_four");
};

}  // namespace pelmar
