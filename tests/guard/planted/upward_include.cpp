// Planted for the build's guard test: the puzzles include a header of the engine, a layer above them; the build must refuse it. It is compiled only by that test.
#include "engine/level_controller.h"
namespace kh { void planted(LevelController& c) { c.SAVE_FUN(); } }
