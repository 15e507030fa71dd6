// Planted for the build's guard test: the same layer as the refused cases, with what game code may use: it must build, so the
// refusals above come from the guard and not from a broken set-up. It is compiled only by that test.
#include "model/room.h"
#include "puzzles/dial_lock.h"
namespace kh {
struct Clock {
  double time = 0;                                   // a field named time is fine
  double startTime(int n) const { return time + n; }  // so is a name ending in time
};
int planted(const Clock& clock) { int brand = 0, system = 1; return brand + system + static_cast<int>(clock.startTime(3)); }
}
