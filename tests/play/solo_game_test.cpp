/*
 * Plays solo games through the driver's pointer and judges what the screen shows: whole games,
 * rematches, the result card, the deal, the banners, broken saved games and a window that changes
 * shape. A test builds a SoloSession, starts or continues a game from the main menu, and the
 * session then compares the table with the rules by itself when the client turns from busy to
 * idle. Tests of a property that must hold in every frame subscribe to the client's Stepped before
 * they play on, and afterwards demand a minimum count of frames, so that a check which never ran
 * can't pass.
 */
#include <limits>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/notifications/notification_center.h"
#include "platform/ui/scene/inspection.h"
#include "platform/ui/scene/stage.h"
#include "platform/ui/visuals/image.h"
#include "play/solo_session.h"
#include "player/table_check.h"
#include "rules/game_notification.h"
#include "scene/hud/players/player_ui.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/views/bones/bone_views.h"
#include "solo/solo_saved_game_manager.h"

namespace pelmar {
namespace {

using testing::Each;
using testing::Field;
using testing::IsEmpty;

constexpr const char* kSavedGame = SoloSavedGameManager::kKey;

/// Fives to 100, at 95 to 40: the player's 62 on the 61 makes the ends count ten, and ends the game.
constexpr const char* kTenFromTheEnd =
    R"({"match_uuid":"m","mask":305,"step":40,"player_score":95,"ai_score":40,"difficulty":1,"match_data":{"o":true,)"
    R"("id":"","ges":[{"matchUUID":"m","e":"NTNN","g":"r:3;t:1;u:0;l:0;v:0;g:95;b:40;m:0;z:40;p:55;o:62,11,20;)"
    R"(a:44,33,22;n:50,00;s:53,63;e:51,61;w:54,43,32;y:10,21,30,31,40,41,42,52,60,64,65,66"}]}})";

/// Its last round is worth so much that the score would still be counting when the result shows.
constexpr int kSeedOfALongCountUp = 7;

// Must start at the main menu, since it continues the game it has just stored. The drag leaves the
// hand upwards first and ends on the center of the 61, which picks the end to play on. Ten points
// on top of 95 make 105, past the target of 100. It returns without waiting, so callers choose
// which moment of the ending they wait for.
void WinTheGameTenFromTheEnd(DriverClient& client) {
  client.Set(kSavedGame, kTenFromTheEnd);
  ContinueSoloGame(client);
  const Screen table = AwaitMove(client);
  const Rect bone = table.Bone("62").Box;
  const Vec2 end = table.Bone("61").Box.Center();
  client.Drag({bone.Center(), bone.Center() - Vec2{0, bone.Height / 2}, end + Vec2{0, 1}, end});
}

// One row of the whole-game test. Seed has a default, so only a row that needs a particular game
// names one.
struct Choice {
  std::string Variant;
  int Difficulty;
  PixelSize Window;
  int Seed = 1;
};

// GoogleTest finds this by its name and namespace, and shows the variant in its messages instead
// of the raw bytes of the struct.
void PrintTo(const Choice& choice, std::ostream* out) { *out << choice.Variant; }

class WholeSoloGame : public testing::TestWithParam<Choice> {};

TEST_P(WholeSoloGame, GoesFromTheMenuToTheResultAndARematch) {
  SoloSession session(GetParam().Seed, GetParam().Window);
  DriverClient& client = session.Client();
  StartSoloGame(client, GetParam().Variant, GetParam().Difficulty);
  session.PlayToTheEnd();

  // The result text below makes sense only for a finished game, so the test stops here if the game
  // isn't over.
  ASSERT_TRUE(session.State().IsOver);
  EXPECT_GT(session.ChecksMade(), 10);
  // A lead of 65 must read "You won by 65", and a lead of -12 "You lost by 12".
  const int lead = session.State().GoodGuy.Score - session.State().BadGuy.Score;
  EXPECT_EQ(client.Look().Label("status"),
            (lead > 0 ? "You won by " : "You lost by ") + std::to_string(std::abs(lead)));
  EXPECT_TRUE(client.Look().Offers("exit"));
  // A finished game leaves nothing to continue.
  EXPECT_TRUE(client.Get(kSavedGame).IsNothing());

  client.Tap("rematch");
  EXPECT_EQ(AwaitMove(client).Label("status"), "");
  // The save was gone a moment ago, so what is read here was written by the rematch. Round 1 shows
  // that it's a new game and not the next round of the old one.
  session.Play(2);
  EXPECT_EQ(SavedState(*client.Get(kSavedGame)).Round, 1);
}

