#include <gmock/gmock.h>

#include "play/solo_session.h"

namespace pelmar {
namespace {

/// In window pixels.
constexpr float kTopOfTheHand = 1020;

/// Taps and drags bones at any moment, without waiting for the table or minding the rules.
void Fidget(DriverClient& client, Random& random) {
  const Screen screen = client.Look();
  const auto anywhere = [&] { return Vec2(random.Next(540), random.Next(300, 1170)); };
  std::vector<Vec2> bones;
  for (const SeenBone& bone : screen.Bones) {
    // Two taps that fell through to the board would zoom it, and rightly put bones out of sight.
    const bool isOnTheStrip = bone.Place == "hand" && bone.Box.Center().y > kTopOfTheHand;
    if (bone.IsVisible && (bone.IsTouchable || isOnTheStrip)) bones.push_back(bone.Box.Center());
  }
  if (bones.empty() || screen.Labels.contains("status")) return;

  const Vec2 start = bones[random.Next(static_cast<int>(bones.size()))];
  if (random.Next(2) == 0) {
    client.TapAt(start);
  } else {
    client.Drag({start, start - Vec2(0, 20), anywhere(), anywhere()});
  }
  for (int frames = random.Next(3) * random.Next(20); frames > 0; --frames) client.Step();
}

class RestlessPlayer : public testing::TestWithParam<const char*> {};

TEST_P(RestlessPlayer, NeitherJamsTheGameNorDisordersTheTable) {
  constexpr int kSeed = 9;
  SoloSession session(kSeed);
  DriverClient& client = session.Client();
  Random random(kSeed);
  StartSoloGame(client, GetParam(), 1);
  AwaitMove(client);
  for (int moves = 0; moves < 6 && !session.State().IsOver && !HasFailure(); ++moves) {
    for (int touches = 0; touches < 12; ++touches) Fidget(client, random);
    client.WaitForRest();
    session.Play(1);
  }
  EXPECT_GT(session.ChecksMade(), 6);
}

INSTANTIATE_TEST_SUITE_P(Variants, RestlessPlayer, testing::Values("fives", "draw", "block"));

}  // namespace
}  // namespace pelmar
