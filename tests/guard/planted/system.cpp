// Planted for the build's guard test: a game layer runs a shell command; the build must refuse it. It is compiled only by that test.
#include <cstdlib>
namespace kh { int planted() { return std::system("ls"); } }
