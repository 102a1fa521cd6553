/*
 * Passes a component's changes on to its stage's lifecycle and to its object.
 */
#include "platform/ui/scene/component.h"

#include "platform/ui/scene/stage.h"

namespace pelmar {

Stage& Component::GetStage() const { return _object->_stage; }

void Component::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  if (_isAwake) GetStage()._lifecycle.Refresh(*this);
}

void Component::Keep(Subscription subscription) {
  if (!IsDestroyed()) _subscriptions += std::move(subscription);
}

void Component::SetUpdating(bool updating) {
  _wantsUpdates = updating;
  // In a constructor `_object` is still null, and `_isRunning` being false keeps the stage from
  // being asked for.
  if (_isRunning) GetStage()._lifecycle.Schedule(*this);
}

void Component::MarkChanged() {
  if (_object) _object->MarkChanged();
}

}  // namespace pelmar
