// Planted for the build's guard test: a game layer reads a file stream; the build must refuse it. It is compiled only by that test.
#include <fstream>
namespace kh { void planted() { std::ifstream in("art.json"); } }
