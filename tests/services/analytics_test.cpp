/*
 * Follows analytics events to where they leave the program. Multiplayer events travel over the bus
 * to a host, whose last message is read back as JSON, while solo events end in a small service
 * that keeps their parameters. The tests fix the exact form of the output, including what is left
 * out or refused.
 */
#include "platform/device/mobile/analytics_service.h"
#include "services/analytics/analytics_key.h"
#include "services/analytics/multiplayer_analytics.h"
#include "services/analytics/solo_analytics.h"
#include "services/services_fixture.h"

namespace pelmar {
namespace {

class HostedAnalytics : public ServicesFixture {
 protected:
  // Needs at least one message to have reached the host, because back() on an empty list is
  // undefined.
  std::string LastEvent() const { return DumpJson(host.Received.back().Data().AsJson()); }

  MultiplayerAnalytics analytics{bus};
};

TEST_F(HostedAnalytics, AnEventGoesToTheHostWithItsParametersOrNull) {
  analytics.TrackEvent(AnalyticsKey::EmoteDrawerOpened);
  // An event without parameters carries null, not an empty object.
  EXPECT_EQ(LastEvent(), R"({"name":"emote_drawer_opened","params":null})");
  analytics.TrackEvent(AnalyticsKey::EmoteSent, AnalyticsKey::EmoteKey, "wow");
  EXPECT_EQ(LastEvent(), R"({"name":"emote_sent","params":{"emote_key":"wow"}})");
  EXPECT_EQ(host.Received.back().TopicKeyPair(), "CLIENT.ANALYTICS:LOG_EVENT");
}

TEST_F(HostedAnalytics, AMatchEventDescribesTheMatch) {
  analytics.TrackMatchEvent("start", *AgainstComputer(MatchVariant::Block), "Rematch");
  EXPECT_EQ(LastEvent(), R"({"name":"start","params":{"match_type":"AIMatch","match_variant":"Block",)"
                         R"("match_win_score":"100","match_difficulty":"Elite","match_detail":"Rematch"}})");
  // A casual match has no difficulty, and an empty detail is dropped, so both keys are absent and
  // not blank.
  analytics.TrackMatchEvent("start", *CasualAgainst("bob"), "");
  EXPECT_EQ(
      LastEvent(),
      R"({"name":"start","params":{"match_type":"CasualMatch","match_variant":"Fives","match_win_score":"100"}})");
}

TEST_F(HostedAnalytics, AListMustPairUpWithoutRepeats) {
  using List = std::vector<std::string>;
  analytics.TrackEvent("pairs", List{"a", "1", "b", "2"});
  // A list of odd length is logged and not sent, whereas a repeated key throws. Neither replaces
  // the first event as the last one the host received.
  analytics.TrackEvent("odd", List{"a"});
  EXPECT_THROW(analytics.TrackEvent("twice", List{"a", "1", "a", "2"}), ArgumentError);
  EXPECT_EQ(LastEvent(), R"({"name":"pairs","params":{"a":"1","b":"2"}})");
  EXPECT_THAT(stage.TakeLines(), ElementsAre(HasSubstr("Invalid Params")));
}

TEST(SoloAnalytics, EachParameterKeepsItsKind) {
  struct : IAnalyticsService {
    // The parameters arrive by reference, so they are copied to outlast the call.
    void LogEvent(std::string_view, const std::vector<AnalyticsParameter>& parameters) override { Last = parameters; }
    std::vector<AnalyticsParameter> Last;
  } service;
  // The text 5 and the number 5 must stay apart, and 0.5 keeps its fraction; a flag is turned into
  // the text true.
  SoloAnalytics(service).TrackEvent("kinds", Data(ParseJson(R"({"text":"5","whole":5,"part":0.5,"flag":true})")));
  const std::vector<AnalyticsParameter> expected{{"text", "5"}, {"whole", 5}, {"part", 0.5}, {"flag", "true"}};
  EXPECT_EQ(service.Last, expected);
}

}  // namespace
}  // namespace pelmar
