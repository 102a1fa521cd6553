/*
 * Runs scene components on a TestStage, whose clock and frames move only when a test moves them.
 * The loader tests pair an app scope, which holds the logger, with a game scene whose own scope
 * registers just its component, so injection has to reach up to the parent. The remaining tests
 * cover an object that leaves its scene, the rate at which app resumes are reported, and the
 * change from canvas units to window pixels.
 */
#include <gmock/gmock.h>

#include "core/app/injected_behaviour.h"
#include "core/app/keep_on_scene_load.h"
#include "core/app/lifecycle_listener.h"
#include "core/app/scene_loader.h"
#include "core/logs/app_state_logger.h"
#include "core/records/platform_client_rect_converter.h"
#include "platform/ui/scene/lifetime_scope.h"
#include "support/test_stage.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Greeter : InjectedBehaviour {
  // The logger is not used; asking for it makes injection depend on a service that the game scope
  // itself does not register. OnDependenciesSet is what leads to Init.
  void SetDependencies(AppStateLogger& /*fromTheAppScope*/) { OnDependenciesSet(); }
  void Init() override { ++Inits; }

  int Inits = 0;
};

struct AppScope : LifetimeScope {
  void Configure(ContainerBuilder& builder) override { builder.Register<AppStateLogger>(Lifetime::Single); }
};

struct GameScope : LifetimeScope {
  void Configure(ContainerBuilder& builder) override { builder.RegisterComponent(*Object().Get<Greeter>()); }
};

class SceneLoaderTest : public testing::Test {
 protected:
  SceneLoaderTest() {
    // The Greeter has to be on the object by the time GameScope::Configure dereferences it, so it
    // is added first.
    stage.DefineScene("Game", [](SceneObject& scene) { scene.Add<Greeter>(), scene.Add<GameScope>(); });
  }

  void Load(const std::string& name, TimeSpan taking) {
    // The load is started before the loop moves, and the loop then takes the whole time in one
    // step, so the loader measures `taking`. A scene that fails to load does not throw out of this
    // helper: the loader logs it.
    auto load = loader.LoadScene(name);
    stage.Loop().Step(taking);
    load.Result();
  }

  TestStage stage;
  // The scope belongs to the stage above it and the loader refers to the scope, so these three
  // members must stay in this order.
  AppScope& app = *stage.AddScene("App", [](SceneObject& scene) { scene.Add<AppScope>(); }).Get<AppScope>();
  SceneLoader loader{app};
};

TEST_F(SceneLoaderTest, LoadsASceneWhoseComponentsInitialiseOnceFromTheAppScope) {
  Load("Game", 1s);
  auto& greeter = *stage.ActiveScene().Get<Greeter>();
  // A second injection on top of the one done by the scene's scope. Init must not run again.
  app.Services().Inject(greeter);
  stage.StepFrames();

  EXPECT_EQ(greeter.Inits, 1);
  // A load of exactly one second is not yet slow; the next test shows 1.2 s being logged.
  EXPECT_THAT(stage.TakeLines(), testing::IsEmpty());
}

TEST_F(SceneLoaderTest, LogsASlowLoadAndAFailedOne) {
  Load("Game", 1200ms);
  Load("Nowhere", 0s);

  EXPECT_THAT(stage.TakeErrors(), ElementsAre("REMOTE: SceneLoader Long load time - Game scene Error 1.2",
                                              StartsWith("REMOTE: SceneLoader Error in LoadGameScene Error <")));
}

TEST(KeepOnSceneLoad, OutlivesItsScene) {
  TestStage stage;
  auto& scene = stage.AddScene("First", [](SceneObject& first) { first.AddChild("Kept").Add<KeepOnSceneLoad>(); });
  // Gives the component its frame to move "Kept" out of the scene. Destroying the scene earlier
  // would take the child along.
  stage.StepFrames();
  scene.Destroy();
  stage.StepFrames();

  EXPECT_NE(stage.Root().Find("Kept"), nullptr);
}

TEST(LifecycleListener, ReportsOneResumeASecondEvenWhileTheGameIsPaused) {
  TestStage stage;
  auto& listener = stage.Root().Add<LifecycleListener>();
  int resumes = 0;
  const auto counting = listener.OnAppResumed().Subscribe([&](Unit) { ++resumes; });
  // Stops scaled game time, so the one-second limit can pass only if it is measured in unscaled
  // time.
  stage.Loop().SetTimeScale(0);

  // Counted at 0 s. The focus gained at 0.5 s falls within the same second and is dropped; losing
  // focus at 1.5 s is no resume, and gaining it again there makes the second.
  listener.OnPlatformClientAppResumed();
  stage.Advance(500ms);
  stage.SetAppFocused(true);
  stage.Advance(1s);
  stage.SetAppFocused(false);
  EXPECT_EQ(resumes, 1);
  stage.SetAppFocused(true);
  EXPECT_EQ(resumes, 2);
}

TEST(PlatformClientRectConverter, MeasuresInPixelsFromTheTopLeft) {
  TestStage stage;
  // The 200 by 100 button comes out as 100 by 50, a scale of one half. Positions are from the
  // centre with y upwards: x is 270 + 50 - 50 = 270, and y is 585 - 500 - 25 = 60 from the top.
  stage.Canvas().SetWindowSize({540, 1170});
  auto& button = stage.Root().AddChild("share");
  button.SetSize({200, 100});
  button.SetLocalPosition({100, 1000});

  const auto rect = PlatformClientRectConverter::Convert(button);

  EXPECT_THAT((std::array{rect.Left, rect.Top, rect.Width, rect.Height}),
              testing::Pointwise(testing::FloatNear(0.01f), {270.f, 60.f, 100.f, 50.f}));
}

}  // namespace
}  // namespace pelmar
