/*
 * Draws the glasshouse's furniture as vector shapes: a builder returns a size with one drawing for
 * the plain look and, for things that open, a second for the opened look. Shapes go down in list
 * order and later ones paint over earlier ones, so the order of the calls is part of the picture.
 * Small helpers draw the repeated parts (dials, foliage, pots, switches), and another group draws
 * recesses, swung doors and pulled drawers for the opened looks. The door at the end instead fills
 * in a frame and a separately drawn leaf. The drawings read no game state; they share only the
 * constant colours, and what they capture they hold by value.
 */
#include "kits/glasshouse/glasshouse_props.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art_builder.h"
#include "common/icons.h"

namespace art::levels::level3 {

namespace {
// Within a family the plain name is the main surface, Dark mostly serves outlines and shadowed
// parts, and Light serves highlights and raised faces. Changing one value recolours all the props
// that use it.
const std::string kLeaf = "#4f8f3a", kLeafDark = "#23461a", kLeafLight = "#8fc46a";
const std::string kPot = "#c0653a", kPotDark = "#7a3a1c", kPotLight = "#e08a5a";
const std::string kWood = "#8a6a44", kWoodDark = "#4a3820", kWoodLight = "#b8946a";
const std::string kPaint = "#3f6a4a", kPaintDark = "#22402a", kPaintLight = "#6a9a72";
const std::string kStone = "#a8a294", kStoneDark = "#6a665c", kStoneLight = "#d0cabc";
const std::string kBrass = "#d9a441", kBrassDark = "#7a5219";
const std::string kIronDark = "#25282d";

// Everything but the pointer's width scales with r. For r = 8 the face has radius 6.4, the pointer
// runs from 5.6 to 2.4 above the centre and the hub has radius 1.44.
void dial(const Pen& p, double cx, double cy, double r) {
  p.add({circle(cx, cy, r, kBrassDark), circle(cx, cy, r * 0.8, "#f4ead0"), line(cx, cy - r * 0.7, cx, cy - r * 0.3, kBrassDark, 2),
         circle(cx, cy, r * 0.18, kBrassDark)});
}
// The point (cx, cy) is the middle of the two lower clumps, not of the whole bush. The shape
// reaches 1.1 r to both sides and above but only 0.6 r below: with r = 10 that is 11, 11 and 6.
// Callers rely on this to sink the foliage just behind or into an edge.
void leafy(const Pen& p, double cx, double cy, double r) {
  p.add({circle(cx - r * 0.5, cy, r * 0.6, kLeafDark), circle(cx + r * 0.5, cy, r * 0.6, kLeafDark), circle(cx, cy - r * 0.45, r * 0.65, kLeaf),
         circle(cx - r * 0.2, cy - r * 0.6, r * 0.3, kLeafLight)});
}
// (x, y) is the top left of the body; the rim sticks out 2 beyond it on both sides. The foot is
// 70% of the top width, so w = 34 narrows to 23.8. The outline comes last and so runs across the
// rim.
void pot(const Pen& p, double x, double y, double w, double h) {
  p.add({poly({{x, y}, {x + w, y}, {x + w * 0.85, y + h}, {x + w * 0.15, y + h}}, kPot), rect(x - 2, y, w + 4, h * 0.18, kPotLight),
         poly({{x, y}, {x + w, y}, {x + w * 0.85, y + h}, {x + w * 0.15, y + h}}).stroke(kPotDark, 1.5)});
}
// The knob is 10 tall in a housing of 22: up it covers y + 2 to y + 12, down y + 10 to y + 20,
// leaving a margin of 2 at either end.
void toggle(const Pen& p, double x, double y, bool up) {
  p.add({rect(x, y, 14, 22, "#2d3036"), rect(x + 4, up ? y + 2 : y + 10, 6, 10, "#d8dde2")});
}

// ---- how things look opened: nothing in them is lit, so once emptied they look empty

const std::string kHollow = "#1a1208", kHollowDeep = "#0c0804";

// A dark recess where a panel, a cover or a drawer was, its top and left in deeper shadow.
void hollow(const Pen& p, double x, double y, double w, double h) {
  // The fill is opaque and hides whatever was drawn there, so call this before the leaf, flap or
  // drawer that belongs to the opening. The shadows are shares of the size: an 82 by 36 recess
  // gets 7.2 on top and 6.56 on the left.
  p.add({rect(x, y, w, h, kHollow), rect(x, y, w, h * 0.2, kHollowDeep), rect(x, y, w * 0.08, h, kHollowDeep)});
}
// A door or cover hinged on the left of (x, y, w, h), swung wide open: seen almost edge on.
void swungLeft(const Pen& p, double x, double y, double w, double h, const std::string& face, const std::string& edge) {
  // The visible depth is 22% of the width, capped at 16 so wide covers still look edge on: w = 62
  // gives 13.64, w = 82 would give 18.04 and is cut to 16. The free edge is 7% of the height
  // shorter at top and bottom. The leaf lies inside the given rectangle, so the hollow has to be
  // drawn first.
  double d = std::min(w * 0.22, 16.0);
  std::vector<std::pair<double, double>> pts{{x, y}, {x + d, y + h * 0.07}, {x + d, y + h * 0.93}, {x, y + h}};
  p.add({poly(pts, face), poly(pts).stroke(edge, 1.5)});
}
// The same hinged on the right.
void swungRight(const Pen& p, double x, double y, double w, double h, const std::string& face, const std::string& edge) {
  // Mirrored by measuring inward from the right edge r. With x = 50 and w = 45 the hinge is at 95
  // and the free edge at 85.1.
  double d = std::min(w * 0.22, 16.0), r = x + w;
  std::vector<std::pair<double, double>> pts{{r, y}, {r - d, y + h * 0.07}, {r - d, y + h * 0.93}, {r, y + h}};
  p.add({poly(pts, face), poly(pts).stroke(edge, 1.5)});
}
// A dial panel (x, y, w, h) opened: its dials gone with the little door that carried them,
// which hangs down on its hinge below the hollow, `flap` deep.
void droppedPanel(const Pen& p, double x, double y, double w, double h, double flap, const std::string& face,
                  const std::string& edge) {
  // The hollow fills the whole panel and the flap is added below it, outside the given rectangle.
  // The caller must leave room: a panel at y = 42, 30 high with a flap of 12, ends at 84.
  hollow(p, x, y, w, h);
  p.add({rect(x, y + h, w, flap, face), rect(x, y + h, w, flap).stroke(edge, 1.5), rect(x + w * 0.4, y + h + flap * 0.35, w * 0.2, 3, kBrassDark)});
}
// A drawer of (x, y, w, h) pulled out by `pull`: the hollow behind, the drawer's empty
// inside above its front, the front lower down.
void pulledDrawer(const Pen& p, double x, double y, double w, double h, double pull, const std::string& front,
                  const std::string& edge) {
  // The front keeps its full height and moves down, so it ends `pull` below the closed drawer: y =
  // 60, h = 40 and pull = 10 put it at 70 to 110. The wood and the bottom run to y + pull + 4, a
  // little under the front's top edge, so no gap opens there. Handles and labels are left to the
  // caller, who must shift them by the same pull.
  hollow(p, x, y, w, h);
  // the drawer's back and sides in plain wood, its empty bottom in shadow
  p.add({rect(x + 1, y + 1, w - 2, pull + 3, kWoodLight), rect(x + 4, y + 4, w - 8, pull, "#5a4022"),
         rect(x - 1, y + pull, w + 2, h, front), rect(x - 1, y + pull, w + 2, h).stroke(edge, 1.5)});
}
}  // namespace

Prop seedCabinet() {
  // What both looks share sits in one lambda. The drawings capture it by value because they are
  // returned and outlive this function; a reference to the local would dangle.
  auto body = [](const Pen& p) {
    p.add({rect(0, 0, 110, 110, kWoodDark), rect(4, 4, 102, 102, kWood), rect(12, 12, 86, 40, kWoodDark)});
  };
  return {110, 110,
          [body](const Pen& p) {
            body(p);
            p.add(rect(14, 14, 82, 36, "#2a2010"));
            // Centres at 24, 45, 66 and 87 with radius 8 cover 16 to 95, just inside the plate's
            // 14 to 96. A different dial count needs a new step or radius.
            for (int i = 0; i < 4; ++i) dial(p, 24 + i * 21, 32, 8);
            for (int i = 0; i < 2; ++i)
              p.add({rect(12 + i * 45, 60, 41, 40, kWoodLight), rect(12 + i * 45, 60, 41, 40).stroke(kWoodDark, 1.5),
                     rect(26 + i * 45, 76, 14, 5, kBrass)});
          },
          [body](const Pen& p) {
            body(p);
            hollow(p, 14, 14, 82, 36);
            swungLeft(p, 14, 14, 82, 36, "#2a2010", kBrassDark);
            for (int i = 0; i < 2; ++i) {
              pulledDrawer(p, 12 + i * 45, 60, 41, 40, 10, kWoodLight, kWoodDark);
              // The handle sits at 76 when closed; the 10 added here is the pull passed to
              // pulledDrawer, and the two must change together.
              p.add(rect(26 + i * 45, 86, 14, 5, kBrass));
            }
          }};
}

Prop pottingBox() {
  auto body = [](const Pen& p) {
    p.add({rect(4, 30, 112, 60, kPaint), rect(4, 30, 112, 60).stroke(kPaintDark, 2), rect(0, 22, 120, 10, kPaintLight)});
    // The plants belong to the shared body, so they stay when the box is opened. They come after
    // the rim and overlap its top edge: the first reaches down to 24.4, the rim starts at 22.
    leafy(p, 30, 16, 14);
    leafy(p, 86, 18, 12);
  };
  return {120, 90,
          [body](const Pen& p) {
            body(p);
            p.add(rect(14, 42, 92, 30, kPaintDark));
            for (int i = 0; i < 6; ++i) dial(p, 22 + i * 15, 57, 6.5);
          },
          [body](const Pen& p) {
            body(p);
            // The flap ends at 84, still on the box front, which ends at 90.
            droppedPanel(p, 14, 42, 92, 30, 12, kPaintLight, kPaintDark);
          }};
}

Prop stainedPanel() {
  // The lambdas copy this array, but only its pointers; the strings are literals and last as long
  // as the program.
  const char* glass[] = {"#d2334a", "#f0c040", "#3c6fd6", "#2fae6a"};
  return {100, 100,
          [glass](const Pen& p) {
            p.add({rect(0, 0, 100, 100, kPaintDark), rect(5, 5, 90, 90, "#1c2a1e")});
            for (int i = 0; i < 4; ++i) {
              // The remainder picks the column and the quotient the row: i = 3 lands at (51, 51).
              // Panes of 40 at a step of 42 leave a strip of 2 between them.
              double x = 9 + (i % 2) * 42, y = 9 + (i / 2) * 42;
              p.add({rect(x, y, 40, 40, glass[i]), rect(x + 4, y + 4, 14, 6, "#ffffff50")});
            }
            // The boss comes after the panes because it covers the point where their four corners
            // meet.
            p.add({circle(50, 50, 12, "#fff4dc"), circle(50, 50, 12).stroke(kPaintDark, 3)});
          },
          // the panes swing open in two leaves on a niche in the wall
          [glass](const Pen& p) {
            p.add({rect(0, 0, 100, 100, kPaintDark)});
            hollow(p, 5, 5, 90, 90);
            // The two leaves split the 90 wide opening at x = 50, and each shows 9.9 of depth.
            // Only the first two glass colours appear here.
            swungLeft(p, 5, 5, 45, 90, glass[0], kPaintDark);
            swungRight(p, 50, 5, 45, 90, glass[1], kPaintDark);
          }};
}

Prop planterBed() {
  // With a single drawing the prop has no opened look of its own.
  return {110, 90, [](const Pen& p) {
            p.add({rect(0, 46, 110, 44, kWood), rect(0, 46, 110, 44).stroke(kWoodDark, 2), line(0, 68, 110, 68, kWoodDark, 2),
                   rect(4, 40, 102, 10, "#4a3420")});
            // The stem goes down before its foliage so that the leaves cover its upper end at y =
            // 22.
            for (double x : {20.0, 55.0, 90.0}) {
              p.add(line(x, 42, x, 22, kLeafDark, 2.5));
              leafy(p, x, 22, 11);
            }
            p.add({circle(55, 14, 6, "#f0c040"), circle(20, 18, 5, "#e86a9a")});
          }};
}

Prop birdBath() {
  return {90, 100, [](const Pen& p) {
            p.add({rect(36, 30, 18, 60, kStone), rect(36, 30, 6, 60, kStoneLight), rect(24, 88, 42, 12, kStoneDark),
                   ellipse(0, 16, 90, 24, kStoneDark), ellipse(4, 12, 82, 20, kStone), ellipse(12, 14, 66, 12, "#7fb4d0"),
                   ellipse(20, 15, 20, 5, "#ffffff80")});
            icons::butterfly(p.at(70, 8, 0.35), icons::violet);
          }};
}

Prop beehive() {
  return {90, 110, [](const Pen& p) {
            p.add({rect(14, 86, 8, 24, kWoodDark), rect(68, 86, 8, 24, kWoodDark), rect(6, 80, 78, 8, kWood)});
            const char* bands[] = {"#e0b050", "#d09a40", "#e0b050", "#c88a30"};
            // Bands are 24 tall but step down by only 18, so neighbours overlap by 6. They narrow
            // from 74 to 50 on the way down, and the wide ellipse added next covers most of the
            // lower ones.
            for (int i = 0; i < 4; ++i) p.add(ellipse(8 + i * 4, 4 + i * 18, 74 - i * 8, 24, bands[3 - i]));
            p.add({ellipse(4, 52, 82, 30, "#c88a30"), ellipse(36, 62, 18, 10, "#3a2a10")});
            // Comparing doubles with == works here because 50.0 is exact and comes straight from
            // the list. That bee sits 10 lower than the other two, at y = 50.
            for (double x : {22.0, 66.0, 50.0}) p.add({circle(x, 40 + (x == 50 ? 10 : 0), 3, "#2b2b2b"), circle(x + 2, 38 + (x == 50 ? 10 : 0), 2.5, "#fff4dc90")});
          }};
}

Prop waterPump() {
  return {70, 140, [](const Pen& p) {
            p.add({rect(4, 122, 62, 18, kStoneDark), rect(8, 118, 54, 8, kStone), rect(22, 28, 24, 92, kPaint),
                   rect(22, 28, 8, 92, kPaintLight), rect(18, 20, 32, 12, kPaintDark), rect(46, 44, 22, 10, kPaint),
                   rect(60, 44, 8, 18, kPaintDark), line(30, 22, 2, 4, kPaintDark, 5), circle(2, 4, 4, kPaintDark),
                   ellipse(52, 112, 16, 6, "#7fb4d0")});
          }};
}

Prop switchPanel() {
  return {70, 120,
          [](const Pen& p) {
            p.add({rect(0, 0, 70, 120, "#3e4852"), rect(4, 4, 62, 112, "#6a747e"), rect(4, 4, 62, 4, "#a0a8b0")});
            // Two columns of six: i = 3 is the right column, second row, at (44, 29). The switches
            // at 0, 3, 6 and 9 point up; this is a fixed pattern and does not follow the puzzle's
            // switches.
            for (int i = 0; i < 12; ++i) toggle(p, 12 + (i % 2) * 32, 12 + (i / 2) * 17, i % 3 == 0);
          },
          // the panel with its switches swung open on its hinge, the box behind it empty
          [](const Pen& p) {
            p.add(rect(0, 0, 70, 120, "#3e4852"));
            hollow(p, 4, 4, 62, 112);
            swungLeft(p, 4, 4, 62, 112, "#6a747e", "#2d3036");
          }};
}

Prop flowerPots() {
  // the middle pot hides the lock's compartment: opened, its plant is lifted out and its
  // soil gone, a dark mouth left
  auto pots = [](const Pen& p, bool opened) {
    p.add({rect(0, 70, 230, 10, kWood), rect(0, 70, 230, 3, kWoodLight)});
    const char* blooms[] = {"#e86a9a", "#f0c040", "#8a5cc8", "#f0952a", "#d2334a"};
    for (int i = 0; i < 5; ++i) {
      // Pots start at 10, 54, 98, 142 and 186, and stand with their feet at y = 70, the top of the
      // shelf.
      double x = 10 + i * 44;
      pot(p, x, 40, 34, 30);
      // The pot itself is already drawn, so the mouth paints over its rim; the continue then skips
      // stem, leaves and bloom for this pot alone.
      if (opened && i == 2) {
        p.add({ellipse(x + 1, 37, 32, 8, kHollowDeep), ellipse(x + 4, 39, 26, 5, kHollow)});
        continue;
      }
      p.add(line(x + 17, 40, x + 17, 22, kLeafDark, 2));
      leafy(p, x + 17, 26, 10);
      p.add(circle(x + 17, 14, 7, blooms[i]));
    }
  };
  return {230, 80, [pots](const Pen& p) { pots(p, false); }, [pots](const Pen& p) { pots(p, true); }};
}

Prop fountain() {
  return {160, 166, [](const Pen& p) {
            p.add({ellipse(0, 120, 160, 40, kStoneDark), ellipse(6, 118, 148, 34, kStone), ellipse(16, 124, 128, 22, "#6fa8c8"),
                   rect(70, 60, 20, 70, kStone), rect(70, 60, 6, 70, kStoneLight), ellipse(40, 52, 80, 22, kStoneDark),
                   ellipse(44, 50, 72, 18, kStone), ellipse(52, 54, 56, 10, "#6fa8c8"), rect(76, 20, 8, 34, kStone),
                   circle(80, 16, 8, kStoneLight)});
            // The water is added after the stone so that it falls in front of it. The jets mirror
            // each other about x = 80: out to 62 and 98, then down to 50 and 110 in the upper
            // bowl.
            p.add({line(80, 14, 62, 4, "#9cd0ec", 2), line(62, 4, 50, 52, "#9cd0ec", 2), line(80, 14, 98, 4, "#9cd0ec", 2),
                   line(98, 4, 110, 52, "#9cd0ec", 2), ellipse(30, 128, 20, 5, "#ffffff70")});
          }};
}

Prop sundial() {
  return {84, 110, [](const Pen& p) {
            p.add({rect(30, 40, 24, 60, kStone), rect(30, 40, 8, 60, kStoneLight), rect(18, 96, 48, 14, kStoneDark),
                   ellipse(2, 26, 80, 22, kStoneDark), ellipse(4, 22, 76, 20, "#c9a060"), poly({{42, 32}, {42, 4}, {62, 32}}, kBrassDark)});
            // Hour marks run from 18 to about 158 degrees around (42, 32), left to right along the
            // far edge. The vertical radii 8 and 10 against 30 and 36 across flatten the ring to
            // match the tilted face.
            for (int i = 0; i < 7; ++i) {
              double a = 3.14159265 * (0.1 + i * 0.13);
              p.add(line(42 - 30 * std::cos(a), 32 - 8 * std::sin(a), 42 - 36 * std::cos(a), 32 - 10 * std::sin(a), "#4a3820", 1.5));
            }
          }};
}

Prop trellis() {
  return {140, 170, [](const Pen& p) {
            // The colour's alpha is zero, so this paints nothing visible; it spans the full 140 by
            // 170, gaps between the laths included.
            p.add(rect(0, 0, 140, 170, "#00000000"));
            // Seven laths each way need six steps; the last fall at 139.8 and 169.8, just within
            // the prop's size.
            for (int i = 0; i <= 6; ++i) {
              p.add(line(i * 23.3, 0, i * 23.3, 170, kWoodLight, 4));
              p.add(line(0, i * 28.3, 140, i * 28.3, kWoodLight, 4));
            }
            p.add({line(20, 170, 50, 110, kLeafDark, 4), line(50, 110, 40, 60, kLeafDark, 4), line(40, 60, 90, 20, kLeafDark, 4),
                   line(50, 110, 110, 90, kLeafDark, 3)});
            // The bare braces have no type of their own: the spelled-out std::pair of doubles
            // fixes it for the whole list, so at least one entry must keep it.
            for (auto [x, y] : {std::pair{30.0, 140.0}, {54, 100}, {38, 70}, {62, 44}, {90, 22}, {104, 92}, {80, 100}})
              p.add(poly({{x, y}, {x + 12, y - 10}, {x + 18, y + 2}, {x + 6, y + 8}}, kLeaf));
            for (auto [x, y] : {std::pair{66.0, 36.0}, {112, 84}}) p.add({circle(x, y, 7, "#d2334a"), circle(x + 8, y + 4, 6, "#b8312f")});
          }};
}

Prop birdhouse() {
  return {90, 110, [](const Pen& p) {
            // The walls go over the post and the roof and overlap both by 2: they start at 32
            // where the roof ends at 34, and end at 82 where the post starts at 80.
            p.add({rect(42, 80, 6, 30, kWoodDark), poly({{4, 34}, {45, 4}, {86, 34}}, "#b6432f"), poly({{4, 34}, {45, 4}, {86, 34}}).stroke("#6e2418", 2),
                   rect(14, 32, 62, 50, kWoodLight), rect(14, 32, 62, 50).stroke(kWoodDark, 2), circle(45, 52, 10, "#2a2010"),
                   rect(42, 66, 6, 10, kWoodDark), line(20, 40, 70, 40, kWood, 1.5)});
          }};
}

Prop compostBin() {
  return {110, 100, [](const Pen& p) {
            p.add({rect(4, 20, 102, 80, kWood), rect(4, 20, 102, 80).stroke(kWoodDark, 2)});
            // Three lines cut the front, from 20 to 100, into four boards of 20.
            for (double y : {40.0, 60.0, 80.0}) p.add(line(4, y, 106, y, kWoodDark, 2));
            p.add({poly({{0, 20}, {110, 20}, {100, 8}, {10, 8}}, kWoodDark), rect(10, 0, 90, 10, "#4a3420")});
            leafy(p, 30, 8, 8);
            p.add({rect(64, 2, 10, 8, "#e86a9a"), rect(80, 4, 8, 6, "#f0c040")});
          }};
}

Prop gardenChest() {
  auto body = [](const Pen& p) {
    p.add({rect(4, 26, 122, 64, kPaint), rect(4, 26, 122, 64).stroke(kPaintDark, 2), poly({{0, 28}, {130, 28}, {122, 8}, {8, 8}}, kPaintLight),
           poly({{0, 28}, {130, 28}, {122, 8}, {8, 8}}).stroke(kPaintDark, 2)});
  };
  auto straps = [](const Pen& p) { p.add({rect(10, 30, 6, 56, kBrassDark), rect(114, 30, 6, 56, kBrassDark)}); };
  return {130, 90,
          [body, straps](const Pen& p) {
            body(p);
            p.add(rect(30, 40, 70, 30, kPaintDark));
            // Centres at 46, 65 and 84 with radius 8 span 38 to 92 on a plate from 30 to 100.
            for (int i = 0; i < 3; ++i) dial(p, 46 + i * 19, 55, 8);
            straps(p);
          },
          [body, straps](const Pen& p) {
            body(p);
            droppedPanel(p, 30, 40, 70, 30, 12, kPaintLight, kPaintDark);
            straps(p);
          }};
}

Prop terrarium() {
  return {112, 100, [](const Pen& p) {
            // The glass is mostly transparent and lies behind the plants, so it does not tint
            // them; only the pale streak added at the end passes in front.
            p.add({rect(0, 88, 112, 12, kWoodDark), poly({{8, 88}, {104, 88}, {104, 30}, {56, 4}, {8, 30}}, "#cfe8f040"),
                   poly({{8, 88}, {104, 88}, {104, 30}, {56, 4}, {8, 30}}).stroke(kBrassDark, 2.5), line(56, 4, 56, 88, kBrassDark, 2),
                   line(8, 30, 104, 30, kBrassDark, 2), rect(10, 72, 92, 16, "#5a4030")});
            leafy(p, 32, 66, 14);
            leafy(p, 78, 62, 16);
            p.add({rect(14, 34, 6, 40, "#ffffff50"), circle(80, 46, 5, "#e86a9a")});
          }};
}

Prop hangingBasket() {
  return {100, 120, [](const Pen& p) {
            p.add({line(50, 0, 16, 66, "#4a3820", 1.5), line(50, 0, 84, 66, "#4a3820", 1.5), line(50, 0, 50, 66, "#4a3820", 1.5),
                   circle(50, 2, 3, kBrassDark)});
            // The foliage is drawn before the basket, which hides its lowest part: the leaves
            // reach 76.8 and the basket's rim is at 70.
            leafy(p, 30, 66, 18);
            leafy(p, 70, 66, 18);
            p.add({poly({{10, 70}, {90, 70}, {78, 100}, {22, 100}}, "#a8743f"), poly({{10, 70}, {90, 70}, {78, 100}, {22, 100}}).stroke("#5a3719", 1.5)});
            for (double x : {16.0, 32.0, 48.0, 64.0, 80.0}) p.add(line(x, 72, x + 6, 98, "#5a3719", 1));
            for (auto [x, y] : {std::pair{24.0, 104.0}, {44, 112}, {70, 106}}) p.add({line(x, 98, x, y, kLeafDark, 2), circle(x, y, 4, kLeaf)});
            p.add({circle(36, 58, 6, "#8a5cc8"), circle(62, 54, 6, "#e86a9a")});
          }};
}

Prop seedDrawers() {
  auto drawer = [](const Pen& p, double x, double y) {
    p.add({rect(x, y, 42, 28, kWoodLight), rect(x, y, 42, 28).stroke(kWoodDark, 1.5), rect(x + 8, y + 6, 26, 9, "#f6ecd2"),
           circle(x + 21, y + 21, 2.5, kBrassDark)});
  };
  auto body = [](const Pen& p) {
    p.add({rect(0, 0, 106, 228, kWoodDark), rect(4, 4, 98, 220, kWood), rect(10, 12, 86, 40, kWoodDark), rect(6, 228, 12, 8, kWoodDark),
           rect(88, 228, 12, 8, kWoodDark)});
  };
  return {106, 236,
          [body, drawer](const Pen& p) {
            body(p);
            p.add(rect(12, 14, 82, 36, "#2a2010"));
            for (int i = 0; i < 4; ++i) dial(p, 22 + i * 21, 32, 8);
            for (int r = 0; r < 5; ++r)
              for (int c = 0; c < 2; ++c) drawer(p, 10 + c * 44, 62 + r * 32);
          },
          // the dial plate swung open, the two drawers of the second row pulled out
          [body, drawer](const Pen& p) {
            body(p);
            hollow(p, 12, 14, 82, 36);
            swungLeft(p, 12, 14, 82, 36, "#2a2010", kBrassDark);
            // The second row is left out here and drawn afterwards. Its pulled fronts cover 104 to
            // 132 while the third row starts at 126, so drawing it in turn would let the third row
            // cut off the lowest 6.
            for (int r = 0; r < 5; ++r)
              for (int c = 0; c < 2; ++c)
                if (r != 1) drawer(p, 10 + c * 44, 62 + r * 32);
            for (int c = 0; c < 2; ++c) {
              double x = 10 + c * 44, y = 94;
              pulledDrawer(p, x, y, 42, 28, 10, kWoodLight, kWoodDark);
              // Label and knob are the closed drawer's offsets 6 and 21 plus the pull of 10.
              p.add({rect(x + 8, y + 16, 26, 9, "#f6ecd2"), circle(x + 21, y + 31, 2.5, kBrassDark)});
            }
          }};
}

Prop windowBoxes() {
  // the two middle boxes are the compartment: opened, their fronts fold down
  auto boxes = [](const Pen& p, bool opened) {
    p.add({rect(0, 62, 260, 10, kWood), rect(0, 62, 260, 3, kWoodLight), poly({{10, 72}, {30, 72}, {10, 76}}, kWoodDark),
           poly({{250, 72}, {230, 72}, {250, 76}}, kWoodDark)});
    const char* blooms[] = {"#e86a9a", "#e86a9a", "#e86a9a", "#f0c040", "#f0c040", "#f0c040"};
    for (int i = 0; i < 6; ++i) {
      double x = 6 + i * 42;
      if (opened && (i == 2 || i == 3)) {
        hollow(p, x, 36, 38, 26);
        // The fold shows the front foreshortened, 10 high instead of 26, and lays it exactly over
        // the shelf edge from 62 to 72.
        p.add({rect(x, 62, 38, 10, kPaint), rect(x, 62, 38, 10).stroke(kPaintDark, 1.5)});
      } else {
        p.add({rect(x, 36, 38, 26, kPaint), rect(x, 36, 38, 26).stroke(kPaintDark, 1.5), rect(x, 36, 38, 5, kPaintLight)});
      }
      // Plants and blooms are drawn for all six boxes, opened or not; the foliage ends at y = 36,
      // right where the box or its hollow begins.
      leafy(p, x + 19, 30, 10);
      p.add({circle(x + 12, 16, 6, blooms[i]), circle(x + 26, 18, 5, blooms[i])});
    }
  };
  return {260, 76, [boxes](const Pen& p) { boxes(p, false); }, [boxes](const Pen& p) { boxes(p, true); }};
}

Prop lanternPanel() {
  auto lanterns = [](const Pen& p) {
    p.add({rrect(4, 4, 92, 102, 10, kWoodDark), rrect(8, 8, 84, 94, 8, kWood)});
    const char* glass[] = {"#d2334a", "#2fae6a", "#3c6fd6"};
    for (int i = 0; i < 3; ++i) {
      double x = 22 + i * 28;
      p.add({rect(x - 8, 20, 16, 26, glass[i]), rect(x - 8, 20, 16, 26).stroke(kBrassDark, 2), rect(x - 10, 46, 20, 4, kBrassDark)});
    }
  };
  return {100, 110,
          [lanterns](const Pen& p) {
            lanterns(p);
            for (int i = 0; i < 3; ++i) {
              // The same formula as for the lanterns (22, 50, 78), so key i + 1 stays directly
              // under its lantern; change both together.
              double x = 22 + i * 28;
              p.add({circle(x, 74, 9, "#2a2010"), circle(x, 73, 7, kBrass), text(x - 8, 64, 16, 18, std::to_string(i + 1), 11, "#4a3820").bold()});
            }
          },
          // the board with the three keys swung open on a dark niche; the lanterns stay unlit
          [lanterns](const Pen& p) {
            lanterns(p);
            hollow(p, 12, 58, 76, 38);
            swungLeft(p, 12, 58, 76, 38, kWoodLight, kWoodDark);
          }};
}

Prop switchTrunk() {
  auto front = [](const Pen& p) {
    p.add({rect(4, 36, 162, 64, kWood), rect(4, 36, 162, 64).stroke(kWoodDark, 2), rect(4, 54, 162, 6, kBrassDark),
           rect(20, 64, 130, 28, "#2d3036")});
    // Eight switches from 26 to 148.5 fit the plate's 20 to 150; the odd ones point up.
    for (int i = 0; i < 8; ++i) toggle(p, 26 + i * 15.5, 67, i % 2 == 1);
  };
  return {170, 100,
          [front](const Pen& p) {
            front(p);
            p.add({poly({{0, 38}, {170, 38}, {160, 8}, {10, 8}}, kWoodLight), poly({{0, 38}, {170, 38}, {160, 8}, {10, 8}}).stroke(kWoodDark, 2),
                   rect(76, 26, 18, 16, kBrass)});
          },
          // the lid thrown back: its inside stands up behind the trunk's dark mouth
          [front](const Pen& p) {
            // Here the front comes last, unlike in the closed look where the lid lies over it. The
            // front starts at 36 and covers the lower edge of the mouth, which ends at 38.
            p.add({poly({{12, 24}, {158, 24}, {150, 0}, {20, 0}}, kWood), poly({{12, 24}, {158, 24}, {150, 0}, {20, 0}}).stroke(kWoodDark, 2),
                   poly({{2, 38}, {168, 38}, {158, 24}, {12, 24}}, kHollowDeep), poly({{10, 38}, {160, 38}, {152, 28}, {18, 28}}, kHollow)});
            front(p);
          }};
}

Prop telescope() {
  return {108, 256, [](const Pen& p) {
            // The three legs meet at (54, 150), where the post from the tube ends.
            p.add({line(54, 150, 14, 252, kWoodDark, 5), line(54, 150, 94, 252, kWoodDark, 5), line(54, 150, 54, 252, kWoodDark, 5),
                   poly({{10, 96}, {96, 10}, {106, 22}, {22, 108}}, kBrass), poly({{10, 96}, {96, 10}, {106, 22}, {22, 108}}).stroke(kBrassDark, 2),
                   poly({{0, 100}, {14, 86}, {28, 112}, {14, 122}}, kBrassDark), circle(54, 140, 10, kBrassDark), line(54, 96, 54, 150, kBrassDark, 6),
                   ellipse(94, 4, 14, 24, "#9cc8d8"), line(40, 68, 68, 40, "#fff0a8", 2)});
          }};
}

Prop birdcage() {
  return {92, 130, [](const Pen& p) {
            p.add({line(46, 0, 46, 14, kBrassDark, 2), circle(46, 14, 5).stroke(kBrassDark, 2), rect(6, 116, 80, 10, kBrassDark),
                   ellipse(6, 20, 80, 40, "#00000000").stroke(kBrass, 2.5)});
            for (int i = 0; i < 7; ++i) {
              double x = 10 + i * 12;
              // The two outer bars start at 40 and the five inner ones at 32, following the curve
              // of the dome.
              p.add(line(x, 40 - (i == 0 || i == 6 ? 0 : 8), x, 116, kBrass, 2));
            }
            p.add({line(6, 40, 86, 40, kBrass, 2.5), line(14, 90, 78, 90, kWoodDark, 3), rect(6, 112, 80, 4, kBrass)});
          }};
}

Prop rockingHorse() {
  return {150, 120, [](const Pen& p) {
            // Parts are layered from the rockers up: the legs start at 70 and the body, drawn
            // after them, ends at 76, so their upper ends are hidden.
            p.add({poly({{0, 104}, {40, 118}, {110, 118}, {150, 104}, {146, 110}, {110, 124}, {40, 124}, {4, 110}}, kWoodDark),
                   line(40, 110, 50, 70, kWoodDark, 5), line(110, 110, 100, 70, kWoodDark, 5),
                   poly({{34, 76}, {110, 76}, {118, 50}, {40, 50}}, "#f4ead0"), poly({{34, 76}, {110, 76}, {118, 50}, {40, 50}}).stroke("#6a5a40", 2),
                   poly({{104, 52}, {116, 16}, {134, 12}, {140, 28}, {124, 36}, {118, 54}}, "#f4ead0"),
                   poly({{104, 52}, {116, 16}, {134, 12}, {140, 28}, {124, 36}, {118, 54}}).stroke("#6a5a40", 2),
                   poly({{112, 18}, {104, 40}, {110, 50}, {118, 16}}, "#b6432f"), circle(128, 22, 2.5, "#2b2b2b"),
                   rect(60, 46, 34, 10, "#b6432f"), line(34, 56, 18, 82, "#b6432f", 4)});
            for (double x : {50.0, 70.0, 90.0}) p.add(circle(x, 64, 4, "#c9a060"));
          }};
}

Prop flowerPainting() {
  return {124, 110,
          [](const Pen& p) {
            p.add({rect(0, 0, 124, 110, kBrassDark), rect(5, 5, 114, 100, kBrass), rect(11, 11, 102, 88, "#f4ead0")});
            for (int i = 0; i < 4; ++i) {
              double x = 13 + (i % 2) * 50, y = 13 + (i / 2) * 43;
              // The remainder is 0 for panes 0 and 3 only, so one diagonal is lilac and the other
              // green.
              p.add({rect(x, y, 48, 41, i % 3 ? "#cfe0c0" : "#e0d0e8"), rect(x, y, 48, 41).stroke("#8a7a5a", 1)});
            }
            p.add({line(62, 96, 62, 44, kLeafDark, 3), poly({{62, 70}, {42, 60}, {48, 74}}, kLeaf), poly({{62, 80}, {82, 70}, {76, 84}}, kLeaf)});
            // The list has one entry, so this runs once and merely names the flower's centre. Six
            // petals sit 60 degrees apart, 10 from it, the first at (72, 34); the yellow heart
            // goes on last to cover where they meet.
            for (auto [x, y] : {std::pair{62.0, 34.0}}) {
              for (int k = 0; k < 6; ++k) {
                double a = k * 3.14159265 / 3;
                p.add(circle(x + 10 * std::cos(a), y + 10 * std::sin(a), 8, "#e86a9a"));
              }
              p.add(circle(x, y, 6, "#f0c040"));
            }
          },
          // the painting swung away on its hinge from a niche in the wall
          [](const Pen& p) {
            p.add(rect(0, 0, 124, 110, kWoodDark));
            hollow(p, 6, 6, 112, 98);
            // This leaf is shaped by hand because it spans the prop's full height and shows 20 of
            // depth, more than the 16 at which swungLeft stops.
            std::vector<std::pair<double, double>> leaf{{0, 0}, {20, 8}, {20, 102}, {0, 110}};
            p.add({poly(leaf, kBrass), poly(leaf).stroke(kBrassDark, 2)});
          }};
}

DoorArt glassDoor() {
  DoorArt a;
  a.w = 110;
  a.h = 250;
  a.frame = [](const Pen& p) {
    p.add({rect(0, 0, 110, 250, kPaintDark), rect(0, 0, 110, 10, kPaintLight), rect(6, 10, 98, 240, "#1c2a1e")});
  };
  // The leaf is drawn from its own (0, 0) and placed by these offsets. Its size must match the
  // rectangle drawn in a.leaf: 10 + 90 leaves 10 free on the right of 110, and 12 + 238 reaches
  // the floor at 250.
  a.leafX = 10;
  a.leafY = 12;
  a.leafW = 90;
  a.leafH = 238;
  a.leaf = [](const Pen& p) {
    p.add({rect(0, 0, 90, 238, kPaint), rect(0, 0, 90, 238).stroke(kPaintDark, 2)});
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 2; ++c) {
        // Panes end at 176, short of the lower panel at 184. The handle comes after them because
        // it lies over the bottom right pane.
        double x = 8 + c * 40, y = 8 + r * 58;
        p.add({rect(x, y, 34, 52, "#bfe0d0"), rect(x + 4, y + 4, 8, 30, "#ffffff60")});
      }
    p.add({rect(8, 184, 74, 46, kPaintLight), rect(8, 184, 74, 46).stroke(kPaintDark, 1.5), rect(74, 118, 8, 30, kBrass),
           circle(78, 158, 4, "#2a2010")});
  };
  a.light = "#fffbe0";
  return a;
}

}  // namespace art::levels::level3
