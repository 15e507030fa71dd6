// One picture per puzzle instance of the levels, placed by a level's close-up as its child
// `puz`: the swap puzzles with their tiles laid out the way they trade, the dial locks with
// their dials, switches or buttons, the cover and its opening. Which spots have one comes
// from the level files: a spot's "art" object carries "puzzle": {"picture": ...}, either
// "dials" (a lock of the spot's "count" dials of "faces" faces, "step" apart; no faces
// are the ordered lock's buttons) or the name of one of the tile layouts below.
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/palette.h"
#include "puzzles/puzzle_art.h"
#include "levels/data/level_kits.h"
#include "registry.h"

namespace art::puzzles {

namespace {
constexpr double kPi = 3.14159265358979;
using Spots = std::vector<std::pair<double, double>>;

Spots row(int n, double step, double y = 0) {
  Spots s;
  for (int i = 0; i < n; ++i) s.push_back({(i - (n - 1) / 2.0) * step, y});
  return s;
}

Spots grid(int cols, int rows, double step) {
  Spots s;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) s.push_back({(c - (cols - 1) / 2.0) * step, (r - (rows - 1) / 2.0) * step});
  return s;
}

struct Box {
  double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
};
Box around(const Spots& s, double half) {
  Box bx;
  for (auto [x, y] : s) {
    bx.l = std::min(bx.l, x - half);
    bx.t = std::min(bx.t, y - half);
    bx.r = std::max(bx.r, x + half);
    bx.b = std::max(bx.b, y + half);
  }
  return bx;
}

// A wooden tray with a brass rim around a box, and a sunken place under every tile.
void tray(const Pen& p, Box bx, const Spots& homes, double tile, double margin = 34) {
  double l = bx.l - margin, t = bx.t - margin, w = bx.r - bx.l + 2 * margin, h = bx.b - bx.t + 2 * margin;
  p.add({rrect(l + 5, t + 9, w, h, 22, "#00000070"), rrect(l, t, w, h, 22, pal::goldDeep),
         rrect(l + 6, t + 6, w - 12, h - 12, 18, pal::wood).stroke(pal::woodDeep, 2),
         rrect(l + 14, t + 12, w - 28, (h - 24) * 0.22, 14, "#ffffff10")});
  for (auto [cx, cy] : {std::pair{l + 14, t + 14}, {l + w - 14, t + 14}, {l + 14, t + h - 14}, {l + w - 14, t + h - 14}})
    p.add({circle(cx, cy, 5, pal::goldDeep), circle(cx - 1, cy - 1, 2.5, pal::goldLight)});
  double hs = tile / 2 + 5;
  for (auto [x, y] : homes) p.add(rrect(x - hs, y - hs, 2 * hs, 2 * hs, 14, pal::woodDeep));
}

// The pieces of the picture being drawn: the close-up holds them as its own children.
std::vector<Piece>* gPieces = nullptr;

void piece(const std::string& name, const std::string& symbol, double x, double y, double scale = 1, int first = 1,
           int last = 1, bool hidden = false) {
  if (gPieces) gPieces->push_back({name, symbol, x, y, scale, first, last, hidden});
}

struct SwapArt {
  int level;
  std::string name;
  TileSet set;
  Spots homes;
  double scale = 1;
  bool ticks = false;  // correct marks: a corner tick ok<i> over each tile, hidden
};

Symbol& swapPicture(Doc& d, const SwapArt& a, const std::function<void(const Pen&)>& under = {}) {
  Symbol& s = d.symbol(pictureName(a.level, a.name)).frames(1);
  double tile = 84 * a.scale;
  tray(Pen(s), around(a.homes, tile / 2), a.homes, tile);
  if (under) under(Pen(s));
  for (std::size_t i = 0; i < a.homes.size(); ++i) {
    auto [x, y] = a.homes[i];
    piece("m" + std::to_string(i + 1), tileSymbol(a.set), x, y, a.scale);
  }
  // After the tiles, so that a tick sits above its own tile's top right corner.
  if (a.ticks)
    for (std::size_t i = 0; i < a.homes.size(); ++i) {
      auto [x, y] = a.homes[i];
      piece("ok" + std::to_string(i + 1), tickSymbol(), x + tile / 2 - 12, y - tile / 2 + 12, 1, 1, 1, true);
    }
  return s;
}

using SwapDrawing = std::function<void(Doc&, int level, const std::string& instance)>;

const levels::Catalogue<SwapDrawing>& swapDrawings() {
  static const levels::Catalogue<SwapDrawing> c = [] {
    levels::Catalogue<SwapDrawing> c("tile layout");
    // six shapes in two rows of three; any two trade
    c.add("shapes3x2", [](Doc& d, int level, const std::string& name) {
      swapPicture(d, {level, name, TileSet::Shapes, grid(3, 2, 112)});
    });
    // tile 4 in the middle trades with each of the six around it, and they only with it;
    // the spokes show the way
    c.add("shapesWheel", [](Doc& d, int level, const std::string& name) {
      Spots homes(7);
      homes[3] = {0, 0};
      int ring[] = {0, 1, 2, 4, 5, 6};
      for (int k = 0; k < 6; ++k) {
        double a = -kPi / 2 + k * kPi / 3;
        homes[ring[k]] = {std::cos(a) * 150, std::sin(a) * 130};
      }
      swapPicture(d, {level, name, TileSet::Shapes, homes, 0.9}, [&](const Pen& p) {
        for (auto [x, y] : homes) p.add(line(0, 0, x, y, pal::goldDeep, 8));
        for (auto [x, y] : homes) p.add(line(0, 0, x, y, pal::gold, 3));
      });
    });
    // five shapes in a row
    c.add("shapesRow5", [](Doc& d, int level, const std::string& name) {
      swapPicture(d, {level, name, TileSet::Shapes, row(5, 108)});
    });
    // twelve tiles in two rows; the top row is laid in green, the bottom row in pink,
    // where the leaves and the blossoms belong
    c.add("bloomRows", [](Doc& d, int level, const std::string& name) {
      Spots homes = row(6, 90, -52);
      for (auto h : row(6, 90, 52)) homes.push_back(h);
      swapPicture(d, {level, name, TileSet::Bloom, homes, 0.86, true}, [](const Pen& p) {
        p.add({rrect(-275, -100, 550, 96, 16, "#2fae6a55"), rrect(-275, 4, 550, 96, 16, "#f07aa855")});
      });
    });
    // the numerals 1 to 6 in two rows of three
    c.add("numerals3x2", [](Doc& d, int level, const std::string& name) {
      swapPicture(d, {level, name, TileSet::Numerals, grid(3, 2, 112)});
    });
    // four tiles that lock as they come right; each sends its gem to its seat in the crown above
    c.add("crown", [](Doc& d, int level, const std::string& name) {
      Spots homes = row(4, 116, 62);
      Spots seats = row(4, 96, -118);
      swapPicture(d, {level, name, TileSet::Locking, homes}, [&](const Pen& p) {
        p.add({rrect(-230, -150, 460, 64, 30, pal::goldDeep), rrect(-224, -145, 448, 54, 26, "#5a3719")});
        for (auto [x, y] : seats) p.add({circle(x, y, 24, pal::goldDeep), circle(x, y, 19, "#1a120c")});
      });
      for (int i = 0; i < 4; ++i) piece("s" + std::to_string(i + 1), seatSymbol(i + 1), seats[i].first, seats[i].second, 1, 1, 1, true);
      for (int i = 0; i < 4; ++i) piece("c" + std::to_string(i + 1), gemSymbol(i + 1), homes[i].first, homes[i].second, 1, 1, 1, true);
    });
    // six tiles on a chain; each trades with the links beside it
    c.add("sunMoonChain", [](Doc& d, int level, const std::string& name) {
      Spots homes = row(6, 100);
      swapPicture(d, {level, name, TileSet::SunMoon, homes, 0.9}, [&](const Pen& p) {
        for (std::size_t i = 0; i + 1 < homes.size(); ++i) {
          double x = (homes[i].first + homes[i + 1].first) / 2;
          p.add({ellipse(x - 16, -9, 32, 18).stroke(pal::goldDeep, 6), ellipse(x - 16, -9, 32, 18).stroke(pal::gold, 2.5)});
        }
      });
    });
    // the numerals 1 to 4 in a square
    c.add("numerals2x2", [](Doc& d, int level, const std::string& name) {
      swapPicture(d, {level, name, TileSet::Numerals, grid(2, 2, 112)});
    });
    return c;
  }();
  return c;
}

// ---- locks ----

struct LockArt {
  int level;
  std::string name;
  int count;
  int faces;     // 0 for the ordered lock's buttons
  double step;
};

constexpr int kShut = 1, kFace = 2, kOpening = 3, kOpen = kOpening + kOpeningFrames;

void strongbox(const Pen& p, double w, double h) {
  p.add({rrect(-w / 2 - 16, -h / 2 - 16, w + 32, h + 32, 20, "#00000070").stroke("#00000000", 0),
         rrect(-w / 2 - 20, -h / 2 - 22, w + 40, h + 40, 20, "#3a3a42").stroke("#16161a", 4),
         rrect(-w / 2 - 12, -h / 2 - 14, w + 24, h + 24, 14, "#4a4a54")});
  for (auto [x, y] : {std::pair{-w / 2 - 8, -h / 2 - 10}, {w / 2 + 8, -h / 2 - 10}, {-w / 2 - 8, h / 2 + 10},
                      {w / 2 + 8, h / 2 + 10}})
    p.add({circle(x, y, 6, "#6f747c"), circle(x - 1.5, y - 1.5, 2.5, "#b9c0c8")});
}

// The front plate of the lock: brass-edged wood.
void plate(const Pen& p, double w, double h) {
  p.add({rrect(-w / 2, -h / 2, w, h, 12, pal::goldDeep), rrect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 9, pal::woodMid),
         rrect(-w / 2 + 12, -h / 2 + 10, w - 24, h * 0.18, 8, "#ffffff14")});
}

