/*
 * Feeds EmoteRateLimit timed attempts and spells the answers as y or -, so that a case reads as
 * one string.
 */
#include "scene/hud/emotes/emote_rate_limit.h"

#include <gtest/gtest.h>

#include "services/emotes/emotes_settings.h"

namespace pelmar {
namespace {

TEST(EmoteRateLimit, AllowsThreeInTenSecondsAndForgivesAfterFiveQuietOnes) {
  struct Case {
    std::vector<double> Attempts;
    std::string Sent;
  };
  // At 7.5 the last allowed emote is 5.5 old but the refused one only 4.5, so refusals don't
  // restart the quiet spell.
  for (const auto& [attempts, expected] : {Case{{0, 1, 2, 3, 7.5}, "yyy-y"}, Case{{0, 1, 2, 6.9, 7, 7.1}, "yyy--y"},
                                           Case{{0, 4, 8, 12, 16, 17}, "yyyyy-"}}) {
    EmoteRateLimit limit;
    std::string sent;
    for (const double time : attempts) sent += limit.Allows(100s + Seconds(time), EmotesSettings()) ? 'y' : '-';
    EXPECT_EQ(sent, expected);
  }
}

}  // namespace
}  // namespace pelmar
