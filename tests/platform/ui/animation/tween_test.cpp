/*
 * Runs tweens, the playbacks that drive them and the animators that choose between them on a small
 * stage. A Tween describes a movement with its callbacks; Play hands it to the frame loop, while
 * TweenRun lets a test advance it by hand. Callbacks append marks to one string, so the checks
 * compare both the card's position and the order of events. A frame is 1/60s, which makes a
 * half-second slide 30 frames long.
 */
#include "platform/ui/animation/tween.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/ui/animation/animator.h"
#include "platform/ui/animation/object_properties.h"
#include "platform/ui/animation/tween_run.h"
#include "platform/ui/scene/stage.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

// Member order matters: the clock comes first, then the stage, then the references to objects that
// the stage owns. Callbacks from Note hold this fixture, so they must not run after it.
class Animation : public testing::Test {
 protected:
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) FrameLoop::Current().StepVirtualFrame();
  }
  Tween::Callback Note(std::string mark) {
    return [this, mark] { notes += mark; };
  }
  // Starts from wherever the card is when the movement begins and takes half a second.
  Tween Slide(float x) { return Tween(0.5f).To(XOf(card), x); }
  float X() const { return card.AnchoredPosition().x; }

  VirtualTime time;
  Stage stage;
  SceneObject& card = stage.Root().AddChild("card");
  SceneObject& other = stage.Root().AddChild("other");
  Animator& animator = card.Add<Animator>();
  std::string notes;
};

TEST(Ease, BendsTheWayItsNameSays) {
  struct Case {
    Ease Kind;
    float AtAQuarter;
  };
  // A quarter of the way tells the curves apart, where the in-out forms would agree at the half:
  // CubicIn gives 0.25^3 = 0.0156 and CubicOut 1 - 0.75^3 = 0.5781.
  for (auto [ease, expected] :
       {Case{Ease::Linear, 0.25f}, Case{Ease::SineIn, 0.0761f}, Case{Ease::SineOut, 0.3827f},
        Case{Ease::SineInOut, 0.1464f}, Case{Ease::CubicIn, 0.0156f}, Case{Ease::CubicOut, 0.5781f},
        Case{Ease::CubicInOut, 0.0625f}, Case{Ease::BackOut, 0.8174f}})
    EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-4) << static_cast<int>(ease);
  EXPECT_NEAR(Eased(Ease::SineInOut, 0.75f), 0.8536f, 1e-4);
  // This curve overshoots its end, so callers must allow for values above 1.
  EXPECT_GT(Eased(Ease::BackOut, 0.6f), 1);
}

TEST_F(Animation, ATweenReadsItsStartAfterItsDelayAndItsStartCallback) {
  const auto playback = Slide(200)
                            .After(0.5f)
                            .OnStart([&] {
                              // Runs before the start value is read, so the slide goes from 100 to
                              // 200. After 45 frames it is 0.25s past its delay, halfway, at 150.
                              card.SetAnchoredPosition({100, 0});
                            })
                            .OnComplete(Note("end"))
                            .Play();
  Frames(29);
  EXPECT_EQ(X(), 0);
  Frames(16);
  EXPECT_NEAR(X(), 150, 0.1);
  Frames(15);
  EXPECT_EQ(X(), 200);
  EXPECT_EQ(notes, "end");
  EXPECT_FALSE(playback.IsPlaying());
}

TEST_F(Animation, OneLongStepRunsAChainInOrder) {
  // The first slide takes 0.5s and the wait 1s, so the second starts at 1.5s. At 1.75s it is
  // halfway from 10 to 30, at 20. The mark at 0.1s is added last but must come first.
  TweenRun run(Slide(10)
                   .OnComplete(Note("b"))
                   .Wait(1)
                   .Then(Slide(30).OnStart(Note("c")))
                   .OnComplete(Note("d"))
                   .At(0.1f, Note("a")));
  run.Advance(1.75f);
  EXPECT_NEAR(X(), 20, 0.01);
  run.Advance(5);
  EXPECT_EQ(notes, "abcd");
}

