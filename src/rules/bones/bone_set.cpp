/*
 * Builds the shared set at compile time and checks keys against its rule by arithmetic, without a
 * search.
 */
#include "rules/bones/bone_set.h"

#include <fmt/format.h>

#include "platform/runtime/errors.h"

namespace pelmar::BoneSet {
namespace {

constexpr std::array<Bone, Count> Populate() {
  std::array<Bone, Count> bones;
  auto next = bones.begin();
  for (int top = 0; top <= Bone::kMaxPips; ++top) {
    // The rows hold 1 + 2 + ... + 7 = 28 bones, which fills the array exactly, so `Count` and
    // `kMaxPips` must change together.
    for (int bottom = 0; bottom <= top; ++bottom) *next++ = Bone(top, bottom);
  }
  return bones;
}

constexpr auto kBones = Populate();

}  // namespace

const std::array<Bone, Count>& Values() { return kBones; }

bool ContainsKey(std::string_view key) {
  // The size test must come first, as it guards the indexing. "64" passes, but "46" does not.
  return key.size() == 2 && '0' <= key[1] && key[1] <= key[0] && key[0] <= '0' + Bone::kMaxPips;
}

Bone Item(std::string_view key) {
  if (!ContainsKey(key)) throw ArgumentError(fmt::format("no bone has the key \"{}\"", key));
  return Bone(key);
}

}  // namespace pelmar::BoneSet
