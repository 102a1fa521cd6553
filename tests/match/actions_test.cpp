/*
 * Checks what the player's actions in a match send to the host, and the sentence with which a
 * match is shared. Against and Computer build the matches; the fixture puts them into a MatchBloc,
 * from which MatchActions learns of them through CurrentMatch. The mock bus writes each message
 * down as text, and Outcome adds the error lines, so one string tells everything an action did.
 * Actions are limited to one a second, which is why the clock moves on between cases.
 */
#include <gmock/gmock.h>

#include "core/records/local_user.h"
#include "emulator/doubles/match_test_utility.h"
#include "match/actions/game_ui_repository.h"
#include "match/actions/match_actions.h"
#include "match/actions/match_share.h"
#include "match/blocs/match_bloc.h"
#include "match/current_match.h"
#include "match/forms/match_conversion.h"
#include "match/match_extensions.h"
#include "support/no_avatars.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using enum MatchAction;
using Status = MultiplayerMatchStatus;
using Own = PlayerInMatchStatus;

// Players[0] is the local user here and the last entry the opponent, so own sets the status of the
// one and pop_back removes the other. The conversion then gives the match as the local user sees
// it.
MatchPtr Against(int mask, Status status = Status::Open, Own own = Own::InProgress, bool hasOpponent = true) {
  auto form = MatchTestUtility::GetCasualActiveWithDataTMMatch();
  form.Uuid = "m";
  form.Mask = mask;
  form.Status = status;
  form.Players[0].Status = own;
  if (!hasOpponent) form.Players.pop_back();
  return MatchConversion::GetMatch(form, MatchTestUtility::LocalUserUuid);
}

constexpr int kCasual = 0x211;
constexpr int kBlitz = 0x821;
// Added to one of the other two: kCasual | kMuted is 0x10211, and Bob then appears as "Opponent
// Muted".
constexpr int kMuted = 0x10000;

// AIMatchDifficulty::Four goes to the host as 3 and is called "Elite" in the shared sentence.
MatchPtr Computer(int playerScore, int aiScore) {
  return std::make_shared<AIMatch>(MatchFields{.Uuid = "a"}, AIMatchDifficulty::Four, playerScore, aiScore);
}

class MatchActionsTest : public testing::Test {
 protected:
  /// What the host and the error log were told.
  std::string Outcome(MatchAction action) {
    actions.DoAction(action);
    // Errors are put after the messages, whichever came first, and the exchange leaves sent empty
    // for the next action.
    for (const auto& line : time.TakeErrors()) sent += line;
    return std::exchange(sent, "");
  }

  // Each member may use only those above it: the bus writes to sent, currentMatch takes user,
  // matchBloc and avatars, and actions takes currentMatch and host.
  VirtualTime time;
  std::string sent;
  std::shared_ptr<TopicMessageBus> bus = TestUtility::CreateMockTMB(0, {}, [this](const TopicMessage& tm) {
    // The topic loses its "CLIENT." prefix. A message without a match has an empty uuid, which
    // leaves two spaces, as in "GAME_UI:EXIT_GAME  {};".
    sent += fmt::format("{} {} {};", tm.TopicKeyPair().substr(std::strlen("CLIENT.")), tm.MatchUuid(),
                        DumpJson(tm.Data().AsJson()));
  });
  LocalUser user;
  MatchBloc matchBloc;
  NoAvatars avatars;
  CurrentMatch currentMatch{user, matchBloc, avatars};
  GameUIRepository host{*bus};
  MatchActions actions{currentMatch, host};
};

