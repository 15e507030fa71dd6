#include "levels/level1/level1_tables.h"

namespace kh::level1 {

namespace {
Cond item(int k) { return Cond::item(k); }
Cond flag(int f) { return Cond::flag(f); }

// A direction table: entry k is {k + step}, or nothing where the move would leave the grid
// or wrap round its edge.
std::vector<std::vector<int>> moves(int dRow, int dCol) {
  std::vector<std::vector<int>> t(kCells + 1);
  for (int k = 1; k <= kCells; ++k) {
    int row = (k - 1) / kCols + dRow, col = (k - 1) % kCols + dCol;
    if (row >= 0 && row < kRows && col >= 0 && col < kCols) t[k] = {row * kCols + col + 1};
  }
  return t;
}
}  // namespace

std::vector<Cond> completion(int scene, int spot) {
  // A spot that yields an item closes once it is taken; a use spot that only sets a flag
  // closes once the puzzle it unlocks is solved, so the player can come back to it.
  static const std::vector<Cond> table[5][7] = {
      {},
      {{}, {item(14)}, {item(11)}, {item(3)}, {item(16)}, {flag(2)}, {}},
      {{}, {flag(32)}, {item(9)}, {item(2)}, {item(10)}, {item(7)}, {item(15)}},
      {{}, {item(13)}, {item(6)}, {item(8)}, {flag(4)}, {item(4)}, {}},
      {{}, {item(17)}, {flag(23)}, {flag(19)}, {flag(15)}, {item(5)}, {item(1)}},
  };
  if (scene < 1 || scene > 4 || spot < 1 || spot > 6) return {};
  return table[scene][spot];
}

const std::vector<int> Z3_ORDER_ARR{0, 9, 6, 2, 3, 4, 7, 12, 16, 15, 14, 13};
const std::vector<int> Z_6_CLIP4_ORDER_ARR{0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 4, 4, 4, 4};

const std::vector<std::vector<int>> Arr1 = moves(-1, 0);
const std::vector<std::vector<int>> Arr2 = moves(0, 1);
const std::vector<std::vector<int>> Arr3 = moves(1, 0);
const std::vector<std::vector<int>> Arr4 = moves(0, -1);
const std::vector<std::vector<int>> CrtArr{{}, {16}, {15}, {10}, {9}};

}  // namespace kh::level1
