/*
 * Builds the captions round the top of the table: a description line with a bolt beside it, and a
 * counter in each top corner. Each builder puts an Animator on its sheet, gives it rules that test
 * the view's own parameters, and then hands the view that animator with the objects it works on.
 * The rules fade the line or the counter beneath the sheet, not the sheet itself.
 */
#include "scene/hud/scenery/match_captions.h"

#include "core/records/match_enums.h"
#include "platform/ui/layout/text_fitter.h"
#include "platform/ui/scene/injection.h"
#include "scene/hud/game_stats_view.h"
#include "scene/hud/match_description_view.h"
#include "scene/widgets/motion.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr float kDescriptionY = -90;
constexpr float kDescriptionHeight = 60;
constexpr TextLook kDescriptionLook{42, Theme::kMint, 3};
constexpr Vec2 kBoltSize{48, 48};
constexpr float kBoltGap = 12;

constexpr Vec2 kCounterPosition{134, -432};
constexpr Vec2 kCounterSize{210, 110};
constexpr TextLook kCounterCaptionLook{28, Theme::kMint, 3};
constexpr TextLook kCountLook{62, Theme::kIvory};

/// A caption over a number, in a top corner. Gives the number.
Label& BuildCounter(SceneObject& parent, Vec2 corner, std::string name, std::string caption) {
  // The offset is written for the left corner, and the right one mirrors x alone: 134 becomes
  // -134, while y stays at -432.
  const Vec2 position{corner == Anchor::kTopLeft ? kCounterPosition.x : -kCounterPosition.x, kCounterPosition.y};
  SceneObject& counter = parent.AddChild("counter", Place::At(corner, position, kCounterSize));
  const auto line = [](Vec2 edge, const TextLook& look) {
    // Each line is as high as its type: 28 for the caption at the top and 62 for the number at the
    // bottom, which leaves 20 of the counter's 110 between them.
    return Place::Pinned(edge, {0, 0}, {kCounterSize.x, look.Size});
  };
  FittedText(counter, "", std::move(caption), kCounterCaptionLook, line(Anchor::kTop, kCounterCaptionLook));
  return Text(counter, std::move(name), "0", kCountLook, line(Anchor::kBottom, kCountLook));
}

/// Stays between one game and the next, and goes at once from a match of a variant that does not count it.
void ShowInVariants(Animator& animator, const Label& count, std::initializer_list<MatchVariant> variants) {
  // Fading the parent of the number takes its caption along with it.
  SceneObject& counter = *count.Object().Parent();
  AnimatorLayer& layer = animator.Layer();
  // The conditions within one rule must hold together, so each variant needs a rule of its own.
  for (const MatchVariant variant : variants)
    layer.When({{GameStatsView::kShow, true}, {GameStatsView::kVariant, static_cast<int>(variant)}}, FadeIn(counter));
  // A match that ends meets the first rule here. What falls through to the last one is a match on
  // show whose variant is not in the list.
  layer.When({{GameStatsView::kShow, false}}, BetweenGames(FadeOut(counter))).Otherwise(FadeOut(counter));
}

}  // namespace

MatchDescriptionView& BuildMatchDescription(SceneObject& sheet) {
  SceneObject& line = Cluster(sheet, kDescriptionHeight, kBoltGap);
  line.SetPlace(Place::Across(Anchor::kTop, kDescriptionY, kDescriptionHeight));
  auto& bolt = Icon(line, "bolt", Theme::kAmber, Place::Centered(kBoltSize));
  auto& text = Text(line, "description", "", kDescriptionLook);
  // The words come later and vary in length, so the text's width has to follow them for the bolt
  // to sit beside them.
  text.Object().Add<TextFitter>(text, Axis::Horizontal);
  auto& animator = sheet.Add<Animator>();
  animator.Layer().When(MatchDescriptionView::kShow, FadeIn(line)).Otherwise(BetweenGames(FadeOut(line)));
  return InjectFromScene(sheet.Add<MatchDescriptionView>(animator, bolt.Object(), text));
}

GameStatsView& BuildGameStats(SceneObject& sheet) {
  auto& board = BuildCounter(sheet, Anchor::kTopLeft, "board-count", "BOARD");
  auto& boneyard = BuildCounter(sheet, Anchor::kTopRight, "boneyard-count", "BONEYARD");
  auto& animator = sheet.Add<Animator>();
  ShowInVariants(animator, board, {MatchVariant::Fives});
  // The boneyard is counted in two variants and the board in one, so going from Fives to Draw
  // fades the board's counter and keeps this one.
  ShowInVariants(animator, boneyard, {MatchVariant::Fives, MatchVariant::Draw});
  return InjectFromScene(sheet.Add<GameStatsView>(animator, board, boneyard));
}

}  // namespace pelmar
