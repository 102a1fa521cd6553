#pragma once

#include <string>

#include "platform/runtime/json.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

class IAppStateLogger;
class ITopicMessageBus;
class TopicMessage;

/// Hands the host what the earlier app left in the protected preferences. It never writes or deletes any of it.
class LegacyMigration {
 public:
  LegacyMigration(ITopicMessageBus& tmb, IAppStateLogger& asl) : _tmb(tmb), _asl(asl) {}

  void Start();

 private:
  void LegacySessionRequested(const TopicMessage& request);
  Json ReadSession() const;
  Json GetAIMatches() const;
  Json ConvertAIMatch(Json match) const;
  void ConvertDate(const std::string& key, Json& match) const;

  ITopicMessageBus& _tmb;
  IAppStateLogger& _asl;
  Subscription _subscription;
};

}  // namespace pelmar
