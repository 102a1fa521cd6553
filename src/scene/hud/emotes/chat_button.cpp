/*
 * Keeps the latest unread count and puts it on the badge only while the button is in view. The
 * count comes from the subscription made in Init, or is zeroed when the player opens the chat.
 * Init uses the stored bloc, so SetDependencies has to store its pointers before it calls
 * OnDependenciesSet.
 */
#include "scene/hud/emotes/chat_button.h"

#include "match/actions/i_match_actions.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "platform/ui/controls/button.h"
#include "scene/widgets/numbered_badge.h"
#include "services/chat/chat_bloc.h"

namespace pelmar {

ChatButton::ChatButton(Button& button, Animator& animator, NumberedBadge& chatBadge)
    : _animator(animator), _chatBadge(chatBadge) {
  _subscriptions += button.Clicked.Subscribe([this] { ShowChat(); });
}

void ChatButton::SetDependencies(CurrentMatch& currentMatch, IMatchActions& matchActions, ChatBloc& chatBloc) {
  _currentMatch = &currentMatch;
  _matchActions = &matchActions;
  _chatBloc = &chatBloc;
  OnDependenciesSet();
}

void ChatButton::Init() {
  InjectedBehaviour::Init();
  _subscriptions += _chatBloc->OnUnreadCountChanged().Subscribe([this](int count) { SetChatUnreadCount(count); });
}

void ChatButton::Show() {
  _animator.SetBool(ShowAnimKey, MatchExtensions::HasNonMutedMultiplayerOpponent(_currentMatch->Match()));
}

void ChatButton::ShowChat() {
  _matchActions->DoAction(MatchAction::ShowChat);
  SetChatUnreadCount(0);
}

void ChatButton::SetChatUnreadCount(int count) {
  // Stored even while the button is hidden, so that a count of 3 that arrives early is there for
  // OnChatShown to display.
  _chatUnreadCount = count;
  if (_chatVisible) _chatBadge.SetNumber(count);
}

void ChatButton::OnChatShown() {
  _chatVisible = true;
  _chatBadge.SetNumber(_chatUnreadCount);
}

}  // namespace pelmar
