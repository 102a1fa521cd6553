/*
 * Checks what LegacyMigration answers when the host requests the legacy session. Each test writes
 * old values into the protected preference store, pushes a request over the bus and reads the last
 * message the host received. No frame is stepped in between, so the answer has to be sent during
 * the push itself.
 */
#include "core/logs/app_state_logger.h"
#include "services/migration/legacy_migration.h"
#include "services/services_fixture.h"

namespace pelmar {
namespace {

class Migration : public ServicesFixture {
 protected:
  // Runs after the members are built. Without Start no answer would come, and Ask would call
  // back() on an empty list.
  Migration() { migration.Start(); }

  Json Ask() {
    HostPushes("CLIENT.MIGRATION", "REQUEST_LEGACY_SESSION", "{}", {.RequestId = "r1"});
    return host.Received.back().Data().AsJson();
  }

  Json GamesFrom(const std::string& text) {
    stored.SetString("LocalUser.AIMatchesPrefsKey", text);
    return Ask().at("single_player_matches");
  }

  PreferenceStore& stored = preferences.Protected();
  AppStateLogger appState;
  LegacyMigration migration{bus, appState};
};

TEST_F(Migration, AnswersWithTheDefaultsWhenNothingWasLeft) {
  EXPECT_EQ(DumpJson(Ask()),
            R"({"player_uuid":"","ad_free":false,"pips_type":0,"audio_volume":1.0,"single_player_matches":[]})");
  EXPECT_EQ(host.Received.back().TopicKeyPair(), "MIGRATION:LEGACY_SESSION");
  EXPECT_EQ(host.Received.back().ReplyId(), "r1");
}

TEST_F(Migration, ReadsThePipsOfTheStoredPlayerOrOfTheGuest) {
  stored.SetInt("PipPackCacheSaveKey-guest", 1);
  stored.SetInt("PipPackCacheSaveKey-ann", 2);
  // No player is stored yet, so the guest's key is read. Once "ann" is stored her key counts
  // instead, and her 2 is sent as 0.
  EXPECT_EQ(Ask().at("pips_type"), 1);
  stored.SetString("LocalUser.UUIDPrefsKey", "ann");
  stored.SetInt("LocalUser.IsAdFreeKey", 1);
  stored.SetFloat("VolumePrefsKey", 0.3f);
  EXPECT_EQ(DumpJson(Ask()),
            R"({"player_uuid":"ann","ad_free":true,"pips_type":0,"audio_volume":0.3,"single_player_matches":[]})");
}

TEST_F(Migration, EachGameKeepsItsMembersAndGetsAFreshUuidEveryTime) {
  // The 7 and the empty list are not objects, so one game of three entries is left.
  const Json games = GamesFrom(R"([7, {"match_uuid":"old","score":35,"updated":12}, []])");
  ASSERT_EQ(games.size(), 1);
  const std::string uuid = games[0].at("match_uuid");
  EXPECT_EQ(games[0], (Json{{"match_uuid", uuid}, {"score", 35}, {"updated", 12}}));
  EXPECT_NE(Ask().at("single_player_matches")[0].at("match_uuid"), uuid);
}

TEST_F(Migration, DatesThatReadAreRewrittenAndOthersKept) {
  // An offset is converted to UTC and the fraction dropped: 14:05:09.75+01:00 becomes 13:05:09Z.
  // 30 February does not exist, so that text stays as it was.
  for (auto [old, sent] : {std::pair{"1/31/2020 1:05:09 PM", "2020-01-31 13:05:09Z"},
                           {"01/31/2020 13:05:09", "2020-01-31 13:05:09Z"},
                           {"2020-01-31 13:05:09Z", "2020-01-31 13:05:09Z"},
                           {"2020-01-31T14:05:09.75+01:00", "2020-01-31 13:05:09Z"},
                           {"2020-01-31", "2020-01-31 00:00:00Z"},
                           {"2/30/2020", "2/30/2020"},
                           {"last week", "last week"}}) {
    const Json game = GamesFrom(DumpJson(Json::array({{{"created", old}, {"updated", old}}}))).at(0);
    EXPECT_EQ(game.at("created"), sent);
    EXPECT_EQ(game.at("updated"), sent);
  }
}

TEST_F(Migration, AListThatDoesNotReadGivesNoGames) {
  EXPECT_EQ(GamesFrom(R"({"one":{}})"), Json::array());
  EXPECT_EQ(GamesFrom("[{"), Json::array());
  // Two unreadable lists were sent, but just one of them leaves an error.
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("error getting ai matches")));
}

}  // namespace
}  // namespace pelmar
