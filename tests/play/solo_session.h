#pragma once

#include <string>

#include "core/notifications/notification.h"
#include "harness/driver.h"
#include "player/driver_client.h"
#include "player/pointer_player.h"
#include "rules/state/game_data.h"
#include "support/temporary_folder.h"

namespace pelmar {

/// From the main menu to a new game of "fives", "draw" or "block", with the lowest target.
void StartSoloGame(DriverClient& client, const std::string& variant, int difficulty = 0);
/// From the main menu to the saved game.
void ContinueSoloGame(DriverClient& client);
/// From the table to the main menu.
void LeaveSoloGame(DriverClient& client);
/// Waits until the player may move and the table is at rest.
Screen AwaitMove(DriverClient& client);

/// The last state in the text of a saved game.
GameData SavedState(const std::string& savedGame);

/// The solo edition in this process, with a player at the pointer. It overhears the rules, and fails the test if the
/// screen differs from the game when the queue falls idle, or if the console has an error that nobody has taken.
class SoloSession {
 public:
  explicit SoloSession(int seed, PixelSize window = Driver::Options().WindowSize);
  ~SoloSession();

  DriverClient& Client() { return _client; }
  PointerPlayer& Player() { return _player; }
  Shell& GetShell() { return _driver.GetShell(); }
  /// As the rules last told it.
  const GameData& State() const { return *_state; }
  int ChecksMade() const { return _checksMade; }

  /// Plays until the player has made so many moves, or to the game-over modal.
  void Play(int moves);
  void PlayToTheEnd();
  /// Presses the Escape key as the window hands it on, and lets the screen come to rest.
  Screen Escape();

 private:
  void Overhear(NotificationType type);
  void CheckWhenIdle();

  TemporaryFolder _folder;
  Driver _driver;
  DriverClient _client{_driver};
  PointerPlayer _player;
  Option<GameData> _state;
  bool _wasBusy = false;
  int _checksMade = 0;
  Subscriptions _subscriptions;
};

}  // namespace pelmar
