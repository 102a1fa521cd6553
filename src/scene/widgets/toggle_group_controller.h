#pragma once

#include <vector>

#include "scene/widgets/toggle_group_item.h"

namespace pelmar {

/// A group of toggles that reports the chosen one by its number.
class ToggleGroupController : public Component {
 public:
  explicit ToggleGroupController(std::vector<Handle<ToggleGroupItem>> toggleItems = {})
      : _toggleItems(std::move(toggleItems)) {}

  /// The `Id` of the item that came on.
  Event<int> OnValueChanged;

  /// Takes every toggle among the object's children as an item, numbered in their order.
  void ResetToggleItems();
  /// Turns on the item at that position. One past the last turns all off; anything further changes nothing.
  void SetValueWithoutNotify(int val);

 protected:
  void OnCreated() override { Setup(); }
  void OnEnabled() override { ListenToItems(); }
  void OnDisabled() override { _subscriptions.Clear(); }

 private:
  void Setup();
  void ListenToItems();

  std::vector<Handle<ToggleGroupItem>> _toggleItems;
};

}  // namespace pelmar
