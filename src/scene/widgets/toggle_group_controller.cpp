/*
 * Registers a list of toggles with one group and raises the Id of the one that comes on. A new
 * list has to be registered again, and listened to at once if the controller is enabled; otherwise
 * OnEnabled does that later.
 */
#include "scene/widgets/toggle_group_controller.h"

#include "platform/runtime/console.h"
#include "platform/ui/controls/toggle_group.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

void ToggleGroupController::ResetToggleItems() {
  _toggleItems.clear();
  for (Toggle* toggle : Object().FindAll<Toggle>()) {
    auto& item = toggle->Object().GetOrAdd<ToggleGroupItem>();
    item.Id = static_cast<int>(_toggleItems.size());
    _toggleItems.emplace_back(item);
  }
  Setup();
  if (IsActiveAndEnabled()) ListenToItems();
}

void ToggleGroupController::SetValueWithoutNotify(int val) {
  const int count = static_cast<int>(_toggleItems.size());
  // With three items, 0 to 2 choose one, 3 matches no position and so turns all off, and 4 or -1
  // is ignored.
  if (val < 0 || val > count) return;
  for (int position = 0; const auto& item : _toggleItems) {
    if (item) item->Toggle().SetOnWithoutNotify(position == val);
    ++position;
  }
}

void ToggleGroupController::Setup() {
  auto& group = Object().GetOrAdd<ToggleGroup>();
  for (const auto& item : _toggleItems) {
    if (!item) {
      Console::Log("null toggle item");
      continue;
    }
    item->Setup();
    group.Register(item->Toggle());
  }
}

void ToggleGroupController::ListenToItems() {
  const auto report = [this](int id, bool isOn) {
    if (isOn) OnValueChanged.Raise(id);
  };
  // Both OnEnabled and ResetToggleItems come here; without this an item could report twice.
  _subscriptions.Clear();
  for (const auto& item : _toggleItems)
    if (item) _subscriptions += item->OnValueChanged.Subscribe(report);
}

}  // namespace pelmar
