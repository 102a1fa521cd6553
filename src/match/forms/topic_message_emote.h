#pragma once

#include <string>

#include "core/host/data.h"

namespace pelmar {

/// An emote as it travels. The constructors refuse an empty text; reading from JSON does not.
class TopicMessageEmoteBase {
 public:
  const std::string& EmoteKey() const { return _emoteKey; }
  int MatchStep() const { return _matchStep; }

 protected:
  TopicMessageEmoteBase(std::string emoteKey, int matchStep);
  explicit TopicMessageEmoteBase(const Json& json);

  Json CommonMembers() const;

 private:
  std::string _emoteKey;
  int _matchStep;
};

/// The emote that the local player sends.
class OutgoingTopicMessageEmote : public TopicMessageEmoteBase {
 public:
  OutgoingTopicMessageEmote(std::string emoteKey, int matchStep);

  static OutgoingTopicMessageEmote FromJson(const Json& json) { return OutgoingTopicMessageEmote(json); }
  Data ToData() const;

 private:
  explicit OutgoingTopicMessageEmote(const Json& json) : TopicMessageEmoteBase(json) {}
};

/// An emote that the host passes on, from either player.
class IncomingTopicMessageEmote : public TopicMessageEmoteBase {
 public:
  IncomingTopicMessageEmote(std::string emoteKey, std::string senderUuid, int matchStep);

  static IncomingTopicMessageEmote FromJson(const Json& json) { return IncomingTopicMessageEmote(json); }
  Data ToData() const;

  const std::string& SenderUuid() const { return _senderUuid; }

 private:
  explicit IncomingTopicMessageEmote(const Json& json);

  std::string _senderUuid;
};

}  // namespace pelmar
