/*
 * Assembles each bone as a tree of pictures, sorting groups and a highlight under one BoneView.
 * BuildBoneSet runs BuildBone for each bone of the set, then adds the registry to the pile that
 * holds them. BuildHighlight gives a bone its own animator, which follows the parameters of
 * BoneHighlightUIAnimator and calls back into that component when the glint ends.
 */
#include "scene/views/scenery/bone_set_scenery.h"

#include "platform/ui/animation/animator.h"
#include "platform/ui/animation/object_properties.h"
#include "platform/ui/visuals/alpha_group.h"
#include "platform/ui/visuals/picture_group.h"
#include "platform/ui/visuals/sorting_group.h"
#include "rules/bones/bone_set.h"
#include "scene/views/bones/bone_highlight_ui_animator.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_layout.h"
#include "scene/views/sorting_layers.h"
#include "scene/widgets/pictures.h"

namespace pelmar {
namespace {

constexpr Vec2 kHalfSize{GameLayout::BoneViewWidth, GameLayout::BoneViewWidth};
constexpr Vec2 kTopHalf{0, GameLayout::BoneViewWidth / 2};
// What the drawings have round the shape of the bone.
constexpr float kClearMargin = 4;
constexpr float kGlowMargin = 24;

/// Over the neighbours on the board.
constexpr int kHighlightDepth = 2;

// The margin counts on both sides, so the glow's 24 makes a picture 48 wider and 48 higher than
// the shape it surrounds.
Place Around(Vec2 size, float margin, Vec2 position = {0, 0}) { return Place::Centered(size + 2 * margin, position); }

Image& BoneArt(SceneObject& parent, const std::string& name, float margin = kClearMargin) {
  return Art(parent, "bones/" + name, Around(GameLayout::kBoneSize, margin));
}

// Both pips start with the same blank picture: nothing here gives a bone its values.
Image& Pip(SceneObject& pips, Vec2 position) { return Art(pips, "bones/Blank", Place::Centered(kHalfSize, position)); }

/// Lasts 1.4 s, so that the scoring banner is done before the queue moves on.
Tween Glint(SceneObject& light) {
  const auto pulse =
      Tween(0.2f, Ease::SineInOut).To(AlphaOf(light), 0.55f).Then(Tween(0.25f, Ease::SineInOut).To(AlphaOf(light), 1));
  // The light appears in 0.25 s, pulses twice for 0.45 s and fades in 0.25 s, which makes up the
  // 1.4 s. It ends at alpha 0, the value it has at rest, so nothing jumps afterwards.
  return Tween(0.25f, Ease::BackOut)
      .FromTo(ScaleOf(light), 0.8f, 1)
      .With(Tween(0.15f).To(AlphaOf(light), 1))
      .Then(pulse)
      .Then(pulse)
      .Then(Tween(0.25f, Ease::SineIn).To(AlphaOf(light), 0));
}

// Each shape has its own layer, which compares the one shared state with the shape's type. A state
// that picks one shape therefore switches the others off, and the last one needs no clearing.
void AddHighlightShape(Animator& animator, BoneHighlightUIAnimator::Type type, Image& shape) {
  const AnimatorCondition isChosen{BoneHighlightUIAnimator::kStateName, static_cast<int>(type)};
  const auto active = ActiveOf(shape.Object());
  animator.Layer().When(std::vector{isChosen}, Tween().Set(active, true)).Otherwise(Tween().Set(active, false));
}

BoneHighlightUIAnimator& BuildHighlight(SceneObject& bone) {
  using Type = BoneHighlightUIAnimator::Type;
  SceneObject& light =
      bone.AddChild("highlight").Add<SortingGroup>(SortingLayer::kBoneOnBoard, kHighlightDepth).Object();
  auto& animator = light.Add<Animator>();
  auto& highlight = light.Add<BoneHighlightUIAnimator>(animator);
  AddHighlightShape(animator, Type::Top, Art(light, "bones/BoneHighlight", Around(kHalfSize, kGlowMargin, kTopHalf)));
  AddHighlightShape(animator, Type::Bottom,
                    Art(light, "bones/BoneHighlight", Around(kHalfSize, kGlowMargin, -kTopHalf)));
  AddHighlightShape(animator, Type::Double, BoneArt(light, "BoneHighlightDouble", kGlowMargin));
  // This layer fades the light as a whole, apart from the layers that choose a shape, so a chosen
  // shape stays unseen until the show parameter plays the glint.
  animator.Layer()
      .On(BoneHighlightUIAnimator::kShowStateName,
          Glint(light).OnComplete([&highlight] { highlight.AnimationCompleted(); }))
      .Otherwise(Tween().Set(AlphaOf(light), 0));
  return highlight;
}

void BuildBone(SceneObject& pile) {
  SceneObject& bone = pile.AddChild("bone", Place::Centered(GameLayout::kBoneSize));
  Image& face = BoneArt(bone, "BoneFace-NS");
  SceneObject& back = face.Object().AddChild("back");
  SceneObject& shadow = back.AddChild("shadow");
  SceneObject& pips = bone.AddChild("pips");
  BoneArt(pips, "BoneDivider");
  // The bone and its shadow each move as one picture.
  bone.Add<PictureGroup>();
  back.Add<PictureGroup>();
  // Initialisers in braces run in the order they are written, so this list also fixes the order in
  // which the child objects are created: the highlight joins the bone after the face and the pips.
  auto& view = bone.Add<BoneView>(BoneView::Parts{.Draggable = bone.Add<Draggable>(),
                                                  .Alpha = bone.Add<AlphaGroup>(),
                                                  .FrontLayer = bone.Add<SortingGroup>(),
                                                  .BackLayer = back.Add<SortingGroup>(),
                                                  .Face = face,
                                                  .Edge = BoneArt(back, "BoneEdge").Object(),
                                                  .Shadow = shadow,
                                                  .ShadowImage = BoneArt(shadow, "BoneShadow", kGlowMargin).Object(),
                                                  .Ornament = BoneArt(face.Object(), "BoneBack").Object(),
                                                  .EdgeContrastOutline = BoneArt(face.Object(), "BoneOutline").Object(),
                                                  .Pips = pips,
                                                  .TopPip = Pip(pips, kTopHalf),
                                                  .BottomPip = Pip(pips, -kTopHalf),
                                                  .Highlight = BuildHighlight(bone)});
  // Neither sorting group got a layer when it was added. PlayersHand::Layout leaves the bones that
  // wait in this layer alone, so a new bone is not pulled into the strip early.
  view.SetLayerAndDepth(SortingLayer::kDraggedBone, 0);
}

}  // namespace

BoneViews& BuildBoneSet(SceneObject& pile) {
  for (int bone = 0; bone < BoneSet::Count; ++bone) BuildBone(pile);
  return pile.Add<BoneViews>();
}

}  // namespace pelmar
