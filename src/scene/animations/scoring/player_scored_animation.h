#pragma once

#include <functional>
#include <utility>

#include "scene/animations/data_dependent_game_animation.h"
#include "services/sound/audio_haptic_key.h"

namespace pelmar {

/// Announces a play that scored, and lights up the ends that made the count.
class PlayerScoredAnimation : public DataDependentGameAnimation {
 public:
  PlayerScoredAnimation(GameData gameData, int score, bool isGoodGuy)
      : DataDependentGameAnimation(std::move(gameData)), _score(score), _isGoodGuy(isGoodGuy) {}

  AudioHapticKey GetAudioHapticKey() const;

 protected:
  void Run(GameViewRefs& gameViewRefs) override;
  void OnCancel() override;

 private:
  void AnimateScoringHeads(const std::function<void()>& completion);

  int _score;
  bool _isGoodGuy;
  std::size_t _highlightsLeft = 0;
};

}  // namespace pelmar
