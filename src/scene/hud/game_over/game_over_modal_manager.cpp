/*
 * Passes a show request on to the modal and reports back when its animation ends: Show raises
 * WillShow and stores the completion, and OnShown raises DidShow and runs it.
 */
#include "scene/hud/game_over/game_over_modal_manager.h"

#include "scene/hud/game_over/game_over_modal.h"

namespace pelmar {

Event<>& GameOverModalManager::WillShow() {
  // Static, so that views can subscribe without knowing the manager.
  static Event<> event;
  return event;
}

Event<>& GameOverModalManager::DidShow() {
  static Event<> event;
  return event;
}

void GameOverModalManager::OnCreated() {
  Keep(_gameOverModal.ShowingAnimationFinished.Subscribe([this] { OnShown(); }));
}

void GameOverModalManager::Show(std::function<void()> complete) {
  WillShow().Raise();
  _complete = std::move(complete);
  _gameOverModal.Show();
}

void GameOverModalManager::Hide() { _gameOverModal.Hide(); }

void GameOverModalManager::OnShown() {
  DidShow().Raise();
  // Forgotten first, since it may run the queue on to another show.
  if (const auto complete = std::exchange(_complete, nullptr)) complete();
}

}  // namespace pelmar
