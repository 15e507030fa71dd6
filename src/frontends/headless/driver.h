// The headless driver: runs the whole game on the virtual clock from a script of
// commands, one per line, and prints JSON lines (see README, "Headless driver").
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/game_host.h"

namespace kh {

// One command of a script, checked: its word, its arguments, and its numbers (wait's
// milliseconds in x, tapxy's point in x and y) finite and within range.
struct Command {
  std::string word;
  std::vector<std::string> args;
  double x = 0, y = 0;
};

// Reads one script line; nothing for a blank or comment line (error empty) or for a
// command that cannot run (error says why). Never throws.
std::optional<Command> parseCommand(const std::string& line, std::string& error);

// The driver on one game: runs script lines one at a time (a restart keeps the options).
class Driver {
 public:
  // echoLog: debug log lines also go to stderr.
  explicit Driver(const HostOptions& options, bool echoLog = true);
  ~Driver();
  // Runs one script line and adds the JSON lines it prints to out.
  void run(const std::string& line, std::vector<std::string>& out);
  // True once a command could not run.
  bool failed() const;
  GameHost& host();
  // The app asked to quit; a full-screen advert is showing.
  bool quit() const;
  bool adShowing() const;
  // The state line that `dump` prints.
  Json dump();
  // Only the screen, the shell's flags and the level (cheaper than a dump).
  Json state();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Runs a script; returns 0, or 2 when a command could not run.
int runHeadless(const HostOptions& options, std::istream& script, std::ostream& out);

}  // namespace kh
