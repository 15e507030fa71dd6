#include "levels/level2/level2_tables.h"

namespace kh::level2 {

namespace {
Cond item(int k) { return Cond::item(k); }
Cond flag(int f) { return Cond::flag(f); }
}  // namespace

std::vector<Cond> completion(int scene, int spot) {
  // A spot that yields an item closes once it is taken; a spot whose work only sets a
  // flag closes once the puzzle that flag unlocks is solved, so the player can come back
  // to read it; the spots that close themselves close with their done flag.
  static const std::vector<Cond> table[5][9] = {
      {},
      {{}, {item(14)}, {item(1)}, {item(10)}, {item(4)}, {item(6)}, {}, {}, {}},
      {{}, {flag(6)}, {item(8)}, {flag(24)}, {flag(11)}, {flag(14)}, {item(11)}, {}, {}},
      {{}, {item(13)}, {flag(22)}, {flag(3)}, {item(2)}, {}, {}, {}, {}},
      {{}, {item(15), item(16)}, {item(12)}, {item(17)}, {flag(9)}, {item(3)}, {item(9)}, {flag(33)}, {item(5)}},
  };
  if (scene < 1 || scene > 4 || spot < 1 || spot > 8) return {};
  return table[scene][spot];
}

}  // namespace kh::level2
