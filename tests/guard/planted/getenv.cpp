// Planted for the build's guard test: a game layer reads the environment; the build must refuse it. It is compiled only by that test.
#include <cstdlib>
namespace kh { const char* planted() { return std::getenv("HOME"); } }
