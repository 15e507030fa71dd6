/*
 * Paints the study's two backdrops in layers, later shapes covering earlier ones, and hands both
 * to the shared room builder together with a scene's extras and spots.
 */
#include "kits/study/study_room.h"

#include "art_builder.h"
#include "kits/study/study_theme.h"

namespace art::levels::level1 {

void studyWall(const Pen& p) {
  wallpaper(p, 40, 262, "#7a4b2a", "#84532f", 38);
  // The thin lines start half a stripe in from x 100 (119 = 100 + 38 / 2), so a new stripe width
  // needs a new start as well.
  for (double x = 119; x < 800; x += 38) p.add(rect(x - 1, 40, 2, 222, "#9a6a40"));
  p.add({rect(100, 40, 700, 16, "#4e2d17"), rect(100, 54, 700, 4, "#b07a48"), rect(100, 58, 700, 3, "#00000030")});
  p.add({rect(100, 258, 700, 8, "#4e2d17"), rect(100, 264, 700, 2, "#b07a48"), rect(100, 266, 700, 88, "#5e3a1f")});
  for (double x = 108; x < 790; x += 88) p.add({rect(x, 276, 76, 68, "#4e2d17"), rect(x + 3, 279, 70, 62, "#6b4428")});
  skirting(p, 352, 12, "#2e1a0c", "#8e5f38");
  floorboards(p, 364, "#5a3519", "#3c220f");
}

void studyCloseWall(const Pen& p) {
  wallpaper(p, 40, 440, "#7a4b2a", "#84532f", 70);
  for (double x = 135; x < 800; x += 70) p.add(rect(x - 2, 40, 4, 440, "#9a6a40"));
  p.add(rect(100, 40, 700, 440, "#00000028"));
}

Scene studyScene(int level, int scene, Draw extras, std::vector<Spot> spots) {
  return roomScene(level, scene, kTheme, studyWall, std::move(extras), studyCloseWall, std::move(spots));
}

}  // namespace art::levels::level1
