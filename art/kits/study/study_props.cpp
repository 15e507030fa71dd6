/*
 * Draws the furniture and props of a study, in four scenes, as flat shapes on a Pen. The prop
 * functions return a Thing made of a size and a drawing callback, and the callback picks the shut,
 * opened, lit or emptied state from the look number it is given. No state is kept between calls,
 * apart from the goal cells that marbleGameTable stores in its callback. Shapes are laid down back
 * to front, so the order of the add calls decides what covers what. lampPane and doorLamp paint
 * straight onto the caller's pen, as additions to a larger picture.
 */
#include "kits/study/study_props.h"

#include <cmath>
#include <string>
#include <vector>

#include "art_builder.h"
#include "common/icons.h"
#include "common/ui.h"

namespace art::levels::level1 {

namespace {
// Wood, brass and iron come as a base tone with darker and lighter partners, so edges and
// highlights match between props. Colours written elsewhere with eight hex digits carry their
// opacity in the last two.
const std::string kWood = "#8a5a33", kWoodDark = "#4a2c14", kWoodLight = "#b07a48", kWoodDeep = "#352011";
const std::string kBrass = "#d9a441", kBrassDark = "#7a5219", kBrassLight = "#ffe6a0";
const std::string kIron = "#4d5158", kIronDark = "#25282d", kIronLight = "#8a9099";
const std::string kHollow = "#1c110a", kVelvet = "#6b1f24", kRust = "#a0522d";
// An emptied seat: the velvet in the shade of its recess, with no light on it, so nothing
// seems to wait there once its item is gone.
const std::string kVelvetShade = "#3e1518";

void knob(const Pen& p, double x, double y, double r) {
  // The lighter disc is smaller and shifted up and left, which leaves a thicker dark crescent at
  // the lower right. With r = 4 it has radius 2.8 and sits 0.6 off centre.
  p.add({circle(x, y, r, kBrassDark), circle(x - r * 0.15, y - r * 0.15, r * 0.7, kBrass)});
}
void panel(const Pen& p, double x, double y, double w, double h) {
  // The face is inset by 3 on each side, so w and h must be greater than 6. A 46 by 84 cupboard
  // door gets a 40 by 78 face. The last strip is faint white, a lit upper edge.
  p.add({rect(x, y, w, h, kWoodDark), rect(x + 3, y + 3, w - 6, h - 6, kWood), rect(x + 3, y + 3, w - 6, 3, "#ffffff18")});
}
void dial(const Pen& p, double cx, double cy, double r) {
  // Sizes follow r, so one dial serves the safe at radius 10 and the book at radius 9. The pointer
  // stands straight up whatever the puzzle's state, as no setting is passed in.
  p.add({circle(cx, cy, r, kIronDark), circle(cx, cy, r * 0.82, "#c4cbd3"), circle(cx, cy, r * 0.82).stroke(kIronDark, 1.2),
         line(cx, cy - r * 0.75, cx, cy - r * 0.35, kIronDark, 2), circle(cx, cy, r * 0.2, kIronDark)});
}
// A dark opening with a lighter lip, where something was opened.
void hollow(const Pen& p, double x, double y, double w, double h) {
  // The top 3 units are darkened and the bottom 3 lightened, as if the upper edge threw a shadow
  // inwards. The fill is opaque, so shelves and contents have to be drawn after it.
  p.add({rect(x, y, w, h, kHollow), rect(x, y, w, 3, "#00000060"), rect(x, y + h - 3, w, 3, "#ffffff14")});
}
// A warm halo of light around a point.
void halo(const Pen& p, double cx, double cy, double r, const std::string& c = "#ffd36a") {
  // Two opacity digits are glued onto c, so it must be a plain six-digit #rrggbb colour. The
  // smaller circle lies over the larger one, which builds up a brighter core.
  p.add({circle(cx, cy, r, c + "22"), circle(cx, cy, r * 0.6, c + "33")});
}
void flame(const Pen& p, double x, double y, double s = 1) {
  // x and y mark the tip of the wick: the outer flame reaches from 11 s above it to 1 s below, so
  // it wraps the tip. At s = 0.8 it is 6.4 wide and 9.6 tall.
  p.add({ellipse(x - 4 * s, y - 11 * s, 8 * s, 12 * s, "#ffb84a"), ellipse(x - 2 * s, y - 8 * s, 4 * s, 7 * s, "#fff27a")});
  halo(p, x, y - 5 * s, 14 * s);
}
// A screw head seen from above.
void screw(const Pen& p, double x, double y, double r) {
  p.add({circle(x, y, r, kIronLight), circle(x, y, r).stroke(kIronDark, 0.8), line(x - r * 0.7, y, x + r * 0.7, y, kIronDark, 0.9)});
}
}  // namespace

// ---------------------------------------------------------------- scene 1

Thing writingDesk() {
  // Look 0 is the shut drawer and any other look the pulled-out one. The desk itself is painted
  // first for both, and the drawer goes over it.
  return {220, 150, [](const Pen& p, int look) {
            p.add({rect(24, 6, 172, 36, kWoodDark), rect(28, 10, 164, 30, kWood)});
            // Five pigeonholes, 26 wide at a step of 32: the last starts at 162 and ends at 188,
            // still inside the back board, which ends at 192.
            for (int i = 0; i < 5; ++i) p.add(rect(34 + i * 32, 14, 26, 22, kWoodDeep));
            p.add({rect(40, 20, 14, 14, "#efdcae"), rect(74, 24, 12, 10, "#b8312f"), rect(138, 18, 10, 16, "#3c6fd6")});
            p.add({rect(0, 40, 220, 14, kWoodLight), rect(0, 52, 220, 3, kWoodDark), rect(10, 55, 200, 52, kWood),
                   rect(10, 55, 200, 52).stroke(kWoodDark, 2)});
            p.add({rect(14, 107, 14, 43, kWoodDark), rect(192, 107, 14, 43, kWoodDark), rect(16, 107, 4, 43, kWoodLight),
                   rect(194, 107, 4, 43, kWoodLight)});
            p.add({poly({{150, 44}, {186, 40}, {190, 48}, {154, 52}}, "#f6ecd2"), rect(30, 30, 8, 12, "#f4ead0"),
                   ellipse(26, 40, 16, 5, kBrass)});
            if (look == 0) {
              // The shut front and the opening below use the same rectangle, so the drawer leaves
              // exactly the gap it filled. Move one and the other has to follow.
              panel(p, 62, 62, 96, 36);
              // a brass plate with a hollow the shape of a rolled scroll
              p.add({rrect(84, 70, 52, 20, 5, kBrassDark), rrect(86, 72, 48, 16, 4, kBrass),
                     rrect(90, 76, 40, 8, 4, kHollow), circle(90, 80, 5, kHollow), circle(130, 80, 5, kHollow)});
            } else {
              // the drawer pulled out, its front lower and nearer
              hollow(p, 62, 62, 96, 36);
              // The first shape joins the opening's lower edge at y = 98 to the wider drawer front
              // at y = 106, which gives the depth. The plate comes down with the front: the
              // scroll-shaped recess moves from a centre of y = 80 to 118 and is now filled with a
              // pale colour.
              p.add({poly({{62, 98}, {158, 98}, {166, 106}, {54, 106}}, kWoodDark), rect(54, 86, 112, 20, kWoodDeep),
                     rect(58, 88, 104, 14, kHollow), rect(54, 104, 112, 30, kWood), rect(54, 104, 112, 30).stroke(kWoodDark, 2),
                     rrect(84, 110, 52, 16, 5, kBrass), rrect(90, 114, 40, 8, 4, "#efdcae"), circle(90, 118, 4, "#efdcae"),
                     circle(130, 118, 4, "#efdcae")});
            }
          }};
}

Thing wallCupboard() {
  return {130, 130, [](const Pen& p, int look) {
            p.add({rect(0, 0, 130, 14, kWoodDark), rect(4, 12, 122, 4, kWoodLight), rect(8, 16, 114, 100, kWood),
                   rect(8, 16, 114, 100).stroke(kWoodDark, 2)});
            if (look == 0) {
              // Both doors go down before the brass plate, because the plate spans x = 53 to 77
              // and overlaps the two of them (16 to 62 and 68 to 114).
              panel(p, 16, 24, 46, 84);
              panel(p, 68, 24, 46, 84);
              p.add({rect(22, 32, 34, 68, "#00000018"), rect(74, 32, 34, 68, "#00000018")});
              // between the doors, a gap just the size of a small book
              p.add({rect(53, 40, 24, 48, kBrassDark), rect(56, 43, 18, 42, kHollow), rect(58, 45, 14, 38).stroke("#4f8f3a88", 1.5)});
              knob(p, 49, 92, 4);
              knob(p, 81, 92, 4);
            } else {
              hollow(p, 12, 18, 106, 96);
              // The strips at the sides are the doors folded back. The shelf top at y = 64 is
              // where the books stand: y plus height comes to 64 for each of the four, so a taller
              // book needs a smaller y. The green one has the same shade as the outline in the gap
              // of the shut doors.
              p.add({rect(12, 64, 106, 4, kWoodLight), rect(0, 18, 9, 96, kWoodDark), rect(121, 18, 9, 96, kWoodDark),
                     rect(2, 20, 5, 92, kWood), rect(123, 20, 5, 92, kWood)});
              // the green book stands in its place on the upper shelf
              p.add({rect(24, 38, 10, 26, "#6b1f24"), rect(36, 42, 8, 22, "#1d3b66"), rect(56, 36, 18, 28, "#4f8f3a"),
                     rect(58, 40, 14, 3, "#d9a441"), rect(92, 40, 10, 24, "#7a5219")});
            }
            p.add({rect(4, 116, 122, 8, kWoodDark), poly({{30, 124}, {100, 124}, {90, 130}, {40, 130}}, kWoodDark)});
          }};
}

Thing musicBoxTable() {
  return {120, 110, [](const Pen& p, int look) {
            p.add({rect(12, 64, 96, 10, kWoodLight), rect(12, 72, 96, 3, kWoodDark), rect(20, 75, 8, 35, kWoodDark),
                   rect(92, 75, 8, 35, kWoodDark), rect(26, 96, 68, 5, kWoodDark)});
            // Box and crank are the same in both looks; the lid changes. Its lower edge stays at y
            // = 32, while the upper edge goes from y = 20 when shut to y = 6 when raised.
            p.add({rect(26, 32, 68, 32, "#6e1f24"), rect(26, 32, 68, 32).stroke("#3a0f12", 2), rect(26, 44, 68, 6, kBrass),
                   circle(60, 54, 5, kBrassLight), line(94, 46, 108, 46, kBrassDark, 3), line(108, 46, 108, 36, kBrassDark, 3),
                   circle(108, 35, 3, kWoodDark)});
            if (look == 0) {
              p.add({poly({{22, 32}, {98, 32}, {92, 20}, {28, 20}}, "#8c2a30"), rrect(48, 22, 24, 7, 2, kBrass),
                     rect(51, 24, 18, 3, kIronDark)});
            } else {
              // the lid up, a little mirror inside it, and a tune in the air
              p.add({poly({{28, 32}, {92, 32}, {90, 6}, {30, 6}}, "#8c2a30"), poly({{34, 30}, {86, 30}, {84, 10}, {36, 10}}, "#c4cbd3"),
                     rect(28, 32, 64, 8, kHollow)});
              // The note stems reach y = -2 and y = -8, above the top of the prop's own area, so
              // something placed directly over it can meet them.
              p.add({ellipse(6, 8, 9, 7, "#3b2414"), line(14, 11, 14, -2, "#3b2414", 2), ellipse(102, 2, 9, 7, "#3b2414"),
                     line(110, 5, 110, -8, "#3b2414", 2)});
            }
          }};
}

Thing landscapePainting() {
  // Look 0 is a plain painting, 1 gives away that it is a door, 2 is open with a box of six
  // coloured tiles inside, and higher looks are open and emptied.
  return {150, 120, [](const Pen& p, int look) {
            auto picture = [](const Pen& p) {
              p.add({rect(0, 0, 150, 120, kBrassDark), rect(4, 4, 142, 112, kBrass), rect(12, 12, 126, 96, kBrassDark),
                     rect(14, 14, 122, 92, "#e9c987")});
              p.add({rect(14, 14, 122, 50, "#9cc0d8"), circle(110, 34, 10, "#fff2c0"),
                     poly({{14, 70}, {50, 46}, {84, 64}, {110, 50}, {136, 62}, {136, 106}, {14, 106}}, "#5d8a4a"),
                     poly({{14, 86}, {60, 74}, {136, 84}, {136, 106}, {14, 106}}, "#3f6a34"), rect(40, 56, 6, 24, "#4a2c14"),
                     circle(43, 52, 12, "#2f5a2a"), rect(86, 70, 22, 16, "#d9c08e"), poly({{84, 70}, {97, 60}, {110, 70}}, "#8c2a30")});
              p.add({rect(60, 108, 30, 8, kBrassLight), rect(60, 108, 30, 8).stroke(kBrassDark, 1)});
            };
            if (look <= 1) {
              picture(p);
              if (look == 1) {
                // it is a door: a dark seam round it and two rusted hinges on its left
                p.add({rect(0, 0, 150, 120).stroke("#1c110a", 3)});
                // The hinges sit on the left edge, with the pins starting at x = -2, just outside
                // the frame. The opened leaf is drawn on the left too, so the looks agree on which
                // way it turns.
                for (double y : {18.0, 84.0})
                  p.add({rect(0, y, 12, 20, "#6e3b1e"), rect(0, y, 12, 20).stroke("#3a1a0a", 1.5), circle(4, y + 5, 2, kRust),
                         circle(8, y + 13, 2.5, "#c46a2a"), circle(3, y + 16, 1.5, kRust), rect(-2, y + 2, 4, 16, "#4d5158")});
                p.add({rect(140, 52, 6, 16, kBrassLight)});
              }
              // Without this return the open recess would be painted over the picture.
              return;
            }
            // swung open on its hinges: a recess in the wall behind it
            p.add({rect(0, 0, 150, 120, kWoodDeep), rect(8, 8, 134, 104, kHollow), poly({{0, 0}, {24, 10}, {24, 110}, {0, 120}}, kBrassDark),
                   poly({{3, 6}, {20, 13}, {20, 107}, {3, 114}}, kBrass)});
            if (look == 2) {
              p.add({rrect(44, 30, 80, 56, 6, "#b9822a"), rrect(48, 34, 72, 48, 5, "#4a2f1c")});
              const char* faces[] = {"#d2334a", "#3c6fd6", "#2fae6a", "#f0c040", "#8a5cc8", "#f0952a"};
              // Three columns and two rows: i % 3 is the column and i / 3 the row. Tile 4 lands at
              // x = 54 + 22 = 76, y = 40 + 20 = 60.
              for (int i = 0; i < 6; ++i) p.add(rrect(54 + (i % 3) * 22, 40 + (i / 3) * 20, 16, 16, 3, faces[i]));
            } else {
              p.add({rrect(44, 40, 80, 50, 6, kVelvetShade)});
            }
          }};
}

namespace {
// Lit and unlit shades of the lamp's panes from left to right. Both lists and kPaneColour are read
// with the same pane index, so they must be reordered together.
const char* kPaneLit[] = {"#35d07c", "#ff4a60", "#4a86ff", "#ffd24a"};
const char* kPaneDark[] = {"#1d5a3a", "#6e1a28", "#1e3a70", "#7a6020"};
std::vector<std::pair<double, double>> pane(int i) {
  // Cuts the shade, 42 wide at the top and 58 at the bottom, into four equal slices, corners
  // clockwise from the top left. Pane 0 is (14, 12), (24.5, 12), (20.5, 56), (6, 56). i runs from
  // 0 to 3; stainedLamp repeats these edges as plain numbers.
  return {{14 + 10.5 * i, 12}, {14 + 10.5 * (i + 1), 12}, {6 + 14.5 * (i + 1), 56}, {6 + 14.5 * i, 56}};
}
// The panes start with green, while chimePanel's buttons start with red, so an index from one must
// not be used for the other.
const ChimeColour kPaneColour[] = {ChimeColour::Green, ChimeColour::Red, ChimeColour::Blue, ChimeColour::Gold};
// The middle of a pane, where its shape sits.
Pen paneMiddle(const Pen& p, int i) { return p.at(16.25 + 12.5 * i, 34); }
}  // namespace

// Gives each chime colour its own shape, so it can be told apart without seeing the hue. The shape
// is centred on the pen's origin, so callers first move the pen with at(). Using it on both the
// lamp and the chime panel ties the two together.
void colourMark(const Pen& p, ChimeColour c, double r, const std::string& ink) {
  switch (c) {
    case ChimeColour::Red: p.add(poly({{0, -r}, {r * 0.95, r * 0.75}, {-r * 0.95, r * 0.75}}, ink)); break;
    // The stroke is 0.35 r but at least 1, which keeps a small ring visible. At r = 3.2 it is
    // 1.12; below about 2.86 the minimum takes over.
    case ChimeColour::Green: p.add(circle(0, 0, r * 0.8).stroke(ink, std::max(1.0, r * 0.35))); break;
    case ChimeColour::Blue: p.add(rect(-r * 0.75, -r * 0.75, r * 1.5, r * 1.5, ink)); break;
    case ChimeColour::Gold: p.add(poly({{0, -r}, {r * 0.8, 0}, {0, r}, {-r * 0.8, 0}}, ink)); break;
  }
}

Thing stainedLamp() {
  // The look is ignored: this draws the lamp with its panes dark in any state. A glowing pane
  // comes from lampPane, painted over it.
  return {70, 180, [](const Pen& p, int) {
            p.add({ellipse(13, 170, 44, 10, kWoodDeep), rect(32, 56, 6, 116, kBrassDark), rect(33, 56, 2, 116, kBrassLight),
                   circle(35, 110, 6, kBrass)});
            for (int i = 0; i < 4; ++i) {
              p.add(poly(pane(i), kPaneDark[i]));
              colourMark(paneMiddle(p, i), kPaneColour[i], 3.2, "#ffffff55");
            }
            // The metal strips go on after the panes and cover their seams. The inner ones run
            // from 24.5 to 20.5, 35 to 35 and 45.5 to 49.5, the edges that neighbouring panes
            // share in pane().
            p.add({poly({{14, 12}, {56, 12}, {64, 56}, {6, 56}}).stroke(kBrassDark, 2), line(24.5, 12, 20.5, 56, kBrassDark, 1.5),
                   line(35, 12, 35, 56, kBrassDark, 1.5), line(45.5, 12, 49.5, 56, kBrassDark, 1.5), rect(26, 4, 18, 8, kBrassDark),
                   rect(4, 56, 62, 4, kBrassDark)});
            for (int i = 0; i < 7; ++i) p.add(line(8 + i * 9, 60, 8 + i * 9, 66, kBrass, 2));
            // the pull cord
            p.add({line(60, 60, 60, 80, "#d9c08e", 1.2), circle(60, 82, 3.2, kBrass), circle(59.4, 81.4, 1.4, kBrassLight)});
          }};
}

void lampPane(const Pen& p, int i) {
  // Needs a pen with the same origin as the lamp, and has to come after it so the bright pane
  // covers the dark one. The std::string wrap is required because + cannot join a character
  // pointer and a literal; the added digits set the glow's opacity. The glow is centred on the
  // whole shade, whichever pane is lit.
  p.add({circle(35, 34, 40, std::string(kPaneLit[i]) + "30"), circle(35, 34, 26, std::string(kPaneLit[i]) + "40"),
         poly(pane(i), kPaneLit[i]), poly(pane(i)).stroke(kBrassDark, 1.5)});
  // The dark pane has a faint white mark; here nearly opaque dark ink keeps the same shape
  // readable on the bright glass.
  colourMark(paneMiddle(p, i), kPaneColour[i], 3.2, "#1c110ad0");
}

// ---------------------------------------------------------------- scene 2

Thing shelfLockbox() {
  return {110, 80, [](const Pen& p, int look) {
            p.add({rect(0, 66, 110, 8, kWoodLight), rect(0, 72, 110, 3, kWoodDark), poly({{10, 74}, {22, 74}, {10, 80}}, kWoodDark),
                   poly({{100, 74}, {88, 74}, {100, 80}}, kWoodDark)});
            p.add({rect(10, 20, 90, 46, kWood), rect(10, 20, 90, 46).stroke(kWoodDark, 2), rect(16, 30, 78, 28, kWoodDark)});
            // Four windows at a step of 19, the last ending at 77 + 14 = 91, inside the dark strip
            // that ends at 94. They are left blank in both looks.
            for (int i = 0; i < 4; ++i) p.add({rect(20 + i * 19, 33, 14, 22, "#f4ead0"), rect(20 + i * 19, 42, 14, 3, "#00000030")});
            if (look == 0) {
              p.add({rect(10, 12, 90, 10, kWoodLight), rect(48, 58, 14, 8, kBrass)});
            } else {
              // The raised lid narrows from 90 at the hinge line to 78 at the top, so it seems to
              // lean away. The dark inset is its inside.
              p.add({poly({{10, 20}, {100, 20}, {94, 0}, {16, 0}}, kWoodLight), poly({{16, 18}, {94, 18}, {90, 4}, {20, 4}}, kHollow),
                     rect(10, 18, 90, 4, kWoodDark)});
            }
          }};
}

Thing floorSafe() {
  return {120, 110, [](const Pen& p, int look) {
            p.add({rect(10, 96, 12, 14, kIronDark), rect(98, 96, 12, 14, kIronDark), rect(4, 4, 112, 94, kIronDark),
                   rect(8, 8, 104, 86, kIron), rect(8, 8, 104, 4, kIronLight)});
            if (look == 0) {
              p.add({rect(16, 16, 88, 70, kIronDark), rect(18, 18, 84, 66, "#5d626a")});
              // Centres fall at x = 34, 60 and 86, which puts the middle dial on the safe's own
              // centre line.
              for (int i = 0; i < 3; ++i) dial(p, 34 + i * 26, 42, 10);
              p.add({rect(40, 62, 40, 8, kBrass), rect(40, 62, 40, 8).stroke(kBrassDark, 1.5), circle(18, 24, 2, kIronLight),
                     circle(102, 24, 2, kIronLight), circle(18, 78, 2, kIronLight), circle(102, 78, 2, kIronLight)});
            } else {
              // The door is a narrow leaf seen nearly edge-on. It starts at x = 104, exactly where
              // the opening ends (16 + 88).
              p.add({rect(16, 16, 88, 70, "#121216"), rect(20, 56, 80, 3, kIronDark), rect(16, 16, 88, 4, "#00000080"),
                     poly({{104, 14}, {116, 8}, {116, 96}, {104, 90}}, "#5d626a"), poly({{104, 14}, {116, 8}, {116, 96}, {104, 90}}).stroke(kIronDark, 1.5)});
            }
          }};
}

Thing longcaseClock() {
  return {80, 290, [](const Pen& p, int look) {
            p.add({poly({{4, 24}, {40, 0}, {76, 24}}, kWoodDark), rect(6, 22, 68, 74, kWood), rect(6, 22, 68, 74).stroke(kWoodDark, 2),
                   circle(40, 58, 27, kBrass), circle(40, 58, 23, "#fff4dc")});
            for (int i = 0; i < 12; ++i) {
              // Each mark is 30 degrees on from the last. Since y grows downwards, sine for x and
              // minus cosine for y put mark 0 at the top and run clockwise: i = 3 gives (59, 58).
              double a = i * 3.14159265 / 6;
              p.add(circle(40 + 19 * std::sin(a), 58 - 19 * std::cos(a), 1.8, "#3b2414"));
            }
            p.add({line(40, 58, 40, 42, "#3b2414", 2.5), line(40, 58, 52, 62, "#3b2414", 2.5), circle(40, 58, 2.5, "#3b2414"),
                   rect(14, 96, 52, 150, kWood), rect(14, 96, 52, 150).stroke(kWoodDark, 2)});
            if (look == 0) {
              p.add({rect(24, 110, 32, 110, "#2a1a10"), line(40, 110, 40, 190, kBrass, 2), circle(40, 196, 11, kBrass),
                     circle(38, 194, 5, kBrassLight)});
            } else {
              // The door leaf shares the opening's left edge, x = 22 from y = 104 to 234. The
              // pendulum is drawn shorter here, its bob at y = 154, which leaves room for the
              // small shelf at y = 200.
              hollow(p, 22, 104, 36, 130);
              p.add({poly({{22, 104}, {4, 112}, {4, 238}, {22, 234}}, kWood), poly({{22, 104}, {4, 112}, {4, 238}, {22, 234}}).stroke(kWoodDark, 1.5),
                     line(40, 104, 40, 150, kBrass, 2), circle(40, 154, 6, kBrass), rect(24, 200, 32, 3, kWoodLight)});
            }
            p.add({rect(6, 246, 68, 44, kWoodDark), rect(10, 250, 60, 36, kWood)});
            for (int i = 0; i < 4; ++i) p.add(rect(20 + i * 11, 258, 7, 20, "#f4ead0"));
          }};
}

Thing glassDome() {
  return {70, 120, [](const Pen& p, int look) {
            // Stand and cushion come before the dome, because the glass is largely transparent and
            // the cushion has to show through it.
            p.add({rect(22, 70, 26, 44, kWoodLight), rect(22, 70, 26, 44).stroke(kWoodDark, 1.5), rect(14, 110, 42, 10, kWoodDark),
                   rect(12, 62, 46, 10, kWoodDark), ellipse(18, 50, 34, 14, "#8c2a30")});
            if (look == 0) {
              p.add({poly({{12, 62}, {12, 30}, {20, 16}, {35, 10}, {50, 16}, {58, 30}, {58, 62}}, "#cfe8f040"),
                     poly({{12, 62}, {12, 30}, {20, 16}, {35, 10}, {50, 16}, {58, 30}, {58, 62}}).stroke("#dff4ff", 1.5),
                     rect(18, 24, 5, 32, "#ffffff60"),
                     // an empty brass ring on top, waiting for a glass
                     circle(35, 8, 7, kBrassDark), circle(35, 8, 5, "#2a1a10"), circle(35, 8, 7).stroke(kBrass, 1.5)});
            } else {
              // tipped back on its hinge, the glass set in the ring throws light on the cushion
              p.add({poly({{10, 62}, {6, 50}, {12, 40}, {35, 34}, {58, 40}, {64, 50}, {60, 62}}, "#cfe8f030"),
                     poly({{10, 62}, {6, 50}, {12, 40}, {35, 34}, {58, 40}, {64, 50}, {60, 62}}).stroke("#dff4ff", 1.5),
                     circle(35, 30, 7, kBrass), circle(35, 30, 5, "#7f97a4")});
            }
          }};
}

Thing candleSconce() {
  return {70, 100, [](const Pen& p, int look) {
            p.add({rrect(27, 30, 16, 56, 8, kBrassDark), rrect(29, 32, 12, 52, 6, kBrass), line(35, 70, 10, 56, kBrassDark, 4),
                   line(35, 70, 60, 56, kBrassDark, 4), line(35, 60, 35, 44, kBrassDark, 4), ellipse(2, 52, 18, 6, kBrass),
                   ellipse(52, 52, 18, 6, kBrass), ellipse(27, 40, 18, 6, kBrass)});
            for (double x : {7.0, 57.0}) p.add({rect(x, 24, 8, 28, "#f4ead0"), line(x + 4, 24, x + 4, 19, "#3b2414", 1.5)});
            p.add({rect(31, 12, 8, 28, "#f4ead0"), line(35, 12, 35, 7, "#3b2414", 1.5)});
            if (look == 0) {
              p.add({rect(20, 86, 30, 14, kBrassDark), rect(22, 88, 26, 10, kBrass), circle(35, 93, 2, kBrassDark)});
            } else {
              // Flames sit on the wick tips drawn above: a candle at x = 7 is 8 wide, so its wick
              // stands at 11 and ends at y = 19. Move a candle and its flame must move too.
              flame(p, 11, 19, 0.8);
              flame(p, 61, 19, 0.8);
              flame(p, 35, 7, 0.8);
              p.add({rect(20, 86, 30, 14, kBrassDark), rect(22, 88, 26, 10, kHollow)});
            }
          }};
}

Thing doorLock() {
  // Look 0 has the cover over the keyhole, 1 has it turned aside, and higher looks add the key.
  // Plate and keyhole are common to them, so cover and key are painted on top.
  return {220, 150, [](const Pen& p, int look) {
            // the leaf of the door, close: its panels and the brass lock plate
            p.add({rect(0, 0, 220, 150, "#6b3f22")});
            for (double x : {14.0, 124.0}) p.add({rect(x, 14, 82, 122, kWoodDark), rect(x + 4, 18, 74, 114, kWood)});
            p.add({rrect(80, 10, 60, 130, 12, kBrassDark), rrect(84, 14, 52, 122, 10, kBrass), rrect(88, 18, 44, 8, 4, kBrassLight)});
            knob(p, 110, 44, 12);
            // the keyhole
            p.add({circle(110, 90, 9, "#1a0f08"), poly({{104, 94}, {116, 94}, {119, 120}, {101, 120}}, "#1a0f08")});
            if (look == 0) {
              // a round cover over it, on a pin
              p.add({circle(110, 100, 18, kBrassDark), circle(109, 99, 15, kBrass), circle(104, 94, 4, kBrassLight),
                     circle(110, 84, 3, kBrassDark)});
            } else if (look == 1) {
              p.add({circle(128, 78, 14, kBrassDark), circle(127, 77, 11, kBrass), circle(110, 82, 3, kBrassDark)});
            } else {
              // The cover stays where look 1 put it, so just the key and its glow are new. The
              // glow comes last and falls on the key as well.
              p.add({circle(128, 78, 14, kBrassDark), circle(127, 77, 11, kBrass), circle(110, 82, 3, kBrassDark)});
              icons::bigKey(p.at(110, 106, 1.1), icons::iron);
              halo(p, 110, 100, 40);
            }
          }};
}

// ---------------------------------------------------------------- scene 3

Thing bookBox() {
  return {110, 80, [](const Pen& p, int look) {
            p.add({rect(0, 70, 110, 10, kWoodDark)});
            if (look == 0) {
              p.add({rect(8, 10, 94, 60, "#2f5a2a"), rect(8, 10, 94, 60).stroke("#173216", 2), rect(8, 10, 12, 60, "#173216"),
                     rect(26, 18, 68, 6, kBrass), rect(26, 56, 68, 6, kBrass), rect(36, 28, 48, 24, "#173216")});
              dial(p, 48, 40, 9);
              dial(p, 72, 40, 9);
            } else {
              // the cover swung open to the left, pages and a hollow inside
              p.add({rect(20, 10, 82, 60, "#f4ead0"), rect(20, 10, 82, 60).stroke("#9c7a45", 1.5), rect(30, 18, 62, 44, kHollow),
                     poly({{20, 10}, {2, 2}, {2, 64}, {20, 70}}, "#2f5a2a"), poly({{20, 10}, {2, 2}, {2, 64}, {20, 70}}).stroke("#173216", 1.5)});
            }
          }};
}

namespace {
// An unlit mosaic is the same tiles under one dark, translucent sheet, not a second set of
// colours. The sheet matches the 118 by 88 field in mosaicPicture and has to come last.
void mosaicTiles(const Pen& p, bool lit) {
  const char* tiles[] = {"#d2334a", "#f0c040", "#3c6fd6", "#2fae6a", "#8a5cc8", "#f0952a", "#5fb8c8"};
  for (int i = 0; i < 7; ++i) {
    // Four tiles above and three below, the lower row pushed in by 14, half a step, to centre it.
    // Tile 5 is in column 1 of row 1: x = 15 + 28 + 14 = 57, y = 15 + 42 = 57.
    double x = 15 + (i % 4) * 28 + (i >= 4 ? 14 : 0), y = 15 + (i / 4) * 42;
    p.add({rect(x, y, 26, 38, tiles[i]), rect(x, y, 26, 38).stroke("#2a1a10", 2), poly({{x + 4, y + 4}, {x + 14, y + 4}, {x + 4, y + 16}}, "#ffffff40")});
  }
  if (!lit) p.add(rect(11, 11, 118, 88, "#000000a8"));
}
}  // namespace

Thing mosaicPicture() {
  // The looks build up: 0 is the dim mosaic, 1 adds the bracket, 2 a burning candle that lights
  // the tiles, and 3 swaps the mosaic for an emptied recess. The tests with >= keep the bracket
  // and candle in place at later looks.
  return {140, 110, [](const Pen& p, int look) {
            p.add({rect(0, 0, 140, 110, kWoodDark), rect(5, 5, 130, 100, kBrass), rect(11, 11, 118, 88, "#2a1a10")});
            if (look == 3) {
              hollow(p, 11, 11, 118, 88);
              p.add({rrect(40, 46, 60, 40, 6, kVelvetShade)});
            } else {
              mosaicTiles(p, look == 2);
            }
            // a bracket on the bottom of the frame, for a candle
            if (look >= 1) {
              p.add({ellipse(54, 99, 32, 9, kBrassDark), ellipse(56, 100, 28, 7, kBrass), ellipse(62, 101, 16, 3, "#2a1a10")});
              if (look >= 2) {
                p.add({rect(65, 84, 10, 18, "#f4ead0"), line(70, 84, 70, 80, "#3b2414", 1.2)});
                flame(p, 70, 80, 0.8);
                if (look == 2) halo(p, 70, 56, 70);  // the candle lights the mosaic; the emptied frame stays dim
              }
            }
          }};
}

Thing typewriterTable() {
  return {150, 130, [](const Pen& p, int look) {
            p.add({rect(6, 78, 138, 10, kWoodLight), rect(6, 86, 138, 3, kWoodDark), rect(14, 89, 10, 41, kWoodDark),
                   rect(126, 89, 10, 41, kWoodDark)});
            p.add({poly({{24, 78}, {126, 78}, {116, 36}, {34, 36}}, "#2b2b2b"), rect(34, 22, 82, 16, "#3a3a3a"),
                   rect(20, 16, 110, 8, "#1c1c1c"), circle(20, 20, 6, "#1c1c1c"), circle(130, 20, 6, "#1c1c1c"),
                   rect(52, 2, 46, 16, "#f6ecd2")});
            for (int r = 0; r < 4; ++r)
              for (int c = 0; c < 4; ++c) {
                // Rows step 8.5 down and 2 to the left, following the body as it widens towards
                // the viewer. The first key is centred at (54, 47), the first of the last row at
                // (48, 72.5).
                double x = 48 + c * 16 - r * 2, y = 44 + r * 8.5;
                p.add(circle(x + 6, y + 3, 3.6, "#e8e0cc"));
              }
            if (look == 1) {
              // the little drawer under the top has sprung out
              p.add({rect(44, 89, 62, 16, kWood), rect(44, 89, 62, 16).stroke(kWoodDark, 1.5), rect(48, 89, 54, 5, kHollow),
                     circle(75, 98, 2.5, kBrass)});
            } else {
              p.add({rect(50, 89, 50, 4, kWoodDark)});
            }
          }};
}

Thing lowCupboard() {
  return {150, 100, [](const Pen& p, int look) {
            p.add({rect(0, 0, 150, 10, kWoodLight), rect(0, 8, 150, 3, kWoodDark), rect(6, 11, 138, 80, kWood),
                   rect(6, 11, 138, 80).stroke(kWoodDark, 2)});
            if (look == 0) {
              panel(p, 14, 18, 58, 66);
              panel(p, 78, 18, 58, 66);
              // The lock plate, x = 68 to 82, bridges the gap between the doors at 72 to 78, so it
              // has to go on after them.
              p.add({rect(68, 40, 14, 22, kBrass), rect(68, 40, 14, 22).stroke(kBrassDark, 1), circle(75, 48, 3, kWoodDeep),
                     rect(73.5, 49, 3, 8, kWoodDeep)});
            } else {
              hollow(p, 12, 15, 126, 72);
              p.add({rect(0, 12, 8, 80, kWoodDark), rect(142, 12, 8, 80, kWoodDark), rect(12, 60, 126, 3, kWoodLight)});
              // a card stands inside with three numbers on it
              p.add({rect(46, 22, 58, 38, "#f6ecd2"), rect(46, 22, 58, 38).stroke("#9c7a45", 1.2)});
              // These digits are fixed in the drawing, not passed in as the goal of
              // marbleGameTable is. They start at x = 52, 68 and 84 in boxes 14 wide, which stays
              // within the card's 46 to 104.
              const char* d[] = {"4", "3", "2"};
              for (int i = 0; i < 3; ++i) p.add(text(52 + i * 16, 28, 14, 22, d[i], 16, "#3b2414").bold());
            }
            p.add({rect(10, 91, 12, 9, kWoodDark), rect(128, 91, 12, 9, kWoodDark)});
          }};
}

Thing chessTable() {
  // Look 0 has two knights on the board, 1 a screw at each corner instead, 2 the board lifted over
  // five coloured pieces, and higher looks the same hollow emptied.
  return {140, 120, [](const Pen& p, int look) {
            p.add({rect(64, 60, 12, 52, kWoodDark), ellipse(40, 108, 60, 12, kWoodDark)});
            auto board = [](const Pen& p) {
              p.add({poly({{10, 60}, {130, 60}, {118, 30}, {22, 30}}, kWoodLight)});
              for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 5; ++c) {
                  double t0 = 32 + r * 5.6, t1 = t0 + 5.6;
                  // Perspective is faked by starting row r 2.4 r further left and making it 4.8 r
                  // wider. Row 0 spans 24 to 116 and row 4 spans 14.4 to 125.6, where square 1
                  // starts at 14.4 + 22.24 = 36.64.
                  double l0 = 24 - r * 2.4 + c * (92 + r * 4.8) / 5, l1 = l0 + (92 + r * 4.8) / 5;
                  // The light squares are the board showing through. Odd sums are dark, so the
                  // corners stay light and 12 of the 25 squares are painted.
                  if ((r + c) % 2) p.add(poly({{l0, t0}, {l1, t0}, {l1 - 0.5, t1}, {l0 - 0.5, t1}}, "#2a1a10"));
                }
            };
            if (look <= 1) {
              board(p);
              p.add({rect(8, 60, 124, 6, kWoodDark)});
              if (look == 0) {
                icons::knight(p.at(50, 26, 0.5), icons::ebony);
                icons::knight(p.at(92, 28, 0.45), icons::wax);
              } else {
                // The first element has to be spelled out as std::pair: it fixes the type of the
                // list, and the bare braces after it are converted to that type.
                for (auto [x, y] : {std::pair{26.0, 33.0}, {114.0, 33.0}, {15.0, 57.0}, {125.0, 57.0}}) screw(p, x, y, 3);
              }
              return;
            }
            // the board lifted on its back edge, a hollow in the table beneath
            p.add({poly({{10, 60}, {130, 60}, {118, 30}, {22, 30}}, kHollow), rect(8, 60, 124, 6, kWoodDark),
                   poly({{22, 30}, {118, 30}, {112, 4}, {28, 4}}, kWoodLight), poly({{22, 30}, {118, 30}, {112, 4}, {28, 4}}).stroke(kWoodDark, 1.5)});
            if (look == 2) {
              const char* faces[] = {"#d2334a", "#3c6fd6", "#2fae6a", "#f0c040", "#8a5cc8"};
              for (int i = 0; i < 5; ++i) p.add(rrect(30 + i * 17, 42, 13, 12, 2, faces[i]));
            } else {
              p.add({ellipse(42, 40, 56, 16, kVelvetShade)});
            }
          }};
}

