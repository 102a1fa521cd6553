#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/random.h"
#include "player/screen.h"

namespace pelmar {

class DriverClient;

/// Plays the local side as a person would: it knows only what the screen shows, and moves only by the pointer.
class PointerPlayer {
 public:
  /// A bone of the hand, and where to drop it.
  struct Play {
    std::string Key;
    Vec2 Target;
  };

  PointerPlayer(DriverClient& client, std::uint64_t seed) : _client(client), _random(seed) {}

  /// Whether the game waits for this player.
  static bool IsToMove(const Screen& screen);

  /// Draws from the open boneyard, or drags a bone to an end that it matches, and returns on letting go.
  /// False, having done nothing, when it is not this player's move. Throws an Error when the game has refused every
  /// bone that seems to fit.
  bool Move();

  /// One of the plays that the screen seems to allow and the game has not just refused.
  Play Choose(const Screen& screen);
  /// Scrolls the bone into reach, and gives the path of a drag that plays it.
  std::vector<Vec2> Reach(const Play& play);
  /// For when a move was taken back, and the same position is to be played again.
  void ForgetRefusals() { _tried.clear(); }

 private:
  void DrawFrom(const std::vector<SeenBone>& boneyard);
  void ForgetRefusalsIfChanged(const Screen& screen);

  DriverClient& _client;
  Random _random;
  std::string _position;
  std::set<std::string> _tried;
};

}  // namespace pelmar
