#pragma once

#include "core/host/topic_message.h"

namespace pelmar {

/// The acknowledgements that a host would send.
class AckTM : public TopicMessage {
 public:
  static AckTM FromOk();
  static AckTM FromError(TopicMessageExceptionType type);

 private:
  AckTM(std::string_view key, const Json& data);
};

}  // namespace pelmar
