/*
 * Turns a room description into a scene clip, where each spot becomes a two-frame symbol: its
 * picture in the room, then its close-up. The same prop drawing serves both, scaled by a pen, so
 * furniture is never drawn twice. Symbols inside a scene are drawn in stage coordinates and
 * therefore nest without offsets. Exit doors plug in through the callback that doorPicture
 * returns, which buildScene runs while filling the scene picture. The remaining helpers paint
 * walls and floors for the background callbacks.
 */
#include "levels/room_kit.h"

#include <algorithm>
#include <string>
#include <utility>

#include "art_builder.h"
#include "common/palette.h"
#include "common/pen.h"
#include "levels/close_up.h"

namespace art::levels {

namespace {

// Where close-ups put their prop: clear of the panel, the top bar, the close button and
// the back arrow at the bottom.
constexpr double kCloseX = 150, kCloseY = 66, kCloseW = 600, kCloseH = 340;
// Keeps small props from filling the close-up: a 50 x 40 prop would fit at 8.5 but is drawn at 5.
constexpr double kMaxCloseScale = 5;
// Tied to closeBacking: 402 is the lower edge of the table's trim band (386 + 16) and 12 units
// below the floor's top edge, so a standing prop rests on either. Move them together.
constexpr double kStandY = 402;

void closeBacking(const Pen& p, const Scene& s, Backing b) {
  // A scene's own wall replaces only the plain colour; the floor or table is still painted over
  // it.
  if (s.closeBacking) s.closeBacking(p);
  else p.add(rect(100, 40, 700, 440, s.theme.wall));
  const Theme& t = s.theme;
  switch (b) {
    case Backing::Wall:
      break;
    case Backing::Floor:
      p.add({rect(100, 390, 700, 90, t.floor), rect(100, 386, 700, 6, t.trim)});
      for (int i = 0; i < 8; ++i) p.add(line(130 + i * 95.0, 392, 100 + i * 100.0, 480, t.floorDeep, 2));
      break;
    case Backing::Table:
      p.add({rect(100, 394, 700, 86, t.floorDeep), rect(100, 386, 700, 16, t.trim), rect(100, 386, 700, 3, "#ffffff22")});
      break;
  }
  // light falling on the thing looked at
  p.add(ellipse(170, 70, 560, 360, "#ffffff0d"));
}

}  // namespace

// The smaller ratio wins, so neither side overflows. A 140 x 250 prop in a 200 x 300 place gets
// min(1.43, 1.2) = 1.2, becomes 168 x 300 and moves 16 to the right. Width and height must not be
// zero.
Pen fitted(const Pen& p, double w, double h, double x, double y, double bw, double bh) {
  double k = std::min(bw / w, bh / h);
  return p.at(x + (bw - w * k) / 2, y + bh - h * k, k);
}

void buildScene(Doc& d, const Scene& s) {
  const std::string L = "L" + std::to_string(s.level) + "_S" + std::to_string(s.scene) + "_";
  Symbol& clip = d.symbol("L" + std::to_string(s.level) + "_Clip" + std::to_string(s.scene));
  s.background(Pen(clip));
  for (std::size_t i = 0; i < s.spots.size(); ++i) {
    const Spot& sp = s.spots[i];
    const std::string m = "m" + std::to_string(i + 1);

    Symbol& pic = d.symbol(L + m + "_2");
    Pen placed = fitted(Pen(pic), sp.prop.w, sp.prop.h, sp.x, sp.y, sp.w, sp.h);
    // the whole of the thing answers a thumb, gaps between its legs too
    placed.add(tapArea(0, 0, sp.prop.w, sp.prop.h));
    // Comes before the picture callback, because a callback such as doorPicture addresses frames
    // by number without setting the symbol's frame count.
    if (sp.kind.kind) layLabels(pic, sp.kind, LabelsOf::Picture, sp.pictureStarts);
    if (sp.picture) sp.picture(d, pic, placed);
    else sp.prop.draw(placed);

    Symbol& close = d.symbol(L + m + "_1").label("a1", 1);
    closeBacking(Pen(close), s, sp.backing);
    // For a 140 x 250 prop the height decides: 340 / 250 = 1.36, giving about 190 x 340. On a wall
    // it is centred in the close-up area; otherwise its bottom is put on kStandY.
    double k = std::min({kCloseW / sp.prop.w, kCloseH / sp.prop.h, kMaxCloseScale});
    double bw = sp.prop.w * k, bh = sp.prop.h * k;
    bool standing = sp.backing != Backing::Wall;
    Pen big = Pen(close).at(kCloseX + (kCloseW - bw) / 2, standing ? kStandY - bh : kCloseY + (kCloseH - bh) / 2, k);
    if (standing) floorShadow(Pen(close), 450, kStandY, bw * 0.9);
    sp.prop.draw(big);

    Symbol& spot = d.symbol(L + m).frames(2).label("a1", 1).label("a2", 2);
    spot.child(m + "_2", pic.name()).on(1);
    spot.child(m + "_1", close.name()).on(2);
    clip.child(m, spot.name());
  }
}

// The lambda keeps its own copy of the door, so the prop stays valid after the argument is gone.
Prop doorProp(const DoorArt& a) {
  return {a.w, a.h, [a](const Pen& p) {
            a.frame(p);
            a.leaf(p.at(a.leafX, a.leafY));
            if (a.signOff) a.signOff(p);
          }};
}

std::vector<int> doorPictureStarts(const DoorArt& a) { return a.signOn ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2}; }

