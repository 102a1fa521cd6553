/*
 * Covers the value records for players, matches, the client and the signed-in user: what they read
 * and write as JSON, what a copy keeps, and when two of them count as equal. Many checks compare
 * ToString(), so one expected string covers a whole record, and a new field or a new order in it
 * has to be followed here. Where a record logs a misuse, VirtualTime catches the line.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/extensions/functional_stream_extensions.h"
#include "core/host/serialization.h"
#include "core/records/ai_match.h"
#include "core/records/blitz_match.h"
#include "core/records/casual_match.h"
#include "core/records/client_info.h"
#include "core/records/local_user.h"
#include "core/records/match_win_score.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using WhoseTurn = MultiplayerMatch::WhoseTurn;

// The two access masks differ from each other and from 0, so a copy that loses or swaps them is
// noticed.
MultiplayerMatchFields AnnAgainstBob(WhoseTurn turn) {
  return {.LocalPlayer = {.User = {"p1", "Ann"}, .AccessMask = 2},
          .OpponentPlayer = Player{.User = {"p2", "Bob"}, .Score = 5, .AccessMask = 1},
          .Turn = turn};
}

TEST(Player, ReadsItsAccessMaskButNeverWritesIt) {
  const auto player = Serialization::ConvertFromJson<Player>(
      R"({"access_mask":1,"score":75,"status":2,"username":"Ann","player_uuid":"p1"})");

  EXPECT_EQ(player.AccessMask, 1);
  EXPECT_EQ(Serialization::ConvertToJson(player), R"({"player_uuid":"p1","username":"Ann","status":2,"score":75})");
  EXPECT_EQ(player.CopyWith(80).ToString(), "<Player> <User> p1 Ann Won 80");
  // A copy of a single Player falls back to mask 0. A match that copies its players keeps their
  // masks, as the MultiplayerMatch test below checks.
  EXPECT_EQ(player.CopyWith(80).AccessMask, 0);
  // The uuid, among others, is absent: an incomplete player is an error and is not filled up with
  // defaults.
  EXPECT_THROW(Serialization::ConvertFromJson<Player>(R"({"username":"Ann"})"), FormatError);
}

TEST(LocalUser, TellsOfEveryNewRecordEvenOfTheSameAccount) {
  std::vector<std::string> seen;
  // Outlives the user on purpose: the end of the block destroys the user, which completes the
  // stream and adds "end".
  Subscription watching;
  {
    LocalUser user;
    EXPECT_EQ(user.Uuid() + user.Username(), "You");
    watching = FunctionalStreamExtensions::WhereSomething(user.ToReadonly().OnChanges())
                   .Observe({.OnNext = [&](const UserPtr& signedIn) { seen.push_back(signedIn->Username); },
                             .OnCompleted = [&] { seen.emplace_back("end"); }});
    user.SignIn({"p1", "Ann"});
    // Setting the very record that is already there is not a change and tells nobody. The next
    // sign-in has the same uuid but is a new record, so it does count.
    user.SetValue(user.Value());
    user.SignIn({"p1", "Anna"});
    // Changes the value to nothing, which WhereSomething filters out before the observer could
    // dereference it.
    user.SetNothing();
  }
  EXPECT_THAT(seen, ElementsAre("Ann", "Anna", "end"));
}

TEST(ClientInfo, KeepsWhatTheHostLeavesOut) {
  ClientInfo info;
  info.Set({.AppBuild = 7, .Udid = "u"});
  // Fields not named in the second Set leave the stored ones alone, so build 7 and udid "u"
  // survive it. The client id was never given and prints as empty.
  info.Set({.AppVersion = "2.1", .ClientIp = "10.0.0.1"});
  EXPECT_EQ(info.State().ToString(), "build:7 appVersion:2.1 udid:u product:pelmar clientId: clientIp:10.0.0.1");
}

TEST(MultiplayerMatch, ACopyChangesWhatItIsToldAndKeepsTheAccessMasks) {
  const CasualMatch match({.Uuid = "m", .Step = 3}, AnnAgainstBob(WhoseTurn::LocalPlayer));

  // Names one field of each player and one of the match. The opponent's score of 5, the step and
  // the names have to come through from the original.
  const auto copy = match.CopyWith({.LocalPlayerScore = 20,
                                    .OpponentPlayerStatus = PlayerInMatchStatus::Lost,
                                    .Status = MultiplayerMatchStatus::Ended});

  EXPECT_EQ(copy->ToString(),
            "m Casual 3 Fives None Ended Player:<Player> <User> p1 Ann InProgress 20 "
            "Opponent:Something(<Player> <User> p2 Bob Lost 5)");
  EXPECT_EQ(copy->LocalPlayer.AccessMask, 2);
  EXPECT_EQ(copy->OpponentPlayer->AccessMask, 1);
}

TEST(MultiplayerMatch, KnowsWhoIsToMoveAndLogsWhenNobodyIs) {
  VirtualTime time;
  const CasualMatch match({.Uuid = "m"}, AnnAgainstBob(WhoseTurn::Nobody));
  // Works from Nobody as well: the opponent, Bob, becomes active and Ann inactive, and asking the
  // copy logs nothing.
  const auto passed = match.CopyWithOpponentAsActivePlayer();

  EXPECT_EQ(passed->ActivePlayer()->Username() + passed->InactivePlayer()->Username(), "BobAnn");
  // Each operand must be false for the next to be evaluated, so the three queries do run, and each
  // logs one of the three lines expected below.
  EXPECT_FALSE(match.IsLocalPlayersTurn() || match.ActivePlayer() || match.InactivePlayer());
  EXPECT_EQ(time.TakeErrors(), std::vector<std::string>(3, "REMOTE: CasualMatch WhoseTurn is Nobody Error m"));
}

TEST(BlitzMatch, OnlyTheStaleCopyIsStale) {
  const auto stale = BlitzMatch({}, AnnAgainstBob(WhoseTurn::LocalPlayer), {}, 45s).CopyWithStaleExpireTime();

  EXPECT_TRUE(stale->HasStaleExpireTime);
  // The mark belongs to that one copy: an ordinary copy made from it, even with no changes, starts
  // without it.
  EXPECT_FALSE(stale->CopyWith({})->HasStaleExpireTime);
  EXPECT_FALSE(stale->CopyWithOpponentAsActivePlayer()->HasStaleExpireTime);
}

TEST(Match, IsKnownByItsUuid) {
  VirtualTime time;
  const AIMatch ai(MatchVariant::Draw, MatchWinScoreLevel::Low, AIMatchDifficulty::Two);
  // Borrows the AI match's uuid, so the two have the same identity but different types. Equals
  // looks at the uuid alone and accepts that; == refuses it, though it does accept a copy with
  // another step.
  const CasualMatch casual({.Uuid = ai.Uuid}, {});

  EXPECT_TRUE(ai == *ai.CopyWith({.Step = 9}));
  EXPECT_TRUE(ai.Equals(casual));
  EXPECT_FALSE(ai == casual);
  // The same settings make another match, since a newly built one gets a uuid of its own.
  EXPECT_FALSE(ai.Equals(AIMatch(ai.Variant, ai.WinScoreLevel, ai.Difficulty)));
}

TEST(MatchWinScore, DependsOnTheLevelExceptInBlitz) {
  using enum MatchVariant;
  using Level = MatchWinScoreLevel;
  EXPECT_EQ(MatchWinScore::Get(MatchType::AI, Block, Level::Low), 50);
  EXPECT_EQ(MatchWinScore::Get(MatchType::Casual, Draw, Level::Medium), 120);
  EXPECT_EQ(MatchWinScore::Get(MatchType::Casual, Fives, Level::High), 250);
  // For Blitz the level is ignored, so High still gives 50. The two lines after it show the value
  // 100 for a Blitz level outside a Blitz match and for a match of no type.
  EXPECT_EQ(MatchWinScore::Get(MatchType::Blitz, Draw, Level::High), 50);
  EXPECT_EQ(MatchWinScore::Get(MatchType::Casual, Block, Level::Blitz), 100);
  EXPECT_EQ(MatchWinScore::Get(MatchType::None, Fives, Level::High), 100);
}

}  // namespace
}  // namespace pelmar
