/*
 * Carries an emote key and the match step to and from JSON, with the sender's uuid added for
 * incoming emotes only. The base class handles the two shared members, and each derived class
 * wraps the result in Data.
 */
#include "match/forms/topic_message_emote.h"

#include <nlohmann/json.hpp>

namespace pelmar {

TopicMessageEmoteBase::TopicMessageEmoteBase(std::string emoteKey, int matchStep)
    : _emoteKey(std::move(emoteKey)), _matchStep(matchStep) {
  // Tests the member, because the parameter has already been moved from.
  if (_emoteKey.empty()) throw ArgumentNullError("emoteKey");
}

// Missing members become an empty key and step 0 without an error, so an emote read from JSON can
// hold a key that the other constructor refuses.
TopicMessageEmoteBase::TopicMessageEmoteBase(const Json& json)
    : _emoteKey(ReadMember<std::string>(json, "emote_key").GetOrElse("")),
      _matchStep(ReadMember<int>(json, "match_step").GetOrElse(0)) {}

Json TopicMessageEmoteBase::CommonMembers() const { return {{"emote_key", _emoteKey}, {"match_step", _matchStep}}; }

OutgoingTopicMessageEmote::OutgoingTopicMessageEmote(std::string emoteKey, int matchStep)
    : TopicMessageEmoteBase(std::move(emoteKey), matchStep) {}

Data OutgoingTopicMessageEmote::ToData() const { return Data(CommonMembers()); }

IncomingTopicMessageEmote::IncomingTopicMessageEmote(std::string emoteKey, std::string senderUuid, int matchStep)
    : TopicMessageEmoteBase(std::move(emoteKey), matchStep), _senderUuid(std::move(senderUuid)) {
  if (_senderUuid.empty()) throw ArgumentNullError("senderUuid");
}

IncomingTopicMessageEmote::IncomingTopicMessageEmote(const Json& json)
    : TopicMessageEmoteBase(json), _senderUuid(ReadMember<std::string>(json, "sender_uuid").GetOrElse("")) {}

Data IncomingTopicMessageEmote::ToData() const {
  Json json = CommonMembers();
  json["sender_uuid"] = _senderUuid;
  return Data(std::move(json));
}

}  // namespace pelmar