// ---------------------------------------------------------------- scene 4

namespace {
// The marble table's grid as the scene shows it: 6 x 4 holes, balls on four of them
// (solved, each on its goal: goal[i] for ball i + 1).
void ballGrid(const Pen& p, bool solved, const std::vector<int>& goal) {
  // goal is read only when solved is true, and then needs at least four entries, each a cell from
  // 1 to 24.
  p.add({poly({{20, 56}, {120, 56}, {110, 20}, {30, 20}}, "#6e1f24"), poly({{20, 56}, {120, 56}, {110, 20}, {30, 20}}).stroke("#3a0f12", 2)});
  const char* balls[] = {"#d2334a", "#3c6fd6", "#2fae6a", "#f0c040"};
  // Start cells in the order of balls[], which are the grid's corners: red bottom right, blue
  // bottom left, green top right, yellow top left.
  const int start[] = {24, 19, 6, 1};
  auto at = [](int cell) {
    // Cells count from 1, row by row, six to a row; taking off 1 first makes row and column start
    // at 0. Cell 19 gives row 3, column 0.
    int r = (cell - 1) / 6, c = (cell - 1) % 6;
    // Nearer rows start further left and have wider steps, to fit the tapering tray. Cell 24 is
    // row 3, column 5: y = 51.5, x0 = 26.2, step = 17.52, so x = 113.8.
    double y = 26 + r * 8.5, x0 = 34 - r * 2.6, step = (72 + r * 5.2) / 5;
    return std::pair{x0 + c * step, y};
  };
  for (int k = 1; k <= 24; ++k) {
    auto [x, y] = at(k);
    p.add(circle(x, y, 2.6, "#3a0f12"));
  }
  for (int i = 0; i < 4; ++i) {
    auto [x, y] = at(solved ? goal[static_cast<std::size_t>(i)] : start[i]);
    // Raised by 0.8, the larger ball covers its hole and their lower edges meet, both 2.6 below
    // the cell's centre.
    p.add(circle(x, y - 0.8, 3.4, balls[i]));
  }
}
}  // namespace

