/*
 * Paints the night backdrop and the game's lettering that the shell screens share, adding plain
 * shapes to the caller's pen. Shapes go in from back to front, so the order of the calls is the
 * order of depth: sky, stars, moon, far hills, manor, near hills, trees, path. The backdrop uses
 * fixed coordinates of the 800 by 480 stage, while the lettering is laid out from the centre and
 * size it is given.
 */
#include "shell/scenery.h"

#include <string>

#include "common/palette.h"

namespace art::shell {

void nightScene(const Pen& p, bool house) {
  // sky, darkest at the top
  const char* bands[] = {"#141a30", "#19203a", "#1e2644", "#242c4e", "#2b3257", "#33385e", "#3d3f64", "#4a4668"};
  // Bands are 45 apart but 46 high, so each overlaps the next and no seam shows. They end at y
  // 361, where the far hills already cover the full width.
  for (int i = 0; i < 8; ++i) p.add(rect(0, i * 45, 800, 46, bands[i]));
  // stars
  const double stars[][3] = {{40, 30, 1.6},  {120, 70, 1.2}, {210, 25, 2},   {300, 90, 1.2}, {380, 40, 1.6},
                             {470, 18, 1.2}, {540, 80, 2},   {610, 35, 1.4}, {690, 60, 1.2}, {760, 20, 1.8},
                             {90, 140, 1.2}, {250, 150, 1},  {450, 130, 1.2}, {720, 140, 1}, {160, 200, 1}};
  for (auto& s : stars) p.add(circle(s[0], s[1], s[2], "#fff4dcc0"));
  // moon with a soft halo
  p.add({circle(660, 95, 60, "#fff4dc10"), circle(660, 95, 44, "#fff4dc18"), circle(660, 95, 30, "#f7ecd0"),
         circle(650, 88, 6, "#e4d8b8"), circle(670, 104, 4, "#e4d8b8"), circle(664, 82, 3, "#e4d8b8")});
  // far hills
  p.add(poly({{0, 330}, {90, 290}, {180, 305}, {280, 270}, {380, 300}, {470, 280}, {560, 300}, {660, 265}, {740, 290},
              {800, 280}, {800, 480}, {0, 480}},
             "#232a45"));
  if (house) {
    // the manor on the middle hill: wings, tower, roofs and lit windows
    const std::string m = "#10141f";
    // All the walls end at y 300, level with the dip of the far hills at x 380, so the manor does
    // not float above its hill.
    p.add({rect(300, 200, 200, 100, m), poly({{290, 204}, {400, 150}, {510, 204}}, m), rect(365, 120, 36, 90, m),
           poly({{358, 124}, {383, 86}, {408, 124}}, m), rect(250, 236, 60, 64, m), poly({{244, 240}, {280, 212}, {316, 240}}, m),
           rect(490, 230, 70, 70, m), poly({{484, 234}, {525, 204}, {566, 234}}, m), rect(430, 160, 12, 30, m),
           rect(330, 182, 10, 24, m)});
    const double win[][2] = {{320, 225}, {350, 225}, {440, 225}, {470, 225}, {320, 258}, {470, 258}, {376, 140},
                             {266, 256}, {512, 252}, {536, 252}};
    for (auto& w : win) p.add({rect(w[0] - 3, w[1] - 3, 18, 22, "#ffc95030"), rect(w[0], w[1], 12, 16, "#ffcf5c")});
    p.add({rect(388, 262, 24, 38, "#ffb84a"), rect(388, 262, 24, 38).stroke(m, 2), rect(399, 262, 2, 38, m)});
  }
  // near hills, trees and the path
  p.add(poly({{0, 380}, {120, 340}, {260, 360}, {400, 320}, {540, 350}, {680, 330}, {800, 360}, {800, 480}, {0, 480}},
             "#182034"));
  // The tree at x 200 is shorter. The trunk rises to 0.3 of the height and the crown starts at
  // 0.25, so they overlap: for 110, the trunk's top is at 347 and the crown's base at 352.5.
  for (double x : {60.0, 110.0, 700.0, 745.0, 200.0}) {
    double h = x == 200.0 ? 70 : 110;
    p.add({rect(x - 3, 380 - h * 0.3, 6, h * 0.3 + 10, "#0c0f18"),
           poly({{x - 26, 380 - h * 0.25}, {x, 380 - h}, {x + 26, 380 - h * 0.25}}, "#0e121d")});
  }
  p.add({poly({{0, 440}, {200, 410}, {400, 400}, {600, 412}, {800, 430}, {800, 480}, {0, 480}}, "#101522"),
         poly({{370, 480}, {392, 400}, {408, 400}, {430, 480}}, "#2a2c3a")});
}

// Three copies share one box, 10 by 1.5 times the size: a shadow, the gold, then a pale copy 2
// units higher that leaves a gold rim below. Size 40 gives a box of 400 by 60. The offsets do not
// grow with the size.
void titleLettering(const Pen& p, double cx, double cy, double size) {
  double w = size * 10, h = size * 1.5;
  p.add(text(cx - w / 2 + 3, cy - h / 2 + 4, w, h, "Kelmoor Hollows", size, "#00000099").bold());
  p.add(text(cx - w / 2, cy - h / 2, w, h, "Kelmoor Hollows", size, pal::gold).bold());
  p.add(text(cx - w / 2, cy - h / 2 - 2, w, h, "Kelmoor Hollows", size, "#ffe9a8").bold());
}

}  // namespace art::shell
