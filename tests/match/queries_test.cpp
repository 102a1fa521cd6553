/*
 * Asks matches of both kinds the questions a screen would ask, and brings matches up to date with
 * their turns. The query tests squeeze every answer into one line of text, so one comparison
 * covers them all. The turn tests build a pair whose turn is further on than its match, pass it
 * through the filters and sync steps, and read the resulting match with the same queries. A filter
 * that does not hold gives Nothing, and the steps after it accept that.
 */
#include <gmock/gmock.h>

#include "emulator/doubles/match_test_utility.h"
#include "emulator/doubles/test_match.h"
#include "match/forms/match_conversion.h"
#include "match/match_extensions.h"
#include "match/match_turn.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using namespace MatchExtensions;
using Form = TopicMessageMultiplayerMatch;

// The change is made to a copy of the canned form before it is converted, so it can set raw fields
// such as the mask. Players[0] is the local user and Players[1] the opponent.
MultiplayerMatchPtr Multiplayer(const std::function<void(Form&)>& change = [](Form&) {}) {
  auto form = MatchTestUtility::GetCasualActiveWithDataTMMatch();
  change(form);
  return MatchConversion::GetMatch(form, MatchTestUtility::LocalUserUuid);
}

AIMatchPtr FivesTo100(int playerScore, int aiScore) {
  return std::make_shared<AIMatch>(MatchFields{.Uuid = "ai"}, AIMatchDifficulty::Three, playerScore, aiScore);
}

// One event is enough, since the match takes its step and scores from the state the turn ends in.
GameTurn TurnEndingAt(int step, int score, int opponentScore) {
  GameData state;
  state.Step = step;
  state.GoodGuy.Score = score;
  state.BadGuy.Score = opponentScore;
  return {false, {GameEvent("NTNN", state, "m")}};
}

/// Every answer about a match, as one line.
std::string Answers(const Option<MatchPtr>& match) {
  // Only the answers that hold leave a word, so a missing word in an expected line is a checked
  // "no".
  const auto word = [](bool holds, const char* text) { return holds ? text : ""; };
  return fmt::format(
      "{}|{}|{}|{}-{}|{}{}{}{}{}{}", GetMatchDescription(match), GetOpponentName(match), GetOpponentUuid(match),
      GetPlayerScore(match), GetOpponentScore(match), word(IsMatchOver(match), " over"),
      word(IsPlayersTurn(match), " to-move"), word(DidPlayerWin(match), " ahead"), word(GetIsMuted(match), " muted"),
      word(HasNonMutedMultiplayerOpponent(match), " can-chat"), word(IsOpponentDeleted(match), " deleted"));
}

TEST(MatchExtensions, AnswersForEveryKindOfMatch) {
  // Against the computer, "over" and "ahead" follow from the scores: 95-100 has reached the 100 to
  // play for. A multiplayer match goes by its statuses instead, and a muted opponent's name and
  // uuid are both replaced.
  const std::pair<Option<MatchPtr>, const char*> cases[] = {
      {Nothing, "|||0-0|"},
      {FivesTo100(95, 0), "FIVES to 100|Hard|Hard|95-0| to-move ahead"},
      {FivesTo100(95, 100), "FIVES to 100|Hard|Hard|95-100| over"},
      {Multiplayer(), "FIVES to 150|Bob|opponent_user_uuid|0-10| to-move can-chat"},
      {Multiplayer([](Form& form) { form.Mask = 0x10824; }),
       "BLOCK to 30|Opponent Muted|Opponent Muted|0-10| to-move muted"},
      {Multiplayer([](Form& form) { form.Players.pop_back(); }),
       "FIVES to 150|Waiting for Opponent...|Waiting for Opponent...|0-0| to-move"},
      {Multiplayer([](Form& form) {
         // A match in error counts as over.
         form.Status = MultiplayerMatchStatus::Error;
         // The player is ahead at 0-10 because this status, not the score, decides who won.
         form.Players[0].Status = PlayerInMatchStatus::QuitOn;
         form.Players[1].AccessMask = 0x10;
       }),
       "FIVES to 150|Bob|opponent_user_uuid|0-10| over ahead can-chat deleted"}};
  for (const auto& [match, answers] : cases) EXPECT_EQ(Answers(match), answers);
}

TEST(MatchExtensions, RefusesAMatchOfNoKnownKind) {
  // The type says Blitz, but the object is neither a multiplayer match nor one against the
  // computer, and that is what the queries go by.
  const auto strange = std::make_shared<TestMatch>("m", MatchType::Blitz);
  EXPECT_THROW(IsMatchOver(*strange), ArgumentError);
  EXPECT_THROW(HasOpponent(*strange), ArgumentError);
  EXPECT_THROW(MatchTurn::FromMatchAndTurn(strange, Nothing), InvalidOperationError);
}

TEST(MatchTurn, SyncsAMultiplayerMatchWithItsTurn) {
  using namespace MatchTurn;
  // The match is at step 4 and has the local user to move, while the turn ends at step 9. It still
  // passes as the opponent's turn, so that filter judges by the turn and not by the match's active
  // player.
  const MultiplayerMatchTurn blitz(Multiplayer([](Form& form) { form.Mask = 0x821; }), TurnEndingAt(9, 25, 10));

  const auto passed =
      SetExpireTimeStale(SetOpponentAsActive(SyncGameData(WhereMatchBehind(WhereIsOpponentsTurn(blitz)))));

  const auto match = *WhereBlitz(passed->Match());
  EXPECT_EQ(Answers(match), "FIVES to 100|Bob|opponent_user_uuid|25-10| can-chat");
  EXPECT_TRUE(match->HasStaleExpireTime);
  // Syncing has raised the match to the turn's step, so it is no longer behind. Without a turn
  // there is nothing to sync from, and the result is Nothing.
  EXPECT_FALSE(WhereMatchBehind(passed) || WhereIsPlayersTurn(passed) || WhereGameIsOver(passed));
  EXPECT_FALSE(SyncGameData(MultiplayerMatchTurn(match, Nothing)));
}

TEST(MatchTurn, EndsAMatchByTheScoresAndATieIsLost) {
  // The turn's scores decide, not the 0-10 in the match. 151 to 150 wins, while 150 to 150 gives
  // the win to the opponent.
  for (const auto& [score, won] : {std::pair(151, true), std::pair(150, false)}) {
    const auto ended = MatchTurn::SyncGameOverStatus(MultiplayerMatchTurn(Multiplayer(), TurnEndingAt(9, score, 150)));
    EXPECT_TRUE(IsMatchOver(ended->Match()));
    EXPECT_EQ(DidPlayerWin(ended->Match()), won);
    EXPECT_EQ(GetOpponent(ended->Match())->Status, won ? PlayerInMatchStatus::Lost : PlayerInMatchStatus::Won);
  }
}

TEST(MatchTurn, SyncsAndStampsAMatchAgainstTheComputer) {
  VirtualTime time;
  const auto synced =
      MatchTurn::AddTimestampToAIMatch(MatchTurn::SyncGameData(AIMatchTurn(FivesTo100(0, 0), TurnEndingAt(9, 25, 10))));

  EXPECT_EQ(Answers(synced->Match()), "FIVES to 100|Hard|Hard|25-10| to-move ahead");
  EXPECT_EQ(synced->Match()->Step, 9);
  // The clock was not advanced, so the stamp is the start time exactly.
  EXPECT_EQ(synced->Match()->Updated->Time(), VirtualTime::kStart);
}

}  // namespace
}  // namespace pelmar
