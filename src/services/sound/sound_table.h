#pragma once

#include <map>
#include <string>

#include "platform/device/sound/synthesiser.h"

namespace pelmar {

/// The notes of every sound in the game, by name.
std::map<std::string, Sound> SoundTable();

}  // namespace pelmar
