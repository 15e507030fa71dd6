// The old study: warm browns, burgundy velvet, brass.
#pragma once

#include "levels/level_frame.h"

namespace art::levels::level1 {

inline const Theme kTheme{"The Old Study", "Books, clocks and a door that will not open.",
                          "#7a4b2a", "#4e2d17", "#8d5a35", "#5a3519", "#3c220f", "#2e1a0c", "#6b1f24", "#3a0f12"};

}  // namespace art::levels::level1
