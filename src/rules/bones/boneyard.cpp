/*
 * Empties, picks and rearranges boneyard slots without ever changing their number.
 */
#include "rules/bones/boneyard.h"

#include "rules/list_extensions.h"

namespace pelmar {

void Boneyard::RemoveAtIndex(int index) {
  if (index >= 0 && index < Size()) (*this)[index] = Bone::BoneyardSpace;
}

int Boneyard::IndexOfRandomBone() const {
  auto slots = OccupiedSlots();
  // Only the list of slot numbers is shuffled; the boneyard itself stays as it is.
  ListExtensions::Shuffle(slots);
  return slots.empty() ? -1 : slots.front();
}

void Boneyard::Scramble() {
  auto bones = Where([](Bone bone) { return !bone.IsABoneyardSpace(); });
  bones.Shuffle();
  int next = 0;
  // Bones and occupied slots are chosen by the same test, so their numbers agree and `next` stays
  // in range.
  for (int slot : OccupiedSlots()) (*this)[slot] = bones[next++];
}

std::vector<int> Boneyard::OccupiedSlots() const {
  std::vector<int> slots;
  slots.reserve(Size());
  for (int slot = 0; slot < Size(); ++slot) {
    if (!(*this)[slot].IsABoneyardSpace()) slots.push_back(slot);
  }
  return slots;
}

}  // namespace pelmar