std::function<void(Doc&, Symbol&, const Pen&)> doorPicture(const std::string& doorSymbol, const DoorArt& a) {
  // A door with signOn must have signOff too, since both are called without a check here. The last
  // start frame doubles as the frame count: 3 with a sign, 2 without.
  return [doorSymbol, a](Doc& d, Symbol& pic, const Pen& placed) {
    const bool sign = bool(a.signOn);
    const int frames = doorPictureStarts(a).back();
    a.frame(placed);
    // The still leaf stops one frame early because the door clip brings its own moving leaf on the
    // last frame.
    a.leaf(placed.at(a.leafX, a.leafY).during(1, frames - 1));
    if (sign) {
      a.signOff(placed.during(1));
      // The lit sign stays on through frame 3, so it keeps shining while the door opens.
      a.signOn(placed.during(2, 3));
    }

    // the door clip: light grows in the doorway while the leaf turns on its hinge
    constexpr int kOpenFrom = 2, kOpen = 22, kLast = 24;
    // Drawn unplaced with the hinge at the origin, so that narrowing the child later pulls the
    // leaf towards its hinge.
    Symbol& leaf = d.symbol(doorSymbol + "_leaf");
    a.leaf(Pen(leaf));
    Symbol& glow = d.symbol(doorSymbol + "_light");
    Pen g = Pen(glow).at(placed.x(a.leafX), placed.y(a.leafY), placed.scale());
    // The spill on the ground appends two alpha digits to the light colour, so that colour has to
    // be in six-digit form.
    g.add({rect(0, 0, a.leafW, a.leafH, a.light), rect(a.leafW * 0.2, 0, a.leafW * 0.6, a.leafH, "#ffffffa0"),
           poly({{0, a.leafH}, {a.leafW, a.leafH}, {a.leafW * 1.5, a.leafH + 16}, {-a.leafW * 0.5, a.leafH + 16}}, a.light + "90")});
    Symbol& door = d.symbol(doorSymbol).frames(kLast).label("a1", 1).label("a2", kOpenFrom).label("a3", kOpen).label("a4", kLast);
    // The dark doorway lies behind the glow, which fades in over it from frame 2 to 22.
    Pen(door).at(placed.x(a.leafX), placed.y(a.leafY), placed.scale()).add(rect(0, 0, a.leafW, a.leafH, "#120b06"));
    door.child("", glow.name()).key(1, 0, 0, 0).key(kOpenFrom, 0, 0, 0).key(kOpen, 0, 0, 1);
    double hx = placed.x(a.leafX), hy = placed.y(a.leafY), k = placed.scale();
    Child& l = door.child("", leaf.name(), hx, hy);
    // Only the horizontal scale shrinks, which reads as turning. At a placed scale of 1.2 a leaf
    // 100 wide goes from 120 to 16.8 stage units. The paired equal keys hold it still before
    // kOpenFrom and after kOpen.
    keyScaled(l, 1, hx, hy, k, k);
    keyScaled(l, kOpenFrom, hx, hy, k, k);
    keyScaled(l, kOpen, hx, hy, k * 0.14, k);
    keyScaled(l, kLast, hx, hy, k * 0.14, k);
    pic.child("door", doorSymbol).on(frames);
  };
}

