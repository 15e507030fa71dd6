// The glasshouse under the attic: green glass, soil, old timber.
#pragma once

#include "levels/level_frame.h"

namespace art::levels::level3 {

inline const Theme kTheme{"The Glasshouse", "Seeds, vines and a door of glass.",
                          "#5e8a5a", "#3a5c38", "#8bb585", "#6b5a40", "#4a3e2a", "#2e4a2a", "#3c5a2e", "#22341a"};

}  // namespace art::levels::level3