void lockPicture(Doc& d, const LockArt& a) {
  std::string name = pictureName(a.level, a.name);
  double pieceH = a.faces == 0 ? 96 : 104;
  double w = std::max(300.0, a.count * a.step + 60), h = pieceH + 100;
  double winW = a.count * a.step + 20, winH = pieceH + 30;

  // The cover that lifts away, the same plate as the closed lock.
  Symbol& door = d.symbol(name + "_door").frames(1);
  plate(Pen(door), w, h);
  Pen(door).add({rrect(-winW / 2, -winH / 2, winW, winH, 10, "#5a3719").stroke(pal::goldDeep, 3)});
  Pen(door).add({circle(0, 0, 16, pal::goldDeep), circle(0, -2, 6, "#1a120c"), rect(-2.5, 0, 5, 12, "#1a120c")});

  Symbol& tap = d.symbol(name + "_tap").frames(1);
  tap.add(tapArea(-w / 2, -h / 2, w, h));

  Symbol& s = d.symbol(name).frames(kOpen).label("shut", kShut).label("face", kFace).label("opening", kOpening).label("open", kOpen);
  Pen all(s);
  strongbox(all, w, h);
  // shut: the cover plate over the window, a keyhole and a hint of the hinge
  Pen shut = all.during(kShut);
  plate(shut, w, h);
  shut.add({rrect(-winW / 2, -winH / 2, winW, winH, 10, "#5a3719").stroke(pal::goldDeep, 3),
            circle(0, 0, 18, pal::goldDeep), circle(0, -3, 7, "#1a120c"), rect(-3, 0, 6, 14, "#1a120c"),
            rect(-winW / 2 + 10, -winH / 2 - 4, 24, 8, pal::gold), rect(winW / 2 - 34, -winH / 2 - 4, 24, 8, pal::gold),
            text(-w / 2, h / 2 - 34, w, 26, "tap to open the cover", 16, pal::parchmentDark)});
  // face: the dials in their window
  Pen face = all.during(kFace);
  plate(face, w, h);
  face.add({rrect(-winW / 2, -winH / 2, winW, winH, 10, "#1a120c").stroke(pal::goldDeep, 3)});
  for (int k = 1; k <= a.count; ++k) {
    double x = (k - 1 - (a.count - 1) / 2.0) * a.step;
    face.add(text(x - a.step / 2, winH / 2 + 2, a.step, 20, std::to_string(k), 13, pal::parchmentDark));
  }
  // opening and open: the compartment behind the plate, dark: what lies in it shows by
  // itself, and once it is taken the compartment looks as empty as it is
  Pen inside = all.during(kOpening, kOpen);
  inside.add({rrect(-w / 2, -h / 2, w, h, 12, "#1a120c"), rrect(-w / 2 + 14, -h / 2 + 14, w - 28, h - 28, 8, "#2a1a10"),
              poly({{-w / 2, -h / 2}, {-w / 2 + 14, -h / 2 + 14}, {-w / 2 + 14, h / 2 - 14}, {-w / 2, h / 2}}, "#0e0906"),
              poly({{w / 2, -h / 2}, {w / 2 - 14, -h / 2 + 14}, {w / 2 - 14, h / 2 - 14}, {w / 2, h / 2}}, "#0e0906")});

  s.child("clickmc", name + "_tap").on(kShut);
  for (int k = 1; k <= a.count; ++k) {
    double x = (k - 1 - (a.count - 1) / 2.0) * a.step;
    std::string piece = a.faces == 0 ? buttonSymbol(k) : dialSymbol(a.faces);
    puzzles::piece("c" + std::to_string(k), piece, x, 0, 1, kFace, kFace);
  }
  // The cover lifts and folds away over the opening frames.
  Child& lid = s.child("door", name + "_door").on(kOpening, kOpen - 1);
  lid.key(kOpening, 0, 0, 1);
  keyScaled(lid, kOpening + kOpeningFrames / 2, 0, -h * 0.45, 1.02, 0.5, 0.8);
  keyScaled(lid, kOpen - 1, 0, -h * 0.62, 1.04, 0.08, 0);
}

