#pragma once

#include <string>
#include <vector>

namespace pelmar {

struct GameData;
struct Screen;

/// Whenever the animation queue is idle, the screen is the game's state: every bone in its place and on its face, pips
/// touching equal pips, and the scores and counts right. Gives one line for each way in which it is not.
std::vector<std::string> Discrepancies(const Screen& screen, GameData state);

}  // namespace pelmar
