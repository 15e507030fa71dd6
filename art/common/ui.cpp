/*
 * Draws the buttons, dialog cards, text lines and small signs of the game's frame. The functions
 * keep nothing between calls: they hand shapes to the pen they are given, which decides place,
 * size and frames. Later shapes cover earlier ones, so shadows and glows go in first and labels
 * last. Most drawings are centred on the pen's origin; the veil and the text lines are not. Many
 * signs are laid out on a fixed grid and scaled by their radius.
 */
#include "common/ui.h"

#include <cmath>
#include <utility>
#include <vector>

namespace art::ui {

namespace {
constexpr double kPi = 3.14159265358979;

// Ten corners 36 degrees apart, starting straight up because y grows downwards. Even ones lie at
// r, odd ones at r * inner: with r 20 and inner 0.45 the first is (0, -20) and the next lies 9
// from the centre.
std::vector<std::pair<double, double>> starPoints(double r, double inner) {
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < 10; ++i) {
    double a = -kPi / 2 + i * kPi / 5;
    double rr = i % 2 ? r * inner : r;
    pts.push_back({rr * std::cos(a), rr * std::sin(a)});
  }
  return pts;
}
}  // namespace

void button(const Pen& p, double w, double h, const std::string& label, const ButtonLook& look) {
  // The corner radius is a third of the height, capped at 14: a height of 30 gives 10, a height of
  // 60 gives 14. The face stops 4 short of h while the edge runs 2 past it, which leaves a 6-unit
  // lip below; the shadow reaches 5 past h, so leave room under a button.
  double x = -w / 2, y = -h / 2, r = std::min(14.0, h / 3);
  p.add({
      rrect(x + 2, y + 5, w, h, r, "#00000055"),
      rrect(x, y + 4, w, h - 2, r, look.edge),
      rrect(x, y, w, h - 4, r, look.face).stroke(look.edge, 2),
      rrect(x + 6, y + 4, w - 12, (h - 4) * 0.38, r * 0.7, "#ffffff30"),
  });
  if (!label.empty()) {
    // A dark copy two units below the real label acts as its shadow, so it must be added first.
    // Both boxes are h - 4 tall to match the face, not the whole button.
    p.add(text(x, y + 1, w, h - 4, label, look.size, "#00000040").bold());
    p.add(text(x, y - 1, w, h - 4, label, look.size, look.text).bold());
  }
}

Symbol& buttonSymbol(Doc& d, const std::string& name, const std::string& label, double w, double h,
                     const ButtonLook& look) {
  Symbol& s = d.symbol(name).frames(1);
  button(Pen(s), w, h, label, look);
  return s;
}

// The rim is the 3 units of the larger disc left showing around the face, whatever r is, so r must
// be more than 3.
void roundFace(const Pen& p, double r, const std::string& face, const std::string& rim) {
  p.add({
      circle(1, 3, r, "#00000055"),
      circle(0, 0, r, rim),
      circle(0, 0, r - 3, face),
      ellipse(-r * 0.62, -r * 0.8, r * 1.24, r * 0.7, "#ffffff1c"),
  });
}

// Starts at the pen's origin instead of being centred on it, so the pen must sit at the top left
// corner of the area to dim, at scale 1 for the full 800 by 480.
void veil(const Pen& p) { p.add(rect(0, 0, 800, 480, pal::dim)); }

void card(const Pen& p, double w, double h, const std::string& title, double titleSize) {
  double x = -w / 2, y = -h / 2;
  p.add({
      rrect(x + 4, y + 8, w, h, 22, "#00000066"),
      rrect(x, y, w, h, 22, pal::woodMid).stroke(pal::woodDeep, 3),
      rrect(x + 10, y + 10, w - 20, h - 20, 16, pal::parchment).stroke(pal::parchmentEdge, 2),
      rrect(x + 10, y + h - 40, w - 20, 30, 14, "#d9c08e55"),
  });
  // brass corner studs
  for (auto [cx, cy] : {std::pair{x + 18, y + 18}, {x + w - 18, y + 18}, {x + 18, y + h - 18}, {x + w - 18, y + h - 18}})
    p.add({circle(cx, cy, 5, pal::goldDeep), circle(cx - 1, cy - 1, 2.5, pal::goldLight)});
  // The title band starts 22 below the card's top and is titleSize + 20 tall. On a card 300 high
  // with size 26 it runs from -128 to -82, so body text has to start below that. An empty title
  // draws no band.
  if (!title.empty()) {
    p.add(rrect(x + 30, y + 22, w - 60, titleSize + 20, 12, pal::wood));
    p.add(text(x + 30, y + 22, w - 60, titleSize + 20, title, titleSize, pal::goldLight).bold());
  }
}