// Draws the picture a spot's "art" asks for ("puzzle": {"picture": ...}) and gives its
// pieces; false for a spot without one.
bool drawPicture(Doc& d, const levels::Entry& spot, bool swaps, std::vector<Piece>& pieces) {
  if (!spot.has("art") || !spot.at("art").has("puzzle")) return false;
  levels::Entry pic = spot.at("art").at("puzzle");
  bool dials = pic.text("picture") == "dials";
  if (dials == swaps) return false;
  gPieces = &pieces;
  struct Done {
    ~Done() { gPieces = nullptr; }
  } done;
  const int level = spot.file().number();
  if (swaps)
    swapDrawings().find(pic, "picture")(d, level, spot.instance());
  else
    lockPicture(d, {level, spot.instance(), spot.integer("count"), spot.integer("faces", 0), pic.number("step", 76)});
  return true;
}

// Every level's puzzle pictures, the swaps first, as their spots' "art" asks.
void levelPictures(Doc& d) {
  for (bool swaps : {true, false})
    for (const levels::LevelFile* f : levels::levelFiles())
      for (int sc = 1; sc <= f->sceneCount(); ++sc)
        for (int n = 1; n <= f->spotCount(sc); ++n) {
          std::vector<Piece> pieces;
          drawPicture(d, f->spot(sc, n), swaps, pieces);
        }
}

