/*
 * Paints the backdrops of the level's rooms from plain shapes, on a stage area that starts at 100,
 * 40 and is 700 wide and 440 high, and hands them to the room kit as a scene. Shapes are laid from
 * back to front, so the order of the calls decides what covers what. The wide walls stop at 352 or
 * 354 to leave room for a floor, while the close walls fill the full height and end with a dark
 * translucent sheet that dims them behind the thing shown.
 */
#include "kits/glasshouse/glasshouse_room.h"

#include "art_builder.h"
#include "kits/glasshouse/glasshouse_spots.h"
#include "kits/glasshouse/glasshouse_theme.h"

namespace art::levels::level3 {

namespace {
void tiles(const Pen& p, double y0) {
  p.add(rect(100, y0, 700, 480 - y0, "#b0623a"));
  // With y0 at 352, four rows of 32 reach exactly 480. A floor that starts higher up would need
  // more rows here, since only the joints below follow y0 by themselves.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 12; ++c) {
      double y = y0 + r * 32, x = 100 + c * 60 + (r % 2) * 30;
      if ((r + c) % 2) p.add(rect(x, y, 60, 32, "#c47448"));
    }
  for (double y = y0; y < 480; y += 32) p.add(line(100, y, 800, y, "#7a3a1c", 1.5));
}
void bricks(const Pen& p, double y0, double y1) {
  p.add(rect(100, y0, 700, y1 - y0, "#9a4a30"));
  int row = 0;
  // From 300 to 352 this gives four courses of 13. Odd courses start 15 further right, half a
  // brick, and the upright joints are cut at y1 so that a shorter last course does not run into
  // the floor.
  for (double y = y0; y < y1; y += 13, ++row) {
    p.add(line(100, y, 800, y, "#6e3320", 1.5));
    for (double x = 100 + (row % 2) * 15; x < 800; x += 30) p.add(line(x, y, x, std::min(y + 13, y1), "#6e3320", 1.5));
  }
  // The ledge comes last because it has to hide the mortar line drawn at y0.
  p.add(rect(100, y0 - 6, 700, 8, "#d0cabc"));
}
}  // namespace

void glassWall(const Pen& p) {
  const char* sky[] = {"#d8efe2", "#cbe8d8", "#bfe0cf", "#b2d8c4", "#a6d0ba"};
  // Bands are 53 high at a pitch of 52, so neighbours overlap by one unit and leave no gap between
  // them.
  for (int i = 0; i < 5; ++i) p.add(rect(100, 40 + i * 52, 700, 53, sky[i]));
  p.add({ellipse(160, 200, 260, 120, "#8fc4a040"), ellipse(520, 190, 320, 130, "#8fc4a040")});
  for (double x = 100; x <= 800; x += 70) p.add(rect(x - 3, 40, 6, 260, "#2e4a2a"));
  for (double y : {40.0, 150.0, 296.0}) p.add(rect(100, y - 3, 700, 6, "#2e4a2a"));
  bricks(p, 300, 352);
  tiles(p, 352);
  // vines along the top
  for (double x = 120; x < 800; x += 46) {
    // The length comes from the position, 20 at x 120 and 42 at x 166, so the vines look uneven
    // yet come out the same on every run.
    double h = 20 + ((int(x) * 7) % 30);
    p.add({line(x, 40, x + 4, 40 + h, "#23461a", 2), ellipse(x - 6, 34 + h, 14, 10, "#4f8f3a"), ellipse(x + 2, 24 + h * 0.6, 12, 8, "#6aa84a")});
  }
}

void glassCloseWall(const Pen& p) {
  p.add(rect(100, 40, 700, 440, "#c4e4d2"));
  for (double x = 100; x <= 800; x += 175) p.add(rect(x - 6, 40, 12, 440, "#2e4a2a"));
  p.add({rect(100, 256, 700, 12, "#2e4a2a"), ellipse(180, 300, 300, 160, "#8fc4a040"), rect(100, 40, 700, 440, "#00000018")});
}

void pottingWall(const Pen& p) {
  p.add(rect(100, 40, 700, 312, "#4a7a52"));
  for (double x = 100; x < 800; x += 36) p.add({line(x, 40, x, 352, "#2e5236", 2), rect(x + 2, 40, 3, 312, "#5a8a62")});
  p.add({rect(380, 44, 140, 50, "#2e4a2a"), rect(386, 48, 128, 42, "#cfe8f0"), line(450, 48, 450, 90, "#2e4a2a", 3),
         rect(100, 40, 700, 6, "#2e4a2a"), rect(100, 346, 700, 8, "#2e3a22")});
  floorboards(p, 354, "#7a5a36", "#4a3420");
}

void pottingCloseWall(const Pen& p) {
  p.add(rect(100, 40, 700, 440, "#4a7a52"));
  for (double x = 100; x < 800; x += 80) p.add({line(x, 40, x, 480, "#2e5236", 3), rect(x + 3, 40, 6, 440, "#5a8a62")});
  p.add(rect(100, 40, 700, 440, "#00000020"));
}

void atticWall(const Pen& p) {
  wallpaper(p, 40, 352, "#6a8a52", "#769a5c", 34);
  // 117 is 100 plus half the pitch of 34 given to the wallpaper, and the leaf starts 4 left of x
  // to be centred on it.
  for (double x = 117; x < 800; x += 34)
    for (double y = 70; y < 340; y += 60) p.add(ellipse(x - 4, y, 8, 12, "#4f7a3a"));
  // the slope of the roof on both sides, and a round window
  p.add({poly({{100, 40}, {300, 40}, {100, 180}}, "#4a3820"), poly({{800, 40}, {600, 40}, {800, 180}}, "#4a3820"),
         line(100, 180, 300, 40, "#2a2010", 6), line(800, 180, 600, 40, "#2a2010", 6), circle(450, 70, 26, "#3a2a18"),
         circle(450, 70, 20, "#cfe8f0"), line(430, 70, 470, 70, "#3a2a18", 3), line(450, 50, 450, 90, "#3a2a18", 3)});
  skirting(p, 346, 8, "#3a2a18", "#8a6a44");
  floorboards(p, 354, "#8a6a44", "#5a4428");
}

void atticCloseWall(const Pen& p) {
  wallpaper(p, 40, 480, "#6a8a52", "#769a5c", 70);
  for (double x = 135; x < 800; x += 70)
    for (double y = 80; y < 480; y += 110) p.add(ellipse(x - 8, y, 16, 24, "#4f7a3a"));
  p.add(rect(100, 40, 700, 440, "#00000020"));
}

Scene glasshouseScene(int scene, Draw wall, Draw closeWall, Draw extras, std::vector<Spot> spots) {
  // The level is read at this call, so it has to be set beforehand. roomScene takes the extras
  // ahead of the close wall, the reverse of the order above, and as both are a Draw the compiler
  // would not notice a swap.
  return roomScene(glassLevel(), scene, kTheme, std::move(wall), std::move(extras), std::move(closeWall), std::move(spots));
}

}  // namespace art::levels::level3
