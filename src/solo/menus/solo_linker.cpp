/*
 * Opens the multiplayer link with `source` appended unescaped, so it must already suit a query.
 */
#include "solo/menus/solo_linker.h"

#include "platform/device/links.h"

namespace pelmar {

void SoloLinker::OpenMultiplayerUrl(const std::string& source) { Links::Current().Open(AppLink + source); }

}  // namespace pelmar