Thing marbleGameTable(std::vector<int> goal) {
  // The callback outlives this call, so it owns the goal cells; a reference to the parameter would
  // dangle. Look 0 is the cloth, 1 the lid, 2 the balls at their start, and 3 the solved grid with
  // its drawer out.
  return {140, 100, [goal = std::move(goal)](const Pen& p, int look) {
            p.add({rect(6, 56, 128, 10, kWoodLight), rect(6, 64, 128, 3, kWoodDark), rect(14, 67, 10, 33, kWoodDark),
                   rect(116, 67, 10, 33, kWoodDark)});
            if (look == 0) {
              // a cloth thrown over the top
              p.add({poly({{16, 60}, {124, 60}, {112, 18}, {28, 18}}, "#3d6fa8"), poly({{16, 60}, {124, 60}, {130, 74}, {10, 74}}, "#2e5a8c")});
              for (int i = 0; i < 12; ++i) p.add(line(14 + i * 10, 74, 14 + i * 10, 80, "#d9a441", 1.5));
            } else if (look == 1) {
              // a wooden lid with a hollow the shape of a chess knight
              p.add({poly({{20, 56}, {120, 56}, {110, 20}, {30, 20}}, kWood), poly({{20, 56}, {120, 56}, {110, 20}, {30, 20}}).stroke(kWoodDark, 2),
                     poly({{62, 50}, {78, 50}, {76, 42}, {80, 34}, {72, 26}, {64, 28}, {60, 36}, {66, 38}, {62, 44}}, kHollow)});
            } else {
              ballGrid(p, look == 3, goal);
              if (look == 3) p.add({rect(44, 66, 52, 12, kWood), rect(44, 66, 52, 12).stroke(kWoodDark, 1.5), rect(48, 66, 44, 4, kHollow)});
            }
          }};
}

