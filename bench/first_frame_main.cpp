// The desktop game from its start to its first presented frame, then it ends: what
// run_bench.sh times (and whose memory it reads) against an empty SDL window. With a level
// number, the game first walks into that level's first room (on its virtual clock, before
// any frame is drawn), so the frame presented, and the memory read, is that of a room.
//
//   kelmoor_first_frame [LEVEL]
#include <string>

#include "bench/into_level.h"
#include "frontends/desktop/desktop.h"

int main(int argc, char** argv) {
  kh::HostOptions options;
  options.artDir = KH_ART_DIR;
  options.soundDir = KH_SOUND_DIR;
  options.ads = "none";
  kh::DesktopOptions desk;
  desk.quitAfterFrames = 1;
  if (argc > 1) {
    const int level = std::stoi(argv[1]);
    desk.prepare = [level](kh::Runtime& rt) { kh::bench::intoLevel(rt, level); };
  }
  return kh::runDesktop(options, desk);
}
