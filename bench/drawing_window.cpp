// A window that draws what every frame of the game is made of, and nothing of the game: one
// blended triangle of coloured vertices and one blended, alpha-faded texture on a cleared
// window, presented once, on the renderer the game asks for. It shows how much of what the
// game holds beyond the empty window is the graphics driver's cost of a first draw (on the
// virtual display, Mesa's llvmpipe compiling its shaders with LLVM at the first present,
// some 12 MB), the same for any program that draws.
#include <SDL.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Drawing", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1200, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  for (SDL_Event e; SDL_PollEvent(&e);) {
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Vertex triangle[3] = {{{100, 100}, {200, 80, 40, 200}, {0, 0}},
                                  {{300, 120}, {40, 200, 80, 200}, {0, 0}},
                                  {{180, 300}, {40, 80, 200, 200}, {0, 0}}};
  SDL_RenderGeometry(renderer, nullptr, triangle, 3, nullptr, 0);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  if (pixels) {
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 255, 255, 128));
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, pixels)) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      SDL_SetTextureAlphaMod(t, 200);
      const SDL_FRect at{400, 300, 128, 32};
      SDL_RenderCopyF(renderer, t, nullptr, &at);
      SDL_RenderPresent(renderer);
      SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(pixels);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
