// Fuzz target: a level file, read as the game reads levels/level<N>.json (or a file given
// with --level-file), and the spots it makes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "levels/level_file.h"
#include "model/spot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    kh::LevelDef level = kh::parseLevel(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    for (int scene = 1; scene <= 4; ++scene)
      for (int spot = 1; spot <= level.spots[static_cast<std::size_t>(scene - 1)]; ++spot) {
        (void)level.makeSpot(scene, spot);
        (void)level.completion(scene, spot);
      }
  } catch (const kh::LevelFileError&) {
    // A level that cannot be played is refused with a message: that is the loader's answer.
  }
  return 0;
}
