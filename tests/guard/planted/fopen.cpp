// Planted for the build's guard test: a game layer opens a file itself; the build must refuse it. It is compiled only by that test.
#include <cstdio>
namespace kh { void planted() { std::FILE* f = fopen("save.json", "w"); (void)f; } }
