#pragma once

#include <initializer_list>
#include <string>

#include "platform/runtime/json.h"

/// Aids for looking at values while debugging.
namespace pelmar::Utilities {

/// One console line of the values, each followed by three spaces.
void Log(std::initializer_list<Json> args);

/// A text without its quotes; any other value as JSON.
std::string TextOf(const Json& value);

/// The tree of a value, one node to a line, each with its type.
std::string VerboseDescription(const Json& obj);

/// That many capital letters.
std::string RandomString(int size);
std::string StringOfSpaces(int n);

}  // namespace pelmar::Utilities
