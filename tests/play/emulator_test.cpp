/*
 * Plays whole matches between two emulator processes that share one data folder, using controls
 * and labels as a person would. Window logs in and wraps the taps and waits, and its Hand makes
 * the moves. Time passes when a client steps frames, so TwoWindows ties both clocks together; a
 * test that kills a window has to untie them first.
 */
#include <cmath>
#include <memory>

#include <gmock/gmock.h>

#include "player/driver_client.h"
#include "player/driver_process.h"
#include "player/pointer_player.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

using namespace testing;

constexpr int kFramesASecond = 60;
// Measured on the window's own clock, not in real time, to stop a match that gets stuck.
constexpr double kLongestMatchSeconds = 3600;

/// One window of the emulator, with somebody in front of it. All have the same seed, which ids must not depend on.
struct Window : DriverClient {
  // Returns with the player logged in: the create button appears once the login is through.
  Window(const TemporaryFolder& folder, const std::string& name)
      : Window(std::make_unique<DriverProcess>("emulator", folder.Path(), 1)) {
    Fill("username", name);
    Tap("login");
    WaitForControl("nav-create");
  }

  // The base class is set up before the members, so the process is dereferenced before it is moved
  // from.
  explicit Window(std::unique_ptr<DriverProcess> process) : DriverClient(*process), Process(std::move(process)) {}

  void Fill(const std::string& field, const std::string& text) {
    Tap(field);
    Type(text);
  }

  void Challenge(const std::string& name, const std::vector<std::string>& choices) {
    Tap("nav-create");
    for (const auto& choice : choices) Tap(choice);
    Fill("opponent", name);
    Tap("challenge");
  }

  Screen WaitForLabel(const std::string& name) {
    return WaitFor(name, [&](const Screen& screen) { return screen.Labels.contains(name); });
  }

  /// Waits for the lists, and gives those that have a match: "your-turn", "their-turn", "past".
  std::vector<std::string> FilledLists() {
    WaitForControl("nav-matches");
    // Gives the lists a second to fill, since an empty list and one not yet loaded could look
    // alike.
    Step(kFramesASecond);
    const Screen screen = Look();
    std::vector<std::string> filled;
    for (const std::string list : {"your-turn", "their-turn", "past"}) {
      // A list counts as filled when its "-empty" label is missing.
      if (!screen.Labels.contains(list + "-empty")) filled.push_back(list);
    }
    return filled;
  }

  std::unique_ptr<DriverProcess> Process;
  PointerPlayer Hand{*this, 1};
};

class TwoWindows : public Test {
 protected:
  /// Has `follower`'s clock keep up with `leader`'s, as two windows on one machine do.
  void KeepTime(Window& leader, Window& follower) {
    _keepingTime += leader.Stepped.Subscribe([&] {
      // With the leader at 2.0 s and the follower at 1.5 s this is 30 frames. Rounding absorbs the
      // small errors of floating-point times.
      const auto behind = std::lround((leader.Time() - follower.Time()) * kFramesASecond);
      // Also ends the mutual calls: the follower's step notifies the leader's side, which finds
      // nobody behind and stops.
      if (behind > 0) follower.Step(static_cast<int>(behind));
    });
  }

  void SetUp() override {
    KeepTime(_ann, _bo);
    KeepTime(_bo, _ann);
  }

  // An empty status means that the match is still on. When neither hand can move, half a second
  // passes for animations and messages. The assertion leaves just this helper, so callers have to
  // check for a fatal failure.
  void PlayToTheEnd() {
    while (_ann.Look().Label("status").empty() || _bo.Look().Label("status").empty()) {
      ASSERT_LT(_ann.Time(), kLongestMatchSeconds);
      if (!_ann.Hand.Move() && !_bo.Hand.Move()) _ann.Step(kFramesASecond / 2);
    }
  }

