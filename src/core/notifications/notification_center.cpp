/*
 * Keeps a list of listeners for each notification type and calls them in the order they were
 * added, within the poster's own call. Adding one yields a subscription that takes it off the list
 * again. A post walks a snapshot but checks the live list, so listeners may add or remove others
 * while it runs.
 */
#include "core/notifications/notification_center.h"

#include <algorithm>

#include "core/logs/remote.h"

namespace pelmar {
namespace {

auto EqualTo(const OnNotificationDelegate& delegate) {
  return [&delegate](const auto& listener) { return *listener == delegate; };
}

}  // namespace

NotificationCenter& NotificationCenter::Instance() {
  static NotificationCenter instance;
  return instance;
}

Subscription NotificationCenter::AddListener(OnNotificationDelegate newListenerDelegate, NotificationType type) {
  auto& listeners = _listeners[type];
  // A duplicate is reported and gets an empty subscription; the listener already there stays under
  // the control of its first one.
  if (std::ranges::any_of(listeners, EqualTo(newListenerDelegate))) {
    Remote::Log(*this, "Listener over added", "");
    return {};
  }
  auto listener = std::make_shared<const OnNotificationDelegate>(std::move(newListenerDelegate));
  listeners.push_back(listener);
  // The captured list stays valid because map entries do not move and are never erased here.
  // Erasing by pointer, not by equality, spares an equal listener that was added after this one
  // had been removed.
  return Subscription([&listeners, listener] { std::erase(listeners, listener); });
}

void NotificationCenter::RemoveListener(const OnNotificationDelegate& listenerDelegate, NotificationType type) {
  const auto found = _listeners.find(type);
  if (found == _listeners.end()) {
    Remote::Log(*this, "Listener removed from non-created type", "");
  } else if (std::erase_if(found->second, EqualTo(listenerDelegate)) == 0) {
    Remote::Log(*this, "Listener over removed", "");
  }
}

void NotificationCenter::PostNotification(const Notification& note) {
  const auto found = _listeners.find(note.type);
  if (found == _listeners.end()) return;
  const Listeners& current = found->second;
  // The copy keeps the loop valid and each delegate alive while listeners change the list; the
  // search skips those that an earlier listener has removed.
  for (const auto& listener : Listeners(current)) {
    if (std::ranges::find(current, listener) != current.end()) (*listener)(note);
  }
}

void NotificationCenter::PostNotification(NotificationType type, std::any userInfo) {
  PostNotification(Notification{type, std::move(userInfo)});
}

}  // namespace pelmar
