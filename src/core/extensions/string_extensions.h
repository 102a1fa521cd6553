#pragma once

#include <string>
#include <string_view>

/// Small operations on UTF-8 text.
namespace pelmar::StringExtensions {

/// Replaces `length` characters from `startIndex` on with '*'. A range outside the text is logged and gives "".
std::string Mask(std::string_view stringToMask, int startIndex, int length);
/// The same up to the end of the text.
std::string Mask(std::string_view stringToMask, int startIndex);

/// Changes ASCII letters only, so that the result is the same in every locale.
std::string ToUpper(std::string_view text);

}  // namespace pelmar::StringExtensions
