/*
 * Prints a match and compares two by kind and uuid.
 */
#include "core/records/match.h"

#include <typeinfo>

#include <fmt/format.h>

namespace pelmar {

std::string Match::ToString() const {
  return fmt::format("{0} {1} {2} {3} {4}", Uuid, pelmar::ToString(Type()), Step, pelmar::ToString(Variant),
                     pelmar::ToString(WinScoreLevel));
}

// typeid sees the run-time class through the references, so an AI match never equals a casual one
// with the same uuid.
bool Match::operator==(const Match& other) const { return typeid(*this) == typeid(other) && Equals(other); }

}  // namespace pelmar
