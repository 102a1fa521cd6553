#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/option.h"

/// The files of assets/, found beside the program once it is installed and in the source tree until then.
namespace pelmar::Assets {

/// The bytes of a file such as "icons/back.svg", or nothing if there is no such file.
Option<std::string> Read(std::string_view name);

}  // namespace pelmar::Assets
