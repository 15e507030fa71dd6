/*
 * Draws the furniture and ornaments of the study. Each prop function returns a size and a lambda;
 * nothing is drawn until that lambda is given a Pen, and it works in the prop's own coordinates
 * from the top left corner, while the scenes decide where the prop stands. Shapes are added back
 * to front, so the order of the adds decides what covers what. circle takes a centre, but rect and
 * ellipse take the corner and size of their box. The lambdas capture nothing and share the colours
 * and the helpers knob, panel and dial.
 */
#include "levels/level1/study_props.h"

#include <cmath>
#include <string>

#include "art_builder.h"
#include "common/icons.h"
#include "common/ui.h"

namespace art::levels::level1 {

namespace {
// These strings may be built at run time, and the order of statics across files is not fixed, so
// no drawing may run during another file's static initialisation. Eight-digit colours further down
// carry their opacity in the last two digits: "#ffffff18" is white at 0x18 / 255, about 9 percent.
const std::string kWood = "#8a5a33", kWoodDark = "#4a2c14", kWoodLight = "#b07a48", kWoodDeep = "#352011";
const std::string kBrass = "#d9a441", kBrassDark = "#7a5219", kBrassLight = "#ffe6a0";
const std::string kIron = "#4d5158", kIronDark = "#25282d", kIronLight = "#8a9099";

// The bright disc is shifted up and left by 0.15 r on each axis, about 0.21 r in all; with its
// radius of 0.7 r it reaches 0.91 r and so stays inside the dark rim.
void knob(const Pen& p, double x, double y, double r) {
  p.add({circle(x, y, r, kBrassDark), circle(x - r * 0.15, y - r * 0.15, r * 0.7, kBrass)});
}
// The border is a fixed 3 units on each side, so w and h must be more than 6. A drawer of 96 by 36
// at (62, 62) gets a face of 90 by 30 at (65, 65).
void panel(const Pen& p, double x, double y, double w, double h) {
  p.add({rect(x, y, w, h, kWoodDark), rect(x + 3, y + 3, w - 6, h - 6, kWood), rect(x + 3, y + 3, w - 6, 3, "#ffffff18")});
}
// The mark is fixed pointing straight up and shows no setting. It runs from 0.75 r to 0.35 r above
// the centre, inside the face (0.82 r) and clear of the hub (0.2 r); at r = 10 that is 7.5 to 3.5.
// Line widths do not scale with r.
void dial(const Pen& p, double cx, double cy, double r) {
  p.add({circle(cx, cy, r, kIronDark), circle(cx, cy, r * 0.82, "#c4cbd3"), circle(cx, cy, r * 0.82).stroke(kIronDark, 1.2),
         line(cx, cy - r * 0.75, cx, cy - r * 0.35, kIronDark, 2), circle(cx, cy, r * 0.2, kIronDark)});
}
}  // namespace

Prop writingDesk() {
  return {220, 150, [](const Pen& p) {
            p.add({rect(24, 6, 172, 36, kWoodDark), rect(28, 10, 164, 30, kWood)});
            // Five pigeonholes at x 34, 66, 98, 130 and 162, each 26 wide, so the last ends at
            // 188, inside the back board's right edge of 192.
            for (int i = 0; i < 5; ++i) p.add(rect(34 + i * 32, 14, 26, 22, kWoodDeep));
            // Placed by hand in the first, second and fourth pigeonholes, all standing on y 34; a
            // change to the spacing above means moving these too.
            p.add({rect(40, 20, 14, 14, "#efdcae"), rect(74, 24, 12, 10, "#b8312f"), rect(138, 18, 10, 16, "#3c6fd6")});
            p.add({rect(0, 40, 220, 14, kWoodLight), rect(0, 52, 220, 3, kWoodDark), rect(10, 55, 200, 52, kWood),
                   rect(10, 55, 200, 52).stroke(kWoodDark, 2)});
            panel(p, 62, 62, 96, 36);
            // The knob marks the drawer's centre, and scene 1's use box {84, 70, 52, 20} is
            // centred on the same (110, 80). Moving the drawer means moving that box and the
            // points of the offered item with it.
            knob(p, 110, 80, 5);
            p.add({rect(14, 107, 14, 43, kWoodDark), rect(192, 107, 14, 43, kWoodDark), rect(16, 107, 4, 43, kWoodLight),
                   rect(194, 107, 4, 43, kWoodLight)});
            // a sheet of paper and a candle stub on the desk
            p.add({poly({{150, 44}, {186, 40}, {190, 48}, {154, 52}}, "#f6ecd2"), rect(30, 30, 8, 12, "#f4ead0"),
                   ellipse(26, 40, 16, 5, kBrass)});
          }};
}

// Everything is laid out about x = 65, the middle of the gap between the doors (62 to 68). Scene
// 1's use box {53, 40, 24, 48} has the same centre line and spans both knobs, so the doors cannot
// shift without it.
Prop wallCupboard() {
  return {130, 130, [](const Pen& p) {
            p.add({rect(0, 0, 130, 14, kWoodDark), rect(4, 12, 122, 4, kWoodLight), rect(8, 16, 114, 100, kWood),
                   rect(8, 16, 114, 100).stroke(kWoodDark, 2)});
            panel(p, 16, 24, 46, 84);
            panel(p, 68, 24, 46, 84);
            p.add({rect(22, 32, 34, 68, "#00000018"), rect(74, 32, 34, 68, "#00000018")});
            knob(p, 57, 68, 4);
            knob(p, 73, 68, 4);
            // The lock plate is 8 wide over a gap of 6, so it overlaps each door by 1 and has to
            // come after both panels.
            p.add({rect(61, 60, 8, 16, kBrass), circle(65, 66, 2, kWoodDeep), rect(4, 116, 122, 8, kWoodDark),
                   poly({{30, 124}, {100, 124}, {90, 130}, {40, 130}}, kWoodDark)});
          }};
}

Prop musicBoxTable() {
  return {120, 110, [](const Pen& p) {
            p.add({rect(12, 64, 96, 10, kWoodLight), rect(12, 72, 96, 3, kWoodDark), rect(20, 75, 8, 35, kWoodDark),
                   rect(92, 75, 8, 35, kWoodDark), rect(26, 96, 68, 5, kWoodDark)});
            // The dark slot in the lid, 52 to 68 across and 24 to 28 down, lies inside scene 1's
            // use box {48, 22, 24, 7}; keep the two together. The three shapes from x = 94
            // rightwards make the crank.
            p.add({rect(26, 32, 68, 32, "#6e1f24"), rect(26, 32, 68, 32).stroke("#3a0f12", 2),
                   poly({{22, 32}, {98, 32}, {92, 20}, {28, 20}}, "#8c2a30"), rect(26, 44, 68, 6, kBrass),
                   rect(52, 24, 16, 4, kIronDark), circle(60, 54, 5, kBrassLight), line(94, 46, 108, 46, kBrassDark, 3),
                   line(108, 46, 108, 36, kBrassDark, 3), circle(108, 35, 3, kWoodDark)});
            // The two notes rise above the prop's own box, to y = -6, so the declared height of
            // 110 does not bound the drawing. Their heads have a fully transparent fill and show
            // as rings.
            p.add({ellipse(40, 8, 10, 10, "#00000000").stroke("#3b2414", 2), line(49, 13, 49, -2, "#3b2414", 2),
                   ellipse(62, 4, 9, 9, "#00000000").stroke("#3b2414", 2), line(70, 8, 70, -6, "#3b2414", 2)});
          }};
}

// Scene 1's use box {0, 14, 16, 92} covers the left side of the frame at exactly the height of the
// picture, 14 to 106. A change to the frame's border or the picture's height has to be carried
// over there.
Prop landscapePainting() {
  return {150, 120, [](const Pen& p) {
            p.add({rect(0, 0, 150, 120, kBrassDark), rect(4, 4, 142, 112, kBrass), rect(12, 12, 126, 96, kBrassDark),
                   rect(14, 14, 122, 92, "#e9c987")});
            p.add({rect(14, 14, 122, 50, "#9cc0d8"), circle(110, 34, 10, "#fff2c0"),
                   poly({{14, 70}, {50, 46}, {84, 64}, {110, 50}, {136, 62}, {136, 106}, {14, 106}}, "#5d8a4a"),
                   poly({{14, 86}, {60, 74}, {136, 84}, {136, 106}, {14, 106}}, "#3f6a34"), rect(40, 56, 6, 24, "#4a2c14"),
                   circle(43, 52, 12, "#2f5a2a"), rect(86, 70, 22, 16, "#d9c08e"), poly({{84, 70}, {97, 60}, {110, 70}}, "#8c2a30")});
            p.add({rect(60, 108, 30, 8, kBrassLight), rect(60, 108, 30, 8).stroke(kBrassDark, 1)});
          }};
}

// Panes count from the left as green, red, blue, gold. Scene 1 picks them by index (its first
// stage, red, uses pane 1 and its second, green, pane 0), so reordering the colours here would
// part the lamp from its stages.
Prop stainedLamp() {
  return {70, 180, [](const Pen& p) {
            p.add({ellipse(13, 170, 44, 10, kWoodDeep), rect(32, 56, 6, 116, kBrassDark), rect(33, 56, 2, 116, kBrassLight),
                   circle(35, 110, 6, kBrass)});
            // a shade of four coloured glass panes
            const char* panes[] = {"#2fae6a", "#d2334a", "#3c6fd6", "#f0c040"};
            // The shade is 42 wide at the top and 58 at the bottom, so a quarter is 10.5 above and
            // 14.5 below. Pane 1 runs from 24.5 to 35 at the top and from 20.5 to 35 at the
            // bottom.
            for (int i = 0; i < 4; ++i)
              p.add(poly({{14 + 10.5 * i, 12}, {14 + 10.5 * (i + 1), 12}, {6 + 14.5 * (i + 1), 56}, {6 + 14.5 * i, 56}}, panes[i]));
            // The three inner lines repeat the pane edges as plain numbers and must follow any
            // change to the steps of 10.5 and 14.5.
            p.add({poly({{14, 12}, {56, 12}, {64, 56}, {6, 56}}).stroke(kBrassDark, 2), line(24.5, 12, 20.5, 56, kBrassDark, 1.5),
                   line(35, 12, 35, 56, kBrassDark, 1.5), line(45.5, 12, 49.5, 56, kBrassDark, 1.5), rect(26, 4, 18, 8, kBrassDark), rect(4, 56, 62, 4, kBrassDark)});
            for (int i = 0; i < 7; ++i) p.add(line(8 + i * 9, 60, 8 + i * 9, 66, kBrass, 2));
          }};
}

// Panels and handle have the same layout as the leaf in scene 2's door, shifted by this leaf's
// corner (14, 34): the panel at (24, 46) here is the one at (10, 12) there.
Prop studyDoor() {
  return {140, 250, [](const Pen& p) {
            p.add({rect(0, 20, 140, 230, kWoodDeep), rect(8, 28, 124, 222, kWoodDark), rect(14, 34, 112, 216, "#6b3f22")});
            panel(p, 24, 46, 40, 80);
            panel(p, 76, 46, 40, 80);
            panel(p, 24, 140, 40, 96);
            panel(p, 76, 140, 40, 96);
            p.add({circle(112, 136, 7, kBrassDark), circle(111, 135, 5, kBrass), rect(106, 146, 10, 18, kBrass),
                   rect(109.5, 150, 3, 9, kWoodDeep), rect(0, 14, 140, 10, kWoodLight), rect(0, 12, 140, 3, kWoodDark)});
          }};
}

// Draws straight onto the caller's pen, centred on x = 70, the middle of a door 140 wide, and
// mostly at negative y. Scene 2 moves the pen down by 30, which puts the lamp's top at y = 4; the
// outer glow still reaches -12. The glow is added first so that it stays behind the lamp.
void doorLamp(const Pen& p, bool lit) {
  if (lit) p.add({circle(70, -8, 34, "#ffd36a30"), circle(70, -8, 20, "#ffd36a50")});
  p.add({rect(50, -2, 40, 6, kBrassDark), poly({{56, -2}, {84, -2}, {78, -20}, {62, -20}}, lit ? "#ffe27a" : "#5a4a30"),
         poly({{56, -2}, {84, -2}, {78, -20}, {62, -20}}).stroke(kBrassDark, 2), rect(64, -26, 12, 6, kBrassDark)});
}

Prop shelfLockbox() {
  return {110, 80, [](const Pen& p) {
            p.add({rect(0, 66, 110, 8, kWoodLight), rect(0, 72, 110, 3, kWoodDark), poly({{10, 74}, {22, 74}, {10, 80}}, kWoodDark),
                   poly({{100, 74}, {88, 74}, {100, 80}}, kWoodDark)});
            p.add({rect(10, 14, 90, 52, kWood), rect(10, 14, 90, 52).stroke(kWoodDark, 2), rect(10, 8, 90, 8, kWoodLight),
                   rect(16, 24, 78, 28, kWoodDark)});
            // Four windows in steps of 19, the last from 77 to 91, inside the recess that ends at
            // 94. The number is fixed here and not read from the level file, so a changed dial
            // count needs a change to this drawing.
            for (int i = 0; i < 4; ++i) p.add({rect(20 + i * 19, 27, 14, 22, "#f4ead0"), rect(20 + i * 19, 36, 14, 3, "#00000030")});
            p.add({rect(48, 54, 14, 8, kBrass)});
          }};
}

Prop floorSafe() {
  return {120, 110, [](const Pen& p) {
            p.add({rect(10, 96, 12, 14, kIronDark), rect(98, 96, 12, 14, kIronDark), rect(4, 4, 112, 94, kIronDark),
                   rect(8, 8, 104, 86, kIron), rect(16, 16, 88, 70, kIronDark), rect(18, 18, 84, 66, "#5d626a"),
                   rect(8, 8, 104, 4, kIronLight)});
            // Centres at 34, 60 and 86 keep the row symmetric about the safe's middle, with 6
            // units between neighbouring dials of radius 10. This count is fixed as well.
            for (int i = 0; i < 3; ++i) dial(p, 34 + i * 26, 42, 10);
            p.add({rect(40, 62, 40, 8, kBrass), rect(40, 62, 40, 8).stroke(kBrassDark, 1.5), circle(18, 24, 2, kIronLight),
                   circle(102, 24, 2, kIronLight), circle(18, 78, 2, kIronLight), circle(102, 78, 2, kIronLight)});
          }};
}

Prop longcaseClock() {
  return {80, 290, [](const Pen& p) {
            p.add({poly({{4, 24}, {40, 0}, {76, 24}}, kWoodDark), rect(6, 22, 68, 74, kWood), rect(6, 22, 68, 74).stroke(kWoodDark, 2),
                   circle(40, 58, 27, kBrass), circle(40, 58, 23, "#fff4dc")});
            for (int i = 0; i < 12; ++i) {
              // The angle is taken clockwise from twelve: sine goes to x, and cosine is subtracted
              // because y grows downwards. i = 0 gives (40, 39) and i = 3 gives (59, 58).
              double a = i * 3.14159265 / 6;
              p.add(circle(40 + 19 * std::sin(a), 58 - 19 * std::cos(a), 1.8, "#3b2414"));
            }
            p.add({line(40, 58, 40, 42, "#3b2414", 2.5), line(40, 58, 52, 62, "#3b2414", 2.5), circle(40, 58, 2.5, "#3b2414"),
                   rect(14, 96, 52, 150, kWood), rect(14, 96, 52, 150).stroke(kWoodDark, 2), rect(24, 110, 32, 110, "#2a1a10"),
                   line(40, 110, 40, 190, kBrass, 2), circle(40, 196, 11, kBrass), circle(38, 194, 5, kBrassLight),
                   rect(6, 246, 68, 44, kWoodDark), rect(10, 250, 60, 36, kWood)});
            // The four plates span 20 to 60, leaving 10 on either side of the base panel.
            for (int i = 0; i < 4; ++i) p.add(rect(20 + i * 11, 258, 7, 20, "#f4ead0"));
          }};
}

Prop glassDome() {
  return {70, 120, [](const Pen& p) {
            // The glass is translucent and comes after the cushion, so the cushion shows through
            // it. Its fill and its outline are two polygons with the same points; edit both or the
            // rim leaves the glass.
            p.add({rect(22, 70, 26, 44, kWoodLight), rect(22, 70, 26, 44).stroke(kWoodDark, 1.5), rect(14, 110, 42, 10, kWoodDark),
                   rect(12, 62, 46, 10, kWoodDark), ellipse(18, 50, 34, 14, "#8c2a30"),
                   poly({{12, 62}, {12, 26}, {20, 10}, {35, 4}, {50, 10}, {58, 26}, {58, 62}}, "#cfe8f040"),
                   poly({{12, 62}, {12, 26}, {20, 10}, {35, 4}, {50, 10}, {58, 26}, {58, 62}}).stroke("#dff4ff", 1.5),
                   rect(18, 18, 5, 36, "#ffffff60"), circle(35, 4, 3, kBrass)});
          }};
}

Prop candleSconce() {
  return {70, 100, [](const Pen& p) {
            p.add({rrect(27, 30, 16, 60, 8, kBrassDark), rrect(29, 32, 12, 56, 6, kBrass), line(35, 70, 10, 56, kBrassDark, 4),
                   line(35, 70, 60, 56, kBrassDark, 4), line(35, 60, 35, 44, kBrassDark, 4), ellipse(2, 52, 18, 6, kBrass),
                   ellipse(52, 52, 18, 6, kBrass), ellipse(27, 40, 18, 6, kBrass)});
            // 7 and 57 are the left edges of candles 8 wide, putting their middles at 11 and 61,
            // over the middles of the side cups. The candles end at y 52, where those cups begin.
            for (double x : {7.0, 57.0}) p.add({rect(x, 24, 8, 28, "#f4ead0"), line(x + 4, 24, x + 4, 19, "#3b2414", 1.5)});
            p.add({rect(31, 12, 8, 28, "#f4ead0"), line(35, 12, 35, 7, "#3b2414", 1.5)});
          }};
}

Prop bookBox() {
  return {110, 80, [](const Pen& p) {
            p.add({rect(0, 70, 110, 10, kWoodDark), rect(8, 10, 94, 60, "#2f5a2a"), rect(8, 10, 94, 60).stroke("#173216", 2),
                   rect(8, 10, 12, 60, "#173216"), rect(26, 18, 68, 6, kBrass), rect(26, 56, 68, 6, kBrass),
                   rect(36, 28, 48, 24, "#173216")});
            // The two dials sit 12 to either side of (60, 40), the centre of the dark plate.
            dial(p, 48, 40, 9);
            dial(p, 72, 40, 9);
          }};
}

Prop mosaicPicture() {
  return {140, 110, [](const Pen& p) {
            p.add({rect(0, 0, 140, 110, kWoodDark), rect(5, 5, 130, 100, kBrass), rect(11, 11, 118, 88, "#2a1a10")});
            const char* tiles[] = {"#d2334a", "#f0c040", "#3c6fd6", "#2fae6a", "#8a5cc8", "#f0952a", "#5fb8c8"};
            for (int i = 0; i < 7; ++i) {
              // Rows come from integer division: four tiles above, three below. The lower row is
              // shifted by 14, half a step of 28, to centre it: tile 4 lands at (29, 57) and tile
              // 6 ends at x = 111, while the upper row spans 15 to 125.
              double x = 15 + (i % 4) * 28 + (i >= 4 ? 14 : 0), y = 15 + (i / 4) * 42;
              p.add({rect(x, y, 26, 38, tiles[i]), rect(x, y, 26, 38).stroke("#2a1a10", 2), poly({{x + 4, y + 4}, {x + 14, y + 4}, {x + 4, y + 16}}, "#ffffff40")});
            }
          }};
}

Prop typewriterTable() {
  return {150, 130, [](const Pen& p) {
            p.add({rect(6, 78, 138, 10, kWoodLight), rect(6, 86, 138, 3, kWoodDark), rect(14, 89, 10, 41, kWoodDark),
                   rect(126, 89, 10, 41, kWoodDark)});
            p.add({poly({{24, 78}, {126, 78}, {116, 36}, {34, 36}}, "#2b2b2b"), rect(34, 22, 82, 16, "#3a3a3a"),
                   rect(20, 16, 110, 8, "#1c1c1c"), circle(20, 20, 6, "#1c1c1c"), circle(130, 20, 6, "#1c1c1c"),
                   rect(52, 2, 46, 16, "#f6ecd2")});
            for (int r = 0; r < 4; ++r)
              for (int c = 0; c < 4; ++c) {
                // Each row moves left by 2, which follows the slope of the body's left side (10
                // across in 42 down, or about 2 in 8.5). The key pitch stays 16, so the first key
                // is centred at (54, 47) and the last at (96, 72.5).
                double x = 48 + c * 16 - r * 2, y = 44 + r * 8.5;
                p.add(circle(x + 6, y + 3, 3.6, "#e8e0cc"));
              }
          }};
}

Prop lowCupboard() {
  return {150, 100, [](const Pen& p) {
            p.add({rect(0, 0, 150, 10, kWoodLight), rect(0, 8, 150, 3, kWoodDark), rect(6, 11, 138, 80, kWood),
                   rect(6, 11, 138, 80).stroke(kWoodDark, 2)});
            panel(p, 14, 18, 58, 66);
            panel(p, 78, 18, 58, 66);
            // The lock plate covers the gap between the doors (72 to 78) and 4 units of each door,
            // so it must follow the panels.
            p.add({rect(68, 40, 14, 22, kBrass), rect(68, 40, 14, 22).stroke(kBrassDark, 1), circle(75, 48, 3, kWoodDeep),
                   rect(73.5, 49, 3, 8, kWoodDeep), rect(10, 91, 12, 9, kWoodDark), rect(128, 91, 12, 9, kWoodDark)});
          }};
}

Prop chessTable() {
  return {140, 120, [](const Pen& p) {
            p.add({rect(64, 60, 12, 52, kWoodDark), ellipse(40, 108, 60, 12, kWoodDark)});
            p.add({poly({{10, 60}, {130, 60}, {118, 30}, {22, 30}}, kWoodLight)});
            for (int r = 0; r < 5; ++r)
              for (int c = 0; c < 5; ++c) {
                // A board of five by five seen at an angle: each row is 5.6 deep, and 4.8 wider
                // than the row behind it, half of that on each side, so it stays centred on x =
                // 70. Row 0 spans 24 to 116, row 4 spans 14.4 to 125.6.
                double t0 = 32 + r * 5.6, t1 = t0 + 5.6;
                double l0 = 24 - r * 2.4 + c * (92 + r * 4.8) / 5, l1 = l0 + (92 + r * 4.8) / 5;
                // Only the 12 squares with an odd r + c are painted; the light ones are the table
                // top showing through, so the corners are light.
                if ((r + c) % 2) p.add(poly({{l0, t0}, {l1, t0}, {l1 - 0.5, t1}, {l0 - 0.5, t1}}, "#2a1a10"));
              }
            p.add({rect(8, 60, 124, 6, kWoodDark)});
            // The knights come last so that they stand in front of the board.
            icons::knight(p.at(50, 26, 0.5), icons::ebony);
            icons::knight(p.at(92, 28, 0.45), icons::wax);
          }};
}

Prop marbleGameTable() {
  return {140, 100, [](const Pen& p) {
            p.add({rect(6, 56, 128, 10, kWoodLight), rect(6, 64, 128, 3, kWoodDark), rect(14, 67, 10, 33, kWoodDark),
                   rect(116, 67, 10, 33, kWoodDark), poly({{20, 56}, {120, 56}, {110, 20}, {30, 20}}, "#6e1f24"),
                   poly({{20, 56}, {120, 56}, {110, 20}, {30, 20}}).stroke("#3a0f12", 2)});
            const char* balls[] = {"#f0c040", "#d2334a", "#3c6fd6", "#2fae6a"};
            for (int r = 0; r < 3; ++r)
              for (int c = 0; c < 4; ++c) {
                // A row of holes moves left by 3 for each step towards the front. Row 1, column 2
                // is at (77, 38).
                double x = 40 + c * 20 - r * 3 + r * 0.0, y = 28 + r * 10;
                p.add(circle(x + r * 0.0, y, 3.5, "#3a0f12"));
                // Counting holes row by row, every third one holds a marble: 0, 3, 6 and 9. The
                // marble is larger than the hole and sits 1 higher, leaving a sliver of 0.3 of the
                // hole visible below it.
                if ((r * 4 + c) % 3 == 0) p.add(circle(x, y - 1, 4.2, balls[(r + c) % 4]));
              }
          }};
}

Prop marbleBust() {
  return {90, 190, [](const Pen& p) {
            p.add({rect(20, 90, 50, 90, "#d8d2c6"), rect(20, 90, 50, 90).stroke("#8a8478", 1.5), rect(14, 84, 62, 10, "#e8e2d6"),
                   rect(14, 176, 62, 14, "#bdb6a8"), line(30, 96, 30, 172, "#ffffff60", 3)});
            // The neck is added before the head so that the chin overlaps it, and the hair after
            // the head so that it covers the crown.
            p.add({poly({{12, 84}, {20, 62}, {34, 56}, {56, 56}, {70, 62}, {78, 84}}, "#eeeae2"),
                   rect(37, 44, 16, 16, "#e4ded2"), ellipse(28, 6, 34, 44, "#f2eee6"), ellipse(28, 6, 34, 44).stroke("#a8a294", 1.5),
                   poly({{28, 20}, {34, 4}, {46, 0}, {58, 8}, {62, 20}, {56, 14}, {40, 12}}, "#d8d2c6"),
                   line(40, 26, 40, 32, "#a8a294", 1.5), line(50, 26, 50, 32, "#a8a294", 1.5), line(42, 38, 50, 38, "#a8a294", 1.5),
                   ellipse(34, 60, 22, 8, "#d8d2c6")});
          }};
}

Prop owlIdol() {
  return {70, 80, [](const Pen& p) {
            // The eye at x = 26 is red and the one at x = 44 nearly black, which makes this the
            // owl with one eye that scene 4 lists; giving both the same colour would lose that.
            p.add({rect(10, 70, 50, 10, kWoodDark), ellipse(14, 22, 42, 52, "#8a7a5a"), ellipse(14, 22, 42, 52).stroke("#4a3e2a", 1.5),
                   poly({{14, 30}, {18, 12}, {28, 24}, {42, 24}, {52, 12}, {56, 30}}, "#8a7a5a"), circle(26, 36, 8, "#4a3e2a"),
                   circle(44, 36, 8, "#4a3e2a"), circle(26, 36, 5, "#d2334a"), circle(44, 36, 5, "#1c1410"),
                   poly({{32, 42}, {38, 42}, {35, 50}}, kBrass)});
            for (int i = 0; i < 3; ++i) p.add(line(22 + i * 10, 56, 26 + i * 10, 62, "#4a3e2a", 1.5));
          }};
}

Prop inkstand() {
  return {80, 70, [](const Pen& p) {
            p.add({rect(0, 56, 80, 14, kWoodDark), rect(2, 54, 76, 4, kWoodLight), poly({{8, 54}, {40, 54}, {44, 44}, {12, 44}}, "#f6ecd2"),
                   rect(48, 30, 22, 24, "#1d3b66"), rect(48, 30, 22, 24).stroke("#0c1a33", 1.5), rect(52, 24, 14, 7, kBrass),
                   ellipse(51, 27, 16, 6, kBrassDark), line(12, 48, 38, 48, "#9c7a45", 1), line(14, 51, 36, 51, "#9c7a45", 1),
                   poly({{24, 44}, {28, 40}, {20, 46}}, "#9c7a45")});
          }};
}

Prop mantelClock() {
  return {80, 90, [](const Pen& p) {
            // The hands are drawn at about eight o'clock and are part of the picture; no level key
            // sets them.
            p.add({rect(4, 78, 72, 12, kWoodDark), poly({{8, 78}, {8, 36}, {20, 14}, {40, 6}, {60, 14}, {72, 36}, {72, 78}}, kWood),
                   poly({{8, 78}, {8, 36}, {20, 14}, {40, 6}, {60, 14}, {72, 36}, {72, 78}}).stroke(kWoodDark, 2),
                   circle(40, 42, 22, kBrass), circle(40, 42, 18, "#fff4dc"), line(40, 42, 40, 28, "#3b2414", 2),
                   line(40, 42, 30, 48, "#3b2414", 2), circle(40, 42, 2.5, "#3b2414"), circle(40, 70, 5, "#2a1a10"),
                   circle(40, 70, 5).stroke(kBrassDark, 1.5)});
          }};
}

Prop chimePanel() {
  return {100, 110, [](const Pen& p) {
            p.add({rrect(4, 8, 92, 100, 8, kWoodDark), rrect(8, 12, 84, 92, 6, kWood), rect(20, 0, 60, 10, kBrassDark)});
            const char* colours[] = {"#d2334a", "#2fae6a", "#3c6fd6", "#f0c040"};
            for (int i = 0; i < 4; ++i) {
              // Chimes fill the panel row by row at x 30 or 70 and y 40 or 80: red, green, then
              // blue, gold. Scene 1's lamp stages follow this order, which differs from the order
              // of the lamp's panes.
              double x = 30 + (i % 2) * 40, y = 40 + (i / 2) * 40;
              p.add({circle(x, y, 14, "#2a1a10"), circle(x, y - 1, 11, colours[i]), circle(x - 3, y - 5, 3.5, "#ffffff60")});
            }
            p.add({ellipse(40, 18, 20, 10, kBrass)});
          }};
}

}  // namespace art::levels::level1
