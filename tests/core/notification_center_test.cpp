/*
 * Posts notifications by type and reads the outcome from one string to which the listeners append,
 * so that both who was called and in what order can be seen. The center is a single instance
 * shared by the tests, hence each Subscription sits in a local and ends with its test, before the
 * fixture that the listeners write to is gone. Misuse does not throw but is logged, and
 * VirtualTime collects those lines.
 */
#include "core/notifications/notification_center.h"

#include <gmock/gmock.h>

#include "support/virtual_time.h"

namespace pelmar {
namespace {

using enum NotificationType;
using testing::ElementsAre;

class NotificationCenterTest : public testing::Test {
 public:
  void Hear(const Notification& /*note*/) { heard += "m"; }

 protected:
  Subscription Listen(const char* name, NotificationType type) {
    return center.AddListener([this, name](const Notification&) { heard += name; }, type);
  }

  VirtualTime time;
  NotificationCenter& center = NotificationCenter::Instance();
  std::string heard;
};

TEST_F(NotificationCenterTest, DeliversToTheListenersOfATypeInTheirOrder) {
  auto first = Listen("a", NewTurn);
  const auto other = Listen("x", GameOver);
  // Appends the character posted along with the note, or '-' when there is none. The first post
  // thus gives "a7" and the second, after "a" has been disposed of, just "-".
  const auto reader = center.AddListener(
      [&](const Notification& note) { heard += note.UserInfoAs<char>() ? *note.UserInfoAs<char>() : '-'; }, NewTurn);

  center.PostNotification(NewTurn, '7');
  first.Dispose();
  center.PostNotification(NewTurn);
  center.PostNotification(HandDealt);

  EXPECT_EQ(heard, "a7-");
}

TEST_F(NotificationCenterTest, SurvivesListenersThatComeAndGoDuringADelivery) {
  // Declared before the listener that captures them by reference, so they are still there for as
  // long as it can be called.
  Subscription doomed, late;
  // Runs first in the delivery. It drops a listener whose turn is yet to come, which must then not
  // be called, and adds one that must wait for a later post; "steady" still gets its call.
  const Subscription meddler =
      center.AddListener([&](const Notification&) { doomed = {}, late = Listen("late", NewTurn); }, NewTurn);
  doomed = Listen("doomed", NewTurn);
  const auto steady = Listen("steady", NewTurn);

  center.PostNotification(NewTurn);

  EXPECT_EQ(heard, "steady");
}

TEST_F(NotificationCenterTest, AListenersErrorEndsTheDeliveryAndReachesThePoster) {
  const auto failing = center.AddListener([](const Notification&) { throw Error("no"); }, NewTurn);
  const auto after = Listen("a", NewTurn);

  // The failing listener was added first, so the exception leaves before "a" gets its turn.
  EXPECT_THROW(center.PostNotification(NewTurn), Error);
  EXPECT_EQ(heard, "");
}

TEST_F(NotificationCenterTest, KnowsAMethodOfAnObjectAgain) {
  // Builds a new delegate on each call, so the center can recognise it only by its object and
  // method, not as the same instance.
  const auto listener = [this] { return OnNotificationDelegate(this, &NotificationCenterTest::Hear); };
  const auto once = center.AddListener(listener(), PlayAgain);
  // Refused with the first error line, which is why the post that follows is heard once and a
  // single removal is enough to silence the second post.
  const auto twice = center.AddListener(listener(), PlayAgain);
  center.PostNotification(PlayAgain);
  center.RemoveListener(listener(), PlayAgain);
  center.PostNotification(PlayAgain);
  center.RemoveListener(listener(), PlayAgain);
  // PlayAgain has had a listener and None has not, so the two vain removals are logged in
  // different words.
  center.RemoveListener(listener(), None);

  EXPECT_EQ(heard, "m");
  EXPECT_THAT(time.TakeErrors(),
              ElementsAre("REMOTE: NotificationCenter Listener over added Error ",
                          "REMOTE: NotificationCenter Listener over removed Error ",
                          "REMOTE: NotificationCenter Listener removed from non-created type Error "));
}

}  // namespace
}  // namespace pelmar
