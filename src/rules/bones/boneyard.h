#pragma once

#include "rules/bones/bone_list.h"

namespace pelmar {

/// The slots that players draw from. A slot keeps its place: a drawn bone leaves a space behind.
class Boneyard : public BoneList {
 public:
  /// The number of slots during a round. There are none between rounds.
  static constexpr int kSlots = 14;

  using BoneList::BoneList;

  /// Turns the slot into a space. An index outside the boneyard is ignored.
  void RemoveAtIndex(int index);
  /// The slot of a bone picked at random, or -1 when only spaces are left.
  int IndexOfRandomBone() const;
  /// Permutes the bones among their own slots.
  void Scramble();

 private:
  std::vector<int> OccupiedSlots() const;
};

}  // namespace pelmar