Thing marbleBust() {
  return {90, 190, [](const Pen& p, int look) {
            p.add({rect(20, 90, 50, 90, "#d8d2c6"), rect(20, 90, 50, 90).stroke("#8a8478", 1.5), rect(14, 84, 62, 10, "#e8e2d6"),
                   rect(14, 176, 62, 14, "#bdb6a8"), line(30, 96, 30, 172, "#ffffff60", 3)});
            p.add({poly({{12, 84}, {20, 62}, {34, 56}, {56, 56}, {70, 62}, {78, 84}}, "#eeeae2"),
                   rect(37, 44, 16, 16, "#e4ded2"), ellipse(28, 6, 34, 44, "#f2eee6"), ellipse(28, 6, 34, 44).stroke("#a8a294", 1.5),
                   poly({{28, 20}, {34, 4}, {46, 0}, {58, 8}, {62, 20}, {56, 14}, {40, 12}}, "#d8d2c6"),
                   line(42, 38, 50, 38, "#a8a294", 1.5), ellipse(34, 60, 22, 8, "#d8d2c6")});
            // Any look but 0 counts as having the ring: the eyes turn blue here and the slot below
            // gets a pale band with a blue stone. The opening in the plinth waits for look 2.
            if (look == 0) {
              p.add({line(40, 26, 40, 32, "#a8a294", 1.5), line(50, 26, 50, 32, "#a8a294", 1.5)});
            } else {
              p.add({ellipse(36, 26, 8, 6, "#8fd0ff"), ellipse(46, 26, 8, 6, "#8fd0ff")});
            }
            // the ring slot in the plinth (the ring sits in it once given)
            p.add({circle(45, 104, 8, "#a8a294"), circle(45, 104, 5.5, look == 0 ? "#5d646c" : "#c4cbd3"),
                   circle(45, 104, 3.5, look == 0 ? "#3a3a3a" : "#3c6fd6")});
            // Hollow and shut outline share one rectangle, so the opening appears exactly where
            // the outline hinted at it.
            if (look == 2) hollow(p, 28, 118, 34, 50);
            else p.add({rect(28, 118, 34, 50).stroke("#a8a294", 1)});
          }};
}

