#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pelmar {

/// How often each thing happened, by its name in the report. It shows that a clean run was not a quiet one.
using Tally = std::map<std::string, std::int64_t>;

}  // namespace pelmar