  TemporaryFolder _folder;
  Window _ann{_folder, "Ann"};
  Window _bo{_folder, "Bo"};
  // Declared last, so the subscriptions end before the windows they refer to.
  Subscriptions _keepingTime;
};

TEST_F(TwoWindows, PlayAMatchFromTheChallengeUntilItIsHidden) {
  _ann.Challenge("Bo", {"variant-2"});
  EXPECT_THAT(_ann.FilledLists(), ElementsAre("their-turn"));
  EXPECT_THAT(_bo.FilledLists(), ElementsAre("your-turn"));
  _bo.Tap("match-0");
  _ann.Tap("match-0");
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());

  const Screen anns = _ann.WaitForRest();
  const Screen bos = _bo.WaitForRest();
  // "You lost" sorts before "You won", so minmax tells them apart whoever has won. Given a list it
  // returns copies, so the temporaries may go.
  const auto [loser, winner] = std::minmax({anns.Label("status"), bos.Label("status")});
  EXPECT_THAT(winner, StartsWith("You won by "));
  // The tail from the last space is the number: "You won by 35" gives " 35".
  EXPECT_EQ(loser, "You lost by" + winner.substr(winner.rfind(' ')));
  EXPECT_EQ(anns.Label("player-score"), bos.Label("opponent-score"));
  EXPECT_EQ(anns.Label("opponent-score"), bos.Label("player-score"));

  _ann.Tap("exit");
  _bo.Tap("exit");
  EXPECT_THAT(_ann.FilledLists(), ElementsAre("past"));
  _ann.Tap("hide-past");
  // Hiding concerns Ann's list alone; Bo keeps his.
  EXPECT_THAT(_ann.FilledLists(), IsEmpty());
  EXPECT_THAT(_bo.FilledLists(), ElementsAre("past"));
  for (Window* window : {&_ann, &_bo}) EXPECT_THAT(window->TakeErrors(), Each(HasSubstr("Error fetching avatar")));
}

TEST_F(TwoWindows, AKilledWindowFindsItsMatchAsItLeftItAndARematchSeatsBothAgain) {
  _ann.Challenge("Bo", {});
  _bo.Tap("match-0");
  // Steps Bo until he can make a move. Ann has not opened the match, so the bones on the board do
  // not change after he rests.
  while (!_bo.Hand.Move()) {
    ASSERT_LT(_bo.Time(), kLongestMatchSeconds);
    _bo.Step(kFramesASecond);
  }
  const auto played = _bo.WaitForRest().BonesIn("board");
  ASSERT_THAT(played, Not(IsEmpty()));
  // Otherwise Ann's next step would try to step the dead process.
  _keepingTime.Clear();
  _bo.Process->Kill();

  Window again(_folder, "Bo");
  again.Tap("match-0");
  // The new window is not tied to Ann's clock, so from here on each is stepped by itself.
  again.Step(2 * kFramesASecond);
  EXPECT_EQ(again.WaitForRest().BonesIn("board").size(), played.size());

  _ann.Tap("match-0");
  for (const char* control : {"menu", "resign"}) again.Tap(control);
  EXPECT_EQ(again.WaitForLabel("status").Label("status"), "You resigned the game");
  EXPECT_EQ(_ann.WaitForLabel("status").Label("status"), "Your opponent resigned the game");

  // The stand-in host takes a resignation at once, and an action within a second of the last one is dropped.
  again.Step(kFramesASecond);
  again.Tap("rematch");
  _ann.Tap("rematch");
  for (Window* window : {&_ann, &again}) {
    window->Step(2 * kFramesASecond);
    const Screen dealt = window->WaitForRest();
    EXPECT_EQ(dealt.Label("status"), "");
    // Two hands of 7. A bone already played has moved from a hand to the board, which leaves the
    // sum at 14.
    EXPECT_EQ(dealt.BonesIn("hand").size() + dealt.BonesIn("opponent").size() + dealt.BonesIn("board").size(), 14u);
  }
}

}  // namespace
}  // namespace pelmar
