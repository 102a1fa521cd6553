#include "harness/scene_survey.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/ui/scene/inspection.h"
#include "platform/ui/scene/stage.h"

namespace pelmar {
namespace {

double ToHundredths(float number) { return std::round(number * 100.0) / 100 + 0.0; }

Json BoxOf(const Rect& box) {
  return {ToHundredths(box.X), ToHundredths(box.Y), ToHundredths(box.Width), ToHundredths(box.Height)};
}

}  // namespace

Json SceneSurvey::Bones() { return Json::array(); }

Json SceneSurvey::Labels() { return Inspection::VisibleLabels(_stage); }

Json SceneSurvey::Controls() {
  Json controls = Json::object();
  for (const auto& [name, box] : Inspection::ReachableControls(_stage)) controls[name] = BoxOf(box);
  return controls;
}

bool SceneSurvey::IsBusy() { return false; }

}  // namespace pelmar
