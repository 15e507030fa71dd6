/*
 * Each fitting is built as a width, a height and a drawing function that paints it through a Pen
 * in the prop's own units; nothing is painted until that function runs. Shapes are laid from back
 * to front, so the order inside each p.add, and between the calls, decides what covers what. Small
 * helpers for bolts, dials and boards share one set of colours with the fittings. The door
 * differs: it returns a DoorArt whose frame and leaf are drawn separately, the leaf from its own
 * corner.
 */
#include "kits/cellar/cellar_props.h"

#include <cmath>
#include <string>

#include "art_builder.h"
#include "common/icons.h"

namespace art::levels::level2 {

namespace {
// The drawing functions read these without capturing them, as they live for the whole program.
// They are built at start-up, so a fitting must not be drawn from another file's static
// initialiser, which may run first.
const std::string kIron = "#4d5158", kIronDark = "#25282d", kIronLight = "#8a9099", kSteel = "#7d8a96";
const std::string kRust = "#8a4a2a", kRustLight = "#b8663a";
const std::string kCrate = "#9a7a4a", kCrateDark = "#5a4426", kCrateLight = "#c4a06a";
const std::string kPaint = "#3f6a5a", kPaintDark = "#22403a";
const std::string kCopper = "#c9733f", kCopperDark = "#6e3517";

// The highlight moves by a fixed 0.6 while its radius follows r. At 2.5 it reaches about 2.2 from
// the centre and stays on the head; below a radius of about 1.9 it would stick out.
void bolt(const Pen& p, double x, double y, double r = 2.5) { p.add({circle(x, y, r, kIronDark), circle(x - 0.6, y - 0.6, r * 0.55, kIronLight)}); }
// Sizes follow r except the mark's width, which stays 2. For r = 10 the rim is 2 wide and the mark
// runs from 7 to 3 above the centre. It points straight up, as no value is passed in.
void dial(const Pen& p, double cx, double cy, double r) {
  p.add({circle(cx, cy, r, kIronDark), circle(cx, cy, r * 0.8, "#d8dde2"), line(cx, cy - r * 0.7, cx, cy - r * 0.3, kIronDark, 2),
         circle(cx, cy, r * 0.18, kIronDark)});
}
// Draws n boards of equal height as one filled rectangle with n - 1 seams over it, then an outline
// that covers the seams' ends. With n of 1 or less no seam is drawn, so n = 0 never divides.
void planks(const Pen& p, double x, double y, double w, double h, int n) {
  p.add(rect(x, y, w, h, kCrate));
  // h is a double, so the seams are not rounded to whole units: the crate's y 20, h 76 and n 3
  // give 45.33 and 70.67.
  for (int i = 1; i < n; ++i) p.add(line(x, y + h * i / n, x + w, y + h * i / n, kCrateDark, 2));
  p.add(rect(x, y, w, h).stroke(kCrateDark, 2.5));
}
}  // namespace

Prop workbenchVice() {
  return {210, 132, [](const Pen& p) {
            p.add({rect(0, 44, 210, 16, kCrateLight), rect(0, 58, 210, 4, kCrateDark), rect(10, 62, 14, 70, kCrateDark),
                   rect(186, 62, 14, 70, kCrateDark), rect(10, 108, 190, 8, kCrateDark), rect(30, 112, 60, 20, "#3a3f46"),
                   rect(110, 112, 50, 20, kRust)});
            // the vice, with its screw and handle
            p.add({rect(120, 20, 60, 24, kPaint), rect(120, 20, 60, 24).stroke(kPaintDark, 2), rect(150, 8, 34, 36, kPaint),
                   rect(150, 8, 34, 36).stroke(kPaintDark, 2), rect(112, 14, 10, 24, kIronLight), line(184, 26, 206, 26, kIronLight, 4),
                   line(206, 14, 206, 38, kIronLight, 4), rect(144, 8, 8, 20, kIronDark)});
            // a few loose tools
            p.add({line(20, 40, 70, 30, "#a8743f", 5), rect(66, 22, 16, 16, kIron), line(84, 40, 104, 38, kIronLight, 3)});
          }};
}

Prop tileMosaic() {
  return {150, 120, [](const Pen& p) {
            p.add({rect(0, 0, 150, 120, kIronDark), rect(5, 5, 140, 110, kIron)});
            // Row by row, four to a row. Four colours appear three times each, and no tile has its
            // own colour beside, above or below it. The loop's 12 must match this list's length.
            const char* tiles[] = {"#c9733f", "#5b86b0", "#d9c08e", "#7a9a3a", "#d9c08e", "#c9733f",
                                   "#7a9a3a", "#5b86b0", "#5b86b0", "#d9c08e", "#c9733f", "#7a9a3a"};
            for (int i = 0; i < 12; ++i) {
              // i % 4 is the column and i / 4, in whole numbers, the row: tile 7 goes to column 3,
              // row 1, at (110, 44). A step of 33 for tiles 30 wide leaves a gap of 3.
              double x = 11 + (i % 4) * 33, y = 11 + (i / 4) * 33;
              p.add({rect(x, y, 30, 30, tiles[i]), rect(x, y, 30, 30).stroke(kIronDark, 1.5), rect(x + 3, y + 3, 10, 3, "#ffffff40")});
            }
            for (double x : {8.0, 142.0})
              for (double y : {8.0, 112.0}) bolt(p, x, y);
          }};
}

Prop locker() {
  return {68, 268, [](const Pen& p) {
            p.add({rect(0, 0, 68, 262, kPaintDark), rect(4, 4, 60, 254, kPaint), rect(0, 258, 68, 10, kIronDark)});
            for (int i = 0; i < 5; ++i) p.add(line(14, 16 + i * 7, 54, 16 + i * 7, kPaintDark, 2.5));
            p.add({rect(10, 90, 48, 60, kPaintDark), rect(12, 92, 44, 56, "#c4cbd3")});
            for (int i = 0; i < 3; ++i) dial(p, 21 + i * 13, 120, 6);
            p.add({rect(48, 160, 8, 34, kIronLight), rect(4, 128, 3, 40, kIronDark), rect(8, 230, 52, 3, kPaintDark)});
          }};
}

Prop fuseBox() {
  return {130, 124, [](const Pen& pen) {
            // Moves the origin down 14 so that the yellow zigzag, whose top is at -14, starts at
            // the prop's upper edge; the box, 110 high, then ends at 124, the height given above.
            Pen p = pen.at(0, 14);
            p.add({rect(0, 0, 130, 110, kIronDark), rect(4, 4, 122, 102, "#6a747e"), rect(4, 4, 122, 4, kIronLight),
                   rect(12, 14, 106, 82, "#2d3036")});
            for (int i = 0; i < 6; ++i) {
              double x = 18 + (i % 3) * 34, y = 20 + (i / 3) * 38;
              p.add({rect(x, y, 28, 32, "#e6dcc2"), rect(x, y, 28, 32).stroke("#8a7a5a", 1.5), line(x + 6, y + 16, x + 22, y + 16, kCopperDark, 2)});
            }
            p.add({poly({{56, -14}, {74, -14}, {62, 0}, {70, 0}, {52, 20}, {60, 4}, {50, 4}}, "#f0c040")});
          }};
}

Prop toolChest() {
  return {130, 92, [](const Pen& p) {
            p.add({rect(0, 84, 130, 8, kCrateDark), rect(6, 30, 118, 56, "#b6432f"), rect(6, 30, 118, 56).stroke("#6e2418", 2),
                   rect(6, 24, 118, 10, "#d05a40"), rect(46, 8, 38, 6, kIronDark), rect(44, 8, 6, 20, kIronDark), rect(80, 8, 6, 20, kIronDark),
                   rect(14, 44, 102, 3, "#6e2418"), rect(14, 62, 102, 3, "#6e2418"), rect(56, 36, 18, 8, kIronLight)});
          }};
}

Prop pipeValve() {
  return {130, 112, [](const Pen& p) {
            p.add({rect(0, 46, 130, 18, kCopper), rect(0, 46, 130, 5, "#f2b58a"), rect(0, 60, 130, 4, kCopperDark),
                   rect(52, 64, 18, 48, kCopper), rect(52, 64, 5, 48, "#f2b58a"), rect(46, 40, 30, 30, kCopperDark),
                   rect(20, 42, 10, 26, kCopperDark), rect(100, 42, 10, 26, kCopperDark), rect(56, 20, 10, 22, kIronDark)});
            p.add(circle(61, 18, 17).stroke("#8a2a20", 5));
            for (int i = 0; i < 4; ++i) {
              // Four spokes a quarter turn apart, turned by 0.4 radians so that none is upright or
              // level. The first ends near (75.7, 24.2); a length of 16 puts the ends on the ring,
              // whose stroke of 5 covers radii 14.5 to 19.5.
              double a = i * 3.14159265 / 2 + 0.4;
              p.add(line(61, 18, 61 + 16 * std::cos(a), 18 + 16 * std::sin(a), "#b6432f", 3.5));
            }
            p.add({circle(61, 18, 4, kIronDark), circle(90, 80, 9, "#d8dde2"), circle(90, 80, 9).stroke(kIronDark, 2),
                   line(90, 80, 95, 75, "#b6432f", 1.5), rect(88, 64, 4, 8, kCopperDark)});
          }};
}

Prop crate() {
  return {140, 96, [](const Pen& p) {
            planks(p, 4, 20, 132, 76, 3);
            // Order matters here: the lid hides the brace's upper end, and the label comes after
            // the brace, which passes through the middle of it at (70, 58).
            p.add({line(4, 20, 136, 96, kCrateDark, 4), rect(0, 12, 140, 12, kCrateLight), rect(0, 12, 140, 12).stroke(kCrateDark, 2),
                   text(30, 44, 80, 28, "FRAGILE", 13, "#6e2418").bold()});
            for (double x : {10.0, 130.0}) bolt(p, x, 18);
          }};
}

Prop barrel() {
  return {100, 130, [](const Pen& p) {
            // The same outline is given twice, once filled and once as a stroke, so a change to
            // one list must be made in the other.
            p.add({poly({{12, 14}, {88, 14}, {98, 64}, {88, 124}, {12, 124}, {2, 64}}, "#8a5a33"),
                   poly({{12, 14}, {88, 14}, {98, 64}, {88, 124}, {12, 124}, {2, 64}}).stroke("#4a2c14", 2)});
            for (double x : {30.0, 50.0, 70.0}) p.add(line(x, 16, x + (x - 50) * 0.2, 122, "#5a3719", 1.5));
            p.add({rect(4, 34, 92, 8, kIron), rect(2, 84, 96, 8, kIron), ellipse(8, 4, 84, 20, "#a8743f"), ellipse(8, 4, 84, 20).stroke("#4a2c14", 2),
                   line(18, 14, 82, 14, "#5a3719", 1.5), circle(50, 14, 4, kIronDark)});
          }};
}

Prop leverSwitch() {
  return {90, 110, [](const Pen& p) {
            p.add({rect(8, 6, 74, 98, kIronDark), rect(12, 10, 66, 90, "#6a747e"), rect(24, 26, 42, 58, "#2d3036"),
                   rect(36, 54, 18, 8, kIronLight), line(45, 58, 45, 30, "#c4cbd3", 5), rect(36, 20, 18, 12, "#b6432f"),
                   rect(30, 86, 30, 10, "#e6dcc2"), text(30, 86, 30, 10, "OFF", 8, "#2d3036"), rect(40, 0, 10, 8, kIronDark),
                   rect(42, 104, 6, 6, kIronDark)});
            for (double y : {14.0, 96.0}) { bolt(p, 16, y); bolt(p, 74, y); }
          }};
}

Prop chalkboard() {
  return {130, 96, [](const Pen& p) {
            p.add({rect(0, 0, 130, 96, "#6b4428"), rect(6, 6, 118, 84, "#2c3a32"), rect(0, 90, 130, 6, "#8e5f38")});
            p.add({line(18, 24, 54, 24, "#e8e8e0", 2), line(18, 38, 80, 38, "#e8e8e0", 2), line(18, 52, 46, 52, "#e8e8e0", 2),
                   circle(96, 40, 14).stroke("#e8e8e0", 2), line(96, 30, 96, 40, "#e8e8e0", 2), line(96, 40, 104, 44, "#e8e8e0", 2),
                   rect(20, 86, 14, 4, "#f6ecd2")});
          }};
}

Prop looseBricks() {
  return {90, 90, [](const Pen& p) {
            p.add({rect(0, 0, 90, 90, "#4a5560"), rect(0, 0, 90, 90).stroke("#36404a", 2)});
            for (int r = 0; r < 4; ++r)
              for (int c = 0; c < 3; ++c) {
                // Odd rows move right by 14, about half the step of 29, so the upright joints do
                // not line up from row to row.
                double x = 3 + c * 29 + (r % 2 ? 14 : 0), y = 3 + r * 22;
                // Leaves out a brick that would run past the panel: in an odd row the third would
                // end at 3 + 58 + 14 + 26 = 101. In an even row it ends at 87 and stays, so the
                // rows hold three and two in turn.
                if (x + 26 > 88) continue;
                // The second brick of the second row is lighter and shifted by (3, 2), from (46,
                // 25) to (49, 27). It ends at y 46, just above the next row at 47.
                bool loose = r == 1 && c == 1;
                p.add({rect(x + (loose ? 3 : 0), y + (loose ? 2 : 0), 26, 19, loose ? "#9a5a3a" : "#8a4a2a"),
                       rect(x + (loose ? 3 : 0), y + (loose ? 2 : 0), 26, 19).stroke("#4a2414", 1.5)});
              }
            p.add({line(30, 26, 20, 40, "#2d3036", 1.5), line(60, 50, 70, 64, "#2d3036", 1.5)});
          }};
}

Prop boiler() {
  return {170, 262, [](const Pen& p) {
            // The last two digits of an eight-digit colour are its opacity. The two glowing ovals
            // are see-through, so they must come after the dark fire opening, and they add up
            // where the smaller lies in the larger.
            p.add({rect(20, 242, 130, 20, kIronDark), rrect(24, 40, 122, 206, 30, "#6a3a2a"), rrect(24, 40, 122, 206, 30).stroke("#3a1a10", 3),
                   rect(24, 100, 122, 8, kIron), rect(24, 190, 122, 8, kIron), rect(70, 0, 30, 44, kIron), rect(70, 0, 30, 44).stroke(kIronDark, 2),
                   rect(54, 128, 62, 50, kIronDark), rect(60, 134, 50, 38, "#1c1410"), ellipse(64, 148, 42, 22, "#f0952a60"),
                   ellipse(74, 152, 22, 14, "#ffb84a90"), circle(40, 70, 14, "#d8dde2"), circle(40, 70, 14).stroke(kIronDark, 3),
                   line(40, 70, 46, 62, "#b6432f", 2), rect(130, 60, 40, 10, kCopper), rect(160, 60, 10, 50, kCopper)});
            for (double x : {36.0, 58.0, 80.0, 102.0, 124.0}) { bolt(p, x, 104); bolt(p, x, 194); }
          }};
}

Prop radioTable() {
  return {160, 150, [](const Pen& p) {
            p.add({rect(10, 96, 140, 10, kCrateLight), rect(10, 104, 140, 3, kCrateDark), rect(18, 107, 10, 43, kCrateDark),
                   rect(132, 107, 10, 43, kCrateDark)});
            p.add({poly({{30, 96}, {130, 96}, {130, 30}, {112, 10}, {48, 10}, {30, 30}}, "#8a5a33"),
                   poly({{30, 96}, {130, 96}, {130, 30}, {112, 10}, {48, 10}, {30, 30}}).stroke("#4a2c14", 2.5),
                   rrect(42, 24, 76, 40, 16, "#d9c08e")});
            for (int i = 0; i < 6; ++i) p.add(line(50 + i * 12, 28, 50 + i * 12, 60, "#8a5a33", 2));
            p.add({rect(48, 70, 64, 12, "#f6ecd2"), line(64, 70, 64, 82, "#b6432f", 2), circle(54, 89, 5, "#4a2c14"),
                   circle(106, 89, 5, "#4a2c14"), line(118, 10, 140, 1, kIronLight, 2)});
          }};
}

Prop wallHatch() {
  return {112, 112, [](const Pen& p) {
            p.add({rect(0, 0, 112, 112, kIronDark), rect(6, 6, 100, 100, "#5d6670"), rect(6, 6, 100, 4, kIronLight),
                   rect(94, 40, 10, 32, kIronLight), rect(14, 20, 4, 20, kIronDark), rect(14, 72, 4, 20, kIronDark)});
            for (int i = 0; i < 4; ++i) p.add(line(30, 30 + i * 14, 82, 30 + i * 14, "#3e4852", 3));
            for (double x : {12.0, 100.0}) for (double y : {12.0, 100.0}) bolt(p, x, y);
          }};
}

Prop drainGrate() {
  return {124, 74, [](const Pen& p) {
            p.add({ellipse(0, 10, 124, 64, "#2d3036"), ellipse(8, 16, 108, 52, "#15171a")});
            // The bars have one length though the opening is oval. At x 22 the hole spans about y
            // 24 to 60, so the bar from 20 to 64 rests on the surround at both ends.
            for (int i = 0; i < 7; ++i) p.add(line(22 + i * 13, 20, 22 + i * 13, 64, kIron, 4));
            p.add({line(14, 42, 110, 42, kIron, 4), ellipse(8, 16, 108, 52).stroke(kIronLight, 2)});
          }};
}

Prop pegboard() {
  return {130, 112, [](const Pen& p) {
            p.add({rect(0, 0, 130, 112, "#c4a06a"), rect(0, 0, 130, 112).stroke("#6b4428", 3)});
            for (int r = 0; r < 6; ++r)
              for (int c = 0; c < 7; ++c) p.add(circle(10 + c * 18, 10 + r * 18, 1.6, "#6b4428"));
            // outlines of tools that hang here, two of them missing
            icons::hammer(p.at(30, 34, 0.7), icons::oak);
            p.add({rect(58, 16, 22, 50).stroke("#6b442899", 2), rect(96, 20, 18, 44).stroke("#6b442899", 2)});
            icons::wrench(p.at(34, 82, 0.6), icons::silver);
            icons::pliers(p.at(92, 86, 0.55), icons::crimson);
          }};
}

Prop grinderBench() {
  return {140, 100, [](const Pen& p) {
            p.add({rect(4, 58, 132, 10, kCrateLight), rect(4, 66, 132, 3, kCrateDark), rect(12, 69, 10, 31, kCrateDark),
                   rect(118, 69, 10, 31, kCrateDark)});
            p.add({rect(50, 30, 40, 28, kPaint), rect(50, 30, 40, 28).stroke(kPaintDark, 2), circle(36, 34, 20, "#8a8478"),
                   circle(36, 34, 20).stroke("#4a4640", 2), circle(104, 34, 20, "#8a8478"), circle(104, 34, 20).stroke("#4a4640", 2),
                   circle(36, 34, 4, kIronDark), rect(96, 30, 16, 8, "#2d3036"), rect(60, 52, 20, 6, kIronDark)});
          }};
}

Prop hangingCoat() {
  return {72, 160, [](const Pen& p) {
            p.add({rect(30, 0, 12, 8, kIronDark), line(36, 8, 36, 18, kIronDark, 3),
                   poly({{36, 16}, {62, 30}, {68, 150}, {44, 156}, {36, 60}, {28, 156}, {4, 150}, {10, 30}}, "#5a4a3a"),
                   poly({{36, 16}, {62, 30}, {68, 150}, {44, 156}, {36, 60}, {28, 156}, {4, 150}, {10, 30}}).stroke("#2e241a", 2),
                   poly({{24, 22}, {36, 16}, {48, 22}, {36, 56}}, "#3e3226"), rect(44, 92, 18, 20, "#4a3c2e"),
                   rect(44, 92, 18, 20).stroke("#2e241a", 1.5), poly({{48, 92}, {52, 84}, {56, 92}}, "#f6ecd2")});
            // The buttons keep near the left edge of the coat's split, which slants from (36, 60)
            // to (28, 156).
            for (double y : {66.0, 86.0, 106.0}) p.add(circle(32, y, 2.5, "#c4a06a"));
          }};
}

Prop bottleRack() {
  return {96, 100, [](const Pen& p) {
            p.add({rect(0, 0, 8, 100, kCrateDark), rect(88, 0, 8, 100, kCrateDark)});
            const char* glass[] = {"#2f6a3a", "#6e3517", "#2f6a3a", "#3a3f46", "#6e3517", "#2f6a3a"};
            for (int r = 0; r < 3; ++r) {
              p.add(rect(0, 30 + r * 30, 96, 5, kCrate));
              for (int c = 0; c < 3; ++c) {
                if (r == 1 && c == 2) continue;  // one place empty
                // A bottle's end has radius 10 and its centre at y + 10, so it touches the shelf
                // of its row: in row 0 it ends at 30, where that shelf starts.
                double x = 14 + c * 26, y = 10 + r * 30;
                // Nine places share six colours, so the index wraps round: row 2, column 0 gives 6
                // % 6 and takes the first colour again.
                p.add({circle(x + 8, y + 10, 10, glass[(r * 3 + c) % 6]), circle(x + 8, y + 10, 4, "#00000060"), circle(x + 5, y + 6, 2, "#ffffff50")});
              }
            }
          }};
}

Prop strongbox() {
  return {75, 86, [](const Pen& p) {
            p.add({rect(2, 12, 71, 70, kIronDark), rect(6, 16, 63, 62, "#6a747e"), rect(6, 16, 63, 4, kIronLight),
                   rect(0, 80, 75, 6, kIronDark), rect(24, 4, 28, 10).stroke(kIronDark, 3)});
            dial(p, 26, 44, 10);
            dial(p, 50, 44, 10);
            p.add({rect(26, 62, 24, 6, "#f0c040")});
          }};
}

Prop sink() {
  return {100, 110, [](const Pen& p) {
            p.add({rect(44, 56, 12, 54, "#d8dde2"), rect(40, 104, 20, 6, "#a0a8b0"), rect(0, 36, 100, 24, "#e8ecef"),
                   rect(0, 36, 100, 24).stroke("#8a9099", 2), ellipse(10, 38, 80, 14, "#a0a8b0"), circle(50, 45, 3, "#2d3036"),
                   rect(46, 6, 8, 32, "#c4cbd3"), rect(46, 6, 26, 8, "#c4cbd3"), rect(66, 6, 6, 14, "#c4cbd3"),
                   circle(38, 14, 6, "#b6432f")});
          }};
}

Prop wallSafe() {
  return {110, 100, [](const Pen& p) {
            p.add({rect(0, 0, 110, 100, "#3e4852"), rect(6, 6, 98, 88, kIronDark), rect(10, 10, 90, 80, "#5d6670"),
                   rect(10, 10, 90, 4, kIronLight)});
            for (int i = 0; i < 4; ++i) dial(p, 22 + i * 22, 44, 9);
            p.add({rect(40, 66, 30, 8, "#c4cbd3"), rect(40, 66, 30, 8).stroke(kIronDark, 1.5)});
          }};
}

DoorArt ironDoor() {
  DoorArt a;
  a.w = 110;
  a.h = 260;
  a.frame = [](const Pen& p) {
    p.add({rect(0, 0, 110, 260, "#3e4852"), rect(6, 6, 98, 254, kIronDark), rect(0, 0, 110, 8, "#6a747e")});
  };
  // Where the leaf sits in the door's units. It spans x 12 to 98 in a dark opening from 6 to 104,
  // and 12 + 248 reaches the door's full height of 260.
  a.leafX = 12;
  a.leafY = 12;
  a.leafW = 86;
  a.leafH = 248;
  // Drawn from the leaf's own corner, so (0, 0) here is (12, 12) in the frame. Its first rectangle
  // has to keep the same size as leafW and leafH.
  a.leaf = [](const Pen& p) {
    p.add({rect(0, 0, 86, 248, "#5d6670"), rect(0, 0, 86, 248).stroke(kIronDark, 2), rect(8, 10, 70, 100, "#525a64"),
           rect(8, 130, 70, 108, "#525a64")});
    // Sixteen bolts in four rows. The rows at 114 and 122 lie in the strip between the two panels,
    // which end at 110 and start at 130.
    for (double y : {6.0, 114.0, 122.0, 242.0})
      for (double x : {8.0, 30.0, 56.0, 78.0}) bolt(p, x, y, 2.2);
    p.add({rect(14, 34, 58, 30, "#2d3036")});
    for (int i = 0; i < 4; ++i) dial(p, 22 + i * 14, 49, 6);
    p.add({rect(70, 140, 10, 40, "#c4cbd3"), rect(70, 140, 10, 40).stroke(kIronDark, 1.5), rect(60, 156, 12, 8, "#c4cbd3")});
  };
  a.light = "#fff6d8";
  return a;
}

}  // namespace art::levels::level2
