#pragma once

#include "rules/computer/game_snapshot.h"

/// What the search makes of the positions at which it stops. It takes the points for going out to the nearest five in
/// every variant, which is part of the computer's character.
namespace pelmar::SnapshotValues {

int GetValueTotal(const SnapshotBones& bones);

/// What the side that has just moved gains by having gone out.
int GetPelmarScore(const GameSnapshot& snapshot);
int GetPlayerPelmarScore(const GameSnapshot& snapshot);
int GetOpponentPelmarScore(const GameSnapshot& snapshot);

/// The pips that a side may expect to draw before it finds a bone that fits.
int GetBoneyardPenalty(const GameSnapshot& snapshot);

/// The opponent's expected pips less the computer's.
int GetLockedScore(const GameSnapshot& snapshot);

}  // namespace pelmar::SnapshotValues
