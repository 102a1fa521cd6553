#pragma once

#include <array>
#include <string_view>

#include "rules/bones/bone.h"

/// The 28 bones of the double-six set. It never changes, so all games share it.
namespace pelmar::BoneSet {

inline constexpr int Count = 28;

/// 00, 10, 11, 20, 21, 22, ... 66: the top value is never below the bottom value.
const std::array<Bone, Count>& Values();

bool ContainsKey(std::string_view key);

/// Fails for a key that is not in the set.
Bone Item(std::string_view key);

}  // namespace pelmar::BoneSet
