#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/notifications/notification.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

/// A listener. Two that bind the same method to the same object are equal; a bare function equals no other.
class OnNotificationDelegate {
 public:
  template <std::invocable<const Notification&> Function>
  requires(!std::same_as<Function, OnNotificationDelegate>) OnNotificationDelegate(Function function)
      : _call(std::move(function)) {}

  template <class Receiver, class Method>
  OnNotificationDelegate(Receiver* receiver, Method method)
      : _call([receiver, method](const Notification& note) { std::invoke(method, receiver, note); }),
        _binding(std::pair(receiver, method)),
        _sameBinding(&SameBinding<std::pair<Receiver*, Method>>) {}

  void operator()(const Notification& note) const { _call(note); }
  bool operator==(const OnNotificationDelegate& other) const {
    return _sameBinding != nullptr && _sameBinding(_binding, other._binding);
  }

 private:
  template <class Binding>
  static bool SameBinding(const std::any& own, const std::any& other) {
    const auto* theirs = std::any_cast<Binding>(&other);
    return theirs != nullptr && *theirs == *std::any_cast<Binding>(&own);
  }

  std::function<void(const Notification&)> _call;
  std::any _binding;
  bool (*_sameBinding)(const std::any&, const std::any&) = nullptr;
};

/// The process-wide hub that carries the game's steps to their listeners, synchronously.
class NotificationCenter {
 public:
  static NotificationCenter& Instance();

  /// The listener is heard until the subscription ends or it is removed.
  [[nodiscard]] Subscription AddListener(OnNotificationDelegate newListenerDelegate, NotificationType type);
  void RemoveListener(const OnNotificationDelegate& listenerDelegate, NotificationType type);

  /// Listeners added meanwhile miss this notification, and so do those removed meanwhile. A listener's error ends the
  /// delivery and reaches the poster.
  void PostNotification(const Notification& note);
  void PostNotification(NotificationType type, std::any userInfo = {});

 private:
  using Listeners = std::vector<std::shared_ptr<const OnNotificationDelegate>>;

  NotificationCenter() = default;

  std::map<NotificationType, Listeners> _listeners;
};

}  // namespace pelmar