TEST_F(MatchActionsTest, EachActionAsksTheHostOnlyForAMatchThatFitsIt) {
  // Declining a rematch sends this with or without a match; the decline itself goes out only when
  // there is one.
  const std::string showNext =
      R"(GAME_UI:UPDATE  {"show_next_game_cell":true,"show_interstitial":false,"show_rate_us":false};)";
  const std::string complaint = "REMOTE: MatchActions ";
  // A match that still has no opponent: muting him does nothing, while asking for statistics
  // against him is reported as an error.
  const auto waiting = Against(kCasual, Status::Matching, Own::InProgress, false);
  // An action that does not fit ends in silence or in an error line, and the two are not
  // interchangeable: RematchCasual is silent without a match but complains about a Blitz match.
  const std::tuple<MatchAction, MatchPtr, std::string> cases[] = {
      {ExitGame, nullptr, "GAME_UI:EXIT_GAME  {};"},
      {MuteOpponent, Against(kBlitz), R"(GAME_UI:PROMPT_MUTE  {"player_uuid":"opponent_user_uuid","username":"Bob"};)"},
      {MuteOpponent, waiting, ""},
      {RematchAI, Computer(100, 5),
       R"(MATCH:REMATCH_AI  {"match_uuid":"a","updated":null,"created":null,"mask":49,"step":0,"match_data":null,)"
       R"("player_uuid":"","player_score":100,"ai_score":5,"difficulty":3};)"},
      {RematchCasual, Against(kCasual), "MATCH:REMATCH_CASUAL m {};"},
      {RematchCasual, Against(kBlitz), complaint + "RematchCasual Error Rematch with no match"},
      {RematchCasual, nullptr, ""},
      {DeclineRematchCasual, Against(kCasual), "MATCH:DECLINE_REMATCH_CASUAL m {};" + showNext},
      {DeclineRematchCasual, nullptr, showNext},
      {PlayAgainBlitz, Against(kBlitz), "MATCH:PLAY_AGAIN m {};"},
      {ResignMultiplayer, Against(kCasual), "GAME_UI:PROMPT_RESIGN m {};"},
      {DeleteAIMatch, Computer(0, 0), "GAME_UI:PROMPT_DELETE_AI_MATCH a {};"},
      {DeleteAIMatch, Against(kCasual), ""},
      {DeleteEndedMultiplayerMatch, Against(kCasual, Status::Quit), "GAME_UI:PROMPT_DELETE_MULTIPLAYER_MATCH m {};"},
      {DeleteEndedMultiplayerMatch, Against(kCasual), ""},
      {ShowShare, Against(kCasual, Status::Quit, Own::Quit),
       R"(GAME_UI:SHOW_SHARE m {"message":"I resigned a game with Bob.","button-rect":{"left":1.0,"top":2.0,"width":3.0,"height":4.5}};)"},
      {ShowShare, nullptr, complaint + "ShowShare Error Share with no match"},
      {ShowShare, Computer(0, 0), "REMOTE: MatchShare Sharing match not over Error a AI 0 Fives None"},
      {ShowChat, Against(kCasual), "GAME_UI:SHOW_CHAT  {};"},
      {ShowStatsVsOpponent, Against(kCasual), "GAME_UI:SHOW_OPPONENT_STATS m {};"},
      {ShowStatsVsOpponent, waiting,
       complaint + "ShowStatsVsOpponent Error Show stats vs. opponent with no opponent or multiplayer match"}};
  // The numbers return as left, top, width and height in the ShowShare case, and 4.5 shows that
  // fractions are kept.
  actions.SetShareButtonRect({1, 2, 3, 4.5f});
  for (const auto& [action, match, expected] : cases) {
    // Clearing first gives the nullptr cases a state without a match and keeps the previous case's
    // match out of the next one.
    matchBloc.PushEvent(MatchBloc::ClearMatch{});
    if (match) matchBloc.PushEvent(MatchBloc::LoadNewMatch(match));
    EXPECT_EQ(Outcome(action), expected) << "action " << static_cast<int>(action);
    // Without this second the limit would swallow the next case's action.
    time.Advance(1s);
  }
}

TEST_F(MatchActionsTest, TakesOneActionASecondEvenWhileTheGameIsPaused) {
  // A time scale of 0 pauses the game, so the second has to be measured in real time.
  time.Loop().SetTimeScale(0);
  EXPECT_NE(Outcome(DeclineRematchCasual), "");
  time.Advance(900ms);
  EXPECT_EQ(Outcome(ExitGame), "");
  // This is 1.2 seconds after the accepted action but only 0.3 after the refused one, so a refused
  // action does not start the wait again.
  time.Advance(300ms);
  EXPECT_NE(Outcome(ExitGame), "");
}

TEST(MatchShare, TellsHowTheMatchEnded) {
  // Equal scores are told as a loss, as 100-100 shows. For matches that were broken off, the
  // player's own status decides who is named: Quit and TimeExpired blame the player, QuitOn and
  // TimeExpiredOn the opponent. A declined match has no sentence, which GetOrElse makes visible.
  const std::pair<MatchPtr, const char*> cases[] = {
      {Computer(105, 60), "I just beat the Elite AI 105-60 in Pelmar!"},
      {Computer(100, 100), "I just lost to the Elite AI 100-100 in Pelmar!"},
      {Against(kCasual, Status::Ended), "I just lost to Bob 0-10 in Pelmar!"},
      {Against(kCasual | kMuted, Status::Quit, Own::QuitOn), "Opponent Muted resigned a game with me."},
      {Against(kBlitz, Status::TimeExpired, Own::TimeExpired), "I let a game expire with Bob."},
      {Against(kBlitz, Status::TimeExpired, Own::TimeExpiredOn), "Bob let a game expire with me."},
      {Against(kCasual, Status::Declined, Own::Declined), "(nothing)"}};
  for (const auto& [match, message] : cases)
    EXPECT_EQ(MatchShare::GetShareMessage(match).GetOrElse("(nothing)"), message);
}

}  // namespace
}  // namespace pelmar
