/*
 * Turns match forms from JSON text into match-and-turn pairs and back, and checks what is kept,
 * swapped, dropped or refused on the way. Most cases start from one canned form, change it with a
 * small merge patch, and convert it as seen by a reader's uuid. The reader matters because a turn
 * is stored from its writer's side. Logged errors are collected by the virtual clock object, so a
 * test that expects them creates it before converting.
 */
#include <gmock/gmock.h>

#include "emulator/doubles/match_test_utility.h"
#include "match/forms/match_conversion.h"
#include "match/forms/match_mask.h"
#include "match/match_turn.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using namespace MatchConversion;
using MatchTestUtility::LocalUserUuid;
using testing::ElementsAre;
using testing::StartsWith;
using Form = TopicMessageMultiplayerMatch;

/// The canned form with a JSON merge patch applied.
Form Patched(const char* patch) {
  // The file is read anew for each call, so patches do not pile up. In a merge patch null removes
  // a member, an object is merged into the old one, and an array replaces the old one whole.
  Json json = ParseJson(TestUtility::ReadTestFile(MatchTestUtility::CasualActiveWithDataJsonPath()));
  json.merge_patch(ParseJson(patch));
  return Form::FromJson(json);
}

TEST(MatchMask, PacksTypeVariantAndLevelAndReadsUnknownCodesAsDefaults) {
  using namespace MatchMask;
  // The hexadecimal digits from the right are variant, type and level. In 0x412 the 2 is Draw, the
  // 1 is Casual and the 4 is High.
  const auto words = [](int mask) {
    return ToString(GetMatchType(mask)) + ToString(GetVariant(mask)) + ToString(GetWinScoreLevel(mask));
  };
  for (const auto& [mask, expected] :
       {std::pair(0x412, "CasualDrawHigh"), {0x821, "BlitzFivesBlitz"}, {0x134, "AIBlockLow"}}) {
    EXPECT_EQ(words(mask), expected);
    EXPECT_EQ(GetMask(GetMatchType(mask), GetVariant(mask), GetWinScoreLevel(mask)), mask);
  }
  // The bit above the three digits belongs to none of them, and three zero digits read as Casual,
  // Fives and None. In 0x3F3 the type F and the variant 3 fall back to Casual and Fives.
  EXPECT_EQ(words(0x10000), "CasualFivesNone");
  EXPECT_EQ(words(0x3F3), "CasualFivesMedium");
  EXPECT_THROW(FromMatchType(MatchType::None), ArgumentError);
}

TEST(MatchConversion, WritesAMultiplayerMatchBackWithoutWhatIsTheHostsToTell) {
  // 67617 is 0x10821, the Blitz mask 0x821 with the mute bit on top. It is written back as 2081,
  // which is 0x821 alone, and the expiry and timeout are gone too.
  const auto form = Patched(R"({"mask":67617,"updated":"2030-01-01T02:00:00.120+02:00","created":null,
                                "expires":"2030-01-01T00:00:45Z","timeout":45,"match_data":{"ges":[]}})");

  const auto pair = MatchTurn::WhereMultiplayer(*ToMatchTurn(form, LocalUserUuid));

  // Two o'clock at +02:00 is midnight UTC, so only the 120 ms remain as a difference. The text
  // written below still has its original offset.
  EXPECT_EQ(pair->Match()->Updated->Time(), VirtualTime::kStart + 120ms);
  EXPECT_EQ(ToTopicMessageMatch(*pair, LocalUserUuid).ToString(),
            R"({"match_uuid":"test_match_uuid","updated":"2030-01-01T02:00:00.120+02:00","created":null,"mask":2081,)"
            R"("step":4,"match_data":null,"active_player_uuid":"local_user_uuid","status":1,"players":{)"
            R"("local_user_uuid":{"player_uuid":"local_user_uuid","username":"Ann","status":0,"score":0},)"
            R"("opponent_user_uuid":{"player_uuid":"opponent_user_uuid","username":"Bob","status":0,"score":10}}})");
}

