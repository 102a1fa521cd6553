/*
 * Runs a blitz player's emotes in both directions. A tap must pass the one-per-opening flag, the
 * on/off switch and the rate limit before its emote is shown and sent, while incoming emotes are
 * filtered by sender, mute and the same switch. The loader's state opens and ends the incoming
 * subscription, and the game settings set the switch. SetDependencies must come before OnStart,
 * which uses the stored pointers.
 */
#include "scene/hud/emotes/emotes_picker.h"

#include "core/logs/remote.h"
#include "match/blocs/match_bloc.h"
#include "match/blocs/match_loader_bloc.h"
#include "match/match_extensions.h"
#include "match/repository/i_match_repository.h"
#include "platform/ui/scene/scene_object.h"
#include "scene/hud/banners/juice_box_modal.h"
#include "scene/hud/emotes/emote_button.h"
#include "services/analytics/analytics_key.h"
#include "services/analytics/i_analytics.h"
#include "services/emotes/emote.h"
#include "services/emotes/player_emote_ui.h"
#include "services/settings/game_settings.h"
#include "services/sound/audio_haptics.h"

namespace pelmar {
namespace {

/// Lets the player see the switch go off.
constexpr TimeSpan kSwitchOffPause = 350ms;

using Dressing = void (EmoteButton::*)(EmoteButtonClick, const EmoteTemplate&);

// Pairs buttons with emotes by index. With 8 buttons and 6 emotes, the buttons at 6 and 7 are
// disabled; emotes beyond the last button are left out.
void Fill(const std::vector<EmoteButton*>& buttons, const std::vector<EmoteTemplate>& emotes, Dressing dress,
          const EmoteButtonClick& click) {
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    if (index < emotes.size()) {
      std::invoke(dress, buttons[index], click, emotes[index]);
    } else {
      buttons[index]->Disable();
    }
  }
}

}  // namespace

void EmotesPicker::SetDependencies(IMatchRepository& matchRepository, MatchBloc& matchBloc,
                                   MatchLoaderBloc& matchLoaderBloc, IAnalytics& analytics,
                                   GameSettings& gameSettings) {
  _matchRepository = &matchRepository;
  _matchBloc = &matchBloc;
  _matchLoaderBloc = &matchLoaderBloc;
  _analytics = &analytics;
  _gameSettings = &gameSettings;
}

void EmotesPicker::OnStart() {
  FillButtons();
  _views.PlayerEmotes.Init(_library);
  _views.OpponentEmotes.Init(_library);
  _subscriptions += _matchLoaderBloc->OnStateChanges().Subscribe(
      [this](const auto& state) { OnLoaderChanged(Is<MatchLoaderBloc::Loaded>(state)); });
  _subscriptions += _matchBloc->OnMatchChanges().Subscribe([this](const auto& match) { SetOpponentMuted(match); });
  _subscriptions += _gameSettings->OnStateUpdated.Subscribe([this](const auto&) { OnGameSettingsStateUpdated(); });
}

void EmotesPicker::ShowEmoteDrawer() {
  // Each opening grants one emote, and ShowAndSend takes the grant back.
  _canTapEmote = true;
  _animator.SetBool(kDrawerOpen, true);
  SetEmotesIconState();
  AudioHaptics::Play(AudioHapticKey::EmotePickerOpen);
  _analytics->TrackEvent(AnalyticsKey::EmoteDrawerOpened);
}

void EmotesPicker::HideEmoteDrawer(bool manualClose) {
  _animator.SetBool(kDrawerOpen, false);
  // Raised on each call, even if the drawer is already closed. That happens when the player closes
  // it by hand during the pause of HideDrawerSoon, so listeners must cope with a repeat.
  OnEmoteDrawerHidden.Raise();
  if (manualClose) AudioHaptics::Play(AudioHapticKey::EmotePickerClose);
}

void EmotesPicker::ToggleEmotesEnabled() {
  _emotesEnabledMatch = !_emotesEnabledMatch;
  SetEmotesIconState();
  _analytics->TrackEvent(_emotesEnabledMatch ? AnalyticsKey::EmotesEnabled : AnalyticsKey::EmotesDisabled);
  AudioHaptics::Play(_emotesEnabledMatch ? AudioHapticKey::EmotesEnabled : AudioHapticKey::EmotesDisabled);
  // Only switching off closes the drawer. After switching on it stays open, so that the player can
  // pick an emote.
  if (!_emotesEnabledMatch) _tasks.Start(HideDrawerSoon());
}

void EmotesPicker::SetEmotesIconState() {
  _animator.SetBool(kEnabled, _emotesEnabledMatch);
  _views.SwitchOn.SetActive(_emotesEnabledMatch);
  _views.SwitchOff.SetActive(!_emotesEnabledMatch);
}

