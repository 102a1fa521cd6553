#pragma once

#include <string_view>

#include "core/host/data.h"
#include "platform/runtime/option.h"

namespace pelmar {

class ITopicMessageBus;

/// Sends a usage event to the host.
class AnalyticsRepository {
 public:
  explicit AnalyticsRepository(ITopicMessageBus& tmb) : _tmb(tmb) {}

  void LogEvent(std::string_view eventName, const Option<Data>& parameters);

 private:
  ITopicMessageBus& _tmb;
};

}  // namespace pelmar
