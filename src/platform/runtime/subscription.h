#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace pelmar {

/// A claim on future callbacks that ends with its holder. It may outlive its source, and be ended from its callback.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
  Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
  ~Subscription() { Dispose(); }

  Subscription& operator=(Subscription&& other) noexcept {
    const Subscription replaced(std::exchange(_end, std::exchange(other._end, nullptr)));
    return *this;
  }

  void Dispose() {
    if (const auto end = std::exchange(_end, nullptr)) end();
  }

 private:
  std::function<void()> _end;
};

/// Subscriptions that end together: `_subscriptions += stream.Subscribe(…)`.
class Subscriptions {
 public:
  void operator+=(Subscription subscription) { _held.push_back(std::move(subscription)); }

  /// Ends all that are held; more may be added afterwards.
  void Clear() { const auto ended = std::exchange(_held, {}); }

 private:
  std::vector<Subscription> _held;
};

}  // namespace pelmar
