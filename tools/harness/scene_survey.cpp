/*
 * Turns the live scene into JSON for the driver: bones, labels and controls, and whether
 * animations are under way. Bones and IsBusy first need a component of the scene, which Locate
 * finds and keeps in a handle for later calls. Until it turns up, they answer with an empty array
 * and with false.
 */
#include "harness/scene_survey.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/ui/scene/inspection.h"
#include "platform/ui/scene/stage.h"
#include "scene/animations/animation_queue.h"
#include "scene/views/board/board_view.h"
#include "scene/views/bones/bone_views.h"
#include "scene/views/game_view_refs.h"
#include "scene/views/hands/players_hand.h"

namespace pelmar {
namespace {

/// Adding zero turns a negative zero into a plain one.
double ToHundredths(float number) { return std::round(number * 100.0) / 100 + 0.0; }

// An array in the order x, y, width, height. A width of 2.718 is given as 2.72.
Json BoxOf(const Rect& box) {
  return {ToHundredths(box.X), ToHundredths(box.Y), ToHundredths(box.Width), ToHundredths(box.Height)};
}

/// Looks through the whole tree only until it has found the component.
template <class T>
bool Locate(Handle<T>& component, Stage& stage) {
  // While the handle is empty, each call searches again, so a component that appears later is
  // still found.
  if (!component) component = stage.Root().Find<T>();
  return static_cast<bool>(component);
}

}  // namespace

Json SceneSurvey::Bones() {
  Json bones = Json::array();
  if (!Locate(_table, _stage)) return bones;
  for (const BoneView* bone : _table->BoneViews().Values()) bones.push_back(Describe(*bone));
  return bones;
}

Json SceneSurvey::Describe(const BoneView& bone) const {
  // The remainder keeps the sign of the rotation: 450 becomes 90 and -450 becomes -90.
  return {{"key", bone.Key()},
          {"place", PlaceOf(bone)},
          {"box", BoxOf(Inspection::WindowBox(_stage, bone.Object()))},
          {"angle", std::fmod(ToHundredths(bone.Object().WorldRotation()), 360)},
          {"face_up", bone.Facing() == BoneView::FacingMode::FaceUp},
          {"visible", Inspection::IsVisible(_stage, bone.Object())},
          {"touchable", bone.TouchEnabled()}};
}

// Uses _table unchecked, so it may run only after Locate has succeeded, as it has in Bones. A bone
// under none of the four parents is "other".
const char* SceneSurvey::PlaceOf(const BoneView& bone) const {
  if (bone.IsChildOf(_table->PlayerHand().BonesParent())) return "hand";
  if (bone.IsChildOf(_table->OpponentHand())) return "opponent";
  if (bone.IsChildOf(_table->BoardView().BoneParent())) return "board";
  return bone.IsChildOf(_table->BoneyardParent()) ? "boneyard" : "other";
}

Json SceneSurvey::Labels() { return Inspection::VisibleLabels(_stage); }

Json SceneSurvey::Controls() {
  Json controls = Json::object();
  for (const auto& [name, box] : Inspection::ReachableControls(_stage)) controls[name] = BoxOf(box);
  return controls;
}

bool SceneSurvey::IsBusy() { return Locate(_queue, _stage) && _queue->IsBusy(); }

}  // namespace pelmar
