/*
 * Turns linear progress into eased progress. The curves are written only in their ease-in form;
 * `Out` and `InOut` derive the other forms by mirroring, and `Eased` settles both ends itself, so
 * rounding in a curve cannot shift them.
 */
#include "platform/ui/animation/ease.h"

#include <cmath>
#include <numbers>

namespace pelmar {
namespace {

/// Gives an overshoot of a tenth.
constexpr float kOvershoot = 1.70158f;

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Cubic(float t) { return t * t * t; }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return progress;
    case Ease::SineIn:
      return Sine(progress);
    case Ease::SineOut:
      return Out(Sine, progress);
    case Ease::SineInOut:
      return InOut(Sine, progress);
    case Ease::CubicIn:
      return Cubic(progress);
    case Ease::CubicOut:
      return Out(Cubic, progress);
    case Ease::CubicInOut:
      return InOut(Cubic, progress);
    case Ease::BackOut:
      return Out(Back, progress);
  }
  return progress;
}

}  // namespace pelmar
