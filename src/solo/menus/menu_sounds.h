/*
 * Maps what happens in the menus to names defined in sound_table.cpp. They are plain text, so the
 * compiler does not notice a mismatch: a name changed here has to change in Menus() there too.
 */
#pragma once

/// The names of the sounds that the solo menus play.

namespace pelmar::MenuSound {

inline constexpr const char* kModalOpens = "maximize_008";
inline constexpr const char* kModalCloses = "minimize_008";
inline constexpr const char* kBridgeOpens = "maximize_006";
inline constexpr const char* kBridgeCloses = "minimize_006";
inline constexpr const char* kOptionsOpen = "switch_007";
inline constexpr const char* kSettingsOpen = "special-click-sound-6";
inline constexpr const char* kBack = "special-click-sound-6-low";
inline constexpr const char* kOptionChosen = "switch-button";
inline constexpr const char* kSwitchedOn = "switch_005";
inline constexpr const char* kSwitchedOff = "switch_004";

}  // namespace pelmar::MenuSound