TEST(MatchConversion, AMatchAgainstTheComputerComesBackAsItWent) {
  const std::string text =
      R"({"match_uuid":"a","updated":"2030-01-01T00:00:00","created":null,"mask":308,"step":4,"match_data":)" +
      Patched(R"({"match_data":{"id":"","o":true}})").MatchData->ToString() +
      R"(,"player_uuid":"","player_score":10,"ai_score":5,"difficulty":3})";

  // The id in the match data equals the reader passed here, so the turn is not swapped and the
  // text can come back letter for letter.
  const auto pair = MatchTurn::WhereAI(*ToMatchTurn(TopicMessageAIMatch::FromJson(ParseJson(text)), ""));

  EXPECT_EQ(ToTopicMessageMatch(*pair, "").ToString(), text);
}

TEST(MatchConversion, SwapsThePlayersUnlessTheReaderWroteTheTurn) {
  struct Case {
    const char* Patch;
    const char* Reader;
    bool IsSwapped;
  };
  for (const auto& [patch, reader, isSwapped] :
       {Case{"{}", "opponent_user_uuid", false}, Case{"{}", LocalUserUuid, true},
        Case{R"({"match_data":{"id":""}})", "", false}, Case{R"({"match_data":{"id":null}})", "", true}}) {
    // The third event is a score of 10 by the writer. Swapping exchanges the leading G and B of
    // the key as well as the two players' states, so the 10 moves to BadGuy. A removed id counts
    // as another writer.
    const GameEvent scoring = GetGameTurn(Patched(patch), reader)->GameEvents.at(2);
    EXPECT_EQ(scoring.EventKey, isSwapped ? "BSNN" : "GSNN") << patch;
    EXPECT_EQ(scoring.GameData().BadGuy.Score, isSwapped ? 10 : 0) << patch;
  }
}

TEST(MatchConversion, AnActivePlayerWhoIsNotInTheMatchIsLoggedAsNobody) {
  VirtualTime time;
  // The last patch also removes the opponent, which is logged differently from an unknown uuid in
  // a full match.
  for (const char* patch : {R"({"active_player_uuid":null})", R"({"active_player_uuid":"x"})",
                            R"({"active_player_uuid":"x","players":{"opponent_user_uuid":null}})"}) {
    EXPECT_EQ(GetWhoseTurn(Patched(patch), LocalUserUuid), MultiplayerMatch::WhoseTurn::Nobody);
  }
  EXPECT_THAT(
      time.TakeErrors(),
      ElementsAre(
          StartsWith("REMOTE: MatchConversion ActivePlayerUuuid is blank Error {"),
          StartsWith("REMOTE: MatchConversion No matching uuid for ActivePlayerUuid Error x local_user_uuid opp"),
          StartsWith("REMOTE: MatchConversion No opponent uuid in match Error x local_user_uuid {")));
}

TEST(MatchConversion, RefusesAFormThatIsNoMatch) {
  VirtualTime time;
  // Each patch spoils one thing in a form that is otherwise good. The reader must be among the
  // players, and mask 49, which is 0x31, has the type digit of a match against the computer.
  for (const char* patch :
       {R"({"players":{"local_user_uuid":null}})", R"({"players":[]})", R"({"players":{"x":7}})", R"({"mask":49})",
        R"({"step":"4"})", R"({"timeout":1e12})", R"({"updated":"2030-13-01T00:00:00Z"})",
        R"({"match_data":{"ges":{}}})", R"({"match_data":{"ges":[{}]}})",
        R"({"match_data":{"ges":[{"g":"r:one","e":"HDNN","matchUUID":"m"}]}})"}) {
    EXPECT_THROW(ToMatchTurn(Patched(patch), LocalUserUuid), Error) << patch;
  }
  EXPECT_THROW(ToMatchTurn(TopicMessageAIMatch::FromJson({{"difficulty", 4}}), ""), FormatError);
  EXPECT_THROW(MatchData::FromJson({{"ges", Json::array_t(1000, Json::object())}}), FormatError);
}

}  // namespace
}  // namespace pelmar
