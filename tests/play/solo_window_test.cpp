/*
 * Runs the built game as its own process on a virtual display, works it by mouse, wheel and
 * keyboard, and judges it by pixels, window size, exit code and console lines. A twin game inside
 * the test supplies the places of controls and the drag to make, so it must share the real
 * window's size and saved game. What the real game has stored is read through a driver process on
 * the same data folder. Since the window sends no signal back, steps and captures are polled.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "platform/device/window/window.h"
#include "play/solo_session.h"
#include "player/driver_process.h"
#include "player/virtual_display.h"
#include "solo/solo_saved_game_manager.h"
#include "support/small_disk.h"

namespace pelmar {
namespace {

constexpr const char* kSavedGame = SoloSavedGameManager::kKey;
constexpr int kBonesDealt = 7;
constexpr const char* kRefusal = "Pelmar! cannot start";

/// A real window tells nobody when it is ready, so each step is repeated until it has had its effect.
bool Repeat(const std::function<void()>& step, const std::function<bool()>& isDone) {
  // The condition is asked before each step, so a step whose effect is already there is not done
  // again. 300 tries 200 ms apart give up after about a minute, plus the time of the steps.
  for (int tries = 0; tries < 300 && !isDone(); ++tries) {
    step();
    std::this_thread::sleep_for(200ms);
  }
  return isDone();
}

/// Nor does it tell where anything is: a second game of the same size, on a virtual clock, shows that.
Vec2 PlaceOfControl(const std::vector<std::string>& tapsBefore, const std::string& control,
                    PixelSize size = Driver::Options().WindowSize) {
  SoloSession twin(1, size);
  for (const std::string& tap : tapsBefore) twin.Client().Tap(tap);
  twin.Client().WaitForControl(control);
  return twin.Client().WaitForRest().Controls.at(control).Center();
}

std::vector<Vec2> DragThatPlays(const std::string& savedGame) {
  SoloSession twin(1);
  twin.Client().Set(kSavedGame, savedGame);
  ContinueSoloGame(twin.Client());
  return twin.Player().Reach(twin.Player().Choose(AwaitMove(twin.Client())));
}

TEST(SoloWindow, PlaysABoneWithTheMouseAndClosesCleanly) {
  const TemporaryFolder folder;
  DriverProcess onlooker("solo", folder.Path(), 1);
  DriverClient stored(onlooker);
  // Dereferences the stored game, so it may be asked only once a game has been saved, which the
  // step before it makes sure of.
  const auto hasPlayed = [&] { return SavedState(*stored.Get(kSavedGame)).GoodGuy.Bones.Count() < kBonesDealt; };

  VirtualDisplay display;
  ChildProcess game(display.Hosting({BuiltProgram("pelmar"), "--data-dir", folder.Path(), "--size", "540x1170"}));
  display.FindWindow("Pelmar!");
  const Vec2 block = PlaceOfControl({}, "block");
  const Vec2 start = PlaceOfControl({"block"}, "start");
  // A drag through a single point serves as a click. The mode must be stored before start is
  // tried, because the place of that button comes from a twin in which block had been tapped.
  ASSERT_TRUE(Repeat([&] { display.Drag({block}); }, [&] { return stored.Get("SoloGameMode").IsSomething(); }));
  ASSERT_TRUE(Repeat([&] { display.Drag({start}); }, [&] { return stored.Get(kSavedGame).IsSomething(); }));
  // The saved game is read anew for each try, so a drag that missed is followed by one worked out
  // from the table as it stands.
  ASSERT_TRUE(Repeat([&] { display.Drag(DragThatPlays(*stored.Get(kSavedGame))); }, hasPlayed));

  display.CloseWindow();
  EXPECT_EQ(game.Finish(), 0);
}

TEST(SoloWindow, FitsTheScreenItOpensOnKeepingItsShapeAndTheLeastSizeWhereThereIsRoom) {
  // A screen too low for the least size, as a small laptop's is: the room left beside the window's frame is 552 high.
  VirtualDisplay display({1024, 600});
  const TemporaryFolder folder;
  struct Case {
    std::vector<std::string> Size;
    Vec2 Expected;
  };
  // The square 3000x3000 shrinks by 552/3000 on both sides and stays square. The default size and
  // 300x400 both end 400 wide and as high as the room allows.
  for (const auto& [size, expected] :
       {Case{{}, {400, 552}}, Case{{"--size", "3000x3000"}, {552, 552}}, Case{{"--size", "300x400"}, {400, 552}}}) {
    ChildProcess game(display.Hosting(Joined({BuiltProgram("pelmar"), "--data-dir", folder.Path()}, size)));
    display.FindWindow("Pelmar!");
    EXPECT_EQ(display.WindowSize(), expected) << testing::PrintToString(size);
    display.CloseWindow();
    // Waits for the exit before the next case starts on the same data folder, which admits one
    // window at a time.
    EXPECT_EQ(game.Finish(), 0);
  }
}

/// What the window shows there once it has stopped changing.
Picture Settled(const VirtualDisplay& display, const Rect& box) {
  // Two equal captures 100 ms apart count as rest, so a change has to show within that time to be
  // waited for. After 100 comparisons, about 10 seconds, the latest capture is returned even if
  // the picture still moves.
  Picture last = display.Capture(box);
  for (int tries = 0; tries < 100; ++tries) {
    std::this_thread::sleep_for(100ms);
    if (Picture now = display.Capture(box); now == last)
      return now;
    else
      last = std::move(now);
  }
  return last;
}

TEST(SoloWindow, IsNeverTooSmallToReadAndAnswersTheMouseAndItsWheel) {
  const TemporaryFolder folder;
  VirtualDisplay display;
  ChildProcess game(display.Hosting({BuiltProgram("pelmar"), "--data-dir", folder.Path(), "--size", "300x400"}));
  display.FindWindow("Pelmar!");
  EXPECT_EQ(display.WindowSize(), Window::kLeastSize.AsVec2());

  const PixelSize size = Window::kLeastSize;
  const Vec2 rules = PlaceOfControl({}, "rules", size);
  const Rect button = Rect::FromCenterAndSize(rules, {60, 24});
  const Picture atRest = Settled(display, button);
  display.Hover(rules);
  EXPECT_FALSE(Settled(display, button) == atRest) << "a button looks ready to be clicked";
  display.Hover(rules + Vec2{0, 200});
  EXPECT_TRUE(Settled(display, button) == atRest);

  // The rules are longer than their card: the wheel reads on, and back.
  const Rect page = Rect::FromCenterAndSize(size.AsVec2() / 2.f, {200, 200});
  const Picture menu = Settled(display, page);
  ASSERT_TRUE(Repeat([&] { display.Drag({rules}); }, [&] { return !(Settled(display, page) == menu); }));
  const Picture firstPage = Settled(display, page);
  display.Scroll(size.AsVec2() / 2.f, 3);
  EXPECT_FALSE(Settled(display, page) == firstPage);
  // Goes back further than the 3 steps read on, so the page must stop at its top to match the
  // first capture.
  display.Scroll(size.AsVec2() / 2.f, -20);
  EXPECT_TRUE(Settled(display, page) == firstPage);

  display.CloseWindow();
  EXPECT_EQ(game.Finish(), 0);
}

TEST(SoloWindow, EscapeClosesTheRulesAsTheirCloseButtonDoes) {
  const TemporaryFolder folder;
  VirtualDisplay display;
  ChildProcess game(display.Hosting({BuiltProgram("pelmar"), "--data-dir", folder.Path(), "--size", "540x1170"}));
  display.FindWindow("Pelmar!");
  const Vec2 rules = PlaceOfControl({}, "rules"), close = PlaceOfControl({"rules"}, "close-rules");
  const Rect page = Rect::FromCenterAndSize(display.WindowSize() / 2.f, {300, 300});
  // Opens the rules, closes them in the given way and returns what the middle of the window then
  // shows. The check inside is an EXPECT, because a failed ASSERT returns no value and cannot
  // stand in a lambda that returns a Picture.
  const auto closeWith = [&](const std::function<void()>& closing) {
    const Picture menu = Settled(display, page);
    EXPECT_TRUE(Repeat([&] { display.Drag({rules}); }, [&] { return !(Settled(display, page) == menu); }));
    closing();
    display.Hover({1, 1});  // Away from the buttons, which are lit under the pointer.
    return Settled(display, page);
  };
  const Picture closedByButton = closeWith([&] { display.Drag({close}); });
  EXPECT_TRUE(closeWith([&] { display.PressKey("Escape"); }) == closedByButton);
  display.CloseWindow();
  EXPECT_EQ(game.Finish(), 0);
}

TEST(SoloWindow, SaysInOneLineThatThereIsNoDisplay) {
  // The shell runs the program as its $0 and folds the error stream into the output, which is what
  // ReadLine reads. The empty DISPLAY and the unset variables leave no display to open.
  ChildProcess game({"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=", "sh", "-c", "\"$0\" 2>&1",
                     BuiltProgram("pelmar")});
  EXPECT_THAT(game.ReadLine().GetOrElse(""), testing::HasSubstr("no display"));
  EXPECT_TRUE(game.ReadLine().IsNothing());
  EXPECT_EQ(game.Finish(), 1);
}

/// The game on that folder, with what it writes on the console kept beside what it answers.
std::vector<std::string> GameOn(const VirtualDisplay& display, const std::string& folder) {
  // The program becomes $0 and the rest $@, quoted so that an empty folder name still arrives as
  // an argument.
  return display.Hosting({"sh", "-c", "\"$0\" \"$@\" 2>&1", BuiltProgram("pelmar"), "--data-dir", folder});
}

std::string AllOf(ChildProcess& game) {
  std::string all;
  while (const auto line = game.ReadLine()) all += *line + '\n';
  return all;
}

/// The names and sizes of what is in the folder.
std::map<std::string, std::uintmax_t> Listing(const std::filesystem::path& folder) {
  std::map<std::string, std::uintmax_t> listing;
  // Looks at the top level alone and gives size 0 to anything but a regular file. The map sorts
  // the names, so the order of the walk does not affect a comparison.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    listing[entry.path().filename().string()] = entry.is_regular_file() ? entry.file_size() : 0;
  return listing;
}

TEST(SoloWindow, TellsInAWindowOfItsOwnWhyItCannotStartAndLeavesNoDatabaseBehind) {
  VirtualDisplay display;
  SmallDisk disk;
  std::vector<std::pair<std::string, std::string>> starts{{"", "The data folder's name is empty"}};
  if (disk.IsThere()) starts.emplace_back((disk.Path() / "pelmar").string(), "database or disk is full");
  disk.IsThere() ? disk.Fill() : void();
  for (const auto& [folder, console] : starts) {
    ChildProcess game(GameOn(display, folder));
    display.AnswerMessage(kRefusal);
    EXPECT_THAT(AllOf(game), testing::HasSubstr(console)) << folder;
    EXPECT_EQ(game.Finish(), 1) << folder;
  }
  // Skips only after the loop, so the empty folder name is tested even where no small disk can be
  // had.
  if (!disk.IsThere()) GTEST_SKIP() << SmallDisk::kAbsent << "; an empty folder name was told";
  EXPECT_FALSE(std::filesystem::exists(disk.Path() / "pelmar/preferences.db"));
}

TEST(SoloWindow, OwnsItsDataFolderSoThatASecondWindowThereIsRefusedUntilTheFirstHasGone) {
  const TemporaryFolder folder;
  VirtualDisplay display;
  const auto window = display.Hosting({BuiltProgram("pelmar"), "--data-dir", folder.Path()});
  ChildProcess first(window);
  display.FindWindow("Pelmar!");
  std::this_thread::sleep_for(1s);  // Until it has written all that a start writes.
  const auto before = Listing(folder.Path());

  ChildProcess second(GameOn(display, folder.Path()));
  display.AnswerMessage(kRefusal);
  EXPECT_THAT(AllOf(second), testing::HasSubstr("already in use"));
  EXPECT_EQ(second.Finish(), 1);
  EXPECT_EQ(Listing(folder.Path()), before);

  // The kill leaves the first game no chance to tidy up, and yet the third must start in the same
  // folder.
  EXPECT_EQ(first.Signal(SIGKILL), 128 + SIGKILL);  // A crash lets go of the folder too.
  ChildProcess third(window);
  display.FindWindow("Pelmar!");
  display.CloseWindow();
  EXPECT_EQ(third.Finish(), 0);
}

}  // namespace
}  // namespace pelmar
