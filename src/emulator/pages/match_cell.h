#pragma once

#include "core/records/match.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

class Button;
class ITopicMessageBus;
class Label;
class ProxyMatchRepository;

/// One row of a list of matches. A tap launches its match, by the command that a host would send.
class MatchCell : public Component {
 public:
  struct Parts {
    Button& Tap;
    SceneObject& BlitzBadge;
    Label& StatusText;
    Label& OpponentNameText;
    Label& MatchTypeText;
    Label& ScoreText;
  };

  explicit MatchCell(const Parts& parts) : _parts(parts) {}

  void SetDependencies(ProxyMatchRepository& proxyMatchRepo, ITopicMessageBus& tmb);
  void SetMatch(const MatchPtr& match);

  /// Accepts the match first if it is a challenge. It goes on even if the row does not.
  void LaunchMatch(const MatchPtr& match);

 private:
  Parts _parts;
  ProxyMatchRepository* _proxyMatchRepo = nullptr;
  ITopicMessageBus* _tmb = nullptr;
  Subscription _taps;
};

}  // namespace pelmar
