// Planted for the build's guard test: a game layer reads the wall clock; the build must refuse it. It is compiled only by that test.
#include <ctime>
namespace kh { long planted() { return time(nullptr); } }
