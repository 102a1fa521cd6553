/*
 * Measures what a frame costs on a crowded stage, at rest and while the whole scene turns. Each
 * iteration steps the virtual clock and composes the stage once, so the two runs differ only by
 * the rotation.
 */
#include <benchmark/benchmark.h>

#include "platform/ui/scene/stage.h"
#include "platform/ui/visuals/alpha_group.h"
#include "platform/ui/visuals/image.h"
#include "platform/ui/visuals/sorting_group.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

constexpr int kGroups = 60;
constexpr int kImagesInAGroup = 9;

/// 600 objects, all of them drawn: several times what the table shows.
void BuildCrowd(SceneObject& scene) {
  // The 60 groups and their 60 * 9 = 540 images make the 600. Each group has its own sorting
  // order, from 0 down to -59.
  for (int i = 0; i < kGroups; ++i) {
    SceneObject& group = scene.AddChild("");
    group.Add<AlphaGroup>();
    group.Add<SortingGroup>("", -i);
    for (int j = 0; j < kImagesInAGroup; ++j) group.AddChild("").Add<Image>(Sprite::Named("bones/Pip1"));
  }
}

void StageFrame(benchmark::State& state, bool isMoving) {
  VirtualTime time;
  Stage stage;
  SceneObject& scene = stage.AddScene("", BuildCrowd);
  for (auto _ : state) {
    if (isMoving) scene.SetRotation(NormalizeDegrees(scene.Rotation() + 1));
    time.StepFrames();
    benchmark::DoNotOptimize(stage.Compose());
  }
}
BENCHMARK_CAPTURE(StageFrame, Idle, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StageFrame, Moving, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelmar
