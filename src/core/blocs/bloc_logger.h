#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

/// Writes a console line for every event of every bloc, while it is enabled and told to.
class BlocLogger : public Component {
 public:
  explicit BlocLogger(bool logEvents) : _logEvents(logEvents) {}

 private:
  void OnEnabled() override;
  void OnDisabled() override { _listening.Dispose(); }

  bool _logEvents;
  Subscription _listening;
};

}  // namespace pelmar