Thing owlIdol() {
  return {70, 80, [](const Pen& p, int look) {
            p.add({rect(10, 70, 50, 10, kWoodDark), ellipse(14, 22, 42, 52, "#8a7a5a"), ellipse(14, 22, 42, 52).stroke("#4a3e2a", 1.5),
                   poly({{14, 30}, {18, 12}, {28, 24}, {42, 24}, {52, 12}, {56, 30}}, "#8a7a5a"), circle(26, 36, 8, "#4a3e2a"),
                   circle(44, 36, 8, "#4a3e2a"), circle(26, 36, 5, "#d2334a"), poly({{32, 42}, {38, 42}, {35, 50}}, kBrass)});
            if (look == 0) {
              // the right eye is an empty socket
              p.add({circle(44, 36, 5.5, "#140c08"), circle(44, 36, 5.5).stroke("#2a221a", 1)});
              for (int i = 0; i < 3; ++i) p.add(line(22 + i * 10, 56, 26 + i * 10, 62, "#4a3e2a", 1.5));
            } else {
              // The new eye copies the radius and colour of the fixed left one, and both get a
              // glint at the same moment. The hollow lies where look 0 has its feather strokes.
              p.add({circle(44, 36, 5, "#d2334a"), circle(42.5, 34.5, 1.5, "#ff9aa8"), circle(24.5, 34.5, 1.5, "#ff9aa8")});
              hollow(p, 24, 52, 22, 16);
            }
          }};
}

