/*
 * Checks the unread count for the match on screen, which is fed by the answer to a request and by
 * messages the host pushes. Open shows a match and so triggers the request, Answer completes a
 * request by its place in the order sent, and Push delivers a message. Answers can thus arrive
 * late, fail or name the wrong match.
 */
#include "services/chat/chat_bloc.h"
#include "services/chat/chat_repository.h"
#include "services/services_fixture.h"

namespace pelmar {
namespace {

class Chat : public ServicesFixture {
 protected:
  void Open(const char* uuid) {
    Show(CasualAgainst("bob", uuid));
    stage.StepFrames();
  }

  void Answer(size_t request, const char* uuid, int count) {
    const Data data(Json{{"unread_count", count}});
    // at() throws if fewer requests were sent, so a missing request fails the test clearly.
    host.Replies.at(request).TrySetResult(TopicMessage("CLIENT.ACK", "OK", {.MatchUuid = uuid, .Data = data}));
  }

  void Push(const char* uuid, const char* data) {
    HostPushes("CLIENT.MATCH_CHAT", "MESSAGES", data, {.MatchUuid = uuid});
  }

  ChatRepository repository{bus};
  ChatBloc chat{repository, matchBloc};
};

TEST_F(Chat, CountsForTheMatchOnScreenOnly) {
  Open("m1");
  std::vector<int> counts;
  const auto watching = chat.OnUnreadCountChanged().Subscribe([&](int count) { counts.push_back(count); });
  Answer(0, "m1", 2);
  Push("m2", R"({"unread_chat_message_count":9})");
  Push("m1", R"({"unread_chat_message_count":"many"})");
  Push("m1", R"({"unread_chat_message_count":3})");
  chat.PushEvent(ChatBloc::MatchLoaded{{"m1"}});
  stage.StepFrames();
  Show(AgainstComputer(MatchVariant::Fives));
  stage.StepFrames();

  // The first 0 precedes the answer of 2 and the push of 3. The push for m2 and the one whose
  // count is text add nothing, and the last two zeros follow the reload and the computer's match.
  EXPECT_THAT(counts, ElementsAre(0, 2, 3, 0, 0));
  // Neither the reload of m1 nor the computer's match asks the host again.
  ASSERT_EQ(host.Received.size(), 1);
  EXPECT_EQ(host.Received[0].TopicKeyPair() + host.Received[0].MatchUuid(), "CLIENT.MATCH_CHAT:UNREAD_COUNTm1");
}

TEST_F(Chat, ALateAMistakenOrAFailedAnswerChangesNothing) {
  for (const char* uuid : {"m1", "m2", "m3"}) Open(uuid);
  // By now m3 is on screen, so this answer for m1 is dropped without an error. The other two are
  // logged: one failed, and one was asked for m3 but names m1.
  Answer(0, "m1", 5);
  host.Replies.at(1).TrySetError(std::make_exception_ptr(TimeoutError()));
  Answer(2, "m1", 5);
  EXPECT_EQ(chat.UnreadCount(), 0);
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("FetchUnreadCount"),
                                              HasSubstr("MatchUuid Mismatch Error Fetched: m3 Returned: m1")));
}

TEST_F(Chat, APushWithoutAMatchIsAWarning) {
  Push("m1", R"({"unread_chat_message_count":3})");
  EXPECT_EQ(chat.UnreadCount(), 0);
  EXPECT_THAT(stage.TakeLines(), ElementsAre(HasSubstr("Warning")));
}

}  // namespace
}  // namespace pelmar
