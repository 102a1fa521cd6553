/*
 * Checks the record of a turn: events, each a key with the game data at one step, gathered by a
 * builder into a turn that is then asked for its latest state. Keys name a player's side, so
 * handing a turn to the other device means swapping key and data together. The step numbers carry
 * the order, and the builder rejects an event that does not move them on.
 */
#include "rules/table.h"
#include "rules/turns/game_event_type.h"
#include "rules/turns/game_turn_builder.h"
#include "rules/turns/game_turn_extensions.h"

namespace pelmar {
namespace {

using namespace GameTurnExtensions;
using testing::ElementsAre;
using testing::EndsWith;

GameData AtStep(int step) { return {"z:" + std::to_string(step), "m1"}; }

TEST(GameEventType, KeysAreThoseThatOtherDevicesRead) {
  std::string recorded;
  std::string swapped;
  for (int type = 2; type <= 26; ++type) {
    auto key = GameEventType::KeyFromNotification(NotificationType(type));
    recorded += std::string(key.substr(0, 2)) + " ";
    swapped += std::string(GameEventType::SwapPlayerKey(key).substr(0, 2)) + " ";
    // These two are left out because they share a key with another type: LGNN stands for several,
    // and a draw without a flip has the key of an ordinary draw. Reading such a key back cannot
    // tell which was meant.
    if (key != "LGNN" && NotificationType(type) != NotificationType::GoodGuyDrewFromBoneyardDontFlip) {
      EXPECT_EQ(GameEventType::NotificationFromKey(key), NotificationType(type));
    }
  }
  EXPECT_EQ(recorded, "LG GS BS PA NT LG GP BP LG GD GD LG BD GA BA LG LG HD GW BG GL BL GO LG LG ");
  EXPECT_EQ(swapped, "LG BS GS LG NT LG BP GP LG BD BD LG GD BA GA LG LG HD BG GW BL GL GO LG LG ");
  // An unknown key falls back to a plain layout, and swapping leaves it as it is.
  EXPECT_EQ(GameEventType::NotificationFromKey("ZZNN"), NotificationType::LayoutGame);
  EXPECT_EQ(GameEventType::SwapPlayerKey("ZZNN"), "ZZNN");
}

TEST(GameEvent, NeedsAKeyAndAMatchAndCanChangeSides) {
  EXPECT_THROW(GameEvent("", {}, "m1"), ArgumentNullError);
  EXPECT_THROW(GameEvent("GPNN", {}, ""), ArgumentNullError);
  GameEvent theirs = GameEventExtensions::CopyWithSwappedPlayers({"GSNN", GameData("g:15", "m1"), "m1"});
  EXPECT_EQ(theirs.EventKey, "BSNN");
  EXPECT_EQ(theirs.GameData().BadGuy.Score, 15);
}

TEST(GameTurnBuilder, TakesOnlyLaterStepsOfTheSameMatch) {
  VirtualTime time;
  GameTurnBuilder builder;
  EXPECT_FALSE(builder.Build());
  // An event of "AIMatch" may open the turn without tying it to that match: the m1 events after it
  // are accepted, whereas m2 is refused once m1 has come in.
  builder.AddGameEvent("AIMatch", "HDNN", AtStep(3));
  builder.AddGameEvent("m1", "GPNN", AtStep(4));
  builder.AddGameEvent("m1", "GPNN", AtStep(4));
  builder.AddGameEvent("m2", "NTNN", AtStep(5));
  builder.AddGameEvent("m1", "NTNN", Nothing);
  builder.AddGameEvent("m1", "NTNN", AtStep(5));
  EXPECT_THAT(time.TakeErrors(),
              ElementsAre(EndsWith("Step Error Error 4 <= 4"), EndsWith("GameTurn m2 m1"), EndsWith("is Nothing")));

  builder.CloseTurn();
  GameTurn rebuilt = *GameTurnBuilder(*builder.Build()).Build();
  EXPECT_FALSE(rebuilt.IsTurnOpen);
  // Of the six events added, those at steps 3, 4 and 5 remain; the repeated step, the other match
  // and the missing data were each reported and left out.
  EXPECT_EQ(rebuilt.GameEvents.size(), 3u);
}

TEST(GameTurn, AnswersFromItsLatestState) {
  GameTurn turn(true, {{"GPNN", AtStep(5), "m1"}, {"GSNN", GameData("z:7;t:1;g:10;m:10", "m1"), "m1"}});
  EXPECT_EQ(LatestStep(turn), 7);
  EXPECT_EQ(FirstGameDataAfterStep(turn, 0)->Step, 5);
  // After means strictly later: from step 5 the answer is 7, not 5 itself.
  EXPECT_EQ(FirstGameDataAfterStep(turn, 5)->Step, 7);
  EXPECT_TRUE(WhereStepGreaterThan(turn, 6) && !WhereStepGreaterThan(turn, 7));
  EXPECT_TRUE(ContainsStep(turn, 5) && !ContainsStep(turn, 6));
  EXPECT_TRUE(IsPlayersTurn(turn) && IsPlayerAhead(turn) && !DidPlayerWin(turn));
  EXPECT_EQ(ScoreThisTurn(turn), 10);

  Option<GameTurn> none;
  EXPECT_EQ(LatestStep(none), 0);
  // A missing turn is later than nothing, even step -1, so callers need not test for one first.
  EXPECT_FALSE(LatestGameEvent(none) || LatestGameData(none) || WhereStepGreaterThan(none, -1));
}

}  // namespace
}  // namespace pelmar