// Each variant gets a window of another shape: tall, nearly square and wide. The empty first
// argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, WholeSoloGame,
                         testing::Values(Choice{"fives", 2, {540, 1170}},
                                         Choice{"draw", 3, {768, 1024}, kSeedOfALongCountUp},
                                         Choice{"block", 3, {1280, 720}}));

// ContinueSoloGame goes through the "fives" button, so the menu last showed Fives while a game of
// Block is on the table. The rematch has to take variant, target and difficulty from that game:
// the lowest target of Block is 50, and difficulty 0 is "Easy".
TEST(SoloGame, ARematchRepeatsTheGameJustPlayedThoughTheMenuLastShowedAnotherVariant) {
  SoloSession session(6);
  DriverClient& client = session.Client();
  StartSoloGame(client, "block");
  session.Play(1);
  LeaveSoloGame(client);
  ContinueSoloGame(client);
  session.PlayToTheEnd();

  client.Tap("rematch");
  const Screen rematch = AwaitMove(client);
  EXPECT_EQ(rematch.Label("description"), "BLOCK to 50");
  EXPECT_EQ(rematch.Label("opponent-name"), "Easy");
}

TEST(SoloGame, OnceTheResultIsClosedNobodyIsToMoveAndTheHandsRest) {
  SoloSession session(1);
  DriverClient& client = session.Client();
  WinTheGameTenFromTheEnd(client);
  // The result shows before it can be closed, so the test waits for the button itself.
  client.WaitForControl("close");
  client.Tap("close");
  client.WaitForRest();

  SceneObject& scene = session.GetShell().Stage().Root();
  const auto& players = *scene.Find<PlayerUIManager>();
  for (const PlayerUI* panel : {&players.PlayerPanel(), &players.OpponentPanel()})
    EXPECT_FALSE(panel->Object().Find("turn-marker")->IsActive());
  const BoneViews& views = *scene.Find<BoneViews>();
  ASSERT_TRUE(session.State().IsOver);
  // A resting hand is drawn dimmed, so the bones left on both sides must be less than opaque.
  for (const GamePlayer* player : {&session.State().GoodGuy, &session.State().BadGuy})
    for (const Bone bone : player->Bones) EXPECT_LT(views[bone].Alpha(), 1) << bone.Key();
}

// Reads the header in each frame between the tap and the first visible bone in the hand. Were
// names, scores, trophy and avatar to change in different frames, a mixture such as 0:0 with the
// trophy would turn up as a third text.
TEST(SoloGame, ARematchChangesTheHeaderOnceFromTheResultToTheNewGame) {
  SoloSession session(1);
  DriverClient& client = session.Client();
  WinTheGameTenFromTheEnd(client);
  client.WaitForControl("close");
  Stage& stage = session.GetShell().Stage();
  const auto& players = *stage.Root().Find<PlayerUIManager>();
  // Folds all that the header shows into one text, such as "You Medium 105:40 won
  // avatars/ai_level_two". The trophy counts only while it can be seen.
  const auto header = [&](const Screen& table) {
    const auto images = stage.Root().FindAll<Image>();
    const bool isStamped = std::ranges::any_of(images, [&](const Image* image) {
      return image->GetSprite().Name() == "icons/trophy" && Inspection::IsVisible(stage, image->Object());
    });
    return fmt::format("{} {} {}:{}{} {}", table.Label("player-name"), table.Label("opponent-name"),
                       table.Label("player-score"), table.Label("opponent-score"), isStamped ? " won" : "",
                       players.OpponentPanel().Object().Find<Image>()->GetSprite().Name());
  };
  const std::string result = header(client.Look());
  client.Tap("rematch");
  std::set<std::string> headers;
  // Looks once before the first step, so the frame right after the tap is judged too.
  for (Screen table = client.Look(); std::ranges::none_of(table.BonesIn("hand"), &SeenBone::IsVisible);
       table = client.Look()) {
    headers.insert(header(table));
    client.Step();
  }
  EXPECT_EQ(result, "You Medium 105:40 won avatars/ai_level_two");
  // A subset is enough: how many frames show either header doesn't matter, only that there is no
  // other.
  EXPECT_THAT(headers, testing::IsSubsetOf(std::vector<std::string>{result, "You Medium 0:0 avatars/ai_level_two"}));
}

