/*
 * Pins down the exact wording and order of log lines, so that a changed separator, severity name
 * or count shows up as a failure. ConsoleRecorder and VirtualTime collect what is written, and
 * their Take calls hand it over for comparison. Time is moved by hand, which makes the stamps in
 * the text predictable.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/logs/app_state_logger.h"
#include "core/logs/instance_tracker.h"
#include "core/logs/remote.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;

struct Lonely {
  InstanceTracker::Registration Tracked{*this};
};

TEST(Remote, NamesTheOriginAndPicksTheChannelBySeverity) {
  ConsoleRecorder console;
  const AppStateLogger logger;
  // The static type is the interface, yet the lines name AppStateLogger: an origin is printed by
  // its dynamic type, whether given by reference or by pointer.
  const IAppStateLogger& origin = logger;

  Remote::Log("Table", "Wobbles", LogSeverity::Warning, "");
  Remote::Log(origin, "Full", "99 lines");
  Remote::Log(&origin, "Lost", LogSeverity::Critical, "all");

  EXPECT_THAT(console.Take(), ElementsAre(ConsoleLine{false, "REMOTE: Table Wobbles Warning "},
                                          ConsoleLine{true, "REMOTE: AppStateLogger Full Error 99 lines"},
                                          ConsoleLine{true, "REMOTE: AppStateLogger Lost Critical all"}));
}

TEST(AppStateLogger, KeepsTheLast99LinesUntilFlushed) {
  VirtualTime time;
  AppStateLogger logger;
  time.Advance(61250ms);
  for (int line = 1; line <= 100; ++line) logger.Log(std::to_string(line));

  const std::string text = logger.Flush();

  EXPECT_THAT(text, testing::StartsWith("00:01:01.2 2\n"));
  EXPECT_THAT(text, testing::EndsWith("\n00:01:01.2 100\n"));
  EXPECT_EQ(logger.Flush(), "");
  EXPECT_THAT(time.TakeLines(), ElementsAre(text));
}

TEST(InstanceTracker, WarnsOfASecondInstanceAndOfOneTooFew) {
  VirtualTime time;
  { const Lonely gone; }
  { const Lonely one, two; }
  // The count is back at zero here, so this call gives the second warning; the Register after it
  // gives none.
  InstanceTracker::Deregister(typeid(Lonely));
  InstanceTracker::Register(typeid(Lonely));

  EXPECT_THAT(time.TakeLines(), ElementsAre("REMOTE: InstanceTracker More than one instance Warning Lonely 2",
                                            "REMOTE: InstanceTracker Less than one Warning Lonely"));
}

}  // namespace
}  // namespace pelmar
