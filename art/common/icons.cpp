/*
 * Draws small object icons as flat shapes in a local space around (0, 0), with y growing
 * downwards. Each icon function hands shapes to its pen back to front, so the order within a list
 * and between add calls decides what covers what. The tint supplies the colours that vary, and
 * literal colours are used for parts that stay the same. Leaning parts go through Tilt, which
 * turns the coordinates before a shape is built, so the shapes themselves carry no angle. The
 * functions keep no state between calls.
 */
#include "common/icons.h"

#include <cmath>
#include <utility>
#include <vector>

namespace art::icons {

namespace {

constexpr double kPi = 3.14159265358979;
using Pts = std::vector<std::pair<double, double>>;

// Shapes drawn in a frame turned by an angle (degrees, clockwise on screen) about the origin.
struct Tilt {
  // Cosine and sine of the angle, worked out once and used for every point.
  double c, s;
  explicit Tilt(double deg) : c(std::cos(deg * kPi / 180)), s(std::sin(deg * kPi / 180)) {}
  // Positive angles turn clockwise because y points down: with Tilt(90), the point (10, 0) lands
  // on (0, 10), straight below the origin.
  std::pair<double, double> pt(double x, double y) const { return {x * c - y * s, x * s + y * c}; }
  Shape shape(const Pts& pts, const std::string& fill) const {
    Pts out;
    for (auto [x, y] : pts) out.push_back(pt(x, y));
    return poly(out, fill);
  }
  // Built as a four-point polygon, since a plain rect is stored as x, y, width and height and
  // cannot lean.
  Shape box(double x, double y, double w, double h, const std::string& fill) const {
    return shape({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill);
  }
  // A bounding-box ellipse cannot lean either, so the oval is sampled as 20 points, one every 18
  // degrees. Takes a centre and two radii, unlike ellipse, which takes a corner and a size.
  Shape oval(double cx, double cy, double rx, double ry, const std::string& fill) const {
    Pts pts;
    for (int i = 0; i < 20; ++i) {
      double a = i * 2 * kPi / 20;
      pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return shape(pts, fill);
  }
  // A circle looks the same at any angle, so only its centre is turned.
  Shape dot(double cx, double cy, double r, const std::string& fill) const {
    auto [x, y] = pt(cx, cy);
    return circle(x, y, r, fill);
  }
  Shape seg(double x1, double y1, double x2, double y2, const std::string& color, double w) const {
    auto a = pt(x1, y1), b = pt(x2, y2);
    return line(a.first, a.second, b.first, b.second, color, w);
  }
};

// Gives n points evenly spaced on a circle, the first one at the phase angle in radians. With
// phase 0 the first point lies to the right of the centre; kPi / 2 would put it below.
Pts regular(int n, double r, double phase = 0, double cx = 0, double cy = 0) {
  Pts pts;
  for (int i = 0; i < n; ++i) {
    double a = phase + i * 2 * kPi / n;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

// Adds four points per tooth: root, tip, tip, root. Here a is the middle of the tooth and w half
// the tooth spacing. With 10 teeth w is 18 degrees, so the tip reaches 5.76 degrees to either side
// and the root 9.9. The root factor must stay below 1, or neighbouring teeth would overlap.
Pts cogOutline(int teeth, double outer, double inner) {
  Pts pts;
  for (int i = 0; i < teeth; ++i) {
    double a = i * 2 * kPi / teeth, w = kPi / teeth;
    pts.push_back({inner * std::cos(a - w * 0.55), inner * std::sin(a - w * 0.55)});
    pts.push_back({outer * std::cos(a - w * 0.32), outer * std::sin(a - w * 0.32)});
    pts.push_back({outer * std::cos(a + w * 0.32), outer * std::sin(a + w * 0.32)});
    pts.push_back({inner * std::cos(a + w * 0.55), inner * std::sin(a + w * 0.55)});
  }
  return pts;
}

// Both colours end in an alpha pair, so what lies beneath shows through. As strings built during
// start-up, they must not be used by the static initialisers of other sources.
const std::string kHole = "#2a1a1099";
const std::string kShadow = "#00000030";

}  // namespace

// ---------------------------------------------------------------- study things

void key(const Pen& p, const Tint& t) {
  // The teeth start at y = 3, just inside the shaft's lower edge at 3.5, so no gap shows between
  // them. The shadow is turned along with the key.
  Tilt r(-35);
  p.add({r.dot(-14, 2, 13, kShadow), r.dot(-15, 0, 12, t.main).stroke(t.dark, 2), r.dot(-15, 0, 5, kHole),
         r.box(-4, -3.5, 31, 7, t.main).stroke(t.dark, 1.5), r.box(16, 3, 5, 9, t.main).stroke(t.dark, 1.5),
         r.box(23, 3, 4, 6, t.main).stroke(t.dark, 1.5), r.seg(-22, -5, -14, -9, t.light, 2.5),
         r.seg(0, -2, 22, -2, t.light, 1.5)});
}

// Four overlapping discs make the clover-shaped head, and the hole goes on after them. The bit is
// one polygon with a notch between x = 19 and 23, cut up to y = 10.
void bigKey(const Pen& p, const Tint& t) {
  Tilt r(-30);
  p.add({r.dot(-19, -7, 8, t.main).stroke(t.dark, 2), r.dot(-19, 7, 8, t.main).stroke(t.dark, 2),
         r.dot(-27, 0, 8, t.main).stroke(t.dark, 2), r.dot(-17, 0, 8, t.main).stroke(t.dark, 2),
         r.dot(-20, 0, 4, kHole), r.box(-10, -4, 4, 8, t.dark), r.box(-7, -3, 30, 6, t.main).stroke(t.dark, 1.5),
         r.shape({{14, 3}, {27, 3}, {27, 15}, {23, 15}, {23, 10}, {19, 10}, {19, 14}, {14, 14}}, t.main).stroke(t.dark, 1.5),
         r.seg(-4, -1.5, 20, -1.5, t.light, 1.5), r.dot(-25, -3, 2.5, t.light)});
}

// The dark disc has radius 22 and the face 21, moved up by 1. They meet at the top, and 2 units of
// dark edge show at the bottom, which gives the coin its thickness.
void coin(const Pen& p, const Tint& t) {
  p.add({circle(2, 3, 22, kShadow), circle(0, 0, 22, t.dark), circle(0, -1, 21, t.main),
         circle(0, -1, 16, t.main).stroke(t.dark, 1.5)});
  // a crown stamped on the face
  p.add({poly({{-9, 5}, {-10, -7}, {-5, -2}, {0, -9}, {5, -2}, {10, -7}, {9, 5}}, t.light).stroke(t.dark, 1.2),
         rect(-9, 5, 18, 3, t.dark), ellipse(-15, -17, 12, 7, "#ffffff60")});
}

// The body is one polygon, with the lighter facets and the edge lines laid over it. The lines run
// to the body's lowest point (0, 22), so they must follow if that point moves.
void gem(const Pen& p, const Tint& t) {
  p.add({ellipse(-18, 18, 36, 8, kShadow),
         poly({{-22, -6}, {-12, -18}, {12, -18}, {22, -6}, {0, 22}}, t.main).stroke(t.dark, 2),
         poly({{-22, -6}, {22, -6}, {12, -18}, {-12, -18}}, t.light),
         poly({{-12, -18}, {-6, -6}, {6, -6}, {12, -18}}, "#ffffffaa"), line(-22, -6, 22, -6, t.dark, 1.5),
         line(-6, -6, 0, 22, t.dark, 1.2), line(6, -6, 0, 22, t.dark, 1.2), line(-14, -6, -2, 18, "#ffffff50", 1),
         poly({{18, -24}, {20, -20}, {24, -19}, {20, -17}, {18, -13}, {16, -17}, {12, -19}, {16, -20}}, "#ffffff")});
}

// Handle, collar, shaft and tip lie end to end along x, meeting at -12, -4 and 24, so changing one
// length means moving its neighbours. Only the handle takes the tint.
void screwdriver(const Pen& p, const Tint& t) {
  Tilt r(-40);
  p.add({r.box(-4, -3, 28, 6, "#c4cbd3").stroke("#5d646c", 1.2), r.box(24, -1.8, 5, 3.6, "#5d646c"),
         r.box(-12, -5, 8, 10, "#8c8c8c"),
         r.shape({{-30, -7}, {-12, -8}, {-12, 8}, {-30, 7}, {-33, 4}, {-33, -4}}, t.main).stroke(t.dark, 1.5),
         r.seg(-29, -3, -14, -3, t.light, 2), r.seg(-29, 2, -14, 2, t.dark, 1.2)});
}

void gear(const Pen& p, const Tint& t) {
  p.add({poly(cogOutline(10, 25, 19), t.main).stroke(t.dark, 2), circle(0, 0, 13, t.main).stroke(t.dark, 1.5),
         circle(0, 0, 6, kHole), ellipse(-12, -17, 12, 7, "#ffffff50")});
  // Puts four bolts on the diagonals at radius 9.5. With their own radius of 2 they cover 7.5 to
  // 11.5, clear of the hole at 6 and the hub's edge at 13.
  for (auto [x, y] : regular(4, 9.5, kPi / 4)) p.add(circle(x, y, 2, t.dark));
}

// The flame is three ellipses, all centred on x = 0 and each smaller and paler than the one
// before. The innermost ends at y = -17, the top of the wick.
void candle(const Pen& p, const Tint& t) {
  p.add({ellipse(-20, 18, 40, 9, "#b08040"), ellipse(-17, 15, 34, 7, "#d9a441"),
         rect(-8, -10, 16, 29, t.main).stroke(t.dark, 1.5), ellipse(-8, -13, 16, 6, t.light).stroke(t.dark, 1),
         poly({{-8, -8}, {-4, -8}, {-5, 2}, {-8, 4}}, t.light), line(0, -12, 0, -17, "#3b2414", 1.5),
         ellipse(-6, -31, 12, 19, "#ffb03080"), ellipse(-3.5, -28, 7, 13, "#ffd060"), ellipse(-1.5, -23, 3, 6, "#fff6d0"),
         poly({{17, 18}, {25, 12}, {25, 17}}, "#b08040")});
}

// Only the handle is turned. The glass is centred on (-6, -5), which lies almost straight opposite
// a 40 degree handle as seen from the origin, so moving the glass calls for a new angle.
void lens(const Pen& p, const Tint& t) {
  Tilt r(40);
  p.add({r.box(14, -3.5, 18, 7, "#5a3719"), r.box(10, -4, 6, 8, t.dark), circle(-6, -5, 17, t.main).stroke(t.dark, 2),
         circle(-6, -5, 12.5, "#cfe8f0"), circle(-6, -5, 12.5, "#9cc8d8").stroke("#ffffff55", 1),
         ellipse(-15, -14, 9, 6, "#ffffffc0")});
}

// The slant is written into the coordinates here, with no Tilt. The shaft ends at (-18, 18), where
// the nib begins.
void quill(const Pen& p, const Tint& t) {
  p.add({poly({{22, -26}, {12, -24}, {2, -16}, {-8, -4}, {-16, 10}, {-14, 12}, {-2, 2}, {10, -8}, {18, -18}}, t.main)
             .stroke(t.dark, 1.5),
         line(21, -25, -18, 18, t.dark, 1.5), line(12, -19, 6, -13, t.dark, 1), line(4, -9, -2, -4, t.dark, 1),
         poly({{-18, 18}, {-22, 26}, {-15, 20}}, "#2b2b2b"), ellipse(-23, 22, 6, 6, "#1d3b66")});
}

// The shapes go to the local p, which carries the adjusted placement; adding to pen directly would
// miss it.
void puzzleBox(const Pen& pen, const Tint& t, bool open) {
  Pen p = pen.at(-2, 2, 1.3);
  p.add(ellipse(-24, 16, 50, 9, kShadow));
  // front, side and top of a carved box
  p.add({poly({{-22, -2}, {12, -2}, {12, 20}, {-22, 20}}, t.main).stroke(t.dark, 1.5),
         poly({{12, -2}, {22, -10}, {22, 12}, {12, 20}}, t.dark)});
  // Front and side are the same in both states, so only the lid differs. Open, the lid's lower
  // edge runs from (-12, -10) to (22, -10), the rear edge of the dark opening, and acts as the
  // hinge.
  if (!open) {
    p.add({poly({{-22, -2}, {-12, -10}, {22, -10}, {12, -2}}, t.light).stroke(t.dark, 1.5),
           poly({{-8, -6}, {-3, -9}, {6, -9}, {1, -6}}, "#f0c040")});
  } else {
    p.add({poly({{-22, -2}, {12, -2}, {22, -10}, {-12, -10}}, "#2a1a10"),
           poly({{-12, -10}, {22, -10}, {26, -30}, {-8, -30}}, t.light).stroke(t.dark, 1.5),
           rect(-14, -8, 20, 5, "#fff4dc")});
  }
  p.add({rect(-17, 3, 24, 12, t.dark), rect(-15, 5, 20, 8, t.light), rect(-7, 5, 4, 8, t.dark),
         line(-15, 9, 5, 9, t.dark, 1)});
}

// The pages come first and the cover over them, shifted 4 to the left, so a strip of paper stays
// visible at the right from x = 16 to 20.
void book(const Pen& p, const Tint& t) {
  p.add({ellipse(-22, 20, 46, 8, kShadow), poly({{-16, -22}, {20, -22}, {20, 22}, {-16, 22}}, "#f6ecd2").stroke("#9c7a45", 1),
         rrect(-20, -24, 36, 46, 3, t.main).stroke(t.dark, 1.5), rect(-20, -24, 7, 46, t.dark),
         rect(-9, -14, 20, 14, t.light), rect(-6, -11, 14, 8, t.main), line(-9, 8, 11, 8, "#f0c040", 2),
         line(-9, 13, 11, 13, "#f0c040", 2)});
}

// The body is shared. The closed pouch gets a gathered top with a cord, the open one a dark mouth
// and two flaps that mirror each other in x.
void pouch(const Pen& p, const Tint& t, bool open) {
  p.add({ellipse(-22, 19, 44, 8, kShadow),
         poly({{-10, -12}, {10, -12}, {20, 0}, {22, 12}, {14, 22}, {-14, 22}, {-22, 12}, {-20, 0}}, t.main).stroke(t.dark, 2),
         ellipse(-16, 0, 10, 16, "#ffffff1c")});
  if (!open) {
    p.add({poly({{-10, -12}, {-14, -22}, {-4, -16}, {0, -24}, {4, -16}, {14, -22}, {10, -12}}, t.light).stroke(t.dark, 1.5),
           rect(-12, -14, 24, 4, "#c9733f"), circle(12, -10, 3, "#f0c040"), line(12, -8, 16, 4, "#c9733f", 2)});
  } else {
    p.add({ellipse(-14, -18, 28, 12, "#2a1a10"), ellipse(-14, -18, 28, 12).stroke(t.dark, 2),
           poly({{-14, -13}, {-24, -20}, {-18, -8}}, t.light), poly({{14, -13}, {24, -20}, {18, -8}}, t.light)});
  }
}

// Takes one tint for the band and another for the stone. The band is the same ellipse stroked 8
// wide in dark and then 5 wide in main, which leaves a dark edge of 1.5 on both sides. The phase
// of kPi / 6 stands the hexagonal stone on a corner.
void ring(const Pen& p, const Tint& t, const Tint& stone) {
  p.add({ellipse(-20, 18, 40, 7, kShadow), ellipse(-18, -8, 36, 30).stroke(t.dark, 8),
         ellipse(-18, -8, 36, 30).stroke(t.main, 5), line(-12, 12, -4, 16, t.light, 2),
         rect(-6, -16, 12, 8, t.dark), poly(regular(6, 9, kPi / 6, 0, -18), stone.main).stroke(stone.dark, 1.5),
         poly({{-4, -22}, {2, -24}, {0, -18}}, stone.light)});
}

// Each rolled end is added twice, once filled and once as an outline with a fully transparent
// fill. Change both ovals together. The ribbon and its seal come last, to lie on top.
void scroll(const Pen& p, const Tint& t) {
  Tilt r(-20);
  p.add({r.box(-18, -12, 36, 24, t.main).stroke(t.dark, 1.2), r.oval(-18, 0, 5, 13, t.light), r.oval(18, 0, 5, 13, t.light),
         r.oval(-18, 0, 5, 13, "#00000000").stroke(t.dark, 1.2), r.oval(18, 0, 5, 13, "#00000000").stroke(t.dark, 1.2),
         r.seg(-10, -5, 10, -5, "#9c7a4588", 1.5), r.seg(-10, 1, 8, 1, "#9c7a4588", 1.5),
         r.box(-3, -13, 6, 26, "#b8312f"), r.shape({{-3, 12}, {-8, 24}, {-2, 20}, {0, 13}}, "#b8312f"),
         r.shape({{3, 12}, {8, 24}, {2, 20}, {0, 13}}, "#8e2422"), r.dot(0, 0, 4.5, "#8e2422")});
}

// The side panel is the front's right edge shifted by (10, -8), and the top slants by the same
// amount, so a new depth has to go into both. The match starts inside the top face and looks as if
// it sticks out of the box.
void matchbox(const Pen& p, const Tint& t) {
  p.add({ellipse(-24, 14, 50, 9, kShadow), poly({{-22, -6}, {14, -6}, {24, -14}, {-12, -14}}, "#fff4dc").stroke(t.dark, 1),
         rect(-22, -6, 36, 22, t.main).stroke(t.dark, 1.5), poly({{14, -6}, {24, -14}, {24, 8}, {14, 16}}, "#6b4428"),
         rect(-16, -1, 24, 12, "#f0c040"), circle(-4, 5, 4, t.main),
         line(-4, -12, 16, -30, "#e8c890", 3), circle(17, -31, 4, "#c2331f")});
}

// The spout begins inside the tapered top, which hides the joint. The handle is an unfilled
// outline whose right side lies on the body's left edge at x = -20.
void oilCan(const Pen& p, const Tint& t) {
  p.add({ellipse(-24, 18, 46, 8, kShadow), rrect(-20, -6, 28, 26, 5, t.main).stroke(t.dark, 1.5),
         poly({{-16, -6}, {4, -6}, {0, -14}, {-12, -14}}, t.main).stroke(t.dark, 1.5),
         poly({{-2, -12}, {26, -28}, {28, -25}, {2, -7}}, "#c4cbd3").stroke("#5d646c", 1), rect(-8, -18, 4, 5, "#5d646c"),
         rrect(-30, -4, 10, 18, 5).stroke(t.dark, 3.5), rect(-16, 2, 20, 10, t.light), line(-14, 7, 2, 7, t.dark, 2)});
}

// Outlined in the tint's light colour; its dark colour is not used here, so a tint for this piece
// needs main and light to stand apart.
void knight(const Pen& p, const Tint& t) {
  p.add({ellipse(-20, 19, 40, 8, kShadow), rrect(-17, 12, 34, 9, 3, t.main).stroke(t.light, 1),
         rect(-13, 7, 26, 6, t.main),
         poly({{-11, 7}, {-9, -6}, {-14, -10}, {-16, -16}, {-8, -24}, {-2, -28}, {0, -24}, {6, -24}, {14, -14},
               {15, -2}, {12, 7}},
              t.main)
             .stroke(t.light, 1.2),
         circle(-4, -17, 2, t.light), line(4, -22, 12, -6, t.light, 1.5)});
}

// ---------------------------------------------------------------- workshop things

void wrench(const Pen& p, const Tint& t) {
  // The jaw is a single polygon whose opening is the step in to x = 22 between y = -3 and 3. The
  // ring end is filled first, then outlined, then given its hole.
  Tilt r(-45);
  p.add({r.box(-18, -3.5, 32, 7, t.main).stroke(t.dark, 1.2),
         r.shape({{12, -8}, {22, -10}, {28, -6}, {22, -3}, {22, 3}, {28, 6}, {22, 10}, {12, 8}}, t.main).stroke(t.dark, 1.5),
         r.dot(-22, 0, 8, t.main), r.dot(-22, 0, 8, "#00000000").stroke(t.dark, 1.5), r.dot(-22, 0, 3.5, kHole),
         r.seg(-14, -1.5, 10, -1.5, t.light, 1.5)});
}

// The dark hexagon lies under a smaller one moved up by 1. About 2.7 units of it show below and
// 0.7 above, so the nut looks thick.
void nut(const Pen& p, const Tint& t) {
  p.add({ellipse(-20, 16, 42, 8, kShadow), poly(regular(6, 22, 0, 0, 0), t.dark), poly(regular(6, 20, 0, 0, -1), t.main),
         circle(0, -1, 10, t.dark), circle(0, -1, 7, "#2a1a10"), line(-18, -3, -9, -17, t.light, 2)});
}

// The plain rect from y = -5 to -1 covers the rounded lower corners of the coloured cap, so the
// cap meets the dark body in a straight line.
void battery(const Pen& p, const Tint& t) {
  p.add({ellipse(-16, 20, 34, 7, kShadow), rect(-4, -27, 8, 5, "#b9c0c8"), rrect(-12, -23, 24, 46, 4, "#2b2b2b"),
         rrect(-12, -23, 24, 22, 4, t.main), rect(-12, -5, 24, 4, t.main), line(-9, -20, -9, 18, "#ffffff40", 2.5),
         line(0, -16, 0, -8, "#2b2b2b", 2.5), line(-4, -12, 4, -12, "#2b2b2b", 2.5), line(-4, 12, 4, 12, t.main, 2.5)});
}

// The wire is four segments, each starting where the last one ended, from (-14, 0) to (14, 0), the
// inner faces of the two caps.
void fuse(const Pen& p, const Tint& t) {
  Tilt r(-30);
  p.add({r.box(-14, -8, 28, 16, "#d8eef5cc"), r.box(-14, -8, 28, 16, "#00000000").stroke("#7a9aa5", 1.2),
         r.seg(-14, 0, -6, 3, t.dark, 1.5), r.seg(-6, 3, 0, -3, t.dark, 1.5), r.seg(0, -3, 6, 3, t.dark, 1.5),
         r.seg(6, 3, 14, 0, t.dark, 1.5), r.box(-24, -9, 10, 18, t.main).stroke(t.dark, 1.5),
         r.box(14, -9, 10, 18, t.main).stroke(t.dark, 1.5), r.seg(-22, -6, -16, -6, t.light, 2),
         r.seg(16, -6, 22, -6, t.light, 2), r.seg(-10, -5, 8, -5, "#ffffffaa", 1.5)});
}

// The glass comes before the filament, so the wires stay sharp. The filament joins the two
// supports at (-5, -8) and (5, -8).
void filamentBulb(const Pen& p, const Tint& t) {
  p.add({circle(0, -6, 24, "#ffe08a30"), ellipse(-16, -26, 32, 34, "#fff6cccc").stroke("#c9b070", 1.5),
         poly({{-8, 2}, {8, 2}, {6, 8}, {-6, 8}}, "#fff6cccc"), line(-5, 6, -5, -8, "#8a6a30", 1),
         line(5, 6, 5, -8, "#8a6a30", 1), line(-5, -8, -2, -13, t.main, 2), line(-2, -13, 2, -8, t.main, 2),
         line(2, -8, 5, -13, t.main, 2), rect(-8, 8, 16, 12, t.dark), line(-8, 11, 8, 11, t.light, 1.5),
         line(-8, 15, 8, 15, t.light, 1.5), poly({{-4, 20}, {4, 20}, {0, 25}}, "#3a3a3a"),
         ellipse(-11, -22, 7, 10, "#ffffffb0")});
}

// The ellipse centred on the body's lower edge rounds off its bottom. The open tin swaps the lid
// on top for a dark mouth and a lid standing off to the right.
void tin(const Pen& p, const Tint& t, bool open) {
  p.add({ellipse(-22, 16, 46, 9, kShadow), rect(-20, -10, 40, 28, t.main), ellipse(-20, 12, 40, 12, t.main),
         rect(-20, -2, 40, 10, t.light), rect(-20, -2, 40, 10, "#00000000").stroke(t.dark, 1),
         line(-16, 0, -16, 16, "#ffffff50", 3)});
  if (!open) {
    p.add({ellipse(-22, -16, 44, 12, t.dark), ellipse(-21, -18, 42, 11, t.main).stroke(t.dark, 1.5),
           rect(-22, -13, 44, 5, t.dark), ellipse(-10, -16, 20, 5, t.light)});
  } else {
    p.add({ellipse(-20, -15, 40, 11, "#1a1410"), ellipse(-20, -15, 40, 11, "#00000000").stroke(t.dark, 1.5),
           ellipse(-6, -14, 10, 5, "#c9733f"),
           poly({{10, -18}, {30, -38}, {36, -32}, {16, -12}}, t.main).stroke(t.dark, 1.5)});
  }
}

// Only the wooden part takes the tint; the head has fixed steel colours. The claw comes after the
// head and shares its left edge at x = 12.
void hammer(const Pen& p, const Tint& t) {
  Tilt r(-40);
  p.add({r.box(-24, -3.5, 40, 7, t.main).stroke(t.dark, 1.2), r.seg(-22, -1.5, 12, -1.5, t.light, 1.5),
         r.shape({{12, -16}, {22, -16}, {22, 10}, {12, 10}}, "#6f747c").stroke("#2d3036", 1.5),
         r.shape({{22, -14}, {28, -12}, {28, -2}, {22, 0}}, "#8a9098").stroke("#2d3036", 1.2),
         r.shape({{12, 4}, {4, 14}, {4, 10}, {12, -2}}, "#6f747c"), r.seg(14, -14, 14, 8, "#b9c0c8", 1.5)});
}

// The right half is the left half with x negated, so edit them in pairs. The pivot goes on last
// and covers the place where the four pieces cross.
void pliers(const Pen& p, const Tint& t) {
  p.add({poly({{-4, -4}, {-18, 24}, {-12, 26}, {2, 0}}, t.main).stroke(t.dark, 1.5),
         poly({{4, -4}, {18, 24}, {12, 26}, {-2, 0}}, t.main).stroke(t.dark, 1.5),
         poly({{-5, -4}, {-6, -20}, {-2, -28}, {0, -8}}, "#9aa2ab").stroke("#4a5058", 1.2),
         poly({{5, -4}, {6, -20}, {2, -28}, {0, -8}}, "#b9c0c8").stroke("#4a5058", 1.2), circle(0, -4, 4, "#6f747c"),
         circle(0, -4, 1.5, "#2d3036")});
}

void spring(const Pen& p, const Tint& t) {
  for (int i = 0; i < 6; ++i) {
    double y = -20 + i * 7.5;
    // The coils are 7.5 apart but 9 high, so neighbours overlap by 1.5. Each coil gets its dark
    // and main strokes before the next one, which makes every coil lie in front of the one above
    // it.
    p.add(ellipse(-14, y, 28, 9).stroke(t.dark, 4));
    p.add(ellipse(-14, y, 28, 9).stroke(t.main, 2.2));
  }
  p.add({line(-14, -16, -22, -26, t.dark, 3), line(14, 24, 22, 28, t.dark, 3), line(-8, -20, 6, -20, t.light, 1.5)});
}

void valveWheel(const Pen& p, const Tint& t) {
  p.add({circle(2, 3, 24, kShadow), circle(0, 0, 23).stroke(t.dark, 8), circle(0, 0, 23).stroke(t.main, 5)});
  for (int i = 0; i < 5; ++i) {
    // The first spoke points straight up and the others follow every 72 degrees. They end at 21,
    // inside the rim's stroke around radius 23, and the hub then covers their inner ends.
    double a = -kPi / 2 + i * 2 * kPi / 5;
    p.add(line(0, 0, 21 * std::cos(a), 21 * std::sin(a), t.main, 4.5));
  }
  p.add({circle(0, 0, 7, "#6f747c").stroke("#2d3036", 1.5), circle(0, 0, 2.5, "#2d3036"),
         line(-16, -15, -8, -20, t.light, 2)});
}

void rope(const Pen& p, const Tint& t) {
  p.add(ellipse(-24, 12, 48, 12, kShadow));
  for (int i = 0; i < 4; ++i) {
    // The radii run 22, 17, 12, 7. The top is computed as -0.8r - 2 and the height as 1.6r, so
    // every loop is centred on (0, -2) and flattened alike.
    double r = 22 - i * 5;
    p.add(ellipse(-r, -r * 0.8 - 2, 2 * r, 1.6 * r).stroke(t.dark, 5));
    p.add(ellipse(-r, -r * 0.8 - 2, 2 * r, 1.6 * r).stroke(t.main, 3));
  }
  p.add({line(18, 8, 28, 22, t.dark, 5), line(18, 8, 28, 22, t.main, 3), circle(28, 23, 3, t.light)});
}

// The steel tips overlap the arms by 2 units, from y = -20 to -18, so no gap shows. Their outlines
// are separate unfilled rects that must keep the same boxes.
void magnet(const Pen& p, const Tint& t) {
  p.add({ellipse(-22, 20, 44, 7, kShadow),
         poly({{-20, -20}, {-8, -20}, {-8, 2}, {-6, 8}, {0, 10}, {6, 8}, {8, 2}, {8, -20}, {20, -20}, {20, 4}, {14, 16},
               {0, 22}, {-14, 16}, {-20, 4}},
              t.main)
             .stroke(t.dark, 1.5),
         rect(-20, -26, 12, 8, "#c4cbd3"), rect(8, -26, 12, 8, "#c4cbd3"), rect(-20, -26, 12, 8).stroke("#5d646c", 1),
         rect(8, -26, 12, 8).stroke("#5d646c", 1), line(-16, -14, -16, 4, t.light, 2)});
  p.add({line(-27, -30, -31, -36, "#5b86b0", 2), line(27, -30, 31, -36, "#5b86b0", 2), line(0, -30, 0, -37, "#5b86b0", 2)});
}

// All dark strokes come before all main ones, so the three arms join without a dark line across
// the corners. Taking each arm in turn, as the spring does with its coils, would bring those lines
// back.
void crank(const Pen& p, const Tint& t) {
  p.add({line(-20, 20, -20, -4, t.dark, 8), line(-20, -4, 16, -4, t.dark, 8), line(16, -4, 16, -22, t.dark, 8),
         line(-20, 20, -20, -4, t.main, 5), line(-20, -4, 16, -4, t.main, 5), line(16, -4, 16, -22, t.main, 5),
         rrect(-25, 10, 10, 18, 4, "#a8743f").stroke("#5a3719", 1.5), rect(12, -28, 8, 8, t.dark), circle(16, -24, 2, "#2a1a10")});
}

// The arm starts at the pivot's centre, x = -12, and is drawn after it, so it hides the pivot's
// right half. Its end spans y -7 to 3, which is centred on the pivot at -2.
void leverHandle(const Pen& p, const Tint& t) {
  p.add({rrect(-20, -24, 16, 46, 7, t.dark), rrect(-19, -23, 14, 44, 6, t.main), circle(-12, -2, 6, t.dark),
         circle(-12, -2, 4, t.light), circle(-12, 14, 2, t.dark), circle(-12, -18, 2, t.dark),
         poly({{-12, -7}, {22, -9}, {26, -4}, {22, 1}, {-12, 3}}, t.main).stroke(t.dark, 1.5),
         line(-8, -5, 20, -6, t.light, 1.5)});
}

// Uses fixed paper colours and takes no tint. The writing is optional, and an empty string leaves
// just the ruled lines and the pin.
void note(const Pen& p, const std::string& writing) {
  Tilt r(-6);
  p.add({r.box(-19, -23, 42, 50, "#00000030"), r.box(-21, -25, 42, 50, "#f6ecd2"),
         r.box(-21, -25, 42, 50, "#00000000").stroke("#9c7a45", 1.2),
         r.shape({{13, -25}, {21, -25}, {21, -17}}, "#d9c08e")});
  if (!writing.empty()) {
    // Only the centre of the text box is turned: (0, -6) becomes about (-0.6, -6), and the 40 by
    // 20 box is laid around it. The writing itself stays level.
    auto [x, y] = r.pt(0, -6);
    p.add(text(x - 20, y - 10, 40, 20, writing, 11, "#3b2414").bold());
  }
  p.add({r.seg(-15, 6, 15, 6, "#9c7a4588", 1.2), r.seg(-15, 12, 12, 12, "#9c7a4588", 1.2),
         r.seg(-15, 18, 8, 18, "#9c7a4588", 1.2), r.dot(-12, -18, 2.5, "#b8312f")});
}

// As with the puzzle box, everything goes to the adjusted pen p. The see-through beam is first in
// the list, so the head and the lens rim lie over its narrow end.
void torch(const Pen& pen, const Tint& t) {
  Pen p = pen.at(-3, 2, 1.3);
  Tilt r(-30);
  p.add({r.shape({{16, -7}, {34, -16}, {34, 16}, {16, 7}}, "#fff2a040"), r.box(-22, -6, 26, 12, t.main).stroke(t.dark, 1.5),
         r.shape({{4, -6}, {16, -10}, {16, 10}, {4, 6}}, "#c4cbd3"), r.box(15, -10, 3, 20, "#ffe08a"),
         r.box(-14, -7, 4, 14, t.dark), r.box(-6, -3, 6, 6, "#f0c040"), r.seg(-20, -3, 2, -3, t.light, 1.5)});
}

// ---------------------------------------------------------------- greenhouse things

void wateringCan(const Pen& p, const Tint& t) {
  // The dark opening is listed last, so it covers the upper edge of the body and the lower edge of
  // the handle's outline.
  p.add({ellipse(-24, 18, 46, 8, kShadow), rrect(-18, -8, 28, 28, 6, t.main).stroke(t.dark, 1.5),
         poly({{8, 4}, {26, -16}, {29, -13}, {10, 12}}, t.main).stroke(t.dark, 1.2),
         ellipse(23, -22, 10, 10, t.dark), rrect(-14, -22, 20, 14, 7).stroke(t.dark, 3.5),
         line(-14, -2, -14, 16, t.light, 2.5), ellipse(-18, -10, 28, 6, t.dark)});
}

// The large bloom takes the main colour and the small one the light colour. The stem ends under
// the large bloom, which is added after it.
void seedPacket(const Pen& p, const Tint& t) {
  Tilt r(8);
  p.add({r.box(-16, -22, 34, 46, "#00000030"), r.box(-18, -24, 34, 46, "#f6ecd2"),
         r.box(-18, -24, 34, 46, "#00000000").stroke("#9c7a45", 1.2), r.box(-18, -24, 34, 7, "#d9c08e"),
         r.seg(-10, 14, -3, 2, "#4f8f3a", 2), r.dot(-3, -1, 7, t.main), r.dot(-3, -1, 3, "#f0c040"),
         r.dot(8, 6, 5, t.light), r.dot(8, 6, 2, "#f0c040"), r.box(-14, 15, 26, 4, "#4f8f3a")});
}

// The steel collar runs from x = -8 to 1, from the end of the handle to just over the start of the
// blade, and so bridges the two.
void trowel(const Pen& p, const Tint& t) {
  Tilt r(-40);
  p.add({r.shape({{0, -11}, {20, -9}, {32, 0}, {20, 9}, {0, 11}}, t.main).stroke(t.dark, 1.5),
         r.seg(2, 0, 28, 0, t.light, 1.5), r.box(-8, -2, 9, 4, "#6f747c"),
         r.shape({{-30, -5}, {-8, -5}, {-8, 5}, {-30, 5}, {-33, 0}}, "#a8743f").stroke("#5a3719", 1.2)});
}

void flower(const Pen& p, const Tint& t) {
  p.add({line(0, 2, 0, 26, "#3f7f2a", 3), poly({{0, 16}, {-14, 8}, {-20, 14}, {-8, 20}}, "#4f8f3a"),
         poly({{0, 20}, {14, 12}, {18, 18}, {6, 24}}, "#4f8f3a")});
  // Petal centres are 11 apart while each petal is 16 across, so they overlap. All fills are added
  // before all outlines; otherwise each petal would paint over part of its neighbour's outline.
  for (auto [x, y] : regular(6, 11, 0, 0, -10)) p.add(circle(x, y, 8, t.main));
  for (auto [x, y] : regular(6, 11, 0, 0, -10)) p.add(circle(x, y, 8).stroke(t.dark, 1));
  p.add({circle(0, -10, 7, "#f0c040").stroke("#a0701a", 1), circle(-2, -12, 2, "#fff0a8")});
}

// The cap comes after the stem and reaches 4 units below the stem's top, which hides the flat
// upper edge.
void mushroom(const Pen& p, const Tint& t) {
  p.add({ellipse(-20, 18, 40, 8, kShadow), poly({{-8, -2}, {8, -2}, {10, 22}, {-10, 22}}, "#f4ead0").stroke("#b9a47a", 1.2),
         poly({{-26, 2}, {-22, -12}, {-12, -22}, {0, -25}, {12, -22}, {22, -12}, {26, 2}}, t.main).stroke(t.dark, 1.5),
         circle(-12, -8, 4, "#fff4dc"), circle(4, -16, 4.5, "#fff4dc"), circle(14, -4, 3.5, "#fff4dc"),
         circle(-2, -4, 2.5, "#fff4dc"), ellipse(-18, -18, 12, 6, "#ffffff40")});
}

// The cup's point list appears twice, first as a fill and then, with no fill, as the outline. Keep
// the two lists the same.
void acorn(const Pen& p, const Tint& t) {
  p.add({ellipse(-16, 20, 32, 7, kShadow), ellipse(-13, -6, 26, 30, t.main).stroke(t.dark, 1.5),
         ellipse(-8, -2, 6, 14, t.light), poly({{-18, -6}, {-15, -16}, {0, -20}, {15, -16}, {18, -6}}, "#6b4428"),
         poly({{-18, -6}, {-15, -16}, {0, -20}, {15, -16}, {18, -6}}).stroke("#3a2415", 1.5),
         line(-12, -12, 12, -12, "#3a2415", 1), line(-6, -17, -10, -7, "#3a2415", 1), line(6, -17, 10, -7, "#3a2415", 1),
         line(0, -20, 3, -27, "#3a2415", 3)});
}

// The circles shrink while their centres drift right and down. The bands between them are 10, 8
// and 6 wide on the left but 4 on the right, which suggests a spiral.
void snailShell(const Pen& p, const Tint& t) {
  p.add({ellipse(-24, 16, 48, 8, kShadow), circle(0, -2, 21, t.main).stroke(t.dark, 2), circle(3, -1, 14, t.light),
         circle(3, -1, 14).stroke(t.dark, 1.5), circle(5, 0, 8, t.main), circle(5, 0, 8).stroke(t.dark, 1.2),
         circle(6, 1, 3, t.dark), ellipse(-14, -16, 9, 6, "#ffffff60")});
}

// The wings mirror each other only because both the angle and the x values change sign. The body
// goes on after the wings and covers their inner ends.
void butterfly(const Pen& p, const Tint& t) {
  Tilt l(-20), r(20);
  p.add({l.oval(-12, -8, 12, 10, t.main).stroke(t.dark, 1.5), r.oval(12, -8, 12, 10, t.main).stroke(t.dark, 1.5),
         l.oval(-9, 10, 8, 8, t.light).stroke(t.dark, 1.5), r.oval(9, 10, 8, 8, t.light).stroke(t.dark, 1.5),
         circle(-14, -8, 3.5, "#2b2b2b"), circle(14, -8, 3.5, "#2b2b2b"), ellipse(-2.5, -14, 5, 30, "#3a2415"),
         line(-1, -14, -7, -24, "#3a2415", 1.5), line(1, -14, 7, -24, "#3a2415", 1.5)});
}

void pinecone(const Pen& p, const Tint& t) {
  p.add(ellipse(-16, 20, 32, 7, kShadow));
  // Each row holds a height, half the row's width and a number of scales. Rows run from top to
  // bottom, so lower scales overlap the ones above.
  const double rows[][3] = {{-20, 4, 1}, {-12, 8, 2}, {-3, 11, 3}, {6, 12, 3}, {14, 10, 2}, {21, 6, 1}};
  for (auto& row : rows) {
    double y = row[0], half = row[1];
    int n = int(row[2]);
    for (int i = 0; i < n; ++i) {
      // Spreads the scales evenly from -half to +half: a row of 3 with half 11 gives -11, 0 and
      // 11. A single scale is centred as a special case, since n - 1 would make the division one
      // by zero.
      double x = n == 1 ? 0 : -half + 2 * half * i / (n - 1);
      p.add(ellipse(x - 6, y - 4, 12, 10, t.main).stroke(t.dark, 1.2));
    }
  }
  p.add({line(0, -24, 2, -30, "#4a2c14", 2.5), poly({{2, -27}, {12, -32}, {6, -24}}, "#4f8f3a")});
}

// The midrib starts at x = -28, 4 units beyond the leaf's base, and that extra length forms the
// stalk. The side veins come in pairs with y negated.
void leaf(const Pen& p, const Tint& t) {
  Tilt r(-35);
  p.add({r.shape({{-24, 0}, {-12, -12}, {6, -14}, {24, 0}, {6, 14}, {-12, 12}}, t.main).stroke(t.dark, 1.5),
         r.seg(-28, 0, 22, 0, t.dark, 1.5), r.seg(-10, 0, -4, -10, t.dark, 1), r.seg(-10, 0, -4, 10, t.dark, 1),
         r.seg(2, 0, 8, -10, t.dark, 1), r.seg(2, 0, 8, 10, t.dark, 1), r.shape({{-16, -6}, {-4, -11}, {-2, -7}}, t.light)});
}

// The two larger lights are a faint disc with a small bright one on the same centre. The label and
// its text share one box, so resize them together.
void jar(const Pen& p, const Tint& t) {
  p.add({ellipse(-20, 20, 40, 7, kShadow), rrect(-17, -14, 34, 38, 8, "#cfe8f080"),
         rrect(-17, -14, 34, 38, 8).stroke("#7a9aa5", 1.5), rect(-14, -22, 28, 9, "#a8743f"), rect(-14, -22, 28, 9).stroke("#5a3719", 1.2),
         circle(-6, 2, 6, "#fff27a50"), circle(-6, 2, 2.5, "#fff27a"), circle(6, 12, 6, "#fff27a50"),
         circle(6, 12, 2.5, "#fff27a"), circle(4, -4, 2, "#fff27a"), rect(-13, -10, 4, 26, "#ffffff50"),
         rect(-17, 4, 34, 10, t.main), text(-17, 4, 34, 10, "~", 9, "#fff4dc")});
}

// The second blade is the first with x negated and in the light colour, and it lies on top where
// they cross. The rivet goes on last.
void shears(const Pen& p, const Tint& t) {
  p.add({poly({{-3, 0}, {-12, -28}, {-6, -28}, {3, -2}}, t.main).stroke(t.dark, 1.2),
         poly({{3, 0}, {12, -28}, {6, -28}, {-3, -2}}, t.light).stroke(t.dark, 1.2),
         ellipse(-20, 2, 16, 22).stroke("#4f8f3a", 5), ellipse(4, 2, 16, 22).stroke("#4f8f3a", 5),
         circle(0, -2, 3, "#2d3036")});
}

// Uses the adjusted pen p throughout. The chain is common to both states; the open locket has two
// halves mirrored about x = 0 with a gap of 4, a question mark on the left and lines of writing on
// the right.
void locket(const Pen& pen, const Tint& t, bool open) {
  Pen p = pen.at(0, 4, 1.3);
  p.add({line(0, -28, -10, -18, t.dark, 1.5), line(0, -28, 10, -18, t.dark, 1.5)});
  if (!open) {
    p.add({circle(0, -28, 3, t.main), ellipse(-16, -18, 32, 38, t.dark), ellipse(-15, -17, 30, 36, t.main),
           ellipse(-9, -10, 18, 22, t.light), poly({{0, -6}, {6, 0}, {0, 8}, {-6, 0}}, "#d2334a"),
           ellipse(-12, -14, 8, 6, "#ffffff80")});
  } else {
    p.add({circle(0, -28, 3, t.main), ellipse(-28, -16, 26, 32, t.dark), ellipse(-27, -15, 24, 30, t.main),
           ellipse(-23, -10, 16, 20, "#f6ecd2"), text(-23, -10, 16, 20, "?", 12, "#6e4f33").bold(),
           ellipse(2, -16, 26, 32, t.dark), ellipse(3, -15, 24, 30, t.main), ellipse(7, -10, 16, 20, "#f6ecd2"),
           line(9, -4, 21, -4, "#6e4f33", 1.2), line(9, 1, 21, 1, "#6e4f33", 1.2), line(9, 6, 19, 6, "#6e4f33", 1.2)});
  }
}

// Here the shell takes the light colour and the spots the main one.
void egg(const Pen& p, const Tint& t) {
  p.add({ellipse(-18, 18, 36, 8, kShadow), ellipse(-16, -24, 32, 44, t.light).stroke(t.dark, 1.5),
         circle(-6, -8, 3, t.main), circle(6, -14, 2.5, t.main), circle(4, 4, 3.5, t.main), circle(-8, 8, 2, t.main),
         circle(8, 12, 2, t.main), circle(-2, -18, 2, t.main), ellipse(-10, -18, 6, 10, "#ffffff90")});
}

// The glow comes first so that it stays behind the frame, and the flame comes after the middle bar
// so that it covers part of it. The main colour appears only as a 2 unit strip along the base, so
// the dark colour decides most of the look.
void lantern(const Pen& p, const Tint& t) {
  p.add({circle(0, 0, 26, "#ffd36a30"), rrect(-5, -29, 10, 7, 3).stroke(t.dark, 2.5),
         poly({{-14, -16}, {14, -16}, {9, -23}, {-9, -23}}, t.dark), rect(-12, -16, 24, 30, "#ffcf5c"),
         rect(-12, -16, 24, 30).stroke(t.dark, 2.5), line(0, -16, 0, 14, t.dark, 1.5),
         ellipse(-4, -9, 8, 13, "#fff6d0"), rect(-15, 14, 30, 6, t.dark), rect(-15, 14, 30, 2, t.main)});
}

}  // namespace art::icons
