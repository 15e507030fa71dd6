// The desktop game from its start to its first presented frame, then it ends: what
// run_bench.sh times (and whose memory it reads) against an empty SDL window.
#include "frontends/desktop/desktop.h"

int main() {
  kh::HostOptions options;
  options.artDir = KH_ART_DIR;
  options.soundDir = KH_SOUND_DIR;
  options.ads = "none";
  kh::DesktopOptions desk;
  desk.quitAfterFrames = 1;
  return kh::runDesktop(options, desk);
}
