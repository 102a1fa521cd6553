/*
 * Drives InterstitialTracker and StatTracker through turns, rounds and finished games, and checks
 * when an interstitial is asked for and what is counted. The tracker learns of the match on screen
 * through matchBloc and currentMatch, so Show has to come before the steps. The end of a game
 * travels separately, as a notification posted at the shared NotificationCenter.
 */
#include "core/notifications/notification_center.h"
#include "core/records/local_user.h"
#include "match/current_match.h"
#include "platform/device/net/http.h"
#include "rules/state/game_data.h"
#include "services/avatars/avatar_references.h"
#include "services/avatars/avatar_repository.h"
#include "services/avatars/avatar_service.h"
#include "services/pacing/interstitial_tracker.h"
#include "services/pacing/stat_tracker.h"
#include "services/services_fixture.h"

namespace pelmar {
namespace {

class Pacing : public ServicesFixture {
 protected:
  /// One mark for each of six steps: "!" when it asks for an interstitial, which is then shown.
  std::string Marks(const std::function<void(int)>& step) {
    std::string marks;
    for (int number = 1; number <= 6; ++number) {
      step(number);
      marks += tracker.NeedsToShowInterstitial() ? '!' : '.';
      // Reporting the interstitial as shown ends the request, so the next mark tells of the next
      // step alone.
      if (tracker.NeedsToShowInterstitial()) tracker.CasualInterstitialShown();
    }
    return marks;
  }
  std::string Turns() {
    return Marks([this](int) { tracker.OnTurnComplete(); });
  }
  std::string Rounds() {
    return Marks([this](int round) { tracker.OnHandDealt(round); });
  }

  // The scores travel in the posted GameData alone; the match in matchBloc is left as it was.
  static void EndGame(int ownScore, int opponentScore) {
    GameData game;
    game.GoodGuy.Score = ownScore;
    game.BadGuy.Score = opponentScore;
    NotificationCenter::Instance().PostNotification(NotificationType::GameOver, game);
  }

  // Declared in order of dependency: each object is handed references to ones above it.
  OfflineHttp http;
  LocalUser user;
  AvatarReferences references;
  AvatarRepository repository{settings, http};
  AvatarService avatars{repository, references, user};
  CurrentMatch currentMatch{user, matchBloc, avatars};
  InterstitialTracker tracker{currentMatch, settings};
};

TEST_F(Pacing, CasualTurnsAskAtTheSetFrequencyAndTheCountIsStored) {
  Show(CasualAgainst("bob"));
  for (auto [frequency, marks] : {std::pair{6, ".....!"}, {1, "!!!!!!"}, {4, "...!.."}}) {
    settings.UpdateState({.InterstitialFrequency = frequency});
    EXPECT_EQ(Turns(), marks);
  }
  // The count carries on between frequencies. In the last pass, at frequency 4, the fourth turn
  // starts it afresh and turns five and six leave 2.
  EXPECT_EQ(preferences.Protected().GetInt("CasualTurnCounterKey"), 2);
  EXPECT_EQ(Rounds(), "......");
}

TEST_F(Pacing, ComputerGamesAskBetweenRoundsButNotAtTheEnd) {
  for (auto [variant, marks] : {std::pair{MatchVariant::Fives, ".!!!!!"}, {MatchVariant::Block, ".!.!.!"}}) {
    Show(AgainstComputer(variant));
    EXPECT_EQ(Rounds(), marks);
  }
  EXPECT_EQ(Turns(), "......");
  // Round 2 of a Block game asks, as the marks above show, so it is the win that has to withdraw
  // the request.
  tracker.OnHandDealt(2);
  tracker.OnGameWon();
  EXPECT_FALSE(tracker.NeedsToShowInterstitial());
}

TEST_F(Pacing, AWinIsCountedFromTheFinalScoresThoughTheMatchRecordLags) {
  Show(AgainstComputer(MatchVariant::Fives));
  for (int run = 0; run < 2; ++run) {
    // Each new tracker counts one opening and goes on from the stored record: two runs of two
    // games, one of them won, give 2, 4 and 2.
    const StatTracker statistics;
    StatTracker::SetCurrentMatch(currentMatch);
    EndGame(150, 145);
    EndGame(145, 150);
  }
  EXPECT_EQ(preferences.Plain().GetString("PlayerStats"),
            R"({"AppOpenedCount":2,"GamesPlayedCount":4,"GamesWonCount":2})");
}

TEST_F(Pacing, CorruptStatisticsAreReplacedAndExtremeOnesKeptSound) {
  const std::pair<const char*, Stats> cases[] = {
      {"not json", {1, 0, 0}},
      {R"({"AppOpenedCount":2147483647,"GamesWonCount":-3})", {2147483647, 0, 0}},
  };
  for (const auto& [stored, expected] : cases) {
    preferences.Plain().SetString("PlayerStats", stored);
    const StatTracker statistics;
    EXPECT_EQ(StatTracker::Stats(), expected);
  }
  EXPECT_EQ(stage.TakeErrors().size(), 1);
}

}  // namespace
}  // namespace pelmar