// y0 is the middle of the first line, not its top: with y0 -40 and step 24 the boxes run from -52
// to -28, then -28 to -4. An empty string still moves y on by a step, so it can serve as a gap.
void lines(const Pen& p, double x, double y0, double w, double step, const std::vector<std::string>& t,
           double size, const std::string& color, bool bold, bool left) {
  double y = y0;
  for (const auto& l : t) {
    Shape s = text(x, y - step / 2, w, step, l, size, color);
    if (bold) s.bold();
    if (left) s.left();
    p.add(s);
    y += step;
  }
}

void star(const Pen& p, double r, const std::string& fill, const std::string& edge) {
  Shape s = poly(starPoints(r, 0.45), fill);
  // The outline is an eighth of r but at least 1, so small stars keep a visible edge: r 20 gives
  // 2.5, r 6 gives 1. An empty edge colour means no outline.
  if (!edge.empty()) s.stroke(edge, std::max(1.0, r / 8));
  p.add(s);
}

void speaker(const Pen& p, double r, const std::string& color, bool on) {
  // Coordinates are written for a radius of 20 and multiplied by k, line widths included, so r 10
  // halves the whole sign. The other signs using r / 20 work the same way.
  double k = r / 20;
  p.add({rect(-16 * k, -6 * k, 10 * k, 12 * k, color),
         poly({{-7 * k, -6 * k}, {4 * k, -15 * k}, {4 * k, 15 * k}, {-7 * k, 6 * k}}, color)});
  if (on) {
    p.add({line(9 * k, -6 * k, 11 * k, 0, color, 3 * k), line(11 * k, 0, 9 * k, 6 * k, color, 3 * k),
           line(14 * k, -11 * k, 18 * k, 0, color, 3 * k), line(18 * k, 0, 14 * k, 11 * k, color, 3 * k)});
  } else {
    // The cross that replaces the sound waves is always the stop red, whatever colour the speaker
    // has.
    p.add({line(8 * k, -8 * k, 18 * k, 8 * k, pal::stop, 4 * k), line(18 * k, -8 * k, 8 * k, 8 * k, pal::stop, 4 * k)});
  }
}

void musicNote(const Pen& p, double r, const std::string& color) {
  double k = r / 20;
  p.add({ellipse(-14 * k, 6 * k, 12 * k, 9 * k, color), ellipse(4 * k, 2 * k, 12 * k, 9 * k, color),
         rect(-4 * k, -14 * k, 3 * k, 25 * k, color), rect(14 * k, -18 * k, 3 * k, 25 * k, color),
         poly({{-4 * k, -14 * k}, {17 * k, -18 * k}, {17 * k, -12 * k}, {-4 * k, -8 * k}}, color)});
}

void bulb(const Pen& p, double r) {
  double k = r / 20;
  // The order matters: the neck rectangle comes after the outlined glass circle to hide its lower
  // edge, and the grey base then covers the neck's end.
  p.add({circle(0, -4 * k, 17 * k, "#ffe08a40"),
         circle(0, -4 * k, 12 * k, pal::goldLight).stroke(pal::goldDeep, 1.5 * k),
         rect(-6 * k, 6 * k, 12 * k, 4 * k, pal::goldLight),
         rrect(-6 * k, 9 * k, 12 * k, 9 * k, 2 * k, "#b8b8b8").stroke("#6d6d6d", 1 * k),
         line(-6 * k, 12 * k, 6 * k, 12 * k, "#6d6d6d", 1.2 * k), line(-6 * k, 15 * k, 6 * k, 15 * k, "#6d6d6d", 1.2 * k),
         line(-3 * k, -2 * k, 0, -7 * k, pal::goldDeep, 1.5 * k), line(0, -7 * k, 3 * k, -2 * k, pal::goldDeep, 1.5 * k),
         ellipse(-8 * k, -12 * k, 6 * k, 7 * k, "#ffffffb0")});
}

