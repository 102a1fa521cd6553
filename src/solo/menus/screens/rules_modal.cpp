/*
 * Builds the card that explains the game: a scrolling list filled by four functions, whose call
 * order is the reading order. The modal has no component or Animator of its own. The main menu's
 * ToggleRulesModal sets a flag on the menu's animator, and the card opens and closes by that flag.
 */
#include "solo/menus/screens/rules_modal.h"

#include <initializer_list>

#include "scene/widgets/fields.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"
#include "solo/menus/solo_main_menu.h"

namespace pelmar {
namespace {

/// Cuts a line of the text in two, which shows that there is more of it.
constexpr float kPageHeight = 1600;
constexpr float kBoneScale = 0.6f;
// Derived from the scale so that the line in Example shrinks along with its bones: 288 * 0.6 =
// 172.8.
constexpr float kBoneLength = 288 * kBoneScale;

void Heading(SceneObject& page, std::string text) {
  Spacer(page, 0);
  Text(page, "", std::move(text), Theme::kControl.In(Theme::kAmber).Left());
}

void Rule(SceneObject& page, std::string text) { Paragraph(page, "", std::move(text), Theme::kBody.Left()); }

/// A line of play as it would lie on the table, with doubles crosswise.
void Example(SceneObject& page, std::initializer_list<std::pair<int, int>> bones, std::string caption) {
  auto& line = Cluster(page, kBoneLength, 0);
  // Bones are drawn in the order given and nothing here checks that they fit, so the caller must
  // make touching halves match, as in 1-4, 4-4, 4-2. A double has equal halves, which makes
  // IsSideways false and turns it across the line.
  for (const auto& [first, second] : bones)
    PicturedBone(line, {.First = first, .Second = second, .IsSideways = first != second, .Scale = kBoneScale});
  Paragraph(page, "", std::move(caption), Theme::kNote);
}

void ExplainTurns(SceneObject& page) {
  Rule(page,
       "Each player gets seven bones. The highest double opens the game, or the highest bone if nobody has a double.");
  Rule(page, "On your turn, drag a bone to an open end that shows the same pips.");
  // The open ends are the 1 of the first bone and the 6 of the last, which the caption names.
  // Change the bones and the caption together.
  Example(page, {{1, 4}, {4, 4}, {4, 2}, {2, 6}}, "Here you could play a 1 or a 6.");
}

void ExplainRounds(SceneObject& page) {
  Heading(page, "Winning");
  Rule(page, "Play your last bone to win the round and score the pips left in the other hand.");
  Rule(page, "When neither player can move, the round is locked: the hand with fewer pips scores the difference.");
  Rule(page, "The first to reach the target wins the game.");
}

void ExplainFives(SceneObject& page) {
  Heading(page, "Fives");
  Rule(page,
       "After each play the open ends are added up. If they make a multiple of five, you score it. A double on an end "
       "counts both halves.");
  // The left end shows 3 and the right end is a double six that counts 12, so the sum is 15, a
  // multiple of five. The example was chosen to include a double because the rule above it is
  // about them.
  Example(page, {{3, 2}, {2, 6}, {6, 6}}, "3 + 6 + 6 scores 15.");
  Rule(page, "The first double is the spinner. Once it has a bone on both sides, two more arms open from its ends.");
  // Rounding to the nearest five means that 12 pips score 10 and 13 pips score 15.
  Rule(
      page,
      "If you cannot play, draw from the boneyard until you can. Points at the end of a round go to the nearest five.");
}

void ExplainDrawAndBlock(SceneObject& page) {
  Heading(page, "Draw");
  Rule(page,
       "Points come only at the end of a round. If you cannot play, draw until you can; when the boneyard is empty, "
       "you pass.");
  // This section is worded as a difference from Draw, so it has to stay below it.
  Heading(page, "Block");
  Rule(page,
       "Like Draw, but there is no boneyard. If you cannot play, you pass, so try to leave ends that your opponent "
       "lacks.");
}

}  // namespace

void BuildRulesModal(SceneObject& parent, Animator& animator, SoloMainMenu& menu) {
  auto& card = ModalCard(parent, "How to play");
  auto& page = ScrollList(card, Place::Centered({Theme::kContentWidth, kPageHeight}), Theme::kPanel);
  ExplainTurns(page);
  ExplainRounds(page);
  ExplainFives(page);
  ExplainDrawAndBlock(page);
  // Closing goes through the menu, which plays the sound and clears the flag. Hiding the card
  // directly would leave the flag set.
  const auto close = [&menu] { menu.ToggleRulesModal(false); };
  CloseButton(card, "close-rules").OnClick(close);
  OutsideOf(card).OnClick(close);
  // `animator` must be the one the menu itself holds, since ToggleRulesModal sets the flag there;
  // with another one the card would never open.
  OpenModalWith(animator, SoloMainMenu::kIsRulesOpen, card);
}

}  // namespace pelmar
