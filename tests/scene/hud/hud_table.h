/*
 * Gives display tests a fixture with the hosted table, its services and two doubles in place. A
 * test makes a match with one of the Against functions, passes it to Hold, steps the stage, and
 * then looks at Hud(), at the recorded actions or at a service from Resolve. Table(), Hud() and
 * Resolve go through pointers that the constructor fills.
 */
#pragma once

#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "core/logs/app_state_logger.h"
#include "core/records/local_user.h"
#include "match/actions/i_match_actions.h"
#include "match/blocs/game_turn_bloc.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/blocs/publish_status_bloc.h"
#include "match/current_match.h"
#include "match/match_extensions.h"
#include "match/match_updater.h"
#include "platform/ui/scene/lifetime_scope.h"
#include "scene/flow/match_scene_configuration.h"
#include "scene/hud/game_nav_bar.h"
#include "scene/hud/game_over/game_over_modal.h"
#include "scene/hud/game_reloader.h"
#include "scene/hud/players/player_ui_manager.h"
#include "scene/table_scene.h"
#include "support/test_stage.h"

namespace pelmar {

/// The hosted table with its heads-up display injected, and no game on it.
class HudTable : public testing::Test {
 protected:
  // Done keeps the actions in the order they came, while ShareRect keeps just the latest
  // rectangle.
  struct RecordedActions : IMatchActions {
    void SetShareButtonRect(const PlatformClientRect& rect) override { ShareRect = rect; }
    void DoAction(MatchAction action) override { Done.push_back(action); }

    PlatformClientRect ShareRect;
    std::vector<MatchAction> Done;
  };

  /// An opponent's picture is named after its match, and takes a second to come.
  struct SlowAvatars : IAvatarService {
    Sprite PlaceholderSprite() const override { return Sprite::Named("placeholder"); }
    Task<> CachePlayerSprite() override { return CompletedTask(); }
    Task<> CacheOpponentSprite(Option<MatchPtr>) override { return CompletedTask(); }
    Task<Sprite> FetchPlayerSprite() override { return CompletedTask(Sprite::Named("player")); }
    // The match is taken by value because the coroutine still needs it after the delay, when the
    // caller's argument may be gone. The delay leaves time for another match to arrive while the
    // picture is on its way.
    Task<Sprite> FetchOpponentSprite(Option<MatchPtr> match) override {
      auto download = Delay(1s);
      co_await download;
      co_return Sprite::Named(MatchExtensions::GetMatchUuid(match));
    }
  };

  HudTable();

  static MatchPtr AgainstTheComputer(int playerScore, int aiScore, MatchVariant variant = MatchVariant::Fives);
  /// Me with 150 against Ann with 120.
  static MatchPtr AgainstAnn(MatchType type, MultiplayerMatchStatus status, PlayerInMatchStatus mine,
                             bool isMuted = false);
  void Hold(const MatchPtr& match);

  template <class Service>
  Service& Resolve() {
    return _scope->Services().Resolve<Service>();
  }
  const TableScene& Table() const { return *_table; }
  // The type is qualified because inside the class this method hides its name.
  const pelmar::Hud& Hud() const { return _table->Hud; }

  // The doubles and the user are declared before the stage and so destroyed after it, which keeps
  // them alive as long as the container that they are registered in.
  RecordedActions actions;
  SlowAvatars avatars;
  LocalUser localUser{User{"me", "Me"}};
  TestStage stage;

 private:
  void Register(ContainerBuilder& builder);

  std::unique_ptr<TableScene> _table;
  // Borrowed: the scene owns the scope.
  LifetimeScope* _scope = nullptr;
};

}  // namespace pelmar
