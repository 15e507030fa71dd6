// The level's tables as the game holds them: indexed from 1, with "" at index 0 that is
// never read, and their JSON form for the saved record and the driver's dump.
#pragma once

#include <vector>

#include "platform/stores.h"

namespace kh {

// A table of whole numbers 1..N (flags, completion marks); index 0 is the unused "".
class FlagTable {
 public:
  FlagTable() = default;
  explicit FlagTable(int size) : v_(static_cast<std::size_t>(size) + 1, 0) {}
  int size() const { return static_cast<int>(v_.size()) - 1; }
  // Entry i; reading past the end gives 0.
  int get(int i) const { return i >= 1 && i < static_cast<int>(v_.size()) ? v_[i] : 0; }
  bool on(int i) const { return get(i) != 0; }
  // Sets entry i, growing the table when a level script uses a higher number.
  void set(int i, int value = 1);
  void clear() { std::fill(v_.begin(), v_.end(), 0); }
  Json toJson() const;
  // Reads ["", a, b, ...]; false when the shape is wrong (the table is left unchanged).
  bool fromJson(const Json& j);

 private:
  std::vector<int> v_{0};
};

// Taken marks: entry k is the record ["", mark] of item k.
class TakenTable {
 public:
  TakenTable() = default;
  explicit TakenTable(int items) : marks_(static_cast<std::size_t>(items) + 1, 0) {}
  int size() const { return static_cast<int>(marks_.size()) - 1; }
  bool taken(int k) const { return k >= 1 && k < static_cast<int>(marks_.size()) && marks_[k] != 0; }
  int mark(int k) const { return taken(k) ? 1 : 0; }
  void take(int k);
  void clear() { std::fill(marks_.begin(), marks_.end(), 0); }
  Json toJson() const;
  bool fromJson(const Json& j);

 private:
  std::vector<int> marks_{0};
};

// A completion condition: an item taken or a flag set.
struct Cond {
  enum Kind { Item, Flag } kind;
  int n;
  static Cond item(int k) { return {Item, k}; }
  static Cond flag(int f) { return {Flag, f}; }
};

// A list of whole numbers as a JSON list (GAME_Arr has no "" entry).
Json intList(const std::vector<int>& v);
// Reads a JSON list of whole numbers; false when the shape is wrong.
bool readIntList(const Json& j, std::vector<int>& out);

}  // namespace kh
