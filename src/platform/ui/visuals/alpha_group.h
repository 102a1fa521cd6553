#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

/// Fades the object and everything under it. At 0 none of it is drawn or touched.
class AlphaGroup : public Component {
 public:
  explicit AlphaGroup(float alpha = 1) : _alpha(alpha) {}

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { Change(_alpha, alpha); }
  /// When false, touches pass through all of it.
  bool TakesTouches() const { return _takesTouches; }
  void SetTakesTouches(bool takesTouches) { Change(_takesTouches, takesTouches); }

 protected:
  void Affect(Appearance& appearance) const override;

 private:
  float _alpha;
  bool _takesTouches = true;
};

}  // namespace pelmar
