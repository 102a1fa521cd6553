/*
 * Opens and closes the multiplayer invitation by an animator flag, with a sound for each, and
 * passes on the stored source when the player accepts.
 */
#include "solo/menus/solo_bridge.h"

#include "services/sound/audio_haptics.h"
#include "solo/menus/menu_sounds.h"
#include "solo/menus/multiplayer_invitation.h"

namespace pelmar {

void SoloBridge::ToggleBridgeModal(bool open) {
  _animator.SetBool(kIsBridgeOpen, open);
  AudioHaptics::PlayAudio(open ? MenuSound::kBridgeOpens : MenuSound::kBridgeCloses);
}

// SetDependencies must have run before the first tap, since `_analytics` is null until then.
void SoloBridge::OnMultiplayerClicked() { AcceptMultiplayerInvitation(*_analytics, _bridgeSource); }

}  // namespace pelmar
