#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/subscription.h"

namespace pelmar {

/// A list of listeners, called in the order in which they subscribed.
///
/// A listener may do anything, even destroy the event: one added while the event is raised waits for the next time,
/// and one removed is not called again. A listener's error ends the delivery and reaches whoever raised the event.
template <class... Arguments>
class Event {
 public:
  using Listener = std::function<void(Arguments...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  Subscription Subscribe(Listener listener) const {
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), this});
    Subscription subscription([weak = std::weak_ptr(entry)] {
      if (const auto live = weak.lock(); live && live->Owner) live->Owner->Remove(live);
    });
    Editable().push_back(std::move(entry));
    return subscription;
  }

  void Raise(Arguments... arguments) const {
    const auto entries = _entries;
    if (!entries) return;
    for (const auto& entry : *entries) {
      if (entry->Owner) entry->Call(arguments...);
    }
  }

  bool HasListeners() const { return _entries && !_entries->empty(); }

  void Clear() {
    const auto entries = std::exchange(_entries, nullptr);
    if (!entries) return;
    for (const auto& entry : *entries) entry->Owner = nullptr;
  }

 private:
  struct Entry {
    Listener Call;
    const Event* Owner;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  void Remove(const std::shared_ptr<Entry>& entry) const {
    entry->Owner = nullptr;
    std::erase(Editable(), entry);
  }

  // A delivery holds on to the list that it walks, so a change during one is made to a copy.
  Entries& Editable() const {
    if (_entries.use_count() != 1) _entries = std::make_shared<Entries>(_entries ? *_entries : Entries());
    return *_entries;
  }

  // Mutable so that an owner can hand out a const reference that allows listening.
  mutable std::shared_ptr<Entries> _entries;
};

}  // namespace pelmar
