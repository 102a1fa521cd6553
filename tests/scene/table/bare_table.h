#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "rules/state/game_data.h"
#include "scene/animations/animation_queue.h"
#include "scene/animations/bones/layout_game_animation.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_view_refs.h"
#include "services/sound/audio_haptic_key.h"
#include "support/test_stage.h"

namespace pelmar {

/// Bones by their keys: "66 64 10".
BoneList BonesOf(std::string_view keys);

/// A state of Fives. The plays read "55 52E 53W": the first bone, then bones with the initials of their sides.
GameData Position(std::string_view plays, std::string_view mine, std::string_view theirs,
                  std::string_view boneyard = "");

/// The table's views and its queue, set up, with no game or match behind them.
class BareTable : public testing::Test {
 protected:
  using Flags = LayoutGameAnimation::LayoutFlags;

  BareTable();
  void TearDown() override { EXPECT_THAT(stage.TakeErrors(), testing::IsEmpty()); }

  GameViewRefs& Views() const { return *_views; }
  AnimationQueue& Queue() const { return *_queue; }
  BoneView& View(std::string_view key) const { return Views().BoneViews()[Bone(key)]; }
  Vec2 At(std::string_view key) const { return View(key).Object().WorldPosition(); }

  /// Steps until the queue is idle, and gives the seconds that took.
  double Drain();
  template <class Animation, class... Arguments>
  double Play(Arguments&&... arguments) {
    Queue().Add<Animation>(std::forward<Arguments>(arguments)...);
    return Drain();
  }
  void Show(const GameData& state) { Play<LayoutGameAnimation>(state, Flags::All, false, false); }

  TestStage stage;
  std::vector<AudioHapticKey> sounds;

 private:
  GameViewRefs* _views = nullptr;
  AnimationQueue* _queue = nullptr;
  Subscription _hearing;
};

MATCHER_P(IsAbout, point, "") { return Distance(arg, point) < 0.05f; }

}  // namespace pelmar
