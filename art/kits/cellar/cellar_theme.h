// The cellar workshop: blue-grey stone, cold iron, a lamp or two.
#pragma once

#include "levels/level_frame.h"

namespace art::levels::level2 {

inline const Theme kTheme{"The Cellar", "Pipes, tools and a heavy iron door.",
                          "#56636f", "#36404a", "#6a7885", "#3d454d", "#262c32", "#22282e", "#2f4a5e", "#1a2a36"};

}  // namespace art::levels::level2
