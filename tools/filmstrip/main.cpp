// Plays a solo game by pointer and keeps what moves, a frame every few, as sheets of pictures to be looked at side by
// side: pelmar-filmstrip FOLDER WIDTHxHEIGHT [SEED]. FOLDER must be empty, or hold only earlier sheets.
// With --window first, it opens the real window on a display of its own instead, and pictures how it answers the
// mouse: over a button, and with the wheel over the rules. Its third argument may name another build of the game.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "harness/driver.h"
#include "platform/device/graphics/picture_codec.h"
#include "platform/device/storage/files.h"
#include "platform/ui/drawing/picture.h"
#include "player/driver_client.h"
#include "player/pointer_player.h"
#include "player/virtual_display.h"
#include "solo/solo_edition.h"

namespace pelmar {
namespace {

constexpr int kFramesApart = 3;
constexpr int kColumns = 8;
constexpr int kGap = 8;
constexpr int kMostFrames = 48;
/// Long enough for a round's end, from its banner to the next deal.
constexpr int kLongestShowFrames = 480;
/// A dealt bone's flight, and a scroll that lasts for the rest of the deal.
constexpr int kFramesOfAFlight = 24;
constexpr int kFramesOfTheScroll = 72;
constexpr float kScrollReach = 40;

bool IsScoring(const Screen& screen) { return screen.Label("scoring-banner").starts_with("+"); }
bool IsRoundEnd(const Screen& screen) {
  const std::string banner = screen.Label("banner");
  return banner == "Pelmar!" || banner == "Locked!";
}
bool IsGameOver(const Screen& screen) { return !screen.Label("outcome").empty(); }

class Filmstrip {
 public:
  Filmstrip(std::filesystem::path folder, PixelSize size, std::uint64_t seed)
      : _folder(std::move(folder)),
        _size(size),
        _driver(StartSoloEdition, {_folder / "data", seed, size}),
        _player(_client, seed) {}

  void Tour() {
    _client.WaitForControl("fives");
    Still("menu");
    _client.Tap("rules");
    Still("rules");
    _client.Tap("close-rules");
    _client.Tap("fives");
    _client.Tap("difficulty-0");
    Still("options");
    _client.Tap("start");
    FilmTheDeal();
    _client.WaitFor("the player's move", PointerPlayer::IsToMove);
    Still("table");
    Play();
  }

 private:
  /// Plays to the game's end, filming the first scoring play, the first round's end and the game-over card.
  void Play() {
    bool hasScored = false, hasEndedARound = false;
    for (int looks = 0; looks < 30000; ++looks) {
      const Screen screen = _client.Look();
      if (IsGameOver(screen)) return Film("game-over", IsGameOver, kMostFrames * kFramesApart / 2);
      if (!hasScored && IsScoring(screen)) {
        hasScored = true;
        Film("score", IsScoring, kMostFrames * kFramesApart);
        continue;
      }
      if (!hasEndedARound && IsRoundEnd(screen)) {
        hasEndedARound = true;
        Film("round-end", IsRoundEnd, kLongestShowFrames, 2 * kFramesApart);
        continue;
      }
      if (!_client.IsBusy() && PointerPlayer::IsToMove(screen)) {
        _player.Move();
      } else {
        _client.Step(2);
      }
    }
    throw Error("The game did not end");
  }

  /// From the first bone that lands in the hand, with a finger scrolling the hand to and fro while the others come.
  void FilmTheDeal() {
    const auto isFaceUp = [](const Screen& screen) {
      return std::ranges::any_of(screen.BonesIn("hand"), &SeenBone::IsFaceUp);
    };
    _client.WaitFor("the deal", isFaceUp);
    _client.Step(kFramesOfAFlight);
    const std::vector<SeenBone> hand = _client.Look().BonesIn("hand");
    const auto landed = std::ranges::max_element(hand, {}, [](const SeenBone& bone) { return bone.Box.Center().y; });
    const Vec2 press = landed->Box.Center();
    std::vector<Picture> shots;
    _client.Pointer("down", press);
    for (int frame = 0; frame < kFramesOfTheScroll; ++frame) {
      _client.Pointer("move", press + Vec2(kScrollReach * std::sin(static_cast<float>(frame) / 6), 0));
      _client.Step();
      if (frame % kFramesApart == 0) shots.push_back(Shoot());
    }
    _client.Pointer("up", press);
    for (int frame = 0; _client.IsBusy() && frame < kMostFrames * kFramesApart; frame += kFramesApart) {
      _client.Step(kFramesApart);
      shots.push_back(Shoot());
    }
    Save("deal", shots, kColumns);
    std::cout << "deal: " << shots.size() << " frames, " << kFramesApart << " apart\n";
  }

