#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "monkey/habitats/habitat.h"
#include "monkey/mischief.h"
#include "player/pointer_player.h"
#include "player/tally.h"

namespace pelmar {

/// One visit of the monkey to a fresh edition. Spells of mischief, mixed with sensible play, take turns with calm ones
/// in which the game must go on from where it was left. The seed decides everything.
class Monkey {
 public:
  struct Options {
    std::string Edition;
    std::uint64_t Seed = 0;
    /// Tells every antic and console line on standard error.
    bool IsTraced = false;
  };

  Monkey(const Options& options, Tally& tally);

  /// For at least so many frames. Throws an Error that says what went wrong.
  void Visit(int frames);

  std::int64_t Frame() { return _habitat->GetShell().Loop().FrameCount(); }
  void Screenshot(const std::string& path);

 private:
  void DrawTemper();
  void SeeTheGameThrough(int lastFrame);
  void RunWild(const std::function<bool()>& isDone);
  void DoAnAntic();
  void TryToBeSensible();

  void ProveItPlays();
  void AwaitOwnMove();
  void CompareTableWithPublished();
  int PublishedStep();

  /// Takes one step towards the next move. False when there is nothing to do but move or wait.
  bool FindWay(const Screen& screen);

  void Watch();
  void ReadConsole();
  void ThrowWhatWasFound() const;
  void Note(const std::string& what);
  void Trace(const std::string& text);

  Options _options;
  Tally& _tally;
  Random _random;
  std::unique_ptr<Habitat> _habitat;
  DriverClient& _client;
  Mischief _mischief{*_habitat, _random};
  PointerPlayer _player{_client, _random.NextBits()};
  /// Each as often as its weight.
  Antics _antics;
  /// One step in so many is an antic.
  int _composure = 1;
  double _lastBusyAt = 0;
  Option<std::string> _fault;
  Subscriptions _subscriptions;
};

}  // namespace pelmar
