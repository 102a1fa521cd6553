#pragma once

namespace pelmar {

/// How the pips on a bone are painted. Stored as its number.
enum class PipsType { Black, Color };

}  // namespace pelmar
