// The behaviour of each zoom spot of the cellar.
#pragma once

#include <memory>

#include "engine/spot.h"

namespace kh::level2 {

// Spot n of scene s; null for a spot the level does not have.
std::unique_ptr<Spot> makeSpot(int scene, int spot);

}  // namespace kh::level2
