#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "rules/bones/bone.h"
#include "scene/views/bones/bone_view.h"

namespace pelmar {

/// Finds the 28 bone views under its object, gives them their values, and turns a bone into its view.
class BoneViews : public Component {
 public:
  /// Null for a marker.
  BoneView* BoneViewForBone(Bone bone) const { return bone.IsMarker() ? nullptr : &(*this)[bone]; }
  /// Fails for a bone without a view, such as a marker.
  BoneView& operator[](Bone bone) const;

  /// In the order of their keys.
  std::vector<BoneView*> Values() const;

  /// Files every view under the key that it has now.
  void Reset();

 protected:
  void OnCreated() override;

 private:
  static constexpr int kPipValues = Bone::kMaxPips + 1;

  static std::size_t SlotOf(int topValue, int bottomValue) {
    return static_cast<std::size_t>(topValue * kPipValues + bottomValue);
  }
  void File(const std::vector<BoneView*>& views);

  /// By top and then bottom value, which is the order of their keys; null where no view has those values.
  std::array<BoneView*, kPipValues * kPipValues> _byValues{};
};

}  // namespace pelmar
