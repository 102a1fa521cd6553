/*
 * Plays matches between two hosted clients and judges the display by what each seat shows, sounds
 * and sends to its host. A test starts a match, taps controls by name, lets the host's time pass
 * and then looks. Sounds are used up by reading them while sent messages pile up, so later
 * expectations count from the last reading for the one and from the start for the other.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/temporary_folder.h"
#include "test_host/test_host.h"

namespace pelmar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

/// Ann and Bob at one table. Ann's screen is the one looked at, unless a test says otherwise.
class HostedHud : public testing::Test {
 protected:
  void Start(MatchType type) {
    host.StartMatch(type, MatchVariant::Fives);
    host.Wait(10s);
  }

  static void SendEmote(Seat& seat, const std::string& button) {
    seat.Client().Tap("emotes");
    seat.Client().Tap(button);
  }

  // Reading takes away the seat's sounds of every name, so a second call counts only what was
  // heard since the first.
  static long TimesHeard(Seat& seat, const std::string& sound) {
    return std::ranges::count(seat.Client().TakeSounds(), sound);
  }

  // The two seconds let the choice take effect before MenuLines opens the menu again.
  void Choose(const std::string& line) {
    ann.Client().Tap("menu");
    ann.Client().Tap(line);
    host.Wait(2s);
  }

  // The result keeps the order of the list below and not that of the screen, so it tells which
  // lines are offered but not how they are arranged. The menu is closed again so that the next tap
  // on it opens it.
  std::vector<std::string> MenuLines() {
    ann.Client().Tap("menu");
    const Screen screen = ann.Client().WaitForControl("close-menu");
    ann.Client().Tap("close-menu");
    std::vector<std::string> lines{"stats", "mute", "resign", "delete"};
    std::erase_if(lines, [&](const auto& line) { return !screen.Offers(line); });
    return lines;
  }

  // The folders come before the host, which is given their paths, and so outlive it. The seats
  // refer into the host and have to follow it.
  TemporaryFolder annsFolder, bobsFolder;
  TestHost host{{.Username = "Ann", .DataFolder = annsFolder.Path(), .Seed = 1},
                {.Username = "Bob", .DataFolder = bobsFolder.Path(), .Seed = 2}};
  Seat& ann = host.First();
  Seat& bob = host.Second();
};

TEST_F(HostedHud, TheMenuOffersWhatFitsTheMatchAndCanDeleteAnEndedOne) {
  Start(MatchType::Casual);
  EXPECT_THAT(MenuLines(), ElementsAre("stats", "mute", "resign"));
  Choose("mute");
  EXPECT_THAT(MenuLines(), ElementsAre("resign"));
  Choose("resign");
  ann.Client().Tap("close");
  EXPECT_THAT(MenuLines(), ElementsAre("delete"));
  Choose("delete");
  EXPECT_THAT(ann.Sent("PROMPT_DELETE_MULTIPLAYER_MATCH"), SizeIs(1));
}

TEST_F(HostedHud, AnEmoteReachesTheOpponentUntilItsSenderIsMuted) {
  Start(MatchType::Blitz);
  SendEmote(bob, "emote-8");
  host.Wait(1s);
  EXPECT_EQ(ann.Client().Look().Label("emote-text"), "Good luck!");
  EXPECT_EQ(TimesHeard(ann, "emote_receive"), 1);
  EXPECT_EQ(TimesHeard(bob, "emote_receive"), 0);

  Choose("mute");
  SendEmote(bob, "emote-0");
  host.Wait(3s);
  // Bob's count includes the second emote: it still goes out, and the muting shows only in Ann's
  // silence.
  EXPECT_THAT(bob.Sent("EMOTE"), SizeIs(2));
  EXPECT_EQ(TimesHeard(ann, "emote_receive"), 0);
}

TEST_F(HostedHud, AFloodOfEmotesIsRefusedAndSoAreEmotesThatAreSwitchedOff) {
  Start(MatchType::Blitz);
  // Three of the four go out, and the fourth is refused with a sound.
  for (int attempt = 0; attempt < 4; ++attempt) SendEmote(ann, "emote-1");
  EXPECT_EQ(TimesHeard(ann, "emote_rate_limit"), 1);

  ann.Client().Tap("emotes");
  ann.Client().Tap("emotes-on");
  // Six seconds outlast the five quiet ones that the rate limit asks for, so the refusal below
  // comes from the switch and not from the limit.
  host.Wait(6s);
  SendEmote(ann, "emote-1");
  host.Wait(1s);
  EXPECT_TRUE(ann.Client().Look().Offers("emotes-off"));
  EXPECT_EQ(TimesHeard(ann, "emote_rate_limit"), 1);
  EXPECT_THAT(ann.Sent("EMOTE"), SizeIs(3));
}

TEST_F(HostedHud, TheChatBadgeCountsUnreadMessagesUntilTheChatIsOpened) {
  Start(MatchType::Casual);
  EXPECT_FALSE(ann.Client().Look().Offers("emotes"));
  const Data unread(Json{{"unread_chat_message_count", 2}});
  ann.PassToModule({"CLIENT.MATCH_CHAT", "MESSAGES", {.MatchUuid = host.MatchUuid(), .Data = unread}});
  host.Wait(1s);
  EXPECT_EQ(ann.Client().Look().Label("chat-badge"), "2");

  ann.Client().Tap("chat");
  host.Wait(1s);
  EXPECT_EQ(ann.Client().Look().Label("chat-badge"), "");
  EXPECT_THAT(ann.Sent("SHOW_CHAT"), SizeIs(1));
}

TEST_F(HostedHud, TheClockTicksOnlyForThePlayerToMoveEvenAfterAnIntroWasCutShort) {
  host.StartMatch(MatchType::Blitz, MatchVariant::Fives);
  ann.Client().WaitFor("the intro", [](const Screen& screen) { return screen.Label("intro-opponent-name") == "Bob"; });
  host.PlayUntil("the first move", [&] { return host.Match().Step > 1; });
  // Kept here because host.MatchUuid() is about to name another match. The mover and the waiter
  // are settled before that match starts for the same reason.
  const std::string underWay = host.MatchUuid();
  host.LeaveMatch();

  // A match that is under way opens without an intro, so nothing but the clearing of the table brings the bars back.
  Seat& mover = host.SeatToMove();
  Seat& waiter = host.OpponentOf(mover);
  host.StartMatch(MatchType::Blitz, MatchVariant::Draw);
  mover.Client().WaitFor("the intro", [](const Screen& screen) { return screen.Labels.contains("blitz-intro"); });
  host.LeaveMatch();
  for (Seat& seat : host.Seats()) seat.Host().Open(underWay);
  // Long enough for the mover's clock to run out, on which the ticks and the expiry error below
  // depend.
  host.Wait(70s);

  const auto ticks = mover.Client().TakeSounds();
  EXPECT_EQ(std::ranges::count(ticks, "countdown_low"), 5);
  EXPECT_THAT(ticks, Contains("countdown_high"));
  EXPECT_THAT(waiter.Client().TakeSounds(), Not(Contains("countdown_low")));
  EXPECT_THAT(mover.Client().TakeErrors(), Contains(HasSubstr("BlitzTimer Expire Error playersTurn:True")));
}

// No match is started, so the exit is sent along with an error that says NotLoaded.
TEST_F(HostedHud, APlayerCanResumeAPausedGameAndLeaveAnEmptyTable) {
  ann.PassToModule({"CLIENT.GAME_UI", "UNFOCUS_GAME"});
  ann.Client().Tap("resume");
  ann.Client().Tap("fallback-exit");
  host.Wait(1s);
  EXPECT_THAT(ann.Sent("EXIT_GAME"), SizeIs(1));
  EXPECT_THAT(ann.Client().TakeErrors(), ElementsAre(HasSubstr("Exit from fallback Error NotLoaded 1")));
}

}  // namespace
}  // namespace pelmar
