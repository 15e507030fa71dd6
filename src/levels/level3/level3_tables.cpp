#include "levels/level3/level3_tables.h"

namespace kh::level3 {

namespace {
Cond item(int k) { return Cond::item(k); }
Cond flag(int f) { return Cond::flag(f); }
}  // namespace

std::vector<Cond> completion(int scene, int spot) {
  // A spot that yields an item closes once it is taken; a use spot that only sets a flag
  // closes once the lock or puzzle it wakes is solved, so the player can come back to it;
  // the way out closes once the key is in.
  static const std::vector<Cond> table[5][10] = {
      {},
      {{}, {item(12)}, {item(15)}, {item(17)}, {item(3)}, {flag(12)}, {item(9)}, {flag(30)}, {flag(23)}, {item(5)}},
      {{}, {item(13)}, {item(7)}, {flag(7)}, {item(11)}, {flag(27)}},
      {{}, {flag(5)}, {item(16)}, {flag(18)}, {flag(15)}, {item(14)}, {item(1)}},
      {{}, {item(8)}, {item(4)}, {flag(20)}, {item(6)}, {item(2)}, {item(10)}},
  };
  if (scene < 1 || scene > 4 || spot < 1 || spot > kSpots[static_cast<std::size_t>(scene - 1)]) return {};
  return table[scene][spot];
}

}  // namespace kh::level3
