#pragma once

#include <string>

/// What a report says about the machine and the program's whereabouts.
namespace pelmar::SystemInfo {

std::string DeviceModel();
std::string PlatformName();
std::string PlatformVersion();
std::string OperatingSystem();

/// One call a line, innermost first. Throws when the stack cannot be read.
std::string StackTrace();

}  // namespace pelmar::SystemInfo