TEST_F(Animation, AFlowGoesOnWithoutAStoppedOrDestroyedTarget) {
  const auto playback = Tween()
                            .With(Slide(100).OnComplete(Note("card ")))
                            .With(Tween(1).To(XOf(other), 1).OnComplete(Note("other ")))
                            .OnComplete(Note("flow"))
                            .Play();
  // A quarter of a second takes the card halfway, to 50, where stopping leaves it. Neither part
  // then reports its own end, but the flow still reports its end.
  Frames(15);
  StopTweens(card);
  other.Destroy();
  Frames(45);
  EXPECT_NEAR(X(), 50, 0.1);
  EXPECT_EQ(notes, "flow");
}

TEST_F(Animation, APlaybackEndsWithItsHolderEvenInsideACallback) {
  Playback playback;
  // The first callback destroys the playback that is calling it. The second is due at the same
  // moment and must stay silent, and the slide must not move the card.
  playback = Tween().At(0, [&] { playback = {}; }).At(0, Note("late")).With(Slide(100)).Play();
  Frames(40);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(X(), 0);
}

TEST_F(Animation, APlaybackKeepsTheLoopAwakeOnlyWhileItMoves) {
  auto& loop = FrameLoop::Current();
  auto playback = Slide(100).Play();
  // Five frames at double speed cover 0.167s of 0.5s, a third of the way: 33.3. The rest takes ten
  // frames once real time replaces the paused game clock.
  playback.SpeedUp(2);
  Frames(5);
  EXPECT_LT(loop.IdleTime(), 20ms);
  loop.SetTimeScale(0);
  Frames(60);
  EXPECT_NEAR(X(), 33.3, 0.1);
  EXPECT_EQ(loop.IdleTime(), FrameLoop::kLongestFrame);
  playback.UseRealTime();
  Frames(11);
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(loop.IdleTime(), FrameLoop::kLongestFrame);
}

TEST_F(Animation, ATweenPlayedAfterASleepLosesNoneOfItsTime) {
  Playback playback;
  // The callback fires inside a 300ms step. The new tween must not be charged for that time, or it
  // would start more than halfway along.
  const auto wait = FrameLoop::Current().After(0s, Clock::Game, [&] { playback = Slide(100).Play(); });
  FrameLoop::Current().Step(300ms);
  EXPECT_EQ(X(), 0);
}

TEST_F(Animation, ALoopStartsOver) {
  TweenRun run(Tween(1).FromTo(XOf(card), 0, 100).OnComplete(Note("o")).Loop());
  // Two full rounds give two marks, and the remaining 0.25s puts the card at 25.
  run.Advance(2.25f);
  EXPECT_NEAR(X(), 25, 0.01);
  EXPECT_EQ(notes, "oo");
}

TEST_F(Animation, AnAnimatorFollowsItsParametersEvenWhileInactive) {
  // The first rule that matches wins, so the stricter one comes first. The layer takes its opening
  // pose at once, at -100, without calling that clip's callback.
  animator.Layer()
      .When({{"Show", true}, {"Kind", 2}}, Slide(200))
      .When("Show", Slide(100).OnComplete(Note("shown ")))
      .Otherwise(Slide(-100).OnComplete(Note("hidden ")));
  EXPECT_EQ(X(), -100);
  card.SetActive(false);
  animator.SetBool("Show", true);
  Frames(30);
  // Off and on again between two frames restarts the shown clip, which explains its second mark;
  // the hidden clip gets no time to finish.
  animator.SetBool("Show", false);
  animator.SetBool("Show", true);
  Frames(30);
  animator.SetInteger("Kind", 2);
  Frames(30);
  EXPECT_EQ(X(), 200);
  animator.SetBool("Show", false);
  Frames(30);
  EXPECT_EQ(notes, "shown shown hidden ");
}

TEST_F(Animation, ATriggerCutsOffTheEventsOfTheClipBeforeIt) {
  animator.Layer().On("Score", Slide(100).At(0.25f, Note("half ")).OnComplete(Note("end "))).On("Cancel", Slide(0));
  animator.SetTrigger("Score");
  Frames(20);
  // Resetting after the clip has begun does not stop it. It is 20 frames in, past the mark at
  // 0.25s but short of its end, when the other trigger cuts it off.
  animator.ResetTrigger("Score");
  EXPECT_TRUE(animator.IsPlaying());
  animator.SetTrigger("Cancel");
  Frames(60);
  // Set and reset with no frame between them, the trigger starts nothing, so no second mark
  // appears.
  animator.SetTrigger("Score");
  animator.ResetTrigger("Score");
  Frames(60);
  EXPECT_EQ(notes, "half ");
}

}  // namespace
}  // namespace pelmar
