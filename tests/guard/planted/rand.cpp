// Planted for the build's guard test: a game layer draws its own random numbers; the build must refuse it. It is compiled only by that test.
#include <cstdlib>
namespace kh { int planted() { return rand() % 6; } }
