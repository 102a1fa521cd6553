#pragma once

#include "platform/ui/scene/component.h"

namespace pelmar {

class GameViewRefs;

/// Measures the table and puts its views in their starting state, a frame after it is enabled. When the window is
/// resized it measures again, and refits the board and the hand.
class GameViewSetup : public Component {
 public:
  explicit GameViewSetup(GameViewRefs& gameViewRefs) : _gameViewRefs(gameViewRefs) {}

  /// Has every bone choose its sprites again.
  void UpdateAllPips();

 protected:
  void OnCreated() override;
  void OnEnabled() override { _tasks.Start(SetUpNextFrame()); }

 private:
  Task<> SetUpNextFrame();
  void Measure();

  GameViewRefs& _gameViewRefs;
};

}  // namespace pelmar
