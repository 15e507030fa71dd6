#include "levels/level_frame.h"

#include <string>

#include "art_builder.h"

namespace art::levels {

void buildLevelFrame(Doc& d, int n) {
  Symbol& s = d.symbol("Level" + std::to_string(n)).frames(6).label("StartPage", 1);
  for (int i = 1; i <= 4; ++i) s.label("a" + std::to_string(i), i + 1);
  s.label("FinalPage", 6);
}

}  // namespace art::levels
