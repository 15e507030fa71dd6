#include "kits/glasshouse/glasshouse_spots.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "art_builder.h"
#include "common/palette.h"
#include "kits/glasshouse/glasshouse_room.h"
#include "levels/level_frame.h"

namespace art::levels::level3 {

namespace {

std::string num(int n) { return std::to_string(n); }

int gLevel = 3;

// An item lying in a scene picture is drawn about this many stage units across.
constexpr double kPictureItem = 22;

// An opened compartment behind a puzzle, centred on a stage point: moss, a clay dish; no
// light of its own, so that once the item in it is taken nothing seems to wait there.
void compartment(const Pen& p, Pt c) {
  p.add({rrect(c.x - 104, c.y - 78, 208, 156, 16, "#2e4a2a"), rrect(c.x - 96, c.y - 70, 192, 140, 12, "#16241a"),
         poly({{c.x - 96, c.y - 70}, {c.x - 80, c.y - 54}, {c.x - 80, c.y + 54}, {c.x - 96, c.y + 70}}, "#0c140e"),
         poly({{c.x + 96, c.y - 70}, {c.x + 80, c.y - 54}, {c.x + 80, c.y + 54}, {c.x + 96, c.y + 70}}, "#0c140e"),
         ellipse(c.x - 70, c.y + 4, 140, 52, "#4f8f3a"), ellipse(c.x - 56, c.y + 12, 112, 34, "#b0623a")});
}

// The scene picture of a spot that opens: the prop shut on "a1", its opened look on "a2"
// (the kit refuses a prop without one), `after` over the second.
std::function<void(Doc&, Symbol&, const Pen&)> shutAndOpen(Prop prop, std::function<void(Symbol&, const Pen&)> after) {
  return [prop, after](Doc&, Symbol& pic, const Pen& placed) {
    pic.frames(2).label("a1", 1).label("a2", 2);
    prop.draw(placed.during(1));
    prop.opened(placed.during(2));
    if (after) after(pic, placed);
  };
}

// The scene picture of a use spot: the thing is the same before and after, the item the
// player put in shows on "a2".
std::function<void(Doc&, Symbol&, const Pen&)> twoLooks(Prop prop, std::function<void(Symbol&, const Pen&)> after) {
  return [prop, after](Doc&, Symbol& pic, const Pen& placed) {
    pic.frames(2).label("a1", 1).label("a2", 2);
    prop.draw(placed);
    if (after) after(pic, placed);
  };
}

void pictureItem(Symbol& pic, const Pen& placed, const std::string& name, int item, Pt at, int frame) {
  pic.child(name, name.empty() ? iconName(gLevel, item) : pickName(gLevel, item), placed.x(at.x), placed.y(at.y))
      .on(frame)
      .scale(kPictureItem / 56);
}

}  // namespace

void setGlassLevel(int level) { gLevel = level; }
int glassLevel() { return gLevel; }

// ---------------------------------------------------------------- the room

void buildGlassScene(Doc& d, int scene, Draw wall, Draw closeWall, Draw extras, const std::vector<GlassSpot>& spots) {
  auto pens = std::make_shared<std::vector<std::optional<Pen>>>(spots.size());
  std::vector<Spot> kit;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const GlassSpot& s = spots[i];
    Prop prop{s.prop.w, s.prop.h, [draw = s.prop.draw, pens, i](const Pen& p) {
                (*pens)[i] = p;
                draw(p);
              }};
    Spot k{prop, s.place.x, s.place.y, s.place.w, s.place.h, s.backing, s.picture};
    kit.push_back(std::move(k));
  }
  buildScene(d, glasshouseScene(scene, std::move(wall), std::move(closeWall), std::move(extras), std::move(kit)));
  for (std::size_t i = 0; i < spots.size(); ++i) {
    if (!spots[i].dress || !(*pens)[i]) continue;
    Symbol& close = d.symbol("L" + num(gLevel) + "_S" + num(scene) + "_m" + num(static_cast<int>(i) + 1) + "_1");
    CloseUp c(d, close, *(*pens)[i], CloseUpStyle{gLevel, "#0c1410c8", {"#fffbe030", "#eaffd040", "#ffffff60"}, 1, 0.6});
    spots[i].dress(c);
  }
}

// ---------------------------------------------------------------- dressing a close-up

// ---------------------------------------------------------------- kinds