TEST(SoloGame, TheRematchAnswersAsSoonAsTheResultShowsIt) {
  SoloSession session(1);
  DriverClient& client = session.Client();
  WinTheGameTenFromTheEnd(client);
  // The status label stays empty until there is a result, so its first text marks the earliest
  // frame that shows one.
  const Screen result =
      client.WaitFor("the result", [](const Screen& screen) { return !screen.Label("status").empty(); });
  EXPECT_TRUE(result.Offers("rematch"));

  client.Step(36);  // 0.6 s, while the card is still coming
  // Aims at the place where the button is in this very frame, as the card is still moving.
  client.TapAt(client.Look().Controls.at("rematch").Center());
  const Screen rematch = AwaitMove(client);
  EXPECT_EQ(rematch.Label("status"), "");
  EXPECT_EQ(rematch.Label("player-score"), "0");
}

TEST(SoloGame, EscapeClosesTheResultOnceItCanBeClosedAndNeverLeavesTheTableBeforeThat) {
  SoloSession session(1);
  DriverClient& client = session.Client();
  WinTheGameTenFromTheEnd(client);
  client.WaitFor("the result", [](const Screen& screen) { return !screen.Label("status").empty(); });
  // Presses the key directly: SoloSession::Escape would wait for rest, and the moment before the
  // result can be closed would be over.
  session.GetShell().Stage().Input().PressEscape();
  client.Step();
  EXPECT_FALSE(client.Look().Offers("confirm-exit"));

  client.WaitForControl("close");
  // The same key now closes the result and no more: the status is empty, and the table still
  // offers its exit.
  const Screen closed = session.Escape();
  EXPECT_EQ(closed.Label("status"), "");
  EXPECT_TRUE(closed.Offers("exit"));
}

TEST(SoloGame, ScrollingTheHandDuringTheDealLeavesTheBonesStillToComeOnTheirStack) {
  SoloSession session(3);
  DriverClient& client = session.Client();
  StartSoloGame(client, "fives");
  // Bones of the hand lie face down until they are dealt, so the first one face up marks the start
  // of the deal.
  const auto isDealing = [](const Screen& screen) {
    return std::ranges::any_of(screen.BonesIn("hand"), &SeenBone::IsFaceUp);
  };
  client.WaitFor("the deal", isDealing);
  client.Step(24);  // The first bone has landed.
  std::vector<SeenBone> hand = client.Look().BonesIn("hand");
  // The y axis points down, so the largest y belongs to the bone that has reached the hand at the
  // lower edge.
  const auto landed = std::ranges::max_element(hand, {}, [](const SeenBone& bone) { return bone.Box.Center().y; });
  // Copied before the erase below, which invalidates the iterator.
  const Vec2 press = landed->Box.Center();
  // Leaves only the bones that still wait face down; at least three are required, or the
  // comparison would prove little.
  std::erase_if(hand, &SeenBone::IsFaceUp);
  ASSERT_THAT(hand, testing::SizeIs(testing::Ge(3)));

  // Moves sideways both ways, from 60 pixels right of the press to 30 left of it, and keeps the
  // pointer down.
  client.PressAndMove({press, press + Vec2(30, 0), press + Vec2(60, 0), press + Vec2(20, 0), press - Vec2(30, 0)});
  const Screen scrolled = client.Look();
  for (const SeenBone& waiting : hand) {
    // A bone that was dealt during the scrolling has left the stack rightly, and isn't compared.
    if (!scrolled.Bone(waiting.Key).IsFaceUp) {
      EXPECT_EQ(scrolled.Bone(waiting.Key).Box, waiting.Box) << waiting.Key;
    }
  }
  // Lets go where the last move ended; the deal must then still come to the player's move.
  client.Pointer("up", press - Vec2(30, 0));
  AwaitMove(client);
}