Thing inkstand() {
  return {80, 70, [](const Pen& p, int look) {
            p.add({rect(0, 56, 80, 14, kWoodDark), rect(2, 54, 76, 4, kWoodLight), poly({{8, 54}, {40, 54}, {44, 40}, {12, 40}}, "#f6ecd2"),
                   rect(48, 30, 22, 24, "#1d3b66"), rect(48, 30, 22, 24).stroke("#0c1a33", 1.5), rect(52, 24, 14, 7, kBrass),
                   ellipse(51, 27, 16, 6, kBrassDark)});
            if (look == 1) {
              // a path of ink across a grid of dots
              for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c) p.add(circle(17 + c * 6 + (3 - r) * 0.9, 42.5 + r * 3, 0.7, "#3b2414"));
              // Seven segments, each starting where the last one ended. Their y values 42.5, 45.5,
              // 48.5 and 51.5 are the four dot rows, so a change of row spacing above has to be
              // carried into these numbers by hand.
              p.add({line(17, 48.5, 23, 45.5, "#1d3b66", 0.9), line(23, 45.5, 23, 42.5, "#1d3b66", 0.9), line(23, 42.5, 35, 42.5, "#1d3b66", 0.9),
                     line(35, 42.5, 29, 45.5, "#1d3b66", 0.9), line(29, 45.5, 35, 48.5, "#1d3b66", 0.9), line(35, 48.5, 35, 51.5, "#1d3b66", 0.9),
                     line(35, 51.5, 17, 51.5, "#1d3b66", 0.9)});
            }
          }};
}

