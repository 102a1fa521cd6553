#pragma once

#include <vector>

#include "core/records/match.h"
#include "platform/runtime/event.h"
#include "platform/ui/animation/animator.h"
#include "scene/hud/emotes/emote_rate_limit.h"
#include "services/emotes/emote_library.h"
#include "services/emotes/emotes_settings.h"

namespace pelmar {

class EmoteButton;
class GameSettings;
class IAnalytics;
class IMatchRepository;
class IncomingTopicMessageEmote;
class JuiceBoxModal;
class MatchBloc;
class MatchLoaderBloc;
class PlayerEmoteUI;

/// The drawer from which a blitz player sends emotes. It also shows the opponent's as they arrive.
class EmotesPicker : public Component {
 public:
  static constexpr const char* kDrawerOpen = "DrawerOpen";
  static constexpr const char* kEnabled = "Enabled";
  static constexpr const char* kMuted = "Muted";

  struct Views {
    std::vector<EmoteButton*> ImageEmoteButtons;
    std::vector<EmoteButton*> TextEmoteButtons;
    PlayerEmoteUI& PlayerEmotes;
    PlayerEmoteUI& OpponentEmotes;
    JuiceBoxModal& JuiceBox;
    SceneObject& SwitchOn;
    SceneObject& SwitchOff;
  };

  EmotesPicker(Animator& animator, EmoteLibrary library, Views views)
      : _animator(animator), _library(std::move(library)), _views(std::move(views)) {}

  Event<> OnEmoteDrawerHidden;

  void SetDependencies(IMatchRepository& matchRepository, MatchBloc& matchBloc, MatchLoaderBloc& matchLoaderBloc,
                       IAnalytics& analytics, GameSettings& gameSettings);

  void ShowEmoteDrawer();
  /// `manualClose`: the player closed it, which has a sound.
  void HideEmoteDrawer(bool manualClose);
  void Hide() { HideEmoteDrawer(/*manualClose=*/false); }

  /// Switches emotes on or off for this match, in both directions.
  void ToggleEmotesEnabled();
  void SetEmotesIconState();
  void SetOpponentMuted(const Option<MatchPtr>& match);

  /// Shows and sends the emote: at most one for each opening of the drawer, and within the rate limit.
  void ShowPlayerEmote(const std::string& key);

 protected:
  void OnStart() override;

 private:
  void FillButtons();
  void OnLoaderChanged(bool isLoaded);
  void OnGameSettingsStateUpdated();
  void OnIncomingEmote(const IncomingTopicMessageEmote& emote);

  void Refuse(const std::string& message);
  void RefuseFlood();
  void ShowAndSend(const std::string& key);
  Task<> Send(std::string key);
  Task<> HideDrawerSoon();

  Animator& _animator;
  EmoteLibrary _library;
  Views _views;
  IMatchRepository* _matchRepository = nullptr;
  MatchBloc* _matchBloc = nullptr;
  MatchLoaderBloc* _matchLoaderBloc = nullptr;
  IAnalytics* _analytics = nullptr;
  GameSettings* _gameSettings = nullptr;

  Subscription _emoteSub;
  EmotesSettings _emotesSettings;
  EmoteRateLimit _rateLimit;
  Handle<Emote> _lastEmote;
  bool _emotesEnabledMatch = false;
  bool _isMuted = false;
  bool _canTapEmote = true;
};

}  // namespace pelmar
