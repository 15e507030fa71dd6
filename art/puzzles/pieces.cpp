// The pieces of the puzzles: swap tile faces, dial drums, switches, the ordered lock's
// buttons and the gems that fly to their seats when a tile locks. Every piece is drawn
// centred on the pen's origin.
#include <cmath>
#include <utility>
#include <vector>

#include "common/palette.h"
#include "puzzles/puzzle_art.h"

namespace art::puzzles {

namespace {
// Angles are in radians and y grows downwards, so -kPi / 2 points straight up and growing angles
// run clockwise on the screen.
constexpr double kPi = 3.14159265358979;
using Pts = std::vector<std::pair<double, double>>;

struct Hue {
  std::string main, dark, light;
};
// One colour per face number, the same in every set: red, blue, green, gold, violet, orange.
const Hue kHues[] = {{"#d2334a", "#6e1020", "#ffb3bd"}, {"#3c6fd6", "#17306b", "#b8cdfa"},
                     {"#2fae6a", "#0f5230", "#a8ecc6"}, {"#f0c040", "#8a6210", "#fff0b0"},
                     {"#8a5cc8", "#3e2170", "#dcc8ff"}, {"#f0952a", "#7c420a", "#ffd5a0"}};
// Face 1 takes entry 0. The + 6 keeps face 0 from a negative index (it wraps to orange, entry 5),
// and face 7 comes round to red. Faces below -5 would index before the table.
const Hue& hue(int face) { return kHues[(face - 1 + 6) % 6]; }

// Corners start at angle `turn` and run clockwise. The default puts the first one on top; emblem
// passes 0, so its hexagon has corners at the left and right.
Pts regular(int n, double r, double turn = -kPi / 2) {
  Pts pts;
  for (int i = 0; i < n; ++i) pts.push_back({r * std::cos(turn + 2 * kPi * i / n), r * std::sin(turn + 2 * kPi * i / n)});
  return pts;
}

// Ten points 36 degrees apart, starting with a tip on top: even ones lie at r, odd ones at r *
// inner, which makes five points.
Pts starPts(double r, double inner = 0.45) {
  Pts pts;
  for (int i = 0; i < 10; ++i) {
    double a = -kPi / 2 + i * kPi / 5;
    double rr = i % 2 ? r * inner : r;
    pts.push_back({rr * std::cos(a), rr * std::sin(a)});
  }
  return pts;
}

// The emblem of a Shapes face, about 2r across.
void emblem(const Pen& p, int face, double r) {
  const Hue& h = hue(face);
  // Face 6 and numbers outside 1 ... 5 share the hexagon, while the colour still wraps: face 7
  // would be a red hexagon.
  switch (face) {
    case 1: p.add(circle(0, 0, r, h.main).stroke(h.dark, 3)); break;
    case 2: p.add(rect(-r * 0.88, -r * 0.88, r * 1.76, r * 1.76, h.main).stroke(h.dark, 3)); break;
    case 3: p.add(poly({{0, -r}, {r * 0.95, r * 0.75}, {-r * 0.95, r * 0.75}}, h.main).stroke(h.dark, 3)); break;
    case 4: p.add(poly({{0, -r * 1.05}, {r * 0.8, 0}, {0, r * 1.05}, {-r * 0.8, 0}}, h.main).stroke(h.dark, 3)); break;
    case 5: p.add(poly(starPts(r * 1.05), h.main).stroke(h.dark, 3)); break;
    default: p.add(poly(regular(6, r, 0), h.main).stroke(h.dark, 3)); break;
  }
  // a glint, so the emblem reads as a raised inlay
  p.add(ellipse(-r * 0.45, -r * 0.6, r * 0.5, r * 0.3, "#ffffff55"));
}

// Call this before drawing the motif, since the plate covers what lies under it. The shadow is
// shifted 2 right and 4 down, so the whole piece reaches slightly past s.
void tileBase(const Pen& p, double s, const std::string& fill, const std::string& edge) {
  double h = s / 2;
  p.add({rrect(-h + 2, -h + 4, s, s, s * 0.14, "#00000066"), rrect(-h, -h, s, s, s * 0.14, fill).stroke(edge, 4),
         rrect(-h + 6, -h + 5, s - 12, s * 0.3, s * 0.1, "#ffffff30")});
}

void blossom(const Pen& p, double r) {
  for (auto [x, y] : regular(5, r * 0.55)) p.add(circle(x, y, r * 0.45, "#f07aa8").stroke("#a0305e", 2));
  p.add(circle(0, 0, r * 0.32, "#ffe08a").stroke("#b9822a", 2));
}

void leaf(const Pen& p, double r) {
  p.add(poly({{0, -r}, {r * 0.7, -r * 0.2}, {r * 0.45, r * 0.6}, {0, r}, {-r * 0.45, r * 0.6}, {-r * 0.7, -r * 0.2}},
             "#4fb84a")
            .stroke("#1f5a1c", 2.5));
  p.add({line(0, -r * 0.8, 0, r * 0.95, "#1f5a1c", 2.5), line(0, -r * 0.2, r * 0.4, -r * 0.5, "#1f5a1c", 2),
         line(0, r * 0.2, -r * 0.4, -r * 0.1, "#1f5a1c", 2)});
}

// The crescent is a full disc partly covered by a second one, not a cut-out. `sky` must therefore
// equal the colour already behind it, or the covering disc shows.
void moon(const Pen& p, double r, const std::string& sky) {
  p.add({circle(0, 0, r, "#f4ead0"), circle(r * 0.42, -r * 0.22, r * 0.86, sky)});
  p.add({circle(-r * 1.1, r * 0.9, 2.5, "#fff4dc"), circle(r * 0.9, r * 0.8, 2, "#fff4dc")});
}

void sun(const Pen& p, double r) {
  for (int i = 0; i < 12; ++i) {
    double a = 2 * kPi * i / 12;
    p.add(line(std::cos(a) * r * 0.8, std::sin(a) * r * 0.8, std::cos(a) * r * 1.25, std::sin(a) * r * 1.25, "#e07a10", 4));
  }
  p.add(circle(0, 0, r * 0.75, "#ffcf3a").stroke("#e07a10", 3));
}

std::string numeral(int k) { return std::to_string(k); }
}  // namespace

// The shapes scale with `s`, but line widths and small offsets are fixed, so a clue tile of 52 has
// relatively heavier edges than a tile of 84.
void tileFace(const Pen& p, TileSet set, int face, double s) {
  double h = s / 2;
  switch (set) {
    case TileSet::Shapes:
    case TileSet::Locking:
      // Locking faces 1 ... 4 fall through to the Shapes drawing. Face 5 has to leave early, or it
      // would come out as the violet star.
      if (set == TileSet::Locking && face == 5) {
        // Locked: dark stone, a gold tick in a ring.
        tileBase(p, s, "#4a4540", "#2a2622");
        p.add({circle(0, 0, h * 0.62, "#3a3530").stroke(pal::gold, 4),
               poly({{-h * 0.36, 0}, {-h * 0.1, h * 0.28}, {h * 0.4, -h * 0.3}, {h * 0.3, -h * 0.4}, {-h * 0.1, h * 0.1},
                     {-h * 0.26, -h * 0.08}},
                    pal::goldLight)});
        return;
      }
      tileBase(p, s, pal::parchment, hue(face).dark);
      emblem(p, face, h * 0.52);
      // Drawn after the emblem, so the digit stays on top where they meet: at size 84 its box runs
      // from -38 to -17 and the blue square starts at about -19.
      p.add(text(-h + 4, -h + 3, h * 0.5, h * 0.5, numeral(face), h * 0.36, hue(face).dark).bold());
      return;
    case TileSet::Numerals:
      tileBase(p, s, hue(face).main, hue(face).dark);
      p.add(text(-h + 1, -h + 4, s, s, numeral(face), s * 0.6, "#00000050").bold());
      p.add(text(-h, -h + 2, s, s, numeral(face), s * 0.6, pal::cream).bold());
      return;
    case TileSet::Bloom:
      if (face == 1) {
        tileBase(p, s, "#ffe1ec", "#a0305e");
        blossom(p, h * 0.62);
      } else {
        tileBase(p, s, "#e2f6d8", "#1f5a1c");
        leaf(p, h * 0.62);
      }
      return;
    case TileSet::SunMoon:
      if (face == 1) {
        tileBase(p, s, "#1f2a55", "#0c1230");
        moon(p, h * 0.5, "#1f2a55");
      } else {
        tileBase(p, s, "#8fd0ff", "#2a6aa8");
        sun(p, h * 0.5);
      }
      return;
  }
}

// The neighbours wrap round: on a drum of 4, face 1 shows 4 above and 2 below, and face 4 shows 3
// above and 1 below. `face` must lie in 1 ... faces; it isn't checked.
void dialFace(const Pen& p, int faces, int face) {
  int prev = face == 1 ? faces : face - 1;
  int next = face == faces ? 1 : face + 1;
  // Later shapes cover earlier ones, so the bright reading window goes over the drum. Numerals
  // shrink from 32 to 28 on drums of ten or more faces, where two digits must fit. The side marks
  // make the piece 72 wide, which a row's step has to allow for.
  p.add({rrect(-28, -46, 60, 100, 12, "#00000066"), rrect(-30, -50, 60, 100, 12, "#7a5219"),
         rrect(-26, -46, 52, 92, 9, "#f4ead0"),
         // the drum's curve: darker towards the top and the bottom
         rect(-26, -46, 52, 14, "#00000038"), rect(-26, 32, 52, 14, "#00000038"),
         rect(-26, -20, 52, 40, "#fffaf0").stroke("#b9822a", 2),
         text(-26, -47, 52, 24, numeral(prev), 14, "#9c7a45"), text(-26, 24, 52, 24, numeral(next), 14, "#9c7a45"),
         text(-26, -21, 52, 42, numeral(face), faces >= 10 ? 28 : 32, pal::ink).bold(),
         // flat marks at the reading line (not arrows: a tap only ever turns the drum on)
         rect(-36, -2, 7, 4, pal::gold), rect(29, -2, 7, 4, pal::gold),
         // under the drum, the one way it turns: the next face rolls up into the window
         poly({{-8, 60}, {8, 60}, {0, 52}}, pal::gold)});
}

void switchFace(const Pen& p, int face) {
  bool up = face == 2;
  p.add({rrect(-20, -48, 44, 104, 9, "#00000066"), rrect(-22, -52, 44, 104, 9, "#3a3a42").stroke("#16161a", 3),
         circle(0, -40, 7, up ? "#ffd36a" : "#4a3a2a").stroke("#16161a", 2)});
  if (up) p.add(circle(0, -40, 12, "#ffd36a55"));
  p.add({rrect(-6, -26, 12, 70, 6, "#101014"), rect(-14, -28, 28, 3, "#6f747c"), rect(-14, 43, 28, 3, "#6f747c")});
  // The lever turns about y = 9, midway between its two ends, so the knob travels 23 either way
  // and stays within the slot from -26 to 44.
  double knob = up ? -14 : 32;
  p.add({line(0, 9, 0, knob, "#b9c0c8", 7), circle(0, knob, 12, "#b6432f").stroke("#5e1413", 3),
         circle(-3, knob - 4, 4, "#ffffff66")});
}

// Draws the resting look alone; buildPieces adds the tick and the cross on later frames.
void pressButton(const Pen& p, int k) {
  p.add({circle(2, 5, 44, "#00000066"), circle(0, 0, 44, pal::gold), circle(0, 0, 39, pal::wood),
         ellipse(-26, -34, 52, 26, "#ffffff18")});
  if (k == 1) {
    moon(p.at(0, 0, 1), 24, pal::wood);
  } else if (k == 2) {
    p.add(poly(starPts(26), "#ffe08a").stroke("#b9822a", 3));
  } else {
    sun(p.at(0, 0, 1), 22);
  }
}

void dialClue(const Pen& p, int faces, const std::vector<int>& values, double step) {
  // Centres the row on the origin: three values at step 70 stand at -70, 0 and 70. The size
  // becomes a double before 1 is taken off, so an empty list can't wrap round; it simply draws
  // nothing.
  double x = -step * (static_cast<double>(values.size()) - 1) / 2;
  for (int v : values) {
    // The same choice as in dialSymbol, so a clue looks like the lock it solves. The 0.6 shrinks
    // the pieces but not `step`.
    if (faces == 2)
      switchFace(p.at(x, 0, 0.6), v);
    else
      dialFace(p.at(x, 0, 0.6), faces, v);
    x += step;
  }
}

void tileClue(const Pen& p, TileSet set, const std::vector<int>& faces, double step, double size) {
  double x = -step * (static_cast<double>(faces.size()) - 1) / 2;
  for (int f : faces) {
    // The size is passed on instead of scaling the pen. With the defaults, tiles of 52 at step 60
    // leave gaps of 8.
    tileFace(p.at(x, 0), set, f, size);
    x += step;
  }
}

// The drawing code and placePuzzle both take the name from here, so they must keep sharing it; a
// lock's cover and tap area add "_door" and "_tap" to it.
std::string pictureName(int level, const std::string& instance) {
  return "puz_L" + std::to_string(level) + "_" + instance;
}

std::string tileSymbol(TileSet set) {
  // There is no default case, so a compiler that warns about unhandled enum values can point out a
  // new set. It also needs an entry in buildPieces.
  switch (set) {
    case TileSet::Shapes: return "puz_tile_shapes";
    case TileSet::Numerals: return "puz_tile_numerals";
    case TileSet::Bloom: return "puz_tile_bloom";
    case TileSet::SunMoon: return "puz_tile_sunmoon";
    case TileSet::Locking: return "puz_tile_locking";
  }
  return "";
}
// A name alone doesn't make a symbol: buildPieces draws the switch and the drum sizes in its list,
// so a lock with another face count needs its size added there.
std::string dialSymbol(int faces) { return faces == 2 ? "puz_switch" : "puz_dial" + std::to_string(faces); }
std::string buttonSymbol(int k) { return "puz_press" + std::to_string(k); }
std::string gemSymbol(int i) { return "puz_gem" + std::to_string(i); }
std::string seatSymbol(int i) { return "puz_seat" + std::to_string(i); }
std::string tickSymbol() { return "puz_tick"; }

namespace {
// Gem i takes the colour of face i, so gems 1 ... 4 match the shapes of the Locking tiles.
void gem(const Pen& p, int i, double r) {
  const Hue& h = hue(i);
  p.add({poly({{0, -r}, {r * 0.85, -r * 0.2}, {r * 0.5, r}, {-r * 0.5, r}, {-r * 0.85, -r * 0.2}}, h.main).stroke(h.dark, 2.5),
         poly({{0, -r}, {r * 0.3, -r * 0.2}, {-r * 0.3, -r * 0.2}}, h.light), line(-r * 0.85, -r * 0.2, r * 0.85, -r * 0.2, h.dark, 1.5)});
}
}  // namespace

void buildPieces(Doc& d) {
  struct Set {
    TileSet set;
    int faces;
  };
  // Frame f of a tile symbol holds face f, so the count here must cover the set's faces; Locking
  // has four shapes and the locked look. The first entry names Set because the list's type can't
  // be deduced from bare braces.
  for (Set s : {Set{TileSet::Shapes, 6}, {TileSet::Numerals, 6}, {TileSet::Bloom, 2}, {TileSet::SunMoon, 2},
                {TileSet::Locking, 5}}) {
    Symbol& sym = d.symbol(tileSymbol(s.set)).frames(s.faces);
    for (int f = 1; f <= s.faces; ++f) tileFace(Pen(sym).during(f), s.set, f);
  }
  for (int faces : {4, 5, 6, 7, 8, 10}) {
    Symbol& sym = d.symbol(dialSymbol(faces)).frames(faces);
    for (int f = 1; f <= faces; ++f) dialFace(Pen(sym).during(f), faces, f);
  }
  {
    Symbol& sym = d.symbol(dialSymbol(2)).frames(2);
    for (int f = 1; f <= 2; ++f) switchFace(Pen(sym).during(f), f);
  }
  // An ordered lock's buttons: frame 1 at rest, 2 a right press (a tick), 3 a wrong one (a
  // cross), beside the green and red glows, for players who cannot tell those apart.
  for (int k = 1; k <= 3; ++k) {
    Symbol& sym = d.symbol(buttonSymbol(k)).frames(3);
    // No frame is given, so the button lies under all three frames and the badges on 2 and 3 are
    // laid over it, near its rim.
    pressButton(Pen(sym), k);
    Pen(sym).during(2).add({circle(30, -30, 15, "#1e6b34").stroke("#ffffff", 2.5), line(23, -30, 28, -24, "#ffffff", 4),
                            line(28, -24, 38, -37, "#ffffff", 4)});
    Pen(sym).during(3).add({circle(30, -30, 15, "#8c1c24").stroke("#ffffff", 2.5), line(24, -36, 36, -24, "#ffffff", 4),
                            line(36, -36, 24, -24, "#ffffff", 4)});
  }
  // The tick a swap tile wears in its corner while it glows as right: the same news as the
  // glow's colour, in a shape, for players who cannot tell the colours apart.
  d.symbol(tickSymbol()).frames(1).add({circle(0, 0, 12, "#1c3a2a").stroke("#ffffff", 2.5),
                                        line(-6, 0, -2, 5, "#ffffff", 3.5), line(-2, 5, 7, -6, "#ffffff", 3.5)});
  // Four, to match the four tiles and seats of the "crown" layout; more tiles there need more gems
  // here.
  for (int i = 1; i <= 4; ++i) {
    gem(Pen(d.symbol(gemSymbol(i)).frames(1)), i, 16);
    Symbol& seat = d.symbol(seatSymbol(i)).frames(1);
    // The socket has the outer radius of the empty one in the crown, 24, so a revealed seat covers
    // it. The gem follows at the same 16 as the loose one, so both look alike.
    Pen(seat).add({circle(0, 0, 24, pal::goldDeep), circle(0, 0, 20, "#2a1a10")});
    gem(Pen(seat), i, 16);
    Pen(seat).add(circle(0, 0, 27).stroke(pal::goldLight, 2));
  }
}

}  // namespace art::puzzles
