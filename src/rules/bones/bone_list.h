#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "rules/bones/bone.h"

namespace pelmar {

/// An ordered list of bones: a hand, a branch of the board or the boneyard.
class BoneList {
 public:
  BoneList() = default;
  BoneList(std::initializer_list<Bone> bones) : _bones(bones) {}
  explicit BoneList(int capacity) { _bones.reserve(capacity); }

  /// The number of entries, markers included.
  int Size() const { return static_cast<int>(_bones.size()); }
  /// The number of bones; only a boneyard has fewer bones than entries.
  int Count() const;
  bool Any() const { return !_bones.empty(); }

  /// Fails for an index outside the list.
  Bone& operator[](int index) { return _bones.at(index); }
  Bone operator[](int index) const { return _bones.at(index); }

  auto begin() const { return _bones.begin(); }
  auto end() const { return _bones.end(); }

  /// Never true for a marker.
  bool Contains(Bone bone) const { return !bone.IsMarker() && IndexOf(bone) >= 0; }
  /// The index of the first equal entry, or -1.
  int IndexOf(Bone bone) const;

  template <typename Predicate>
  BoneList Where(Predicate predicate) const {
    BoneList kept;
    for (Bone bone : _bones) {
      if (predicate(bone)) kept.Add(bone);
    }
    return kept;
  }

  void Add(Bone bone) { _bones.push_back(bone); }
  void Insert(int index, Bone bone);
  /// Removes the first equal entry, if there is one.
  void Remove(Bone bone);
  void Clear() { _bones.clear(); }
  void Reverse();
  void Shuffle();
  /// Highest bone first, markers last.
  void Sort();

  void CopyTo(BoneList& otherList) const { otherList._bones = _bones; }
  std::vector<Bone> ToArray() const { return _bones; }

  std::string ToString() const;
  std::string ToVerboseString() const;
  /// What `text` gives for each entry, with the separator between.
  std::string Join(std::string_view separator, std::string (Bone::*text)() const) const;

  bool operator==(const BoneList&) const = default;

 private:
  std::vector<Bone> _bones;
};

/// The bones of one side of the board, from the spinner outward.
using Branch = BoneList;

}  // namespace pelmar
