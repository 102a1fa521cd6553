#pragma once

#include <string>

#include "core/host/topic_message_exception.h"

namespace pelmar {

/// What a service of the stand-in host throws to have a request answered with an error.
inline TopicMessageException Refusal(TopicMessageExceptionType type, const std::string& description) {
  return {static_cast<int>(type), description};
}

}  // namespace pelmar
