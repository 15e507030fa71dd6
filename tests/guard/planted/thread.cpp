// Planted for the build's guard test: a game layer starts a thread; the build must refuse it. It is compiled only by that test.
#include <thread>
namespace kh { void planted() { std::thread worker([] {}); worker.join(); } }
