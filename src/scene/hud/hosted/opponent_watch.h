#pragma once

#include <string>

#include "core/records/match.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

class ChatButton;
class MatchBloc;
class PlayerUIManager;

/// Brings the opponent's panel and the chat button up to date when he joins, or is muted, with the match on screen.
class OpponentWatch final : public Component {
 public:
  OpponentWatch(PlayerUIManager& panels, ChatButton& chatButton) : _panels(panels), _chatButton(chatButton) {}

  void SetDependencies(MatchBloc& matchBloc);

 private:
  void OnMatchChanged(const Option<MatchPtr>& match);

  PlayerUIManager& _panels;
  ChatButton& _chatButton;
  /// Empty between matches.
  std::string _opponentName;
};

}  // namespace pelmar
