#include "core/records/timestamp.h"

#include <fmt/format.h>

#include "platform/runtime/frame_loop.h"

namespace pelmar {

Timestamp Timestamp::Now() { return UtcNow(); }

Option<Timestamp> Timestamp::FromMember(const Json& object, std::string_view name) {
  return ReadMember<std::string>(object, name).Map([name](const std::string& text) {
    const auto time = ParseDateTime(text);
    if (!time) throw FormatError(fmt::format("Member \"{}\": Expected a date-time", name));
    return Timestamp(*time, text);
  });
}

}  // namespace pelmar
