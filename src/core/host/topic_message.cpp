/*
 * Builds, reads and writes the message envelope. Text comes in through Parse, which turns an
 * exception into a log line and Nothing. ReadEnvelope keeps missing members absent, while the
 * public constructor fills them with empty values and upper-cases topic and key. The plain
 * FromJson and CopyWith end in that constructor; the serializer's form leaves the envelope as it
 * came.
 */
#include "core/host/topic_message.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/extensions/string_extensions.h"
#include "core/extensions/utilities.h"
#include "core/host/topic_message_serializer.h"
#include "core/logs/remote.h"

namespace pelmar {
namespace {

constexpr const char* kErrorKey = "ERROR";
/// Of a text that cannot be read, so much is logged: enough to know it by, and never the whole of a flood.
constexpr size_t kLoggedBytes = 300;

Json OrNull(const Option<std::string>& text) { return text ? Json(*text) : Json(); }

/// Cut where a character begins.
std::string Excerpt(std::string_view text) {
  if (text.size() <= kLoggedBytes) return std::string(text);
  // UTF-8 continuation bytes have the form 10xxxxxx. With a three-byte character at bytes 299 to
  // 301, byte 300 is one, so end steps back to 299 and the whole character is left out.
  size_t end = kLoggedBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return fmt::format("{}… ({} bytes)", text.substr(0, end), text.size());
}

template <class Read>
Option<TopicMessage> Parse(std::string_view json, Read read) {
  try {
    const Json parsed = ParseJson(json);
    // Thrown here to take the same road as a syntax error: one log line, then Nothing.
    if (parsed.is_null()) throw FormatError("The JSON text is null");
    return read(parsed);
  } catch (const std::exception& error) {
    Remote::Log("TopicMessage", ExceptionExtensions::Log(error),
                fmt::format("Error Deserializing topic message: {}", Excerpt(json)));
  }
  return Nothing;
}

std::string TextOf(const Json* value) { return value != nullptr ? Utilities::TextOf(*value) : ""; }

// Hosts send the code as a number or as its text.
int ErrorCode(const Json& data) {
  const std::string text = TextOf(FindMember(data, "code"));
  const char* end = text.data() + text.size();
  int code = 0;
  const auto [rest, failure] = std::from_chars(text.data(), end, code);
  // The whole text must be used up, save for a final ".0": "404" and "404.0" give 404, while
  // "404.5", an empty text from a missing code and a number too large for int give 520.
  const bool isWhole = failure == std::errc() && (rest == end || std::string_view(rest, end) == ".0");
  return isWhole ? code : static_cast<int>(TopicMessageExceptionType::Unknown);
}

}  // namespace

// Absent fields are stored as present but empty, so such a message writes "" and {} where one
// fresh from ReadEnvelope would write null.
TopicMessage::TopicMessage(std::string_view topic, std::string_view key, const TopicMessageFields& fields)
    : _topic(StringExtensions::ToUpper(topic)),
      _key(StringExtensions::ToUpper(key)),
      _fields{.ReplyId = fields.ReplyId.GetOrElse(""),
              .RequestId = fields.RequestId.GetOrElse(""),
              .MatchUuid = fields.MatchUuid.GetOrElse(""),
              .Ack = fields.Ack,
              .Data = fields.Data.GetOrElse(pelmar::Data())} {}

Option<TopicMessage> TopicMessage::FromJson(std::string_view json) {
  return Parse(json, [](const Json& object) {
    const auto read = ReadEnvelope(object);
    return TopicMessage(read.Topic(), read.Key(), read._fields);
  });
}

Option<TopicMessage> TopicMessage::FromJson(std::string_view json, const TopicMessageSerializer& /*serializer*/) {
  return Parse(json, TopicMessageJsonConverter::Read);
}

TopicMessage TopicMessage::FromException(TopicMessageExceptionType type) {
  return {Topics::kAck, kErrorKey, {.Data = pelmar::Data(Json{{"code", static_cast<int>(type)}})}};
}

const Data& TopicMessage::Data() const {
  // Inside the class, Data means this method, hence the qualified type name. Static, because a
  // reference is returned.
  static const pelmar::Data kEmpty;
  return _fields.Data ? *_fields.Data : kEmpty;
}

// A field set in changes wins, even when it holds an empty string; an unset one keeps its old
// value.
TopicMessage TopicMessage::CopyWith(const TopicMessageFields& changes) const {
  return {Topic(),
          Key(),
          {.ReplyId = changes.ReplyId.OrElse(_fields.ReplyId),
           .RequestId = changes.RequestId.OrElse(_fields.RequestId),
           .MatchUuid = changes.MatchUuid.OrElse(_fields.MatchUuid),
           .Data = changes.Data.OrElse(_fields.Data)}};
}

std::string TopicMessage::ToJson() const { return DumpJson(WriteEnvelope()); }

std::string TopicMessage::ToJson(const TopicMessageSerializer& serializer) const {
  return DumpJson(serializer.GetSettings().Write(*this));
}

bool TopicMessage::TopicKeyMatchesPattern(std::string_view topic, std::string_view key, std::string_view topicPattern,
                                          std::string_view keyPattern) {
  // The comparison heeds case, and "*" works only as the whole pattern: "CLIENT.*" does not match
  // "CLIENT.MATCH".
  return (topicPattern == Topics::kAny || topicPattern == topic) && (keyPattern == Topics::kAny || keyPattern == key);
}

bool TopicMessage::MatchesTopicKeyPattern(std::string_view topicPattern, std::string_view keyPattern) const {
  return TopicKeyMatchesPattern(Topic(), Key(), topicPattern, keyPattern);
}

bool TopicMessage::IsException() const { return Topic() == Topics::kAck && Key() == kErrorKey; }

Option<TopicMessageException> TopicMessage::GetException() const {
  if (!IsException()) return Nothing;
  // Only a message read in the host's form can lack data; one with data {} goes on to code 520 and
  // the description "Unknown".
  if (!_fields.Data) return TopicMessageException::Unknown();
  const Json& data = Data().AsJson();
  return TopicMessageException(ErrorCode(data), TextOf(FindMember(data, "error")));
}

TopicMessage TopicMessage::ReadEnvelope(const Json& json) {
  TopicMessage tm;
  tm._topic = ReadMember<std::string>(json, "topic");
  tm._key = ReadMember<std::string>(json, "key");
  tm._fields = {.ReplyId = ReadMember<std::string>(json, "replyid"),
                .RequestId = ReadMember<std::string>(json, "requestid"),
                .MatchUuid = ReadMember<std::string>(json, "mid"),
                .Ack = ReadMember<bool>(json, "ack").GetOrElse(false)};
  // Data throws for anything but an object, so such a member makes Parse drop the whole message.
  if (const Json* data = FindMember(json, "data")) tm._fields.Data = pelmar::Data(*data);
  return tm;
}

Json TopicMessage::WriteEnvelope() const {
  return {{"topic", OrNull(_topic)},
          {"key", OrNull(_key)},
          {"data", _fields.Data ? _fields.Data->AsJson() : Json()},
          {"mid", OrNull(_fields.MatchUuid)},
          {"requestid", OrNull(_fields.RequestId)},
          {"replyid", OrNull(_fields.ReplyId)}};
}

// Does not call read when data is absent, and catches what read throws, so the result in GetDataAs
// stays Nothing in both cases.
void TopicMessage::ReadData(const std::function<void(const Json&)>& read) const {
  try {
    if (_fields.Data) read(_fields.Data->AsJson());
  } catch (const std::exception& error) {
    Remote::Log(*this, ExceptionExtensions::Log(error), "");
  }
}

}  // namespace pelmar
