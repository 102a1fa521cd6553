#pragma once

struct SDL_SysWMmsg;
struct SDL_Window;

/// Under X11 another program can destroy the window without asking. SDL does not notice, so the game would linger
/// unseen, or be ended by its next drawing with the last move unsaved. This turns the loss into an ordinary close.
namespace pelmar::WindowLoss {

/// Keeps calls on a lost window from ending the program. It must come before SDL starts its video.
void Tolerate();

bool IsToldBy(const SDL_SysWMmsg& message, SDL_Window& window);

}  // namespace pelmar::WindowLoss
