#pragma once

#include <string>
#include <string_view>

/// Puts outside text into a web address.
namespace pelmar::Url {

/// Exactly one path segment, whatever the text holds. Throws ArgumentError for "", "." and "..", which cannot be one.
std::string PathSegment(std::string_view text);

}  // namespace pelmar::Url
