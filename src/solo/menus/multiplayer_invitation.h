#pragma once

#include <string>

namespace pelmar {

class IAnalytics;

/// Opens the link to the multiplayer edition, and counts where the player took it from.
void AcceptMultiplayerInvitation(IAnalytics& analytics, const std::string& source);

}  // namespace pelmar
