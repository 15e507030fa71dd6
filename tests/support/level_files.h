// The level files the tests read: the game's own levels (levels/levelN.json), the test
// level kept under tests/levels/ and the kits' test levels (tests/levels/kits/<kit>/), each
// with the directory of the art it is drawn in. Tests
// take a level's numbers (items, spots, solutions, flags) from here, never from a copy.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/stores.h"

namespace kh::test {

struct LevelFile {
  int n = 0;                      // the level's number ("level")
  std::filesystem::path path;     // the file
  std::filesystem::path artDir;   // where its art is written
  bool player = true;             // one of the player's levels (false: a test level)
  Json json;

  int scenes() const { return static_cast<int>(json.at("scenes").size()); }
  int spots(int scene) const;
  // Spot k of scene s, both counted from 1.
  const Json& spot(int scene, int k) const;
  int items() const { return static_cast<int>(json.at("items").size()); }
  // The spot of the level's exit door: the one of the door's scene whose kind or script is
  // a door; 0 when there is none.
  int doorSpot() const;
};

// Every level that has a file, in order of number: the player's, then the test level and
// the kits' test levels (tests/levels/kits/<kit>/).
const std::vector<LevelFile>& levelFiles();
// The level of that number; fails (throws) when it has no file.
const LevelFile& levelFile(int n);

// A spot's kind, with a script spot named by its script ("script:level1.bust").
std::string kindOf(const Json& spot);
// The items a spot offers ("offers": one number or a list), empty when none.
std::vector<int> offersOf(const Json& spot);
// A list of numbers as a vector; empty when the key is missing.
std::vector<int> intsOf(const Json& spot, const std::string& key);

}  // namespace kh::test

namespace kh::test {

// The trades that bring swap tiles from their faces to the solution, first to last tile,
// each fetching the face the next tile needs (a pair of tile numbers from 1).
std::vector<std::pair<int, int>> tradesToSolve(std::vector<int> faces, const std::vector<int>& solution);

}  // namespace kh::test
