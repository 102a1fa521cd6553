#pragma once

namespace pelmar {

class BoneyardView;
class SceneObject;

/// The panel of 14 slots, which slides in from the right to the middle of `table`. Closed, it waits off the screen
/// with its bones, and the opponent's draws fly from there.
BoneyardView& BuildBoneyardPanel(SceneObject& table);

}  // namespace pelmar
