#pragma once

#include "core/records/ai_match.h"
#include "platform/runtime/subscription.h"
#include "platform/runtime/task.h"

namespace pelmar {

class CurrentMatch;
class IAnalytics;
class LocalUser;
class MatchLoaderBloc;
class SoloMainMenu;
class SoloSavedGameManager;
class TopicMessageAIMatch;

/// Starts, continues, restarts and leaves games for the menus, by telling the match loader what a host would.
class SoloGameManager {
 public:
  SoloGameManager(MatchLoaderBloc& matchLoaderBloc, LocalUser& localUser, SoloMainMenu& soloMainMenu,
                  SoloSavedGameManager& soloSavedGameManager, IAnalytics& analytics, CurrentMatch& currentMatch);

  /// A new match of the variant, target and difficulty that the player last chose.
  static AIMatchPtr GetAIMatch();
  /// A new match of the variant, target and difficulty of the one on the table. Those need not be what the menus
  /// hold: a saved game may have been continued from the options of another variant.
  AIMatchPtr GetRematch() const;

  void StartGame();
  /// Plays the match on the table again, or, with none, one of the player's last choices.
  void Rematch();
  void ContinueGame();
  /// Puts the saved game on the table, in place of any other. One that cannot be opened leads back to the main menu,
  /// which says so; its text stays stored.
  void OpenSavedGame();
  void ExitGame();

 private:
  void LoadNewGame(const AIMatch& match);
  void LoadRematch(const AIMatch& match);
  TopicMessageAIMatch FormOf(const AIMatch& match) const;
  Task<> GiveUpOnSavedGame();

  MatchLoaderBloc& _matchLoaderBloc;
  LocalUser& _localUser;
  SoloMainMenu& _soloMainMenu;
  SoloSavedGameManager& _soloSavedGameManager;
  IAnalytics& _analytics;
  CurrentMatch& _currentMatch;
  Subscriptions _subscriptions;
  TaskScope _tasks;
};

}  // namespace pelmar