  void Still(const std::string& name) {
    _client.WaitForRest();
    Save(name, {Shoot()}, 1);
  }

  /// From the frame in which `began` first holds, for at most `frames`.
  void Film(const std::string& name, const std::function<bool(const Screen&)>&, int frames, int apart = kFramesApart) {
    std::vector<Picture> shots;
    for (int at = 0; at < frames && (int)shots.size() < kMostFrames * 2; at += apart) {
      shots.push_back(Shoot());
      _client.Step(apart);
    }
    Save(name, shots, kColumns);
    std::cout << name << ": " << shots.size() << " frames, " << apart << " apart\n";
  }

  Picture Shoot() {
    const auto path = _folder / "shot.png";
    _client.Screenshot(path.string());
    return *PictureCodec::Decode(*ReadFile(path, PictureCodec::kLargestFile));
  }

  void Save(const std::string& name, const std::vector<Picture>& shots, int columns) {
    const int scale = shots.size() > 1 ? 2 : 1;
    const int width = _size.Width / scale, height = _size.Height / scale;
    const int across = std::min<int>(columns, static_cast<int>(shots.size()));
    const int down = (static_cast<int>(shots.size()) + across - 1) / across;
    Picture sheet((width + kGap) * across - kGap, (height + kGap) * down - kGap, {255, 255, 255, 255});
    for (int index = 0; index < static_cast<int>(shots.size()); ++index) {
      const Picture small = shots[index].Resized(width, height);
      const int left = (index % across) * (width + kGap), top = (index / across) * (height + kGap);
      for (int y = 0; y < height; ++y) std::copy_n(&small.At(0, y), width, &sheet.At(left, top + y));
    }
    ReplaceFile(_folder / (name + ".png"), PictureCodec::EncodePng(sheet));
  }

  std::filesystem::path _folder;
  PixelSize _size;
  Driver _driver;
  DriverClient _client{_driver};
  PointerPlayer _player;
};

/// Where a control is, from a driver of the same size, since the real window does not tell.
Vec2 PlaceOf(const std::filesystem::path& folder, PixelSize size, const std::string& control) {
  Driver driver(StartSoloEdition, {folder, 1, size});
  DriverClient client(driver);
  client.WaitForControl(control);
  return client.WaitForRest().Controls.at(control).Center();
}

void SaveWindow(const VirtualDisplay& display, const std::filesystem::path& path) {
  std::this_thread::sleep_for(1s);
  ReplaceFile(path, PictureCodec::EncodePng(display.Capture(Rect::FromMinMax({0, 0}, display.WindowSize()))));
}

void PictureTheWindow(const std::filesystem::path& folder, PixelSize asked, const std::string& program) {
  VirtualDisplay display;
  const auto data = folder / "window-data";
  ChildProcess game(display.Hosting({program, "--data-dir", data.string(), "--size",
                                     std::to_string(asked.Width) + "x" + std::to_string(asked.Height)}));
  display.FindWindow("Pelmar!");
  // The window may have another size than was asked: never below the least, nor above what the display has room for.
  const Vec2 size = display.WindowSize();
  const Vec2 rules = PlaceOf(folder / "twin", {static_cast<int>(size.x), static_cast<int>(size.y)}, "rules");
  SaveWindow(display, folder / "window-menu.png");
  display.Hover(rules);
  SaveWindow(display, folder / "window-hover-rules.png");
  display.Drag({rules});
  display.Hover(size / 2.f);
  SaveWindow(display, folder / "window-rules.png");
  display.Scroll(size / 2.f, 4);
  SaveWindow(display, folder / "window-rules-wheeled.png");
  display.CloseWindow();
  game.Finish();
}

}  // namespace
}  // namespace pelmar

int main(int argc, char** argv) {
  using namespace pelmar;
  const bool isWindow = argc > 1 && std::string(argv[1]) == "--window";
  if (isWindow) {
    --argc;
    ++argv;
  }
  if (argc < 3) {
    std::cerr
        << "pelmar-filmstrip FOLDER WIDTHxHEIGHT [SEED], or pelmar-filmstrip --window FOLDER WIDTHxHEIGHT [GAME]\n";
    return EXIT_FAILURE;
  }
  int width = 0, height = 0;
  if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return EXIT_FAILURE;
  const std::uint64_t seed = !isWindow && argc > 3 ? std::stoull(argv[3]) : 1;
  std::filesystem::create_directories(argv[1]);
  if (isWindow) {
    PictureTheWindow(argv[1], {width, height}, argc > 3 ? argv[3] : BuiltProgram("pelmar"));
  } else {
    Filmstrip(argv[1], {width, height}, seed).Tour();
  }
}