// Seams spread from 70 apart at y0 to 130 apart at the bottom, around x = 450. With y0 = 330 they
// would all meet at y = 155. The seam colour must be six-digit, as the cross joints append an
// alpha to it.
void floorboards(const Pen& p, double y0, const std::string& floor, const std::string& seam) {
  p.add(rect(100, y0, 700, 480 - y0, floor));
  for (int i = -3; i <= 10; ++i) {
    double xTop = 450 + (i - 3.5) * 70, xBottom = 450 + (i - 3.5) * 130;
    p.add(line(xTop, y0, xBottom, 480, seam, 2));
  }
  for (double y : {y0 + 30, y0 + 75}) p.add(line(100, y, 800, y, seam + "55", 1));
}

// The step must be above zero or the loop never ends. A step of 40 puts the first stripe at x =
// 120, 7.2 wide.
void wallpaper(const Pen& p, double y0, double y1, const std::string& base, const std::string& stripe, double step) {
  p.add(rect(100, y0, 700, y1 - y0, base));
  for (double x = 100 + step / 2; x < 800; x += step) p.add(rect(x, y0, step * 0.18, y1 - y0, stripe));
}

void skirting(const Pen& p, double y, double h, const std::string& face, const std::string& edge) {
  p.add({rect(100, y, 700, h, face), rect(100, y, 700, 3, edge), rect(100, y + h - 2, 700, 2, "#00000040")});
}

// Odd courses shift by half a block: with bw = 100 the joints fall at 100, 200 and then at 150,
// 250. Upright joints are cut at y1 when the last course doesn't fit whole. Both block sizes must
// be positive for the loops to end.
void stoneBlocks(const Pen& p, double y0, double y1, const std::string& base, const std::string& joint, double bw,
                 double bh) {
  p.add(rect(100, y0, 700, y1 - y0, base));
  int row = 0;
  for (double y = y0; y < y1; y += bh, ++row) {
    p.add(line(100, y, 800, y, joint, 2));
    for (double x = 100 + (row % 2 ? bw / 2 : 0); x < 800; x += bw) p.add(line(x, y, x, std::min(y + bh, y1), joint, 2));
  }
}

void floorShadow(const Pen& p, double cx, double y, double w) { p.add(ellipse(cx - w / 2, y - 10, w, 20, "#00000040")); }

// The wall must be callable, while an empty closeWall makes the close-ups fall back to the theme's
// wall colour.
Scene roomScene(int level, int scene, const Theme& theme, Draw wall, Draw extras, Draw closeWall, std::vector<Spot> spots) {
  Scene s;
  s.level = level;
  s.scene = scene;
  s.theme = theme;
  s.background = [wall = std::move(wall), extras = std::move(extras)](const Pen& p) {
    wall(p);
    if (extras) extras(p);
  };
  s.closeBacking = std::move(closeWall);
  s.spots = std::move(spots);
  return s;
}

}  // namespace art::levels
