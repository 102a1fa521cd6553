#pragma once

#include <string>
#include <string_view>

namespace pelmar {

/// The code points of UTF-8 text. Each byte that does not belong to a sound sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace pelmar
