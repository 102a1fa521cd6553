/*
 * Builds the prompt that offers to reload or leave after a failed save or load. The card lies on a
 * scrim that starts switched off and is handed to the GameReloader, and both buttons call that
 * same reloader. Switching the scrim on is enough to play the entrance.
 */
#include "scene/hud/scenery/reload_prompt.h"

#include "scene/hud/game_reloader.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr Vec2 kWarningSize{140, 140};

/// Eases a modal in whenever its scrim is switched on.
class ModalEntrance : public Component {
 public:
  explicit ModalEntrance(SceneObject& card) : _enter(ModalIn(card)) {}

 private:
  void OnEnabled() override {
    // This component sits on the scrim, so the scrim is cleared before the tween starts from
    // there.
    AlphaOf(Object()).Set(0);
    _playback = _enter.Play();
  }
  void OnDisabled() override { _playback = {}; }

  Tween _enter;
  Playback _playback;
};

}  // namespace

GameReloader& BuildReloadPrompt(SceneObject& sheet) {
  SceneObject& card = ModalCard(sheet, "Something went wrong");
  SceneObject& scrim = *card.Parent();
  // Off before the entrance is added, so that building the prompt does not play it.
  scrim.SetActive(false);
  scrim.Add<ModalEntrance>(card);
  auto& reloader = sheet.Add<GameReloader>(scrim);
  SceneObject& top = Cluster(card, kWarningSize.y);
  // The card already has its title, so the icon's row has to be moved to the front to stand above
  // it.
  top.SetSiblingIndex(0);
  Icon(top, "warning", Theme::kCoral, Place::Centered(kWarningSize));
  Paragraph(card, "reload-text",
            "The game could not be saved or loaded. Reload it to carry on from the last saved move.",
            Theme::kBody.In(Theme::kMint));
  Spacer(card, 0);
  PrimaryButton(card, "reload", "Reload").OnClick(reloader, &GameReloader::ReloadMatch);
  QuietButton(card, "reload-exit", "Leave the game").OnClick(reloader, &GameReloader::ExitGame);
  return reloader;
}

}  // namespace pelmar
