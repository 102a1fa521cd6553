/*
 * Checks that a messenger destroyed before its handshake is answered stops sending and still
 * closes its log with an ack line.
 */
#include "hosted/game_ready_messenger.h"

#include <gmock/gmock.h>

#include "core/logs/app_state_logger.h"
#include "emulator/doubles/test_utility.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;

TEST(GameReadyMessenger, NotesTheEndOfAHandshakeThatIsCutShort) {
  VirtualTime time;
  AppStateLogger log;
  std::vector<std::string> sent;
  const auto tmb = TestUtility::CreateMockTMB(0, {}, [&sent](const TopicMessage& tm) { sent.push_back(tm.Key()); });
  {
    GameReadyMessenger messenger(*tmb, log);
    messenger.Start();
    // Two pings fit into 1.5 seconds; the 3 seconds after the inner scope must add none.
    time.Advance(1500ms);
  }
  time.Advance(3s);

  EXPECT_THAT(sent, ElementsAre("GAME_READY", "GAME_READY"));
  EXPECT_THAT(log.Flush(), testing::ContainsRegex("GameReady: ping\n.*GameReady: ping\n.*GameReady: ack\n$"));
}

}  // namespace
}  // namespace pelmar
