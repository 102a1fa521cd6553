/*
 * Packs a rectangle into host data under four lower-case keys.
 */
#include "core/records/platform_client_rect.h"

#include <nlohmann/json.hpp>

namespace pelmar {

Data PlatformClientRect::ToData() const {
  return Data({{"left", Left}, {"top", Top}, {"width", Width}, {"height", Height}});
}

}  // namespace pelmar
