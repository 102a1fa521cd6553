/*
 * Sets up the hosted table on a test stage with a container of its own, and makes matches to put
 * on it. The constructor adds a scope and builds the scene; the scope calls back into Register,
 * which binds the test doubles, the match services and the display's components. Hold then feeds a
 * match to the MatchBloc of that same container, which is how it reaches the display.
 */
#include "scene/hud/hud_table.h"

#include "core/host/topic_message_bus.h"
#include "emulator/doubles/mock_topic_message_bridge.h"
#include "match/repository/match_repository.h"

namespace pelmar {
namespace {

// Turns Configure into a call to a given function, so that the fixture can register its own
// members without being a scope itself.
class Scope : public LifetimeScope {
 public:
  explicit Scope(std::function<void(ContainerBuilder&)> configure) : _configure(std::move(configure)) {}

 private:
  void Configure(ContainerBuilder& builder) override { _configure(builder); }

  std::function<void(ContainerBuilder&)> _configure;
};

}  // namespace

HudTable::HudTable() {
  stage.AddScene("Game", [this](SceneObject& scene) {
    // The scope is added before the table exists, yet Register reads Hud() through _table.
    // Configure must therefore not run until the next statement has filled _table.
    _scope = &scene.Add<Scope>([this](ContainerBuilder& builder) { Register(builder); });
    _table = std::make_unique<TableScene>(BuildTableScene(scene, {.IsHosted = true}));
    _table->Configuration.SetEnabled(false);
    _table->Match.SetActive(true);
  });
  stage.StepFrames(2);
}

void HudTable::Register(ContainerBuilder& builder) {
  // These doubles are members of the fixture, so a test can read what the display did with them.
  builder.RegisterInstance(actions).As<IMatchActions>();
  builder.RegisterInstance(avatars).As<IAvatarService>();
  builder.RegisterInstance(localUser);
  builder.Register<MockTopicMessageBridge>(Lifetime::Single).As<ITopicMessageBridge>();
  builder.Register<TopicMessageBus>(Lifetime::Single).As<ITopicMessageBus>();
  builder.Register<MatchRepository>(Lifetime::Single).As<IMatchRepository>();
  builder.Register<AppStateLogger>(Lifetime::Single).As<IAppStateLogger>();
  // A single instance is what lets Hold push events to the very MatchBloc that the display listens
  // to.
  builder.Register<MatchBloc>(Lifetime::Single);
  builder.Register<GameTurnBloc>(Lifetime::Single);
  builder.Register<MatchUpdater>(Lifetime::Single);
  builder.Register<MatchLoaderBloc>(Lifetime::Single);
  builder.Register<PublishStatusBloc>(Lifetime::Single);
  builder.Register<CurrentMatch>(Lifetime::Single);
  builder.RegisterComponent(Hud().NavBar);
  builder.RegisterComponent(Hud().Players);
  builder.RegisterComponent(Hud().GameOver);
  builder.RegisterComponent(Hud().GameOverActions);
  builder.RegisterComponent(Hud().Reloader);
}

MatchPtr HudTable::AgainstTheComputer(int playerScore, int aiScore, MatchVariant variant) {
  const MatchFields fields{.Uuid = "ai", .Variant = variant, .WinScoreLevel = MatchWinScoreLevel::Medium};
  return std::make_shared<AIMatch>(fields, AIMatchDifficulty::Three, playerScore, aiScore);
}

MatchPtr HudTable::AgainstAnn(MatchType type, MultiplayerMatchStatus status, PlayerInMatchStatus mine, bool isMuted) {
  const MultiplayerMatchFields players{.Status = status,
                                       .IsMuted = isMuted,
                                       .LocalPlayer = {.User = {"me", "Me"}, .Status = mine, .Score = 150},
                                       .OpponentPlayer = Player{.User = {"ann", "Ann"}, .Score = 120}};
  // Any type other than Casual falls through to a blitz match.
  if (type == MatchType::Casual)
    return std::make_shared<CasualMatch>(MatchFields{.Uuid = "casual", .WinScoreLevel = MatchWinScoreLevel::Medium},
                                         players);
  const MatchFields fields{.Uuid = "blitz", .WinScoreLevel = MatchWinScoreLevel::Blitz};
  return std::make_shared<BlitzMatch>(fields, players, UtcNow(), 45s);
}

void HudTable::Hold(const MatchPtr& match) {
  // Clearing first lets a test hold a second match after the first.
  Resolve<MatchBloc>().PushEvent(MatchBloc::ClearMatch{});
  Resolve<MatchBloc>().PushEvent(MatchBloc::LoadNewMatch(match));
}

}  // namespace pelmar
