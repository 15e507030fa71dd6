// Planted for the build's guard test: a game layer reads a steady clock; the build must refuse it. It is compiled only by that test.
#include <chrono>
namespace kh { auto planted() { return std::chrono::steady_clock::now(); } }
