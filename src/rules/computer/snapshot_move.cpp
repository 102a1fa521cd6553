/*
 * Writes a move as text for the logs, leaving the head blank for an opening bone.
 */
#include "rules/computer/snapshot_move.h"

#include <fmt/format.h>

namespace pelmar {

std::string SnapshotMove::ToString() const {
  return fmt::format("Bone:{0} Head:{1} Value:{2}", Bone.Key(), Head ? Head->ToString() : "", Value);
}

}  // namespace pelmar