// Two hands of seven make 14 of the 28 bones and leave 14 in the boneyard. The count must say so
// from the first frame with a visible bone in the hand, instead of following the flight of the
// bones.
TEST(SoloGame, FromTheFirstBoneDealtTheCountsAreTrueAndEveryDealtBoneIsInSight) {
  for (const PixelSize window : {PixelSize{540, 1170}, PixelSize{1280, 800}}) {
    SoloSession session(1, window);
    DriverClient& client = session.Client();
    client.Tap("draw");
    client.Tap("start");
    int framesOfTheDeal = 0;
    // Judges each frame up to the player's first move. A failure ends the loop, or the same
    // message would come once a frame.
    for (Screen table = client.Look(); !PointerPlayer::IsToMove(table) && !HasFailure(); table = client.Look()) {
      client.Step();
      // Before the first bone, the table has nothing to count yet (or the count is still out of sight).
      EXPECT_THAT(table.Label("boneyard-count"), testing::AnyOf("", "0", "14"));
      const std::vector<SeenBone> hand = table.BonesIn("hand");
      if (std::ranges::none_of(hand, &SeenBone::IsVisible)) continue;
      ++framesOfTheDeal;
      EXPECT_EQ(table.Label("boneyard-count"), "14");
      // Sorted by sight over both hands, so a failure names the bones that are missing.
      std::vector<std::string> dealt, outOfSight;
      for (const char* place : {"hand", "opponent"}) {
        for (const SeenBone& bone : table.BonesIn(place)) (bone.IsVisible ? dealt : outOfSight).push_back(bone.Key);
      }
      EXPECT_THAT(dealt, testing::SizeIs(14));
      EXPECT_THAT(outOfSight, IsEmpty());
    }
    // At 60 frames a second, this asks for more than one second of dealing.
    EXPECT_GT(framesOfTheDeal, 60);
  }
}

TEST(SoloGame, ABoardThatHasBeenSweptAwayAtTheEndOfARoundCountsNothing) {
  SoloSession session(3);
  DriverClient& client = session.Client();
  StartSoloGame(client, "fives");
  bool isRoundOver = false;
  int framesSwept = 0;
  // Declared after the session and the variables it captures, so it is destroyed before them.
  const Subscription watching = client.Stepped.Subscribe([&] {
    const Screen table = client.Look();
    const std::string banner = table.Label("banner");
    // Either banner tells that a round has ended. The flag is never lowered, so from then on each
    // frame without a visible bone on the board is judged; the empty board before the first bone
    // of the game is not.
    if (banner == "Pelmar!" || banner == "Locked!") isRoundOver = true;
    if (!isRoundOver || std::ranges::any_of(table.BonesIn("board"), &SeenBone::IsVisible)) return;
    // Through the next deal, and after the last round for good.
    EXPECT_EQ(table.Label("board-count"), "0") << "at " << client.Time() << " s";
    ++framesSwept;
  });
  session.PlayToTheEnd();
  EXPECT_GT(framesSwept, 60);
}

class ScoreInEverySize : public testing::TestWithParam<PixelSize> {};

// Seed 1 scores often, on boards that stand up past the ends and reach the top of the room.
TEST_P(ScoreInEverySize, StandsOverNoBoneOnTheBoard) {
  SoloSession session(1, GetParam());
  DriverClient& client = session.Client();
  StartSoloGame(client, "fives", 2);
  int framesStanding = 0;
  std::set<std::string> covered;
  // Gathers the overlaps in a set and judges them once at the end, so a long overlap gives one
  // failure with bones and times.
  const Subscription watching = client.Stepped.Subscribe([&] {
    Stage& stage = session.GetShell().Stage();
    // The name belongs to the text; its parent is the whole plate, whose box is what could cover a
    // bone.
    const SceneObject& banner = *stage.Root().Find("scoring-banner")->Parent();
    // Until it leaves for the scorer's panel.
    if (!Inspection::IsVisible(stage, banner) || banner.AnchoredPosition() != Vec2{0, 0}) return;
    ++framesStanding;
    const Rect box = Inspection::WindowBox(stage, banner);
    for (const SeenBone& bone : client.Look().BonesIn("board")) {
      if (bone.IsVisible && bone.Box.Overlaps(box))
        covered.insert(fmt::format("{} at {:.1f} s", bone.Key, client.Time()));
    }
  });
  session.PlayToTheEnd();
  EXPECT_THAT(covered, IsEmpty());
  // 300 frames are five seconds of standing banners, without which an empty set would mean
  // nothing.
  EXPECT_GT(framesStanding, 300);
}

