// The behaviour of each zoom spot of the glasshouse.
#pragma once

#include <memory>

#include "engine/spot.h"

namespace kh::level3 {

// Spot n of scene s; null for a spot the level does not have.
std::unique_ptr<Spot> makeSpot(int scene, int spot);

}  // namespace kh::level3
