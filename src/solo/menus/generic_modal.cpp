/*
 * Opens and closes a modal through one animator flag and plays the matching sound. The sound plays
 * on each call, even if the flag already has that value.
 */
#include "solo/menus/generic_modal.h"

#include "services/sound/audio_haptics.h"
#include "solo/menus/menu_sounds.h"
#include "solo/menus/solo_linker.h"

namespace pelmar {

void GenericModal::ToggleModal(bool open) {
  _animator.SetBool(kIsOpen, open);
  AudioHaptics::PlayAudio(open ? MenuSound::kModalOpens : MenuSound::kModalCloses);
}

void GenericModal::OnMultiplayerClicked(const std::string& source) { SoloLinker::OpenMultiplayerUrl(source); }

}  // namespace pelmar
