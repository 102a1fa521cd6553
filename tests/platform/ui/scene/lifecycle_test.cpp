/*
 * Records the callbacks of components, services and tasks as lines in one diary and compares the
 * exact order. Witness components and the Service of each Scope write to it, and Take empties it
 * between steps, so an expectation covers just what happened since the last one. Frames pass when
 * a test steps the stage, which separates what happens at once from what waits for a frame.
 */
#include <gmock/gmock.h>

#include "platform/ui/scene/injection.h"
#include "platform/ui/scene/lifetime_scope.h"
#include "support/test_stage.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

/// Writes every callback into a diary.
class Witness : public Component {
 public:
  // Updating is off unless asked for, so a plain witness writes no "updated" line.
  Witness(Diary& diary, std::string name, bool updates = false) : _diary(diary), _name(std::move(name)) {
    SetUpdating(updates);
  }
  // Runs when the memory goes, which is later than OnDestroyed. It writes through the reference,
  // so the diary must outlive every witness.
  ~Witness() override { Note("freed"); }

  std::function<void()> WhileUpdating = [] {};

  void NoteEveryFrame() { _tasks.Start(NoteFrames()); }
  void SetDependencies(LifetimeScope& scope) { Note("injected by " + scope.Object().Name()); }

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnAppPaused(bool) override { Note("paused"); }
  void OnUpdate() override {
    // Runs before the note, so a hook that throws leaves no "updated" line.
    WhileUpdating();
    Note("updated");
  }

  // Has no end of its own; it stops when the component's tasks are ended.
  Task<> NoteFrames() {
    for (;;) {
      auto frame = NextFrame();
      co_await frame;
      Note("resumed");
    }
  }
  void Note(const std::string& what) { _diary.push_back(_name + " " + what); }

  Diary& _diary;
  std::string _name;
};

struct Service {
  // The container supplies both arguments. The name is copied, because the destructor still needs
  // it when the scope's object may be going away.
  explicit Service(Diary& diary, LifetimeScope& scope) : Notes(diary), Name(scope.Object().Name()) {}
  ~Service() { Notes.push_back(Name + " service disposed"); }
  void Start() { Notes.push_back(Name + " service started"); }

  Diary& Notes;
  std::string Name;
};

class Scope : public LifetimeScope {
 public:
  /// Only the outermost scope registers the diary, so the others need their parent.
  explicit Scope(Diary* diary = nullptr) : _diary(diary) {}

 private:
  // A scope without a diary of its own resolves Service's Diary from its parent.
  void Configure(ContainerBuilder& builder) override {
    if (_diary) builder.RegisterInstance(*_diary);
    builder.RegisterEntryPoint<Service>(Lifetime::Single);
  }

  Diary* _diary;
};

class LifecycleTest : public testing::Test {
 protected:
  // Leaves an empty diary behind.
  Diary Take() { return std::exchange(diary, {}); }

  Witness& AddWitness(const std::string& name, bool updates = false) {
    return stage.Root().AddChild(name).Add<Witness>(diary, name, updates);
  }

  // Returns the outer scope with "Game" loaded below it. The view's dependencies come from the
  // scope of its scene.
  Scope& LoadAppAndGame() {
    auto& app = *stage.AddScene("App", [&](SceneObject& scene) { scene.Add<Scope>(&diary); }).Get<Scope>();
    stage.DefineScene("Game", [&](SceneObject& scene) {
      scene.Add<Scope>();
      InjectFromScene(scene.AddChild("").Add<Witness>(diary, "view"));
    });
    // Must be held while the scene loads: a Game scope without a parent would find no Diary for
    // its service.
    const Subscription adopting = app.AdoptNewScopes();
    auto load = stage.LoadScene("Game");
    // The load finishes during a frame, so its result is ready only after this.
    stage.StepFrames();
    game = load.Result();
    return app;
  }

  // Declared before the stage and so destroyed after it, as witnesses and services still write
  // while the stage goes down.
  Diary diary;
  TestStage stage;
  // A handle and not a reference, so that a test can ask whether the scene is gone.
  Handle<SceneObject> game;
};

