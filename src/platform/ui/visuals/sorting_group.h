#pragma once

#include <string>

#include "platform/ui/scene/component.h"

namespace pelmar {

/// Draws the object and everything under it in one of the stage's sorting layers, where greater depths lie in front.
/// A group further down the tree overrides both.
class SortingGroup : public Component {
 public:
  explicit SortingGroup(std::string layer = {}, int depth = 0) : _layer(std::move(layer)), _depth(depth) {}

  const std::string& Layer() const { return _layer; }
  void SetLayer(std::string layer) { Change(_layer, std::move(layer)); }
  int Depth() const { return _depth; }
  void SetDepth(int depth) { Change(_depth, depth); }

 protected:
  void Affect(Appearance& appearance) const override;

 private:
  std::string _layer;
  int _depth;
};

}  // namespace pelmar
