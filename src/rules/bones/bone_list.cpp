/*
 * Implements searching, ordering and printing for a list of bones held in one vector. Entries are
 * compared whole, marker kind and order of halves included, so a search for 46 does not find 64.
 */
#include "rules/bones/bone_list.h"

#include <algorithm>
#include <stdexcept>

#include "rules/list_extensions.h"

namespace pelmar {
namespace {

/// A marker's values are below any bone's, which puts markers last.
bool SortByValue(Bone x, Bone y) {
  // The top value decides first, then the bottom: 64 comes before 63, and 63 before 55.
  return std::pair(x.TopValue(), x.BottomValue()) > std::pair(y.TopValue(), y.BottomValue());
}

}  // namespace

// Only boneyard spaces are taken off; an empty-spinner marker would still count.
int BoneList::Count() const { return Size() - static_cast<int>(std::ranges::count(_bones, Bone::BoneyardSpace)); }

int BoneList::IndexOf(Bone bone) const {
  auto found = std::ranges::find(_bones, bone);
  return found == _bones.end() ? -1 : static_cast<int>(found - _bones.begin());
}

void BoneList::Insert(int index, Bone bone) {
  // An index equal to the size is allowed and appends the bone.
  if (index < 0 || index > Size()) throw std::out_of_range("index outside the bone list");
  _bones.insert(_bones.begin() + index, bone);
}

void BoneList::Remove(Bone bone) { ListExtensions::RemoveObjectsInList(_bones, std::initializer_list<Bone>{bone}); }

void BoneList::Reverse() { std::ranges::reverse(_bones); }

void BoneList::Shuffle() { ListExtensions::Shuffle(_bones); }

void BoneList::Sort() { std::ranges::sort(_bones, SortByValue); }

std::string BoneList::ToString() const { return Join(" | ", &Bone::Key); }

std::string BoneList::ToVerboseString() const { return Join("\n", &Bone::ToVerboseString); }

std::string BoneList::Join(std::string_view separator, std::string (Bone::*text)() const) const {
  std::string joined;
  for (const Bone& bone : _bones) {
    // Comparing addresses finds the first entry by its position, so a later bone equal to it still
    // gets its separator.
    if (&bone != _bones.data()) joined += separator;
    joined += (bone.*text)();
  }
  return joined;
}

}  // namespace pelmar