Thing mantelClock() {
  return {80, 90, [](const Pen& p, int look) {
            p.add({rect(4, 78, 72, 12, kWoodDark), poly({{8, 78}, {8, 36}, {20, 14}, {40, 6}, {60, 14}, {72, 36}, {72, 78}}, kWood),
                   poly({{8, 78}, {8, 36}, {20, 14}, {40, 6}, {60, 14}, {72, 36}, {72, 78}}).stroke(kWoodDark, 2),
                   circle(40, 36, 20, kBrass), circle(40, 36, 16, "#fff4dc"), circle(40, 36, 2.5, "#3b2414")});
            if (look == 0) {
              // stopped; below the face a little window shows the place of a missing gear
              p.add({line(40, 36, 40, 24, "#3b2414", 2), line(40, 36, 30, 42, "#3b2414", 2), circle(40, 66, 9, "#2a1a10"),
                     circle(40, 66, 9).stroke(kBrassDark, 1.5), circle(40, 66, 6.5).stroke("#d9a44166", 1), circle(40, 66, 1.5, kBrassDark),
                     rect(28, 80, 24, 8, kWood), rect(28, 80, 24, 8).stroke(kWoodDark, 1)});
            } else {
              // The dark disc is the same window as in look 0, painted again as a backing, so it
              // must come before the gear that is centred on it.
              p.add({line(40, 36, 48, 26, "#3b2414", 2), line(40, 36, 40, 50, "#3b2414", 2), circle(40, 66, 9, "#2a1a10")});
              icons::gear(p.at(40, 66, 0.3), icons::brass);
              p.add({rect(26, 82, 28, 8, kHollow), rect(24, 88, 32, 4, kWood)});
            }
          }};
}

