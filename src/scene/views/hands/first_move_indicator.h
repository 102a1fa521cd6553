#pragma once

#include "platform/ui/scene/component.h"
#include "rules/bones/bone.h"

namespace pelmar {

class Animator;
class BoneViews;

/// Points at the bone of the hand that must be played first. It shares the hand's x origin.
class FirstMoveIndicator : public Component {
 public:
  static constexpr const char* ShowAnimKey = "Show";

  FirstMoveIndicator(Animator& animator, SceneObject& content, BoneViews& boneViews)
      : _animator(animator), _content(content), _boneViews(boneViews) {}

  void ShowAtBone(Bone bone);
  void Stop();

 private:
  Animator& _animator;
  SceneObject& _content;
  BoneViews& _boneViews;
};

}  // namespace pelmar
