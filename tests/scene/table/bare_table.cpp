/*
 * Turns short strings into game states and sets up a table scene whose queue a test can drive. The
 * constructor keeps pointers to the scene's views and queue, and sends the sounds fired to a list.
 * Drain steps frames until the queue is idle or its patience runs out.
 */
#include "scene/table/bare_table.h"

#include <sstream>

#include "scene/flow/match_scene_configuration.h"
#include "scene/table_scene.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

// The queue reports no stall within its first 14 seconds, so Drain can fail a test before that
// error appears.
constexpr TimeSpan kPatience = 14s;

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

// In "52E" the E is at index 1 of "NESW", so the values of BranchSide have to follow that order
// from 0. The letter must be one of these four.
BranchSide SideOf(const std::string& play) {
  return play.size() > 2 ? static_cast<BranchSide>(std::string_view("NESW").find(play[2])) : BranchSide::Spinner;
}

}  // namespace

BoneList BonesOf(std::string_view keys) {
  BoneList bones;
  for (const auto& key : Words(keys)) bones.Add(Bone(key));
  return bones;
}

GameData Position(std::string_view plays, std::string_view mine, std::string_view theirs, std::string_view boneyard) {
  Board::SetUsesSpinner(true);
  GameData state;
  // The plays are added from left to right, so a bone has to come after the one that it lies
  // against.
  for (const auto& play : Words(plays)) state.Board.AddBoneToBranchSide(Bone(play.substr(0, 2)), SideOf(play));
  state.GoodGuy.Bones = BonesOf(mine);
  state.BadGuy.Bones = BonesOf(theirs);
  BonesOf(boneyard).CopyTo(state.Boneyard);
  return state;
}

BareTable::BareTable()
    : _hearing(AudioHaptics::OnFire().Subscribe([this](AudioHapticKey key) { sounds.push_back(key); })) {
  stage.AddScene("Game", [this](SceneObject& scene) {
    const TableScene table = BuildTableScene(scene, {});
    table.Configuration.SetEnabled(false);
    table.Match.SetActive(true);
    // The table is a local, but these members are references, so the pointers hold for as long as
    // the scene does.
    _views = &table.ViewRefs;
    _queue = &table.Queue;
  });
  stage.StepFrames(2);
}

double BareTable::Drain() {
  const auto elapsed = [&, start = stage.Loop().Now(Clock::Real)] { return stage.Loop().Now(Clock::Real) - start; };
  while (Queue().IsBusy() && elapsed() < kPatience) stage.StepFrames();
  EXPECT_FALSE(Queue().IsBusy());
  return ToSeconds(elapsed());
}

}  // namespace pelmar
