// A window that only clears itself to white: what the game's start-up time and memory are measured against.

#include <SDL.h>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 1170, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_Event event;
  do {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  } while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT);
  SDL_Quit();
}
