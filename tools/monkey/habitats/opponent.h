#pragma once

#include <string>

#include "emulator/host/host_store.h"
#include "support/temporary_folder.h"
#include "test_host/seat.h"

namespace pelmar {

/// The other player, in a process of his own. He takes the other seat of whatever match the monkey has before it, under
/// whatever name is asked for, and plays sensibly.
class Opponent {
 public:
  static constexpr const char* kName = "Rival";

  Opponent(HostStore& store, int seed) : _seat(store, {kName, _folder.Path(), seed}) {}

  /// Lets so many frames pass for him, and then does what `match` needs of him.
  void Attend(const StoredMatch& match, const std::string& monkeyUuid, int frames);

  /// Both do nothing unless he is at a match.
  void Resign();
  void SendEmote();

 private:
  void Move();
  void TakeVacantSeat(const StoredMatch& match);
  void SitDown(const StoredMatch& match, const std::string& monkeyUuid);
  std::string LoadedMatchUuid() const;

  TemporaryFolder _folder;
  Seat _seat;
  double _nextTryAt = 0;
  std::string _playsAgainst;
};

}  // namespace pelmar
