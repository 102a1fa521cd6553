#pragma once

#include <functional>

#include "platform/runtime/event.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

class GameOverModal;

/// The queue's way to the game-over modal: it announces the modal, and tells when it has finished appearing.
class GameOverModalManager : public Component {
 public:
  explicit GameOverModalManager(GameOverModal& gameOverModal) : _gameOverModal(gameOverModal) {}

  static Event<>& WillShow();
  static Event<>& DidShow();

  /// `complete` may be empty.
  void Show(std::function<void()> complete);
  void Hide();

 protected:
  void OnCreated() override;

 private:
  void OnShown();

  GameOverModal& _gameOverModal;
  std::function<void()> _complete;
};

}  // namespace pelmar
