#pragma once

#include <string>

#include "platform/runtime/option.h"
#include "platform/ui/scene/handle.h"
#include "scene/animations/game_animation.h"
#include "services/sound/audio_haptic_key.h"

namespace pelmar {

class JuiceBoxModal;

enum class JuiceboxType { None, Pass, NewRound, PlayAgain, Pelmar, Locked };

/// Calls out a moment of the game with a banner and its cue: by the hand of the player whom it concerns, when it
/// concerns one, and otherwise in the middle.
class JuiceboxAnimation : public GameAnimation {
 public:
  explicit JuiceboxAnimation(JuiceboxType type, Option<bool> isGoodGuy = Nothing)
      : _type(type), _isGoodGuy(isGoodGuy) {}

  std::string GetText() const;
  AudioHapticKey GetAudioHapticKey() const;

 protected:
  void Run(GameViewRefs& gameViewRefs) override;
  void OnCancel() override;

 private:
  JuiceboxType _type;
  Option<bool> _isGoodGuy;
  Handle<JuiceBoxModal> _juiceBoxModal;
};

}  // namespace pelmar