GlassSpot useSpot(Prop p, Box place, Backing b, UseArt a) {
  constexpr int kDone = 16;
  GlassSpot s;
  s.prop = p;
  s.place = place;
  s.backing = b;
  s.picture = twoLooks(p, [a](Symbol& pic, const Pen& placed) {
    pictureItem(pic, placed, "", a.needs, a.hit.centre(), 2);
    if (a.offers) pictureItem(pic, placed, "obj" + num(a.offers) + "_0", a.offers, a.inPicture, 2);
  });
  s.dress = [a](CloseUp& c) {
    c.frames(kDone).label("a1", 1).label("a2", 2).label("a3", kDone);
    Box hit = c.at(a.hit);
    c.ghost(a.needs, hit.centre(), 1, 1);
    c.tap("hitMc", hit, 1, 1);
    c.flyIn(a.needs, hit.centre(), 2, 9);
    c.placed(a.needs, hit.centre(), 10, kDone);
    c.flash(hit.centre(), 90, 7, 14);
    if (a.clue) c.fadeIn("clue", a.clue, 11, 15, kDone);
    if (a.offers) c.pick(a.offers, c.at(a.pick), kDone);
  };
  return s;
}

GlassSpot lockSpot(Prop p, Box place, Backing b, LockArt a) {
  constexpr int kFace = 2, kOpening = 3, kOpen = kOpening + puzzles::kOpeningFrames;
  GlassSpot s;
  s.prop = p;
  s.place = place;
  s.backing = b;
  s.picture = shutAndOpen(p, [a](Symbol& pic, const Pen& placed) {
    pictureItem(pic, placed, "obj" + num(a.reward) + "_0", a.reward, a.inPicture, 2);
  });
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.frames(kOpen).label("a1", 1).label("a2", kFace).label("a3", kOpening).label("a4", kOpen);
    c.tap("clickmc", c.at(Box{0, 0, tw, th}), 1, 1);
    c.veil(kFace, kOpen);
    c.puzzle(a.puzzle, {450, 260}, kFace, kOpen, a.puzScale);
    c.pick(a.reward, {450, 260}, kOpen);
  };
  return s;
}

namespace {
// The puzzle frames of a swap spot from `puzzle` on: the arrangement beside it, then the
// compartment opening with the reward on `done`.
void dressSwap(CloseUp& c, const SwapArt& a, int puzzle, int success, int done) {
  c.veil(puzzle, done);
  if (a.target) a.target(c.stage(puzzle, puzzle));
  c.puzzle(a.puzzle, a.puzAt, puzzle, done - 1, a.puzScale)
      .key(success, a.puzAt.x, a.puzAt.y, 1, a.puzScale)
      .key(done - 3, a.puzAt.x, a.puzAt.y + 40, 0, a.puzScale * 0.9);
  c.fadeIn("compartment", [at = a.puzAt](const Pen& p) { compartment(p, at); }, success + 2, done - 2, done);
  c.flash(a.puzAt, 140, success + 4, done - 1);
  c.pick(a.reward, {a.puzAt.x, a.puzAt.y + 4}, done);
}
}  // namespace

GlassSpot swapSpot(Prop p, Box place, Backing b, SwapArt a) {
  constexpr int kPuzzle = 2, kSuccess = 3, kDone = 14;
  GlassSpot s;
  s.prop = p;
  s.place = place;
  s.backing = b;
  s.picture = shutAndOpen(p, [a](Symbol& pic, const Pen& placed) {
    pictureItem(pic, placed, "obj" + num(a.reward) + "_0", a.reward, a.inPicture, 2);
  });
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.frames(kDone).label("a1", 1).label("a2", kPuzzle).label("a3", kSuccess).label("a4", kDone);
    c.tap("clickmc", c.at(Box{0, 0, tw, th}), 1, 1);
    dressSwap(c, a, kPuzzle, kSuccess, kDone);
  };
  return s;
}

namespace {
// `hit1`: the item's place empty ("a1") or with the item in, lit ("a2").
Symbol& usedMark(Doc& d, const std::string& name, int item) {
  Symbol& m = d.symbol(name).frames(2).label("a1", 1).label("a2", 2);
  Pen(m).during(1).add({circle(0, 0, 30, "#00000040"), circle(0, 0, 30).stroke("#2e4a2a", 3)});
  Pen(m).during(2).add({circle(0, 0, 44, "#fffbe050"), circle(0, 0, 30, "#fffbe080")});
  m.child("", iconName(gLevel, item)).on(2);
  return m;
}
}  // namespace

