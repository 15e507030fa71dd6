// Fuzz target: the driver's script reader, and every line run on a game, the ones it
// refuses too (one game for the whole run; waits are kept short and restarts left out so
// an execution stays quick).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "art/art_loader.h"
#include "frontends/headless/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::unique_ptr<kh::Driver> driver = [] {
    kh::HostOptions o;
    o.artDir = KH_ART_DIR;
    o.art = kh::loadArtDir(o.artDir);
    o.ads = "sim";
    return std::make_unique<kh::Driver>(o, false);
  }();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> out;
  int lines = 0;
  for (std::string line; std::getline(in, line) && lines < 64; ++lines) {
    std::string why;
    std::optional<kh::Command> c = kh::parseCommand(line, why);
    // A line that does not parse still goes to the driver: it answers with an error line.
    if (c && (c->word == "restart" || (c->word == "wait" && c->x > 2000))) continue;
    out.clear();
    driver->run(line, out);
  }
  return 0;
}
