/*
 * Drives the animation queue with animations that note when they run and when they are cancelled.
 * The fixture adds brackets to the same string when the queue starts and completes, so one
 * comparison checks the whole order of events. A test that causes errors has to take them, as
 * BareTable fails on any that are left.
 */
#include "scene/table/bare_table.h"

namespace pelmar {

/// Runs until the test calls the callback that it has handed out, or not at all.
class ScriptedAnimation : public GameAnimation {
 public:
  ScriptedAnimation(std::string& notes, std::string name, std::function<void()>* finish = nullptr)
      : _notes(notes), _name(std::move(name)), _finish(finish) {}

 protected:
  void Run(GameViewRefs&) override {
    _notes += _name + " ";
    // Without a finish pointer the animation is complete before Run returns.
    if (_finish == nullptr) return Complete();
    *_finish = Completion();
  }
  void OnCancel() override { _notes += "cancel-" + _name + " "; }

 private:
  std::string& _notes;
  std::string _name;
  std::function<void()>* _finish;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Queueing : public BareTable {
 protected:
  // The queue lives in the base and outlasts notes and finish, which its animations refer to.
  // Cancelling here lets OnCancel write its note while the string still exists.
  ~Queueing() override { Queue().CancelAll(); }

  std::string notes;
  std::function<void()> finish;
  Subscription started = AnimationQueue::OnQueueStarted().Subscribe([this] { notes += "[ "; });
  Subscription completed = AnimationQueue::OnQueueCompleted().Subscribe([this] { notes += "] "; });
};

TEST_F(Queueing, PlaysOneAnimationAtATimeWithoutSleepingBetweenThem) {
  Queue().Add<ScriptedAnimation>(notes, "a");
  Queue().Add<ScriptedAnimation>(notes, "b", &finish);
  Queue().Add<ScriptedAnimation>(notes, "c");
  stage.StepFrames();
  EXPECT_EQ(notes, "[ a ");
  EXPECT_LT(stage.Loop().IdleTime(), 20ms);
  // Ten frames get no further than b, because c waits for b's callback.
  stage.StepFrames(10);
  EXPECT_EQ(notes, "[ a b ");
  finish();
  stage.StepFrames(2);
  EXPECT_EQ(notes, "[ a b c ] ");
  EXPECT_FALSE(Queue().IsBusy());
}

TEST_F(Queueing, CancellingDropsEverythingAndLateCallbacksFindNothing) {
  Queue().Add<ScriptedAnimation>(notes, "a", &finish);
  Queue().Add<ScriptedAnimation>(notes, "b");
  stage.StepFrames();
  Queue().CancelAll();
  // Called once right after the cancelling and once two frames later; neither call may start b or
  // complete the queue again. As b never ran, it leaves no cancel note.
  finish();
  stage.StepFrames(2);
  finish();
  EXPECT_EQ(notes, "[ a cancel-a ] ");
}

TEST_F(Queueing, ReportsAStallOnceAndOnlyInGameTime) {
  Queue().Add<ScriptedAnimation>(notes, "a", &finish);
  Queue().Add<ScriptedAnimation>(notes, "b");
  stage.Advance(14s);
  // With the scale at 0, real time goes on to 19 seconds while game time stays at 14, and no
  // report may come.
  stage.Loop().SetTimeScale(0);
  stage.Advance(5s);
  EXPECT_THAT(stage.TakeErrors(), testing::IsEmpty());
  stage.Loop().SetTimeScale(1);
  stage.Advance(20s);
  EXPECT_THAT(stage.TakeErrors(),
              ElementsAre(HasSubstr("Timeout Error current:ScriptedAnimation inQ:ScriptedAnimation")));
}

TEST_F(Queueing, RefusesAnimationsBeyondItsLimit) {
  // No frame passes in between, so nothing leaves the queue: 101 are kept and the 102nd is refused
  // with one error.
  for (int added = 0; added < 102; ++added) Queue().Add<ScriptedAnimation>(notes, "a");
  EXPECT_EQ(Queue().Count(), 101);
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("Too many animations queued")));
}

}  // namespace
}  // namespace pelmar
