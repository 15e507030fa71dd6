// Plain walls standing in for the rooms until they are drawn.
#include <string>

#include "registry.h"

namespace {
using namespace art;

void build(Doc& d) {
  const char* walls[] = {"#7a4b2a", "#56636f", "#5e8a5a"};
  for (int n = 3; n <= 3; ++n)
    for (int s = 1; s <= 4; ++s)
      d.symbol("L" + std::to_string(n) + "_Clip" + std::to_string(s))
          .add({rect(100, 40, 700, 440, walls[n - 1]), text(100, 200, 700, 60, "Scene " + std::to_string(s), 30)});
}

Register reg("rooms_placeholder.json", build);
}  // namespace
