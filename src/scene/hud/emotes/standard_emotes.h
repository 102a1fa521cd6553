#pragma once

#include "services/emotes/emote_library.h"

namespace pelmar {

/// The emotes that come with the game. Their keys travel between players, so a key never changes its meaning.
EmoteLibrary StandardEmotes();

}  // namespace pelmar
