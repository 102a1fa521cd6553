#pragma once

#include <memory>

#include "platform/ui/scene/component.h"

namespace pelmar {

/// Marks an object that tweens have changed. They go on doing so for as long as their lease holds.
class TweenTarget : public Component {
 public:
  std::weak_ptr<const void> Lease() const { return _token; }
  void EndLeases() { _token = std::make_shared<char>(); }

 private:
  std::shared_ptr<const void> _token = std::make_shared<char>();
};

}  // namespace pelmar
