/*
 * Builds the options page on top of the common form page and connects it to its menu component.
 * The chips and cards are created first and handed over as Views, then their taps are bound to the
 * component. Everything goes by position: the widgets are made in the order of kWinScores and
 * kDifficulties, and both BindChoices and the menu's refresh methods rely on that order.
 */
#include "solo/menus/screens/options_page.h"

#include <fmt/format.h>

#include "rules/computer/ai_match_difficulty_ext.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "services/avatars/avatar_references.h"
#include "solo/menus/screens/form_page.h"
#include "solo/menus/solo_game_options_menu.h"

namespace pelmar {
namespace {

constexpr float kPortraitSize = 164;
constexpr std::size_t kOpponentsInRow = 2;

std::vector<Choice> WinScoreChips(SceneObject& group) {
  auto& row = Row(group);
  std::vector<Choice> chips;
  // The growing size is both the counter and the name, giving score-0, score-1 and score-2. The
  // labels stay empty here because the numbers depend on the variant; RefreshWinScores fills them
  // in.
  while (chips.size() < SoloGameOptionsMenu::kWinScores.size())
    chips.push_back(ChoiceChip(row, fmt::format("score-{}", chips.size()), ""));
  return chips;
}

Choice OpponentCard(SceneObject& row, AIMatchDifficulty difficulty) {
  const auto card = ChoiceCard(row, fmt::format("difficulty-{}", static_cast<int>(difficulty)),
                               std::string(AIMatchDifficultyExt::Name(difficulty)));
  Avatar(card.Tap.Object(), Place::Centered(Vec2(kPortraitSize), kChoicePicturePosition))
      .SetSprite(AvatarReferences().ForDifficulty(difficulty));
  return card;
}

std::vector<Choice> OpponentCards(SceneObject& group) {
  std::vector<Choice> cards;
  SceneObject* row = nullptr;
  for (const auto difficulty : SoloGameOptionsMenu::kDifficulties) {
    // A new row starts at cards 0 and 2, so four opponents make two rows of two. The first pass
    // always sets `row`, so it is never null when used.
    if (cards.size() % kOpponentsInRow == 0) row = &Row(group, kChoiceCardHeight);
    cards.push_back(OpponentCard(*row, difficulty));
  }
  return cards;
}

void BindChoices(const SoloGameOptionsMenu::Views& views, SoloGameOptionsMenu& menu) {
  // `level` is captured by value because it changes with each pass of the loop.
  for (std::size_t index = 0; const auto level : SoloGameOptionsMenu::kWinScores)
    views.WinScores[index++].Tap.OnClick([&menu, level] { menu.OnWinScoreClicked(level); });
  for (std::size_t index = 0; const auto difficulty : SoloGameOptionsMenu::kDifficulties)
    views.Difficulties[index++].Tap.OnClick([&menu, difficulty] { menu.OnDifficultyClicked(difficulty); });
}

}  // namespace

SoloGameOptionsMenu& BuildOptionsPage(SceneObject& page, SoloMainMenu& mainMenu, ContinueGameModal& continueModal) {
  const FormPage form = BuildFormPage(page, "options-title", "start", "Start");
  // Braced initializers run from left to right, so the target group is added to the form above the
  // opponents.
  const SoloGameOptionsMenu::Views views{form.Title, WinScoreChips(form.Group("PLAY TO")),
                                         OpponentCards(form.Group("OPPONENT"))};
  auto& menu = page.Add<SoloGameOptionsMenu>(mainMenu, continueModal, views);
  BindChoices(views, menu);
  form.Back.OnClick([&menu] { menu.OnBackButtonClicked(); });
  form.Confirm.OnClick([&menu] { menu.OnStartGameClicked(); });
  return menu;
}

}  // namespace pelmar
