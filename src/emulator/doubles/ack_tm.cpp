#include "emulator/doubles/ack_tm.h"

#include <nlohmann/json.hpp>

namespace pelmar {

AckTM::AckTM(std::string_view key, const Json& data) : TopicMessage(Topics::kAck, key, {.Data = pelmar::Data(data)}) {}

AckTM AckTM::FromOk() { return {"OK", {{"service", "service"}}}; }

AckTM AckTM::FromError(TopicMessageExceptionType type) {
  return {"ERROR",
          {{"code", static_cast<int>(type)},
           {"service", "service"},
           {"error", pelmar::ToString(type)},
           {"stack", "stack"}}};
}

}  // namespace pelmar
