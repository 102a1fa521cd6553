/*
 * Builds the settings page on the common form page: two cards for the pips, two chips for haptics
 * and a volume slider. AddControls creates the widgets and returns them as Views, the menu
 * component receives a copy, and BindControls sends each tap or change to that component. Both the
 * back and the confirm button save and then leave.
 */
#include "solo/menus/screens/settings_page.h"

#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "solo/menus/screens/form_page.h"
#include "solo/menus/solo_main_menu.h"
#include "solo/menus/solo_settings_menu.h"

namespace pelmar {
namespace {

constexpr float kSampleScale = 0.8f;
constexpr float kSliderWidth = 620;

Choice PipsCard(SceneObject& row, std::string name, std::string text, bool colored) {
  const auto card = ChoiceCard(row, std::move(name), std::move(text));
  // Both cards show the same 5-3 bone at the same scale, so the coloring of the pips is the one
  // difference between the pictures.
  const BonePicture sample{
      .First = 5, .Second = 3, .IsSideways = true, .HasColoredPips = colored, .Scale = kSampleScale};
  PicturedBone(card.Tap.Object(), sample).SetAnchoredPosition(kChoicePicturePosition);
  return card;
}

Slider& VolumeSlider(SceneObject& group) {
  auto& line = Cluster(group, Theme::kControlHeight);
  // The icons are added before and after the slider, so each marks one of its ends.
  Icon(line, "mute", Theme::kMint);
  auto& slider = LevelSlider(line, "volume");
  slider.Object().SetWidth(kSliderWidth);
  Icon(line, "volume", Theme::kMint);
  return slider;
}

SoloSettingsMenu::Views AddControls(const FormPage& form) {
  auto& pips = Row(form.Group("PIPS"), kChoiceCardHeight);
  auto& haptics = Row(form.Group("HAPTICS"));
  // The order must follow the fields of Views, since they are filled by position. It also decides
  // the layout: the initializers run from left to right, so the sound group comes last on the
  // form.
  return {PipsCard(pips, "pips-color", "Color", /*colored=*/true),
          PipsCard(pips, "pips-black", "Black", /*colored=*/false), ChoiceChip(haptics, "haptics-on", "On"),
          ChoiceChip(haptics, "haptics-off", "Off"), VolumeSlider(form.Group("SOUND"))};
}

void BindControls(const SoloSettingsMenu::Views& views, SoloSettingsMenu& menu) {
  views.ColoredPips.Tap.OnClick([&menu] { menu.OnPipsTypeClicked(PipsType::Color); });
  views.BlackPips.Tap.OnClick([&menu] { menu.OnPipsTypeClicked(PipsType::Black); });
  views.HapticsOn.Tap.OnClick([&menu] { menu.OnHapticsClicked(true); });
  views.HapticsOff.Tap.OnClick([&menu] { menu.OnHapticsClicked(false); });
  // The handler ignores the value it is given because OnSoundVolumeChanged reads the slider
  // itself. The menu keeps the subscription.
  menu.Keep(views.SoundVolume.ValueChanged.Subscribe([&menu](float) { menu.OnSoundVolumeChanged(); }));
}

}  // namespace

SoloSettingsMenu& BuildSettingsPage(SceneObject& page, SoloMainMenu& mainMenu) {
  const FormPage form = BuildFormPage(page, "settings-title", "save", "Save");
  // This title never changes, so it is set once here, whereas the options menu sets its own for
  // each variant.
  form.Title.SetText("Settings");
  const auto views = AddControls(form);
  auto& menu = page.Add<SoloSettingsMenu>(views);
  BindControls(views, menu);
  // The choices are stored already, so going back saves too: otherwise the page would show pips that the table lacks.
  const auto saveAndLeave = [&menu, &mainMenu] {
    menu.OnSaveClicked();
    // Unlike ShowMainMenu, this doesn't check whether to ask for a rating.
    mainMenu.CloseOtherMenus();
  };
  form.Back.OnClick(saveAndLeave);
  form.Confirm.OnClick(saveAndLeave);
  return menu;
}

}  // namespace pelmar
