// Plays a solo game by pointer, and puts four of its screens side by side in one PNG: pelmar-showcase FOLDER PICTURE

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "harness/driver.h"
#include "platform/device/graphics/picture_codec.h"
#include "platform/device/storage/files.h"
#include "platform/ui/drawing/picture.h"
#include "player/driver_client.h"
#include "player/pointer_player.h"
#include "solo/solo_edition.h"

namespace pelmar {
namespace {

// Seeds both the driver and the player's own choices.
constexpr std::uint64_t kSeed = 5;
constexpr PixelSize kScreenSize{405, 878};
constexpr int kGap = 16;
constexpr std::size_t kBonesOfAFullBoard = 8;

// Plays one game and collects four pictures in order: the first screen, the chosen options, a bone
// held over a full board, and the end.
class Showcase {
 public:
  explicit Showcase(const std::filesystem::path& emptyFolder)
      : _shot(emptyFolder / "shot.png"), _driver(StartSoloEdition, {emptyFolder, kSeed, kScreenSize}) {}

  std::vector<Picture> Tour() {
    _client.WaitForControl("fives");
    Shoot();
    _client.Tap("fives");
    _client.Tap("difficulty-0");
    Shoot();
    _client.Tap("start");
    ShootADragOverAFullBoard();
    PlayUntil([](const Screen& screen) { return screen.Offers("rematch"); });
    Shoot();
    return _pictures;
  }

 private:
  static bool InvitesADrag(const Screen& screen) {
    // While a boneyard is open the player draws instead of dragging, so no bone of it may be
    // visible.
    return PointerPlayer::IsToMove(screen) && screen.BonesIn("board").size() >= kBonesOfAFullBoard &&
           std::ranges::none_of(screen.BonesIn("boneyard"), &SeenBone::IsVisible);
  }

  void PlayUntil(bool (*isWanted)(const Screen&)) {
    // The test comes before each move, so on return the wanted screen is at rest and its move is
    // still to be made.
    while (!isWanted(_client.WaitForRest())) {
      if (!_player.Move() && _client.Look().Offers("rematch")) throw Error("The game ended too soon for the picture");
    }
  }

  void ShootADragOverAFullBoard() {
    PlayUntil(InvitesADrag);
    auto path = _player.Reach(_player.Choose(_client.Look()));
    // Held a little off its target, so that the marked end shows.
    const Vec2 held = path.back() + Vec2{-20, -110};
    // For a target at (200, 300) the path ends at (180, 190) and then (180, 191).
    path.insert(path.end(), {held, held + Vec2{0, 1}});
    // The button stays down until the "up" below, so the picture shows the bone in mid-drag.
    _client.PressAndMove(path);
    Shoot();
    _client.Pointer("up", held);
  }

  void Shoot() {
    _client.WaitForRest();
    _client.Screenshot(_shot);
    // Each shot overwrites the same file, so the picture is decoded and kept before the next one.
    _pictures.push_back(*PictureCodec::Decode(*ReadFile(_shot, PictureCodec::kLargestFile)));
  }

  std::filesystem::path _shot;
  Driver _driver;
  // The client refers to the driver and the player to the client, so these three must stay in this
  // order.
  DriverClient _client{_driver};
  PointerPlayer _player{_client, kSeed};
  std::vector<Picture> _pictures;
};

Picture SideBySide(const std::vector<Picture>& pictures) {
  // The gap goes between pictures but not after the last: four of them take 421 * 4 - 16 = 1668
  // pixels.
  Picture sheet((kScreenSize.Width + kGap) * static_cast<int>(pictures.size()) - kGap, kScreenSize.Height);
  for (int left = 0; const Picture& picture : pictures) {
    // Copied row by row, as a row of the sheet is longer than one of the picture. The left edges
    // fall at 0, 421, 842 and 1263.
    for (int y = 0; y < picture.Height(); ++y) std::copy_n(&picture.At(0, y), picture.Width(), &sheet.At(left, y));
    left += kScreenSize.Width + kGap;
  }
  return sheet;
}

}  // namespace
}  // namespace pelmar

int main(int argc, char** argv) {
  using namespace pelmar;
  if (argc != 3) return EXIT_FAILURE;
  // The tour finishes before ReplaceFile is called, so a game that throws leaves an earlier
  // picture as it was.
  ReplaceFile(argv[2], PictureCodec::EncodePng(SideBySide(Showcase(argv[1]).Tour())));
}
