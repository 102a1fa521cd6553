/*
 * Shows the current settings on the page's controls and applies what the user changes. Each
 * handler copies the current state, or the default one, with its own change, and Apply gives that
 * copy to the live settings and to the cacher. The controls are set without notifying, so that
 * showing a value is not taken for a change. SetDependencies must come before the page is enabled,
 * because OnEnabled reads the settings.
 */
#include "emulator/pages/settings_view.h"

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "platform/device/sound/audio.h"
#include "platform/runtime/frame_loop.h"
#include "platform/ui/controls/slider.h"
#include "scene/widgets/toggle_group_controller.h"
#include "services/settings/game_settings.h"
#include "services/settings/game_settings_cacher.h"
#include "services/settings/pips_switch.h"

namespace pelmar {
namespace {

// These are the positions of the toggles in the server group, so they must change together with
// its order.
constexpr int kDevelopment = 0;
constexpr int kProduction = 1;

}  // namespace

void SettingsView::SetDependencies(GameSettings& gameSettings, GameSettingsCacher& cacher) {
  _gameSettings = &gameSettings;
  _cacher = &cacher;
  ShowServer();
}

void SettingsView::OnEnabled() {
  // Pips and volume are read from what is in effect at the moment, not from the settings state as
  // the server is.
  _parts.PipsToggleGroup.SetValueWithoutNotify(
      static_cast<int>(PipsSwitch::IsColored() ? PipsType::Color : PipsType::Black));
  _parts.VolumeSlider.SetValueWithoutNotify(Audio::Current().ListenerVolume());
  ShowServer();
  // Subscribed on each enabling and cleared on each disabling, so one change is not handled twice.
  _subscriptions += _parts.PipsToggleGroup.OnValueChanged.Subscribe([this](int val) { OnPipsToggleChanged(val); });
  _subscriptions +=
      _parts.ServerEnvToggleGroup.OnValueChanged.Subscribe([this](int val) { OnServerEnvToggleChanged(val); });
  _subscriptions += _parts.VolumeSlider.ValueChanged.Subscribe([this](float val) { OnVolumeSliderChanged(val); });
}

void SettingsView::ShowServer() {
  // While there is no state yet, the page shows development.
  const bool isProd = _gameSettings->State().Bind(&GameSettingsState::IsProd).GetOrElse(false);
  _parts.ServerEnvToggleGroup.SetValueWithoutNotify(isProd ? kProduction : kDevelopment);
}

void SettingsView::OnPipsToggleChanged(int val) { Apply(_gameSettings->StateOrDefault().CopyWith({.PipsType = val})); }

void SettingsView::OnVolumeSliderChanged(float val) {
  Apply(_gameSettings->StateOrDefault().CopyWith({.AudioVolume = val}));
}

void SettingsView::OnServerEnvToggleChanged(int val) {
  // Without this check, the choice below would take any number other than kProduction for
  // development.
  if (val != kDevelopment && val != kProduction)
    throw ArgumentError(fmt::format("Invalid server env selection {0}", val));
  const auto state = _gameSettings->StateOrDefault();
  Apply(val == kProduction ? state.CopyWithProd() : state.CopyWithDev());
}

void SettingsView::Apply(const GameSettingsState& state) {
  _gameSettings->UpdateState(state);
  _cacher->Save(state);
}

void SettingsView::SendRemoteLog() {
  Remote::Log(*this, "TestError", fmt::format("Desc ({0})", FormatDateTime("%F %T", FrameLoop::Current().LocalNow())));
}

}  // namespace pelmar