// color paints the roof, walls and chimney; the door stays wood brown, so a colour close to that
// would hide it.
void house(const Pen& p, double r, const std::string& color) {
  double k = r / 20;
  p.add({poly({{-17 * k, -1 * k}, {0, -16 * k}, {17 * k, -1 * k}, {13 * k, -1 * k}, {0, -12 * k}, {-13 * k, -1 * k}}, color),
         rect(-11 * k, -3 * k, 22 * k, 18 * k, color), rect(-4 * k, 4 * k, 8 * k, 11 * k, pal::wood),
         rect(7 * k, -14 * k, 4 * k, 8 * k, color)});
}

void padlock(const Pen& p, double r, const std::string& body, const std::string& shackle) {
  double k = r / 20;
  // The shackle is a whole unfilled loop reaching down to 6 * k. The body, added next, starts at
  // -4 * k and covers its lower part, leaving just the arch.
  p.add({rrect(-11 * k, -18 * k, 22 * k, 24 * k, 11 * k).stroke(shackle, 5 * k),
         rrect(-16 * k, -4 * k, 32 * k, 24 * k, 5 * k, body).stroke("#00000055", 1.5 * k),
         circle(0, 5 * k, 4 * k, "#2a2622"), rect(-1.5 * k, 6 * k, 3 * k, 8 * k, "#2a2622")});
}

void clockFace(const Pen& p, double r) {
  double k = r / 20;
  p.add({circle(0, 0, 15 * k, pal::cream).stroke(pal::goldDeep, 3 * k), line(0, 0, 0, -9 * k, pal::ink, 2.5 * k),
         line(0, 0, 7 * k, 3 * k, pal::ink, 2.5 * k), circle(0, 0, 2 * k, pal::ink),
         rect(-3 * k, -21 * k, 6 * k, 5 * k, pal::goldDeep)});
}

void lantern(const Pen& p, double r, bool lit) {
  // Laid out for a radius of 40, not 20. The outer glow goes past r: at r 40 a lit lantern reaches
  // 44 to each side and 52 down.
  double k = r / 40;
  if (lit) p.add({circle(0, 8 * k, 44 * k, "#ffc9502a"), circle(0, 8 * k, 28 * k, "#ffd36a40")});
  p.add({
      rrect(-8 * k, -44 * k, 16 * k, 10 * k, 4 * k).stroke(pal::goldDeep, 3 * k),
      poly({{-20 * k, -26 * k}, {20 * k, -26 * k}, {12 * k, -36 * k}, {-12 * k, -36 * k}}, "#3a2a20"),
      rect(-17 * k, -26 * k, 34 * k, 44 * k, lit ? "#ffcf5c" : "#6a5a3c"),
      rect(-17 * k, -26 * k, 34 * k, 44 * k).stroke("#3a2a20", 3 * k),
      line(0, -26 * k, 0, 18 * k, "#3a2a20", 2.5 * k),
      line(-17 * k, -4 * k, 17 * k, -4 * k, "#3a2a20", 2 * k),
      rect(-21 * k, 18 * k, 42 * k, 7 * k, "#3a2a20"),
  });
  // The flame is added after the window bars so that it covers their crossing.
  if (lit) p.add({ellipse(-6 * k, -14 * k, 12 * k, 18 * k, "#fff6d0"), ellipse(-3 * k, -10 * k, 6 * k, 10 * k, "#ffffff")});
}

void chevron(const Pen& p, double r, const std::string& dir, const std::string& color) {
  // drawn pointing right, then turned by swapping axes
  std::vector<std::pair<double, double>> pts = {{-0.45 * r, -0.75 * r}, {0.05 * r, -0.75 * r}, {0.6 * r, 0},
                                                {0.05 * r, 0.75 * r},   {-0.45 * r, 0.75 * r}, {0.1 * r, 0}};
  // Changes the points in place. The tip (0.6r, 0) becomes (-0.6r, 0) for left, (0, 0.6r) for down
  // and (0, -0.6r) for up; any other string leaves the arrow pointing right.
  for (auto& [x, y] : pts) {
    if (dir == "left") x = -x;
    else if (dir == "down") std::swap(x, y);
    else if (dir == "up") { std::swap(x, y); y = -y; }
  }
  p.add(poly(pts, color).stroke("#00000066", std::max(1.0, r / 12)));
}

}  // namespace art::ui
