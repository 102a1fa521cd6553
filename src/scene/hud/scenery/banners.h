#pragma once

#include <string>

#include "platform/ui/animation/tween.h"

namespace pelmar {

class JuiceBoxModal;
class LockedRoundModal;
class MultipleText;

/// A few large words on a plate that is as wide as they need.
struct WordBanner {
  SceneObject& Plate;
  MultipleText& Words;
};

WordBanner BuildWordBanner(SceneObject& parent, std::string labelName);
/// Springs up from small, even when the banner is showing already.
Tween BannerIn(SceneObject& banner);

JuiceBoxModal& BuildJuiceBox(SceneObject& sheet);
LockedRoundModal& BuildLockedRoundBanner(SceneObject& sheet);

}  // namespace pelmar
