#pragma once

#include <string>

#include "core/records/match.h"

/// What a player tells others about a match.
namespace pelmar::MatchShare {

/// The sentence that the host shares for a finished match. Nothing when there is nothing to tell.
Option<std::string> GetShareMessage(const Option<MatchPtr>& match);

}  // namespace pelmar::MatchShare
