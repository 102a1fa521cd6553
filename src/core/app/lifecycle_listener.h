#pragma once

#include "platform/runtime/subject.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

/// Tells when the app has come back to the foreground. The host and the window may both report one return, so a
/// second report within a second is dropped.
class LifecycleListener : public Component {
 public:
  LifecycleListener();

  Stream<Unit> OnAppResumed() const { return _appResumedOutSubject.AsStream(); }
  void OnPlatformClientAppResumed() { _appResumedInSubject.OnNext({}); }

 private:
  void OnAppFocused(bool focused) override;

  Subject<Unit> _appResumedInSubject;
  Subject<Unit> _appResumedOutSubject;
};

}  // namespace pelmar
