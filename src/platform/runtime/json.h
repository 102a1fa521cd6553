#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/option.h"

namespace pelmar {

/// A JSON value whose members keep their order. A source file that looks inside one includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// What a text may hold at most, so that none can exhaust the stack or stall a frame.
namespace JsonLimits {

inline constexpr std::size_t kBytes = std::size_t{1} << 20;
inline constexpr std::size_t kDepth = 64;
inline constexpr std::size_t kMembersOfAnObject = 512;
inline constexpr std::size_t kValues = 20'000;

}  // namespace JsonLimits

/// The one reader of all outside text. Raises a FormatError for what is not JSON, not UTF-8 or over a limit.
Json ParseJson(std::string_view text, std::size_t mostBytes = JsonLimits::kBytes);

/// Compact text. Bytes that are not UTF-8 are written as the replacement character.
std::string DumpJson(const Json& value);

/// The member of that name, or nothing when it is missing or null. Raises a FormatError when `object` is no object.
const Json* FindMember(const Json& object, std::string_view name);

/// The value as a bool, int, std::int64_t, double or std::string. Raises a FormatError for another type or a number
/// that does not fit.
template <class T>
T ReadValue(const Json& value);

/// A member read by `ReadValue`, or nothing when it is missing or null. The error names the member.
template <class T>
Option<T> ReadMember(const Json& object, std::string_view name);

}  // namespace pelmar
