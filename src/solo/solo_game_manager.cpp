/*
 * Turns the choices made in menus and buttons into events for the match loader: ShowAI for a new
 * or saved game, SwitchAI for a rematch, Unload on leaving. A match goes to the loader as a
 * message form that carries the local user's id. When no saved game can be read or the loader
 * reports an error, GiveUpOnSavedGame leads back to the main menu.
 */
#include "solo/solo_game_manager.h"

#include "core/notifications/notification_center.h"
#include "core/records/local_user.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/current_match.h"
#include "match/forms/match_conversion.h"
#include "match/match_extensions.h"
#include "services/analytics/analytics_key.h"
#include "services/analytics/i_analytics.h"
#include "services/settings/solo_game_settings.h"
#include "solo/menus/solo_main_menu.h"
#include "solo/solo_saved_game_manager.h"

namespace pelmar {

SoloGameManager::SoloGameManager(MatchLoaderBloc& matchLoaderBloc, LocalUser& localUser, SoloMainMenu& soloMainMenu,
                                 SoloSavedGameManager& soloSavedGameManager, IAnalytics& analytics,
                                 CurrentMatch& currentMatch)
    : _matchLoaderBloc(matchLoaderBloc),
      _localUser(localUser),
      _soloMainMenu(soloMainMenu),
      _soloSavedGameManager(soloSavedGameManager),
      _analytics(analytics),
      _currentMatch(currentMatch) {
  _subscriptions += NotificationCenter::Instance().AddListener(
      [this](const Notification&) { _analytics.TrackEvent(AnalyticsKey::SoloGameComplete); },
      NotificationType::GameOver);
  _subscriptions += _matchLoaderBloc.When<MatchLoaderBloc::Error>().Subscribe(
      [this](const MatchLoaderBloc::Error&) { _tasks.Start(GiveUpOnSavedGame()); });
}

AIMatchPtr SoloGameManager::GetAIMatch() {
  // The variant comes first, since the win score and the difficulty are looked up by it.
  const MatchVariant variant = SoloGameSettings::GetMatchVariant();
  return std::make_shared<const AIMatch>(variant, SoloGameSettings::GetWinScore(variant),
                                         SoloGameSettings::GetDifficulty(variant));
}

AIMatchPtr SoloGameManager::GetRematch() const {
  const Option<AIMatchPtr> played = MatchExtensions::WhereAI(_currentMatch.Match());
  if (!played) return GetAIMatch();
  const AIMatch& match = **played;
  // Copies the three settings into a new match, so nothing else of the played one carries over.
  return std::make_shared<const AIMatch>(match.Variant, match.WinScoreLevel, match.Difficulty);
}

void SoloGameManager::StartGame() {
  const AIMatchPtr match = GetAIMatch();
  LoadNewGame(*match);
  _analytics.TrackMatchEvent(AnalyticsKey::SoloGameStart, *match, "");
}

void SoloGameManager::Rematch() {
  const AIMatchPtr match = GetRematch();
  LoadRematch(*match);
  // Logged under the same key as a new game; the last argument tells the two apart.
  _analytics.TrackMatchEvent(AnalyticsKey::SoloGameStart, *match, "Rematch");
}

// The reload prompt calls OpenSavedGame directly, so a reload is not counted as a continued game.
void SoloGameManager::ContinueGame() {
  OpenSavedGame();
  _analytics.TrackEvent(AnalyticsKey::SoloGameContinue);
}

void SoloGameManager::OpenSavedGame() {
  const auto saved = _soloSavedGameManager.LoadGame();
  if (saved) _matchLoaderBloc.PushEvent(MatchLoaderBloc::ShowAI{*saved});
  // A loader that is still NotLoaded after the push has not taken the game, which is handled like
  // having none to read.
  if (!saved || Is<MatchLoaderBloc::NotLoaded>(_matchLoaderBloc.CurrentState())) _tasks.Start(GiveUpOnSavedGame());
}

// Does not touch the saved game itself.
void SoloGameManager::ExitGame() {
  _matchLoaderBloc.PushEvent(MatchLoaderBloc::Unload{});
  _soloMainMenu.ResetMainMenu();
  _soloMainMenu.ShowMainMenu();
}

void SoloGameManager::LoadNewGame(const AIMatch& match) {
  _matchLoaderBloc.PushEvent(MatchLoaderBloc::ShowAI{FormOf(match)});
}

void SoloGameManager::LoadRematch(const AIMatch& match) {
  _matchLoaderBloc.PushEvent(MatchLoaderBloc::SwitchAI{FormOf(match)});
}

TopicMessageAIMatch SoloGameManager::FormOf(const AIMatch& match) const {
  return MatchConversion::ToTopicMessageMatch(match, Nothing, _localUser.Uuid());
}

Task<> SoloGameManager::GiveUpOnSavedGame() {
  auto frame = NextFrame();  // Lets everyone hear of the loader's failure before it is undone.
  co_await frame;
  // Leaving comes first, because it resets the main menu on which the failure is then shown.
  ExitGame();
  _soloMainMenu.ShowSavedGameFailure();
}

}  // namespace pelmar
