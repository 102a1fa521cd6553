#include "scene/animations/hud/juicebox_animation.h"

#include "scene/hud/banners/juice_box_modal.h"
#include "scene/views/game_view_refs.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

struct Callout {
  const char* Text = "";
  AudioHapticKey Cue = AudioHapticKey::None;
};

Callout CalloutFor(JuiceboxType type) {
  switch (type) {
    case JuiceboxType::Pass:
      return {"Pass!", AudioHapticKey::Pass};
    case JuiceboxType::NewRound:
      return {"New Round", AudioHapticKey::Wash};
    case JuiceboxType::PlayAgain:
      return {"Play Again"};
    case JuiceboxType::Pelmar:
      return {"Pelmar!", AudioHapticKey::RoundWon};
    case JuiceboxType::Locked:
      return {"Locked!", AudioHapticKey::Locked};
    default:
      return {};
  }
}

}  // namespace

std::string JuiceboxAnimation::GetText() const { return CalloutFor(_type).Text; }

AudioHapticKey JuiceboxAnimation::GetAudioHapticKey() const { return CalloutFor(_type).Cue; }

void JuiceboxAnimation::Run(GameViewRefs& gameViewRefs) {
  _juiceBoxModal = gameViewRefs.JuiceBoxModal();
  _subscriptions += _juiceBoxModal->AnimationCompleted.Subscribe(Completion());
  AudioHaptics::Play(GetAudioHapticKey());
  _juiceBoxModal->Show(GetText());
}

void JuiceboxAnimation::OnCancel() {
  if (_juiceBoxModal) _juiceBoxModal->Hide();
}

}  // namespace pelmar
