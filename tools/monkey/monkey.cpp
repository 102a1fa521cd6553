/*
 * Drives one edition through random spells and checks after each that the game can still be
 * played. `Visit` draws a set of antics, lets `RunWild` loose with it, and then has `ProveItPlays`
 * wait for the player's turn, compare the table with the published state and make a move that must
 * be published. Meanwhile `Watch` runs after each step of the client and stores a fault from the
 * console, which the loops throw later. The draws go back to one seeded source, so a change in
 * their number or order changes what a seed replays.
 */
#include "monkey/monkey.h"

#include <fmt/format.h>

#include "core/notifications/notification_center.h"
#include "player/console_faults.h"
#include "player/table_check.h"

namespace pelmar {
namespace {

constexpr int kLongestSpell = 3000;
constexpr int kSpellsToAWholeGame = 6;
constexpr int kLongestGame = 20'000;
constexpr int kLongestRest = 32;
constexpr int kMostAnticsInARow = 5;
constexpr std::array kComposures{2, 4, 12, 40};

constexpr int kStride = 12;
constexpr int kFramesForPublishing = 60;
/// Longer than a poll, and shorter than the blitz clock, which would end a match that is stuck.
constexpr double kLongestIdleSeconds = 40;
constexpr double kLongestWaitSeconds = 180;
constexpr double kSecondsToReadAResult = 4;
/// A hand has no more bones than this to try.
constexpr int kMostTries = 21;

constexpr const char* kGamesEnded = "games ended";
constexpr std::array kMilestones{
    std::pair{NotificationType::HandDealt, "hands dealt"},
    std::pair{NotificationType::GoodGuyPlayedBone, "bones played"},
    std::pair{NotificationType::GameOver, kGamesEnded},
};

}  // namespace

// Members are built in the order of their declaration, not of this list. `_random` must come
// before the habitat it seeds, and the habitat before `_client`, `_mischief` and `_player`, which
// refer to it.
Monkey::Monkey(const Options& options, Tally& tally)
    : _options(options),
      _tally(tally),
      _random(options.Seed),
      _habitat(Habitat::Make(options.Edition, _random.NextBits())),
      _client(_habitat->Client()) {
  _subscriptions += _client.Stepped.Subscribe([this] { Watch(); });
  for (const auto& milestone : kMilestones) {
    const auto note = [this, milestone](const Notification&) { Note(milestone.second); };
    _subscriptions += NotificationCenter::Instance().AddListener(note, milestone.first);
  }
}

void Monkey::Visit(int frames) {
  while (Frame() < frames) {
    if (OneIn(kSpellsToAWholeGame, _random)) SeeTheGameThrough(frames);
    DrawTemper();
    // The end is drawn once, when the lambda is made, and is not capped by `frames`. From frame
    // 39'000 of 40'000 a draw of 2'500 leads to 41'500, and the calm spell comes on top.
    RunWild([this, end = Frame() + _random.Next(kLongestSpell)] { return Frame() >= end; });
    ProveItPlays();
  }
}

void Monkey::Screenshot(const std::string& path) {
  // Mischief may have left the window at any size, so the picture is taken at the driver's usual
  // one.
  _habitat->GetShell().Stage().Canvas().SetWindowSize(Driver::Options().WindowSize.AsVec2());
  _client.Screenshot(path);
}

/// The next spell then falls into the game's last animations.
void Monkey::SeeTheGameThrough(int lastFrame) {
  DrawTemper();
  std::erase_if(_antics, [](const Antic& antic) { return antic.MayAbandonTheGame; });
  // Set after `DrawTemper`, which would overwrite it. About one step in 40 is then an antic.
  _composure = kComposures.back();
  const std::int64_t end = std::min<std::int64_t>(Frame() + kLongestGame, lastFrame);
  // The tally runs on across visits, so the count at the start is kept and only a rise ends the
  // spell.
  RunWild([&, ended = _tally[kGamesEnded]] { return Frame() >= end || _tally[kGamesEnded] > ended; });
}

/// Each spell leaves some antics out, since one often hides another: an unload frees a game that is stuck.
void Monkey::DrawTemper() {
  _composure = AnyOf(kComposures, _random);
  _antics.clear();
  for (const Antics& kind : {_mischief.All(), _habitat->OwnAntics()}) {
    for (const Antic& antic : kind) {
      // An antic of weight 24 goes in 24 times, so a plain pick from the list follows the weights.
      // "let go" is never left out; without it a press could last for the whole spell.
      if (antic.Name == Mischief::kLetGo || !OneIn(3, _random)) _antics.insert(_antics.end(), antic.Weight, antic);
    }
  }
}

void Monkey::RunWild(const std::function<bool()>& isDone) {
  for (; !isDone(); ThrowWhatWasFound()) {
    if (OneIn(_composure, _random)) {
      // Counts down through 0, so a draw of 0 still makes one antic and a draw of 4 makes five.
      for (int left = _random.Next(kMostAnticsInARow); left >= 0; --left) DoAnAntic();
    } else {
      TryToBeSensible();
    }
    _client.Step(_random.Next(kLongestRest));
  }
}

void Monkey::DoAnAntic() {
  const Antic antic = AnyOf(_antics, _random);
  Note(antic.Name);
  antic.Do();
  _client.Step(_random.Next(3));
}

void Monkey::TryToBeSensible() {
  try {
    if (!FindWay(_client.Look())) _player.Move();
  } catch (const Error&) {
    // A held pointer or a paused game takes no move.
    _player.ForgetRefusals();
  }
}

// An Error from `Move` is not caught here, unlike in `TryToBeSensible`, and so fails the visit. A
// move that changes nothing published is followed by another try, up to 21 in all.
void Monkey::ProveItPlays() {
  Note("calm spells");
  _mischief.Calm();
  _habitat->Calm();
  _player.ForgetRefusals();
  for (int tries = 0; tries < kMostTries; ++tries) {
    AwaitOwnMove();
    _mischief.ZoomOut();
    CompareTableWithPublished();
    const int step = PublishedStep();
    _player.Move();
    _client.Step(kFramesForPublishing);
    // `Stepped` is raised once per call, so what a listener answers after the first 60 frames has
    // 12 more to take effect.
    _client.Step(kStride);
    if (PublishedStep() != step) return ThrowWhatWasFound();
  }
  throw Error("No move is taken and published");
}

/// Until the table is at rest, and has been waiting for the player long enough for all to be published.
void Monkey::AwaitOwnMove() {
  // Restarts the idle clock too, or a rest before this call would count as standing still.
  const double start = _lastBusyAt = _client.Time();
  for (int waiting = 0; waiting < kFramesForPublishing; ThrowWhatWasFound()) {
    if (_client.Time() - _lastBusyAt > kLongestIdleSeconds) throw Error("The game stands still");
    if (_client.Time() - start > kLongestWaitSeconds) throw Error("The player's move never comes");
    const Screen screen = _client.Look();
    const bool isToMove = !FindWay(screen) && !_client.IsBusy() && PointerPlayer::IsToMove(screen);
    // Five good looks in a row are needed: 12, 24, 36, 48, 60. One look that finds something to
    // tap, a busy queue or a finished match starts again from 0.
    waiting = isToMove && !_habitat->IsMatchOver() ? waiting + kStride : 0;
    _client.Step(kStride);
  }
}

void Monkey::CompareTableWithPublished() {
  const Screen screen = _client.WaitForRest();
  if (_habitat->IsMatchOver()) return;  // A blitz clock runs on meanwhile.
  const auto state = _habitat->PublishedState();
  if (!state) throw Error("The game on the table was never published");
  const auto faults = Discrepancies(screen, *state);
  if (!faults.empty()) throw Error(fmt::format("The table is not the published game: {}", fmt::join(faults, "; ")));
}

int Monkey::PublishedStep() {
  const auto state = _habitat->PublishedState();
  return state ? state->Step : 0;
}

// The ways are tried from left to right until one taps something, so the exit is used only if
// there is no way to the table and no rematch on offer.
bool Monkey::FindWay(const Screen& screen) {
  const auto leaves = [&] {
    const bool hasRead = _client.Time() - _lastBusyAt > kSecondsToReadAResult;
    return hasRead && _habitat->IsMatchOver() && _habitat->TapFirst(screen, {"exit", "fallback-exit"});
  };
  const bool hasFound =
      _habitat->LeadToTable(screen) || _habitat->TapFirst(screen, {"rematch", "play-again"}) || leaves();
  if (hasFound) _player.ForgetRefusals();
  return hasFound;
}

void Monkey::Watch() {
  if (_client.IsBusy()) _lastBusyAt = _client.Time();
  _habitat->GetShell().Stage().Compose();
  _client.TakeSounds();
  ReadConsole();
}

void Monkey::ReadConsole() {
  for (const ConsoleLine& line : _client.TakeConsole()) {
    Trace(line.Text);
    // Only the first fault is kept, since later ones may follow from it.
    if (!_fault && (ConsoleFaults::IsUnhandledError(line) || ConsoleFaults::IsQueueFault(line))) _fault = line.Text;
  }
}

/// A throw from `Watch` itself would be taken for a refused move.
void Monkey::ThrowWhatWasFound() const {
  if (_fault) throw Error(*_fault);
}

void Monkey::Note(const std::string& what) {
  ++_tally[what];
  Trace(what);
}

void Monkey::Trace(const std::string& text) {
  if (_options.IsTraced) fmt::print(stderr, "{:>6} {}\n", Frame(), text);
}

}  // namespace pelmar