TEST_F(LifecycleTest, CreatesAllThenEnablesTheActiveAndUpdatesOnlyThoseWhoAsk) {
  SceneObject& scene = stage.AddScene("", [&](SceneObject& root) {
    root.Add<Witness>(diary, "a", true);
    root.AddChild("hidden").Add<Witness>(diary, "b").Object().SetActive(false);
  });
  // The inactive b is created with the rest but not enabled.
  EXPECT_THAT(Take(), ElementsAre("a created", "b created", "a enabled"));
  stage.StepFrames();
  stage.SetAppPaused(true);
  // Starting waits for the first frame. The pause reaches a and not the inactive b.
  EXPECT_THAT(Take(), ElementsAre("a started", "a updated", "a paused"));

  scene.Find("hidden")->SetActive(true);
  stage.StepFrames();
  EXPECT_THAT(Take(), ElementsAre("b enabled", "b started", "a updated"));

  scene.SetActive(false);
  stage.StepFrames();
  scene.SetActive(true);
  stage.StepFrames();
  // Nothing is updated in the frame while the scene is off, and a second enabling does not bring a
  // second "started".
  EXPECT_THAT(Take(), ElementsAre("a disabled", "b disabled", "a enabled", "b enabled", "a updated"));
}

TEST_F(LifecycleTest, DestroysAtTheFramesEndAndEndsTasksSubscriptionsAndHandles) {
  Event<> ping;
  const Handle witness = AddWitness("a", true);
  const Handle child = witness->Object().AddChild("child");
  witness->NoteEveryFrame();
  witness->Keep(ping.Subscribe([] {}));
  witness->WhileUpdating = [&] {
    // The child is destroyed by itself and again with its parent, which must do no harm.
    child->Destroy();
    witness->Object().Destroy();
    // Destroying only marks the object; it stays usable until the frame ends, which is why "a
    // updated" is still written.
    EXPECT_TRUE(witness);
  };
  Take();
  // The second frame shows that nothing more comes from the task or the component.
  stage.StepFrames(2);

  // A waiting task resumes before the component's start and update in the same frame.
  EXPECT_THAT(Take(), ElementsAre("a resumed", "a started", "a updated", "a disabled", "a destroyed", "a freed"));
  EXPECT_FALSE(witness || child || ping.HasListeners());
  EXPECT_THROW(*witness, InvalidOperationError);
}

TEST_F(LifecycleTest, ReportsAFailingCallbackAndGoesOn) {
  AddWitness("a", true).WhileUpdating = [] { throw Error("broken"); };
  AddWitness("b", true);
  stage.StepFrames();
  // The exception skips a's note and leaves b's turn untouched.
  EXPECT_EQ(diary.back(), "b updated");
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LifecycleTest, InjectsBetweenCreatingAndEnablingAndLateComersAtOnce) {
  LoadAppAndGame();
  EXPECT_THAT(Take(), ElementsAre("App service started", "view created", "view injected by Game",
                                  "Game service started", "view enabled", "view started"));
  game->Instantiate("", [&](SceneObject& row) { InjectFromScene(row.Add<Witness>(diary, "row")); });
  // No frame passes after Instantiate, so injection and enabling happen within the call, and
  // "started" is absent.
  EXPECT_THAT(Take(), ElementsAre("row created", "row injected by Game", "row enabled"));
}

TEST_F(LifecycleTest, TearsDownComponentsThenScopesChildFirstThenMemory) {
  LoadAppAndGame().Object().Destroy();
  Take();
  stage.StepFrames();
  // Services may still be used in OnDestroyed, so they go after the components, the inner one
  // first because it depends on the outer scope. The view's memory is released last.
  EXPECT_THAT(Take(), ElementsAre("view disabled", "view destroyed", "Game service disposed", "App service disposed",
                                  "view freed"));
  EXPECT_FALSE(game);
  EXPECT_THAT(stage.TakeErrors(), IsEmpty());
}

TEST_F(LifecycleTest, AFailedLoadLeavesNothingBehind) {
  stage.DefineScene("Broken", [&](SceneObject& scene) {
    scene.Add<Witness>(diary, "a");
    throw FormatError("broken");
  });
  // Both calls return normally; the failures come out of Result.
  auto broken = stage.LoadScene("Broken"), unknown = stage.LoadScene("Unknown");
  stage.StepFrames();
  EXPECT_THROW(broken.Result(), FormatError);
  EXPECT_THROW(unknown.Result(), ArgumentError);
  // The build threw before the callbacks began, so a is freed without having been created or
  // destroyed in the diary.
  EXPECT_THAT(Take(), ElementsAre("a freed"));
  EXPECT_EQ(stage.Root().ChildCount(), 0);
}

}  // namespace
}  // namespace pelmar
