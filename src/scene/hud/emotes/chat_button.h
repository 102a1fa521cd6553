#pragma once

#include "core/app/injected_behaviour.h"
#include "platform/ui/animation/animator.h"

namespace pelmar {

class Button;
class ChatBloc;
class CurrentMatch;
class IMatchActions;
class NumberedBadge;

/// Opens the host's chat, and wears the number of unread messages.
class ChatButton : public InjectedBehaviour {
 public:
  static constexpr const char* ShowAnimKey = "Show";

  ChatButton(Button& button, Animator& animator, NumberedBadge& chatBadge);

  void SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions, ChatBloc& chatBloc);

  /// Only for an opponent who is there and not muted.
  void Show();
  void Hide() { _animator.SetBool(ShowAnimKey, false); }

  void ShowChat();
  /// The badge, and its sound, wait until the button is in view.
  void SetChatUnreadCount(int count);
  void OnChatShown();
  void OnChatHidden() { _chatVisible = false; }

 protected:
  void Init() override;

 private:
  Animator& _animator;
  NumberedBadge& _chatBadge;
  CurrentMatch* _currentMatch = nullptr;
  IMatchActions* _matchActions = nullptr;
  ChatBloc* _chatBloc = nullptr;
  int _chatUnreadCount = 0;
  bool _chatVisible = false;
};

}  // namespace pelmar
