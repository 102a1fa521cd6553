#pragma once

#include <map>
#include <string>

#include "platform/device/shell/shell.h"

namespace pelmar {

/// The editions that the driver can run, by the names that --edition takes.
const std::map<std::string, Edition>& Editions();

}  // namespace pelmar