void build(Doc& d) {
  buildPieces(d);
  levelPictures(d);
}

Register reg("puzzles.json", build);
}  // namespace

PuzzlePieces piecesOf(int level, const std::string& instance) {
  for (const levels::LevelFile* f : levels::levelFiles()) {
    if (f->number() != level) continue;
    levels::Entry spot = f->lock(instance);
    Doc scratch("pieces");
    PuzzlePieces p;
    if (drawPicture(scratch, spot, true, p.pieces)) {
      p.still = true;
      return p;
    }
    if (drawPicture(scratch, spot, false, p.pieces)) {
      p.shownFrame = kFace;
      return p;
    }
    throw std::runtime_error(f->path().string() + ": " + instance + " has no \"puzzle\" in its art");
  }
  throw std::runtime_error("no level file for level " + std::to_string(level));
}

PlacedPuzzle& PlacedPuzzle::key(int frame, double x, double y, double alpha, double scale) {
  puz.key(frame, x, y, alpha, scale);
  // the pieces fade with the picture where they lie (the game may have moved them)
  for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i]->key(frame, at[i].x, at[i].y, alpha);
  return *this;
}

PlacedPuzzle placePuzzle(Symbol& close, int level, const std::string& instance, double x, double y, int first, int last,
                         double scale) {
  Child& puz = close.child("puz", pictureName(level, instance), x, y).on(first, last);
  if (scale != 1) puz.scale(scale);
  PlacedPuzzle placed{puz, {}, {}};
  PuzzlePieces p = piecesOf(level, instance);
  for (const Piece& k : p.pieces) {
    double px = x + k.x * scale, py = y + k.y * scale;
    // a still picture (a swap's tray) shows its pieces as long as it shows; a lock's
    // picture follows the close-up's labels, its dials on the face alone
    int from = p.still ? first : first + k.first - p.shownFrame;
    int to = p.still ? last : std::min(last, first + k.last - p.shownFrame);
    if (from > last || to < first) continue;
    Child& c = close.child(k.name, k.symbol, px, py).on(std::max(first, from), to);
    if (k.scale * scale != 1) c.scale(k.scale * scale);
    if (k.hidden) c.hidden();
    placed.pieces.push_back(&c);
    placed.at.push_back({px, py});
  }
  return placed;
}

}  // namespace art::puzzles
