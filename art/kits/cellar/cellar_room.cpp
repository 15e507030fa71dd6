/*
 * Paints the cellar in fixed stage coordinates from the back forward: stones, beams, pipe, then
 * floor, with a plainer wall for close-ups. Both wall functions go to the shared scene builder
 * along with a room's own extras and spots, while the bulb is a separate piece for a caller to
 * add.
 */
#include "kits/cellar/cellar_room.h"

#include "art_builder.h"
#include "kits/cellar/cellar_theme.h"

namespace art::levels::level2 {

void cellarWall(const Pen& p) {
  stoneBlocks(p, 40, 352, "#56636f", "#3e4852", 70, 34);
  for (double x = 130; x < 800; x += 140) p.add(rect(x, 76, 40, 30, "#5e6b77"));
  p.add({rect(100, 40, 700, 22, "#3a2c22"), rect(100, 60, 700, 4, "#22282e")});
  for (double x = 140; x < 800; x += 160) p.add(rect(x, 40, 26, 34, "#2e221a"));
  // a pipe along the top of the wall
  p.add({rect(100, 68, 700, 10, "#8a5a3a"), rect(100, 68, 700, 3, "#b8804a"), rect(100, 76, 700, 2, "#4a2a1a")});
  for (double x = 180; x < 800; x += 200) p.add(rect(x, 64, 8, 18, "#3a3f46"));
  p.add({rect(100, 346, 700, 8, "#2e353c")});
  // flagstones
  p.add(rect(100, 354, 700, 126, "#3d454d"));
  // The rows of flagstones grow from 30 to 40 to 56 high, which makes the floor seem to come
  // nearer.
  for (double y : {354.0, 384.0, 424.0}) p.add(line(100, y, 800, y, "#262c32", 2));
  for (int i = 0; i < 9; ++i) {
    double x = 110 + i * 86;
    p.add({line(x, 354, x - 12, 384, "#262c32", 2), line(x + 40, 384, x + 26, 424, "#262c32", 2), line(x, 424, x - 20, 480, "#262c32", 2)});
  }
}

void cellarCloseWall(const Pen& p) {
  stoneBlocks(p, 40, 480, "#56636f", "#3e4852", 150, 70);
  p.add(rect(100, 40, 700, 440, "#00000030"));
}

void hangingBulb(const Pen& p, double x, double length, bool lit) {
  // Starts at 62, the beam's lower edge. A length of 50 puts the holder at 112 and the bulb's
  // lowest point at 138.
  p.add(line(x, 62, x, 62 + length, "#1c1c1c", 2));
  double y = 62 + length;
  if (lit) p.add({circle(x, y + 10, 60, "#ffe08a14"), circle(x, y + 10, 30, "#ffe08a24")});
  p.add({rect(x - 6, y, 12, 10, "#3a3f46"), circle(x, y + 17, 9, lit ? "#fff2b0" : "#6a6a60")});
}

Scene cellarScene(int scene, Draw extras, std::vector<Spot> spots) {
  return roomScene(2, scene, kTheme, cellarWall, std::move(extras), cellarCloseWall, std::move(spots));
}

}  // namespace art::levels::level2