GlassSpot itemSwapSpot(Prop p, Box place, Backing b, ItemSwapArt a) {
  constexpr int kUsing = 2, kUsed = 3, kPuzzle = 14, kSuccess = 15, kDone = 26;
  GlassSpot s;
  s.prop = p;
  s.place = place;
  s.backing = b;
  s.picture = [a, p](Doc& d, Symbol& pic, const Pen& placed) {
    pic.frames(2).label("a1", 1).label("a2", 2);
    p.draw(placed.during(1));
    p.opened(placed.during(2));
    Symbol& mark = usedMark(d, pic.name() + "_hit1", a.needs);
    Pt at = a.hit.centre();
    pic.child("hit1", mark.name(), placed.x(at.x), placed.y(at.y)).on(1).scale(placed.scale() * 0.8);
    pictureItem(pic, placed, "obj" + num(a.swap.reward) + "_0", a.swap.reward, a.swap.inPicture, 2);
  };
  double tw = p.w, th = p.h;
  s.dress = [a, tw, th](CloseUp& c) {
    c.frames(kDone).label("a1", 1).label("a2", kUsing).label("a3", kUsed).label("a4", kPuzzle).label("a5", kSuccess).label("a6", kDone);
    Box hit = c.at(a.hit);
    Symbol& mark = usedMark(c.doc(), c.symbol().name() + "_hit1", a.needs);
    c.symbol().child("hit1", mark.name(), hit.centre().x, hit.centre().y).on(1).scale(1.4);
    c.tap("clickmc", c.at(Box{0, 0, tw, th}), 1, 1);
    c.ghost(a.needs, hit.centre(), kUsing, kUsing);
    c.tap("hitMc", hit, kUsing, kUsing);
    c.flyIn(a.needs, hit.centre(), kUsed, 8);
    c.placed(a.needs, hit.centre(), 9, kPuzzle - 1);
    c.flash(hit.centre(), 90, 7, 13);
    dressSwap(c, a.swap, kPuzzle, kSuccess, kDone);
  };
  return s;
}

GlassSpot doorSpot(const DoorArt& door, Box place, int needs, Pt keyhole) {
  constexpr int kDone = 12;
  GlassSpot s;
  s.prop = doorProp(door);
  s.place = place;
  s.backing = Backing::Floor;
  s.picture = doorPicture("L" + num(gLevel) + "_door", door);
  s.dress = [needs, keyhole](CloseUp& c) {
    c.frames(kDone).label("a1", 1).label("a2", 2).label("a3", kDone);
    Pt k = c.at(keyhole);
    c.ghost(needs, k, 1, 1);
    c.tap("hitMc", Box{k.x - 40, k.y - 40, 80, 80}, 1, 1);
    c.flyIn(needs, k, 2, 9);
    c.placed(needs, k, 10, kDone);
    c.flash(k, 120, 6, kDone);
  };
  return s;
}

// ---------------------------------------------------------------- clues

namespace {
void card(const Pen& p, Pt c, double w, double h) {
  p.add({rrect(c.x - w / 2 + 6, c.y - h / 2 + 8, w, h, 14, "#00000060"), rrect(c.x - w / 2, c.y - h / 2, w, h, 14, pal::parchment),
         rrect(c.x - w / 2, c.y - h / 2, w, h, 14).stroke(pal::parchmentEdge, 3),
         rrect(c.x - w / 2 + 8, c.y - h / 2 + 8, w - 16, h - 16, 10).stroke("#b08c5566", 1.5)});
}
}  // namespace

Draw comboCard(Pt c, int faces, std::vector<int> values, const std::string& words) {
  return [c, faces, values = std::move(values), words](const Pen& p) {
    const double n = static_cast<double>(values.size());
    const double step = faces == 0 ? 100 : std::min(70.0, 600.0 / n);
    const double k = faces == 0 ? 0.8 : std::min(1.0, step / 70);
    double w = std::max(n * step + 40, 260.0), h = faces == 0 ? 170 : 100 + 100 * k;
    card(p, c, w, h);
    p.add(text(c.x - w / 2, c.y - h / 2 + 8, w, 24, words, 18, "#23461a").bold());
    Pen row = p.at(c.x, c.y + 14, k);
    if (faces == 0) {
      for (std::size_t i = 0; i < values.size(); ++i) {
        double x = (static_cast<double>(i) - (n - 1) / 2) * step / k;
        puzzles::pressButton(row.at(x, 0), values[i]);
        row.add(text(x - 20, 48, 40, 30, num(static_cast<int>(i) + 1), 24, "#23461a").bold());
      }
    } else {
      puzzles::dialClue(row, faces, values, step / k);
    }
  };
}

Draw tileCard(Pt c, puzzles::TileSet set, std::vector<int> faces, const std::string& words) {
  return [c, set, faces = std::move(faces), words](const Pen& p) {
    const double n = static_cast<double>(faces.size());
    double w = std::max(n * 60 + 40, 220.0), h = 110;
    card(p, c, w, h);
    p.add(text(c.x - w / 2, c.y - h / 2 + 6, w, 24, words, 17, "#23461a").bold());
    puzzles::tileClue(p.at(c.x, c.y + 14), set, faces, 60, 48);
  };
}

}  // namespace art::levels::level3
