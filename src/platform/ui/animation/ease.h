#pragma once

namespace pelmar {

/// How a tween spreads its change over its time.
enum class Ease { Linear, SineIn, SineOut, SineInOut, CubicIn, CubicOut, CubicInOut, BackOut };

/// The share of the change made at `progress` (0 to 1): exactly 0 at the start and 1 at the end. `BackOut` overshoots.
float Eased(Ease ease, float progress);

}  // namespace pelmar
