/*
 * Runs the driver as a separate process, to show what a kill or a normal end leaves on disk, and
 * that a seed decides the game. The folder lives outside the Launch, so the next one finds what
 * the last one wrote.
 */
#include <gmock/gmock.h>

#include "play/solo_session.h"
#include "player/driver_process.h"
#include "player/table_check.h"
#include "solo/solo_saved_game_manager.h"

namespace pelmar {
namespace {

using testing::IsEmpty;

constexpr const char* kSavedGame = SoloSavedGameManager::kKey;

/// One run of the driver on a data folder that outlives it.
struct Launch {
  // Members are built in the order of their declaration, so Client is ready when Player receives
  // it.
  Launch(const TemporaryFolder& folder, int seed) : Process("solo", folder.Path(), seed), Player(Client, seed) {}

  GameData Saved() { return SavedState(*Client.Get(kSavedGame)); }

  DriverProcess Process;
  DriverClient Client{Process};
  PointerPlayer Player;
};

/// Whether `later` can follow from `earlier` by the computer's moves alone, within one round.
bool OnlyTheComputerMoved(const GameData& earlier, const GameData& later) {
  const auto isStillThere = [&](Bone bone) { return later.Board.GetBones().Contains(bone); };
  // The player's side must be wholly equal, and bones once laid must still lie there; added ones
  // are the computer's.
  return later.GoodGuy == earlier.GoodGuy &&
         (earlier.Board.IsEmpty() || std::ranges::all_of(earlier.Board.GetBones(), isStillThere));
}

TEST(SoloProcess, AKillAtAnyFrameLosesNothingThatWasSaved) {
  const TemporaryFolder folder;
  Option<GameData> beforeKill;
  for (int run = 0; run < 24 && !HasFailure(); ++run) {
    SCOPED_TRACE(run);
    Launch game(folder, run);
    beforeKill ? ContinueSoloGame(game.Client) : StartSoloGame(game.Client, "draw");
    const Screen screen = AwaitMove(game.Client);
    const GameData continued = game.Saved();
    EXPECT_THAT(Discrepancies(screen, continued), IsEmpty());
    // The first run has nothing to compare, and a new round may change everything.
    EXPECT_TRUE(!beforeKill || continued.Round > beforeKill->Round || OnlyTheComputerMoved(*beforeKill, continued));

    game.Player.Move();
    // Spreads the kills from 0 to 144 frames after the move: run 12 gives 144, run 13 gives 169 %
    // 150 = 19.
    game.Client.Step(run * run % 150);
    EXPECT_THAT(game.Client.TakeErrors(), IsEmpty());
    // Empty if the move ended the game; the next run then starts a new one.
    beforeKill = game.Client.Get(kSavedGame).Map(SavedState);
    game.Process.Kill();
  }
}

TEST(SoloProcess, ClosingRightAfterAMoveKeepsTheMove) {
  const TemporaryFolder folder;
  Launch first(folder, 1);
  StartSoloGame(first.Client, "block");
  const auto bonesBefore = std::ssize(AwaitMove(first.Client).BonesIn("hand"));
  first.Player.Move();
  // The save still has the old count, so the move is only written on the way out: of seven bones,
  // the second process must find six.
  EXPECT_EQ(first.Saved().GoodGuy.Bones.Count(), bonesBefore);
  EXPECT_EQ(first.Process.Finish(), 0);

  EXPECT_EQ(Launch(folder, 2).Saved().GoodGuy.Bones.Count(), bonesBefore - 1);
}

TEST(SoloProcess, TheSameSeedGivesTheSameGame) {
  const auto play = [](int seed) {
    const TemporaryFolder folder;
    Launch game(folder, seed);
    StartSoloGame(game.Client, "fives", 3);
    for (int move = 0; move < 3; ++move) {
      AwaitMove(game.Client);
      game.Player.Move();
    }
    return game.Process.Answer(R"({"do":"look"})") + *game.Client.Get(kSavedGame);
  };
  const std::string first = play(7);
  EXPECT_EQ(play(7), first);
  // Another seed must differ, or the equality above would prove nothing.
  EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace pelmar