Thing chimePanel() {
  return {100, 110, [](const Pen& p, int look) {
            p.add({rrect(4, 8, 92, 100, 8, kWoodDark), rrect(8, 12, 84, 92, 6, kWood), rect(20, 0, 60, 10, kBrassDark)});
            const char* colours[] = {"#d2334a", "#2fae6a", "#3c6fd6", "#f0c040"};
            for (int i = 0; i < 4; ++i) {
              // Two columns and two rows: i % 2 is the column and i / 2 the row, so button 2 lands
              // at (30, 72).
              double x = 30 + (i % 2) * 40, y = 36 + (i / 2) * 36;
              p.add({circle(x, y, 14, "#2a1a10"), circle(x, y - 1, 11, colours[i]), circle(x - 3, y - 5, 3.5, "#ffffff60")});
              // The index is cast straight to ChimeColour, so the enum's values 0 to 3 must follow
              // the order of colours[]. Otherwise a button would show one colour with another's
              // shape.
              colourMark(p.at(x, y), ChimeColour(i), 5, "#1c110ad0");
            }
            if (look == 0) p.add({rect(34, 92, 32, 10, kWoodDark), rect(36, 94, 28, 6, kWoodLight)});
            else p.add({rect(34, 92, 32, 10, kWoodDark), rect(36, 94, 28, 6, kHollow)});
            p.add({ellipse(40, 16, 20, 8, kBrass)});
          }};
}

void doorLamp(const Pen& p, bool lit) {
  // The glow goes first so that it stays behind the shade. The lamp sits around y = 0 and reaches
  // up to y = -26, so the caller's pen needs room above its origin.
  if (lit) p.add({circle(70, -8, 34, "#ffd36a30"), circle(70, -8, 20, "#ffd36a50")});
  p.add({rect(50, -2, 40, 6, kBrassDark), poly({{56, -2}, {84, -2}, {78, -20}, {62, -20}}, lit ? "#ffe27a" : "#5a4a30"),
         poly({{56, -2}, {84, -2}, {78, -20}, {62, -20}}).stroke(kBrassDark, 2), rect(64, -26, 12, 6, kBrassDark)});
}

}  // namespace art::levels::level1
