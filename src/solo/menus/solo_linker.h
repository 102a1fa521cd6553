#pragma once

#include <string>

namespace pelmar {

/// The way from the solo edition to the multiplayer one.
namespace SoloLinker {

/// Ends in a query key, whose value says where the player came from.
inline constexpr const char* AppLink = "https://pelmar.invalid/multiplayer?af_ad=";

void OpenMultiplayerUrl(const std::string& source);

}  // namespace SoloLinker

}  // namespace pelmar
