// Runs the whole game through the headless driver from a script held in a string, on the
// generated art, and gives back its output lines for the shell's tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/game_host.h"

namespace kh::test {

struct ScriptRun {
  int status = 0;
  std::vector<Json> lines;  // every output line, parsed

  // The state lines (`dump`), in order.
  std::vector<Json> dumps() const;
  // The state line at index i of dumps(); fails the test when there is none.
  Json dump(std::size_t i) const;
  // The object lines (`inspect`) of one path, in order.
  std::vector<Json> inspections(const std::string& path) const;
  // Every debug-log line reported by the dumps, in order.
  std::vector<std::string> log() const;
  // Every sound reported by the dumps, in order.
  std::vector<std::string> sounds() const;
};

// Host options for the driver: the generated art, "none" or "sim" adverts, and a data
// directory (empty: stores in memory, lost on `restart`).
HostOptions driverOptions(const std::string& ads, const std::filesystem::path& dataDir = {});

// Runs a script (commands separated by newlines).
ScriptRun runScript(const std::string& script, const HostOptions& options);

// Script pieces that walk the screens. Both work with and without adverts: `ad close`
// does nothing when no advert shows.
inline const char* kToTitle = "wait 4500\nad close\n";  // the loading screen is over by then
inline const char* kTitleToLevelSelect = "tap play_btn\ntap next_btns\n";
// From the level select into level 1, past its start page.
inline const char* kPlayLevel1 = "tap L1\ntap StartGameMc.MainGameMc1.play_btn\n";

// A script piece n times over.
std::string repeat(const std::string& piece, int n);
// The record a store holds in a data directory (null when it has no file).
Json readStore(const std::filesystem::path& dataDir, const std::string& store);

// A vector holds a value.
template <typename T, typename U>
bool contains(const std::vector<T>& v, const U& x) {
  for (const auto& e : v)
    if (e == x) return true;
  return false;
}

}  // namespace kh::test
