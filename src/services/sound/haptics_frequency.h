#pragma once

namespace pelmar {

/// How often the device vibrates. Each step includes the ones before it.
enum class HapticsFrequency { Never, TurnOnly, Default, Verbose };

}  // namespace pelmar
