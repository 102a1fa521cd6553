/*
 * Maps a numeric error code to a type and a name through one table. The exception keeps the raw
 * code and classifies it anew when asked, so an unlisted code survives in Code() while Type() says
 * Unknown.
 */
#include "core/host/topic_message_exception.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace pelmar {
namespace {

struct KnownType {
  TopicMessageExceptionType Type;
  const char* Name;
};

// A new enumerator needs an entry here; without one, Classify turns it into Unknown, name
// included.
constexpr std::array kKnownTypes{
    KnownType{TopicMessageExceptionType::NotPlayersTurn, "NotPlayersTurn"},
    KnownType{TopicMessageExceptionType::NotFound, "NotFound"},
    KnownType{TopicMessageExceptionType::MatchStepOutOfOrder, "MatchStepOutOfOrder"},
    KnownType{TopicMessageExceptionType::NetworkTimeout, "NetworkTimeout"},
    KnownType{TopicMessageExceptionType::MatchUuidMismatch, "MatchUuidMismatch"},
    KnownType{TopicMessageExceptionType::PlayerNotInMatch, "PlayerNotInMatch"},
    KnownType{TopicMessageExceptionType::CouldNotObtainMutexLock, "CouldNotObtainMutexLock"},
    KnownType{TopicMessageExceptionType::NetworkUnavailable, "NetworkUnavailable"},
    KnownType{TopicMessageExceptionType::UnknownServer, "UnknownServer"},
};
constexpr KnownType kUnknown{TopicMessageExceptionType::Unknown, "Unknown"};

KnownType Classify(int code) {
  // The enum's underlying type is int, so any code can be converted and compared: 409 gives
  // MatchUuidMismatch, while 418 is not found and gives kUnknown.
  const auto* found = std::ranges::find(kKnownTypes, TopicMessageExceptionType{code}, &KnownType::Type);
  return found != kKnownTypes.end() ? *found : kUnknown;
}

}  // namespace

std::string ToString(TopicMessageExceptionType type) { return Classify(static_cast<int>(type)).Name; }

TopicMessageException::TopicMessageException(int code, const std::string& description)
    : Error(description.empty() ? Classify(code).Name : description), _code(code) {}

const TopicMessageException& TopicMessageException::Unknown() {
  static const TopicMessageException unknown(static_cast<int>(TopicMessageExceptionType::NotFound), "");
  return unknown;
}

TopicMessageExceptionType TopicMessageException::Type() const { return Classify(_code).Type; }

// Code 418 without a description gives "TopicMessageException: Code:418 Type:Unknown
// Description:Unknown".
std::string TopicMessageException::ToString() const {
  return fmt::format("TopicMessageException: Code:{0} Type:{1} Description:{2}", _code, Classify(_code).Name, what());
}

}  // namespace pelmar