void EmotesPicker::SetOpponentMuted(const Option<MatchPtr>& match) {
  _isMuted = MatchExtensions::GetIsMuted(match);
  _animator.SetBool(kMuted, _isMuted);
}

void EmotesPicker::ShowPlayerEmote(const std::string& key) {
  if (!_canTapEmote) return;
  // This refusal leaves the drawer open and the grant unspent, so the player can switch emotes on
  // and tap again.
  if (!_emotesEnabledMatch) return Refuse(_emotesSettings.DisabledMessage);
  // Asked last, because Allows records each attempt it sees. Taps dropped by the two checks above
  // do not count towards the limit.
  if (!_rateLimit.Allows(FrameLoop::Current().Now(Clock::Real), _emotesSettings)) return RefuseFlood();
  ShowAndSend(key);
}

void EmotesPicker::FillButtons() {
  const EmoteButtonClick click = [this](const std::string& key) { ShowPlayerEmote(key); };
  Fill(_views.ImageEmoteButtons, _library.imageEmotes, &EmoteButton::SetImageEmoteButton, click);
  Fill(_views.TextEmoteButtons, _library.textEmotes, &EmoteButton::SetTextEmoteButton, click);
}

void EmotesPicker::OnLoaderChanged(bool isLoaded) {
  // Incoming emotes belong to a loaded match, so any other loader state ends the subscription.
  if (!isLoaded) return _emoteSub.Dispose();
  const auto match = MatchExtensions::WhereBlitz(_matchBloc->CurrentMatch());
  if (!match) return;
  // Reads the settings afresh, so that a switch flipped in the last match does not carry over to
  // this one.
  OnGameSettingsStateUpdated();
  _emoteSub =
      _matchRepository->IncomingEmotes((*match)->Uuid).Subscribe([this](const auto& emote) { OnIncomingEmote(emote); });
}

void EmotesPicker::OnGameSettingsStateUpdated() {
  _emotesSettings = EmotesSettings(_gameSettings->StateOrDefault());
  // The player's own choice lasts until this runs again, which is at the next settings update or
  // the next loaded blitz match.
  _emotesEnabledMatch = _emotesSettings.EnabledGlobal;
  SetEmotesIconState();
}

void EmotesPicker::OnIncomingEmote(const IncomingTopicMessageEmote& emote) {
  // Emotes from anyone but the opponent are ignored. The local player's own was already displayed
  // by ShowAndSend.
  const bool isOpponents = emote.SenderUuid() == MatchExtensions::GetOpponentUuid(_matchBloc->CurrentMatch());
  if (isOpponents && !_isMuted && _emotesEnabledMatch) _views.OpponentEmotes.ShowOpponentEmote(emote.EmoteKey());
}

void EmotesPicker::Refuse(const std::string& message) {
  _views.JuiceBox.Show(message);
  AudioHaptics::Play(AudioHapticKey::EmoteRateLimit);
}

void EmotesPicker::RefuseFlood() {
  // Unlike a refusal for disabled emotes, a flood closes the drawer, so another try needs a new
  // opening.
  Hide();
  Refuse(_emotesSettings.RateLimitMessage);
  _analytics->TrackEvent(AnalyticsKey::EmoteSpamLimit);
}

void EmotesPicker::ShowAndSend(const std::string& key) {
  if (_lastEmote) _lastEmote->HideIfVisible();
  // Cleared before the drawer starts to close, so that a second tap while it slides away is
  // dropped by ShowPlayerEmote.
  _canTapEmote = false;
  Hide();
  _lastEmote = _views.PlayerEmotes.ShowEmote(key, /*isSending=*/true);
  _analytics->TrackEvent(AnalyticsKey::EmoteSent, AnalyticsKey::EmoteKey, key);
  _tasks.Start(Send(key));
}

// Takes the key by value, because the coroutine may go on after the caller's string is gone.
Task<> EmotesPicker::Send(std::string key) {
  const auto match = _matchBloc->CurrentMatch();
  // By now the emote is on the player's own screen. A failed send is logged and not retried, and
  // the player is not told.
  try {
    auto sending = _matchRepository->SendEmote(MatchExtensions::GetMatchUuid(match),
                                               OutgoingTopicMessageEmote(key, MatchExtensions::GetStep(match)));
    co_await sending;
  } catch (const TimeoutError&) {
    Remote::Log(*this, "EmoteTimeout", key);
  } catch (const std::exception& error) {
    Remote::Log(*this, "EmoteFail", key + " " + error.what());
  }
}

Task<> EmotesPicker::HideDrawerSoon() {
  auto pause = Delay(kSwitchOffPause);
  co_await pause;
  Hide();
}

}  // namespace pelmar
