/*
 * Writes a head as its open value and its bone's key.
 */
#include "rules/board/head.h"

#include <fmt/format.h>

namespace pelmar {

std::string Head::ToString() const { return fmt::format("Value:{0} Bone:{1}", Value, Bone.Key()); }

}  // namespace pelmar