// Names the cases 540, 768 and 1280. GoogleTest demands unique names, so another size needs a
// width of its own.
INSTANTIATE_TEST_SUITE_P(, ScoreInEverySize,
                         testing::Values(PixelSize{540, 1170}, PixelSize{768, 1024}, PixelSize{1280, 800}),
                         [](const auto& size) { return std::to_string(size.param.Width); });

/// "mine" or "theirs": whose hand is nearer.
std::string NearerHand(const Screen& table, Vec2 point) {
  // Measures to the nearest bone of that hand. An empty hand keeps the largest float, and so loses
  // to any hand with bones.
  const auto distance = [&](const char* place) {
    float nearest = std::numeric_limits<float>::max();
    for (const SeenBone& bone : table.BonesIn(place)) nearest = std::min(nearest, Distance(bone.Box.Center(), point));
    return nearest;
  };
  return distance("hand") < distance("opponent") ? "mine" : "theirs";
}

// Seed 2 of Block has both players pass, and the other play again.
TEST(SoloGame, APassAndAPlayAgainStandByTheHandOfThePlayerWhomTheyConcernAndOverNoBone) {
  SoloSession session(2);
  DriverClient& client = session.Client();
  StartSoloGame(client, "block", 2);
  // What the rules announced and what the screen showed, in the same wording, so that the two
  // lists can be compared entry by entry.
  std::vector<std::string> concerned, seen;
  Subscriptions hearing;
  const auto hear = [&](NotificationType type, std::function<std::string(const GameData&)> whom) {
    // The function is captured by value, as the parameter is gone once hear returns; the list
    // outlives the listeners and goes by reference.
    hearing += NotificationCenter::Instance().AddListener(
        [&concerned, whom](const Notification& note) { concerned.push_back(whom(*GameDataOf(note))); }, type);
  };
  hear(NotificationType::GoodGuyPassed, [](const GameData&) { return "Pass! mine"; });
  hear(NotificationType::BadGuyPassed, [](const GameData&) { return "Pass! theirs"; });
  hear(NotificationType::PlayAgain,
       [](const GameData& state) { return state.IsGoodGuysTurn ? "Play Again mine" : "Play Again theirs"; });
  std::string shown;
  const Subscription watching = client.Stepped.Subscribe([&] {
    Stage& stage = session.GetShell().Stage();
    const SceneObject& plate = *stage.Root().Find("banner")->Parent();
    const Screen table = client.Look();
    const std::string words = Inspection::IsVisible(stage, plate) ? table.Label("banner") : "";
    // Goes on only when the words change, so a banner that stands for many frames is noted once.
    if (std::exchange(shown, words) == words || (words != "Pass!" && words != "Play Again")) return;
    // Stepping inside the handler of Stepped calls this handler again. The exchange above has
    // already stored the words, so the inner calls return at once while the banner stays the same;
    // storing them later would recurse.
    client.Step(20);
    const Rect box = Inspection::WindowBox(stage, plate);
    seen.push_back(words + " " + NearerHand(client.Look(), box.Center()));
    for (const SeenBone& bone : client.Look().BonesIn("board"))
      EXPECT_FALSE(bone.IsVisible && bone.Box.Overlaps(box)) << words << " over " << bone.Key;
  });
  session.PlayToTheEnd();
  // Both kinds of pass and a second turn must occur, or two empty lists would count as equal.
  EXPECT_THAT(concerned, testing::IsSupersetOf({"Pass! mine", "Pass! theirs", "Play Again mine"}));
  EXPECT_EQ(seen, concerned);
}

