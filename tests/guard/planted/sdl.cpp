// Planted for the build's guard test: a game layer talks to SDL; the build must refuse it (its headers are not there). It is compiled only by that test.
#include <SDL2/SDL.h>
namespace kh { void planted() { SDL_Init(0); } }
