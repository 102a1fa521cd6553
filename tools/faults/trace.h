#pragma once

#include "faults/faulty_match.h"

namespace pelmar {

/// Tells a match on standard error as it goes, a line for each message and deed with its frame, for as long as the
/// result is held.
Subscriptions Trace(FaultyMatch& match);

}  // namespace pelmar
