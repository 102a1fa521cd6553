#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/host/data.h"
#include "core/host/platform_client_session.h"
#include "core/host/topic_message_exception.h"
#include "core/host/topics.h"
#include "platform/runtime/option.h"

namespace pelmar {

class TopicMessageSerializer;

/// What a message may carry beside its topic and key: `TopicMessage(topic, key, {.MatchUuid = uuid})`.
struct TopicMessageFields {
  Option<std::string> ReplyId;
  Option<std::string> RequestId;
  Option<std::string> MatchUuid;
  /// Read from text and never written.
  bool Ack = false;
  Option<pelmar::Data> Data;
};

/// A member that the host left out reads as empty, and is written back as null.
/// The envelope of everything that passes between the module and its host.
class TopicMessage {
 public:
  /// Upper-cases the topic and the key; what is left out becomes empty.
  TopicMessage(std::string_view topic, std::string_view key, const TopicMessageFields& fields = {});

  /// The plain form. Text that cannot be read, null among it, is logged in one line and gives nothing.
  static Option<TopicMessage> FromJson(std::string_view json);
  /// The host's form, with its session, and with topic and key as they were sent. Any thread may call it.
  static Option<TopicMessage> FromJson(std::string_view json, const TopicMessageSerializer& serializer);
  static TopicMessage FromException(TopicMessageExceptionType type);

  std::string Topic() const { return _topic.GetOrElse(""); }
  std::string Key() const { return _key.GetOrElse(""); }
  std::string MatchUuid() const { return _fields.MatchUuid.GetOrElse(""); }
  std::string RequestId() const { return _fields.RequestId.GetOrElse(""); }
  std::string ReplyId() const { return _fields.ReplyId.GetOrElse(""); }
  bool Ack() const { return _fields.Ack; }
  const pelmar::Data& Data() const;
  /// Nothing for a message that was made in the module.
  const Option<PlatformClientSession>& Session() const { return _session; }
  std::string TopicKeyPair() const { return Topic() + ":" + Key(); }

  /// The copy is a message made in the module: upper-cased, without session, and `Ack` is false.
  TopicMessage CopyWith(const TopicMessageFields& changes) const;

  std::string ToJson() const;
  /// The wire form: the plain form and then the client's identity.
  std::string ToJson(const TopicMessageSerializer& serializer) const;
  std::string ToString() const { return ToJson(); }

  static bool TopicKeyMatchesPattern(std::string_view topic, std::string_view key, std::string_view topicPattern,
                                     std::string_view keyPattern);
  bool MatchesTopicKeyPattern(std::string_view topicPattern, std::string_view keyPattern) const;

  /// The data read by `T::FromJson`. Nothing when there is none, or when it cannot be read, which is logged.
  template <class T>
  Option<T> GetDataAs() const {
    Option<T> result;
    ReadData([&result](const Json& json) { result = T::FromJson(json); });
    return result;
  }

  bool IsException() const;
  /// Nothing unless this is an error reply.
  Option<TopicMessageException> GetException() const;

 private:
  friend class TopicMessageJsonConverter;

  TopicMessage() = default;

  static TopicMessage ReadEnvelope(const Json& json);
  Json WriteEnvelope() const;
  void ReadData(const std::function<void(const Json&)>& read) const;

  Option<std::string> _topic;
  Option<std::string> _key;
  TopicMessageFields _fields;
  Option<PlatformClientSession> _session;
};

}  // namespace pelmar
