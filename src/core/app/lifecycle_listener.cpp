#include "core/app/lifecycle_listener.h"

namespace pelmar {
namespace {

constexpr TimeSpan kThrottleWindow = 1s;

}  // namespace

// Real time, because the game's clock stands still for as long as the app is away.
LifecycleListener::LifecycleListener() {
  _subscriptions += _appResumedInSubject.AsStream().ThrottleFirst(kThrottleWindow, Clock::Real).Subscribe([this](Unit) {
    _appResumedOutSubject.OnNext({});
  });
}

void LifecycleListener::OnAppFocused(bool focused) {
  if (focused) _appResumedInSubject.OnNext({});
}

}  // namespace pelmar
