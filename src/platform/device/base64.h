#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/option.h"

/// Bytes as text, in the standard alphabet with padding.
namespace pelmar::Base64 {

std::string Encode(std::string_view bytes);

/// Nothing for a text that is not Base64. White space is skipped.
Option<std::string> Decode(std::string_view text);

}  // namespace pelmar::Base64
