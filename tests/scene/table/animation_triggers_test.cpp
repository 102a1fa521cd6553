/*
 * Posts game notifications and counts the animations that the triggers append in answer. The match
 * on screen comes from a MatchBloc by way of CurrentMatch, and its id is compared with the one in
 * the notification's data. Where that check applies, a mismatch appends nothing and leaves an
 * error, which the test has to take before BareTable looks for leftovers.
 */
#include "core/records/ai_match.h"
#include "core/records/local_user.h"
#include "match/blocs/match_bloc.h"
#include "match/current_match.h"
#include "rules/game_notification.h"
#include "scene/flow/game_animation_triggers.h"
#include "scene/table/bare_table.h"
#include "support/no_avatars.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Type = NotificationType;

/// The triggers over a table whose queue is never stepped, so that what they append stays waiting.
class Triggers : public BareTable {
 protected:
  Triggers() { triggers.Start(); }

  // An empty uuid leaves the table without a match.
  void OnScreen(std::string uuid) {
    matchBloc.PushEvent(MatchBloc::ClearMatch{});
    if (!uuid.empty()) {
      matchBloc.PushEvent(MatchBloc::LoadNewMatch(
          std::make_shared<AIMatch>(MatchFields{.Uuid = std::move(uuid)}, AIMatchDifficulty::One, 0, 0)));
    }
  }

  /// How many animations the notification appended.
  int Appended(Type type, std::string_view matchUuid, bool isGoodGuysTurn = true) {
    // Emptied first, so that the count is this notification's alone.
    Queue().CancelAll();
    GameData data = Position("55", "64", "44");
    data.matchUUID = matchUuid;
    data.IsGoodGuysTurn = isGoodGuysTurn;
    PostWithGameData(type, data);
    return Queue().Count();
  }

  LocalUser user;
  MatchBloc matchBloc;
  NoAvatars avatars;
  // Built on the three members above it, and the triggers on this one in turn, so the order of
  // declaration matters.
  CurrentMatch currentMatch{user, matchBloc, avatars};
  GameAnimationTriggers triggers{Queue(), currentMatch};
};

TEST_F(Triggers, PictureOnlyTheStatesOfTheMatchOnScreen) {
  OnScreen("a");
  EXPECT_EQ(Appended(Type::GoodGuyPlayedBone, "a"), 2);
  // This id passes while match "a" is on screen, and further down also when there is no match at
  // all, where "a" itself is refused.
  EXPECT_EQ(Appended(Type::GoodGuyPlayedBone, kAIMatchUuid), 2);
  EXPECT_EQ(Appended(Type::GoodGuyPlayedBone, "b"), 0);
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("Match Uuid Mismatch Error incoming:b current:a")));

  OnScreen("");
  EXPECT_EQ(Appended(Type::HandDealt, kAIMatchUuid), 4);
  EXPECT_EQ(Appended(Type::HandDealt, "a"), 0);
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("Match Uuid Mismatch Error incoming:a current:")));
  EXPECT_EQ(Appended(Type::PlayAgain, "a"), 1) << "not checked";
  EXPECT_THAT(stage.TakeErrors(), IsEmpty());
}

TEST_F(Triggers, PauseForTheOpponentAndClearEverythingElseAway) {
  OnScreen("a");
  EXPECT_EQ(Appended(Type::NewTurn, "a"), 1);
  // The second animation is the pause, which the player's own turn does without.
  EXPECT_EQ(Appended(Type::NewTurn, "a", /*isGoodGuysTurn=*/false), 2);

  Appended(Type::BadGuyDrewFromBoneyard, "a");
  // One frame sets an animation going, so the clearing has to remove a running one and not just
  // those that wait.
  stage.StepFrames();
  ASSERT_TRUE(Queue().IsBusy());
  NotificationCenter::Instance().PostNotification(Type::ClearGame);
  EXPECT_EQ(Queue().Count(), 2) << "the clearing and the reset of the display";
}

}  // namespace
}  // namespace pelmar
