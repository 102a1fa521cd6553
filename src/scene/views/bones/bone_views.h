#pragma once

#include <map>
#include <string>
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
  BoneView& operator[](Bone bone) const { return *_boneViews.at(bone.Key()); }

  /// In the order of their keys.
  std::vector<BoneView*> Values() const;
  auto begin() const { return _boneViews.begin(); }
  auto end() const { return _boneViews.end(); }

  /// Files every view under the key that it has now.
  void Reset();

 protected:
  void OnCreated() override;

 private:
  void File(const std::vector<BoneView*>& views);

  std::map<std::string, BoneView*> _boneViews;
};

}  // namespace pelmar
