#include "scene/flow/hosted_table.h"

namespace pelmar {
namespace {

/// Playing the last bone ends the round: a play, a banner, a sweep, a reveal, a score and a deal follow.
const HostMatch kAboutToGoOut{.Position = "p:66;o:61;a:55,54;e:65;y:10,XX,20"};
const HostMatch kOther{.Position = "g:15;b:5;p:33;o:32,10;a:64;w:43;y:XX,11", .Uuid = "b"};
/// Shorter than any of those animations' steps. Every single frame is tried where the table is tested alone.
constexpr int kFramesBetweenTries = 11;

class Interrupting : public HostedTable {
 protected:
  void Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) _client.Step();
  }

  /// False when the table has come to rest by then.
  bool GoOutAndWait(int frames) {
    Load(kAboutToGoOut);
    _client.Drag(PathOf("61", CenterOf("66")));
    Wait(frames);
    return _client.IsBusy();
  }

  Screen Unload() {
    Command("UNLOAD_GAME");
    return Settle();
  }
};

/// A bone out of sight may lie any way.
Screen InSight(Screen screen) {
  std::erase_if(screen.Bones, [](const SeenBone& bone) { return !bone.IsVisible; });
  return screen;
}

TEST_F(Interrupting, ASwitchOrAnUnloadDuringARoundsEndLeavesNothingOfItToTheNextMatch) {
  const Screen other = InSight(Load(kOther));
  const Screen empty = InSight(Unload());
  int tries = 0;
  for (; GoOutAndWait(1 + tries * kFramesBetweenTries); ++tries) {
    if (tries % 2 == 0) {
      ASSERT_TRUE(InSight(Unload()) == empty) << tries;
      StartLoading(kOther);
    } else {
      Command("SWITCH_CASUAL_GAME", kOther.Uuid);
    }
    ASSERT_TRUE(InSight(Settle()) == other) << tries;
    Unload();
  }
  EXPECT_GT(tries, 20);
}

TEST_F(Interrupting, ARoundsEndStandsStillInEveryPauseAndThenGoesOnToTheDeal) {
  for (bool isBusy = GoOutAndWait(1); isBusy; isBusy = _client.IsBusy()) {
    Command("UNFOCUS_GAME");
    Wait(kFramesBetweenTries);
    const auto bones = _client.Look().Bones;
    Wait(kFramesBetweenTries);
    ASSERT_TRUE(_client.Look().Bones == bones);
    Command("FOCUS_GAME");
    Wait(kFramesBetweenTries);
  }
  const Screen dealt = Settle();
  EXPECT_EQ(dealt.Label("player-score"), "19");
  EXPECT_EQ(dealt.BonesIn("hand").size(), 7);
}

/// What the host does with the table soon after it ends the match, and which the table must take.
struct HostsNextCommand {
  const char* What;
  bool IsSwitch;

  friend void PrintTo(const HostsNextCommand& next, std::ostream* out) { *out << next.What; }
};

class AfterAnEndBehindTheTable : public Interrupting, public testing::WithParamInterface<HostsNextCommand> {};

// The host cancels the match while my move is on its way, so the table is built again from the host's copy; and the
// host, done with the match, moves on to another in the meantime.
TEST_P(AfterAnEndBehindTheTable, TheHostsNextCommandTakesEffect) {
  constexpr int kCancelled = 10;
  HostMatch match{.Position = "p:54;e:53;w:42;o:32,10;a:66,33;y:11"};
  Load(match);
  _isHostSlow = true;
  Refuse("MOVE", 403);
  _client.Drag(PathOf("32", CenterOf("42")));
  Settle();
  match.Status = kCancelled;
  Push(match);
  Wait(3);
  const HostMatch other{.Position = match.Position, .Uuid = "b"};
  if (GetParam().IsSwitch) {
    Serve(other);
    Command("SWITCH_CASUAL_GAME", other.Uuid);
  } else {
    Command("UNLOAD_GAME");
    Wait(3);
    StartLoading(other);
  }
  _isHostSlow = false;

  const Screen screen = Settle();
  EXPECT_THAT(Sent("GAME_LOAD_FAILURE"), testing::IsEmpty());
  EXPECT_THAT(Sent("GAME_LOAD_SUCCESS"), testing::SizeIs(2));
  std::vector<std::string> loaded;
  for (const Json& copy : Sent("MATCH_LOADED")) loaded.push_back(copy["match_uuid"]);
  EXPECT_THAT(loaded, testing::ElementsAre("a", "b"));
  EXPECT_EQ(screen.Bone("32").Place, "hand") << "b is shown as the host has it";
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("MatchRepository TopicMessageException")));
}

INSTANTIATE_TEST_SUITE_P(Host, AfterAnEndBehindTheTable,
                         testing::Values(HostsNextCommand{"UnloadsAndLoadsAnother", false},
                                         HostsNextCommand{"SwitchesToAnother", true}),
                         [](const auto& info) { return info.param.What; });

}  // namespace
}  // namespace pelmar