TEST(SoloGame, LeavingInTheMiddleOfAnyAnimationLeavesACleanTableAndAGameToContinue) {
  SoloSession session(2);
  DriverClient& client = session.Client();
  StartSoloGame(client, "fives");
  for (int visit = 0; visit < 30 && !HasFailure(); ++visit) {
    AwaitMove(client);
    session.Player().Move();
    // Leaves 0, 7, 14 and so on up to 203 frames after the move, to cut the animations at many
    // different points.
    client.Step(visit * 7);
    LeaveSoloGame(client);
    EXPECT_THAT(client.WaitForControl("fives").Bones, Each(Field(&SeenBone::IsVisible, false)));
    const auto saved = client.Get(kSavedGame);
    // No save means that the last move ended the game, so there is nothing left to continue.
    if (!saved) return;
    ContinueSoloGame(client);
  }
}

TEST(SoloGame, ASavedGameThatCannotBeOpenedIsKeptAndANewOneCanStart) {
  for (const std::string saved :
       {"not JSON", "{}", R"({"match_uuid":"a","mask":0,"difficulty":9})",
        R"({"match_uuid":"a","mask":0,"match_data":{"ges":[{"g":"r:x","e":"GPNN","matchUUID":"a"}]}})"}) {
    SCOPED_TRACE(saved);
    // A new session for each text, with a data folder of its own, so that no case inherits
    // anything from the one before.
    SoloSession session(3);
    DriverClient& client = session.Client();
    client.Set(kSavedGame, saved);
    ContinueSoloGame(client);
    client.WaitFor("the notice", [](const Screen& screen) { return screen.Labels.contains("saved-game-failure"); });
    // Taking the errors also clears them; left in the console, they would fail the test when the
    // session is destroyed.
    EXPECT_THAT(client.TakeErrors(), testing::Not(IsEmpty()));
    // The text must be unchanged: failing to open a game is no reason to delete it. Only the tap
    // on "delete" below does that.
    EXPECT_EQ(client.Get(kSavedGame), Something(saved));

    client.Tap("block");
    client.Tap("delete");
    client.Tap("start");
    session.Play(1);
  }
}

TEST(SoloGame, StoredChoicesThatDoNotExistFallBackToTheDefaults) {
  SoloSession session(4);
  DriverClient& client = session.Client();
  // 99 matches no choice of variant, target or difficulty. The game must still start, with a
  // target of 150 and the opponent "Medium".
  for (const auto* key : {"SoloGameMode", "FivesSoloWinScore", "FivesSoloDifficulty"}) client.Set(key, "99");
  client.Tap("fives");
  client.Tap("start");
  const Screen table = AwaitMove(client);
  EXPECT_THAT(table.Label("description"), testing::EndsWith("150"));
  EXPECT_EQ(table.Label("opponent-name"), "Medium");
}

TEST(SoloGame, GoesOnAfterADragIsLostAndAfterTheWindowChangesShape) {
  SoloSession session(5);
  DriverClient& client = session.Client();
  StartSoloGame(client, "block");
  session.Play(2);
  const Screen before = AwaitMove(client);

  // Carries a bone to its place without letting go. The window then loses focus, and the board
  // must be as before: a lost drag is not a move.
  client.PressAndMove(session.Player().Reach(PointerPlayer(client, 1).Choose(before)));
  session.GetShell().Stage().SetAppFocused(false);
  client.Step();
  EXPECT_EQ(AwaitMove(client).BonesIn("board"), before.BonesIn("board"));

  session.GetShell().Stage().Canvas().SetWindowSize({900, 700});
  const Screen after = AwaitMove(client);
  // Compared here explicitly, since the session's own check runs only when the client turns from
  // busy to idle.
  EXPECT_THAT(Discrepancies(after, session.State()), IsEmpty());
  // A box inside the window adds nothing to their union, which stays 900 by 700; a bone whose
  // right edge is at 910 would make it 910 wide.
  for (const auto* place : {"hand", "opponent", "board"})
    for (const SeenBone& bone : after.BonesIn(place))
      EXPECT_EQ(bone.Box.Union({0, 0, 900, 700}).Size(), Vec2(900, 700));
  session.Play(2);
}

}  // namespace
}  // namespace pelmar
