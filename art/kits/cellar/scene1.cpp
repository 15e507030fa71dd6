// Cellar, scene 1: the workbench wall (its extras, things and spots of its own, by the
// names the level file gives them).
#include "art_builder.h"
#include "common/icons.h"
#include "common/palette.h"
#include "kits/cellar/cellar_props.h"
#include "kits/cellar/cellar_room.h"
#include "kits/cellar/cellar_spots.h"
#include "puzzles/puzzle_art.h"

namespace art::levels::level2 {
namespace {

using namespace art::icons;

void extras(const Pen& p) {
  hangingBulb(p, 380, 60, true);
  // a small barred window high in the wall
  p.add({rect(590, 92, 50, 30, "#22282e"), rect(594, 96, 42, 22, "#3d5a7a")});
  for (double x : {602.0, 614.0, 626.0}) p.add(line(x, 96, x, 118, "#22282e", 2));
}

// A dark opening in a thing, in its units.
void hole(const Pen& p, double x, double y, double w, double h) {
  p.add({rect(x, y, w, h, "#101418"), rect(x, y, w, 4, "#00000080"), rect(x, y, w, h).stroke("#25282d", 2)});
}

// The workbench: the rope lashed round the vice's handle pulls its jaws apart; a magnet
// was held between them.
Thing workbench() {
  return withLooks(workbenchVice(), {[](const Pen& p) {
                     hole(p, 150, 12, 8, 30);
                     for (double y : {16.0, 22.0, 28.0, 34.0}) p.add(line(200, y, 212, y + 3, "#e6d3a3", 3));
                   }});
}

Thing mosaicWall() { return withLooks(tileMosaic(), {[](const Pen& p) { hole(p, 30, 28, 90, 64); }}); }

// The twelve tiles: leaves above, blossoms below, and a niche behind them once they are
// right. A card beside the tiles shows how they belong: the solution, a row at a time.
CellarSpot mosaic(const Entry& spot) {
  constexpr int kPuzzle = 2, kSuccess = 3, kDone = 14;
  CellarSpot s = placedSpot(spot);
  const int reward = offeredItem(spot);
  const std::vector<int> solution = spot.integers("solution");
  if (solution.size() != 12) spot.fail("solution", "the cellar's mosaic card shows two rows of six tiles");
  s.pictureLooks = {0, 1};
  s.pictureItems = {{reward, spot.at("art").point("inPicture")}};
  s.closeLooks = {{1, kDone, 0}};
  s.dress = [reward, solution, instance = spot.instance()](CloseUp& c) {
    c.labels({1, kPuzzle, kSuccess, kDone});
    c.tap("a1", c.at(Box{0, 0, 150, 120}));
    c.caption("look closer", 1, 1);
    c.veil(kPuzzle, kDone);
    // the card: six leaves over six blossoms
    c.stage(kPuzzle, kPuzzle).add({rrect(640, 60, 150, 96, 10, "#2b3136"), rrect(640, 60, 150, 96, 10).stroke("#8a9099", 2),
                                    text(640, 62, 150, 18, "swap them so", 14, "#e8e4d8")});
    puzzles::tileClue(c.stage(kPuzzle, kPuzzle).at(715, 100), puzzles::TileSet::Bloom, {solution.begin(), solution.begin() + 6}, 22, 20);
    puzzles::tileClue(c.stage(kPuzzle, kPuzzle).at(715, 130), puzzles::TileSet::Bloom, {solution.begin() + 6, solution.end()}, 22, 20);
    Pt at{450, 285};  // low enough that the board leaves the whole card in sight
    c.puzzle(instance, at, kPuzzle, kDone - 1)
        .key(kSuccess, at.x, at.y, 1, 1)
        .key(kDone - 3, at.x, at.y + 40, 0, 0.9);
    openCompartment(c, at, kSuccess + 2, kDone, reward);
  };
  return s;
}

Thing fuseBoxThing() { return withLooks(fuseBox(), {[](const Pen& p) { hole(p, 12, 28, 106, 82); }}); }

// The fuse box: its panel is dark until the torch hangs on its hook and lights it; then
// six numbered tiles show, and behind them the fuse.
CellarSpot fuseBoxSpot(const Entry& spot) {
  constexpr int kUsing = 2, kUsed = 3, kPuzzle = 14, kSuccess = 15, kDone = 26;
  CellarSpot s = placedSpot(spot);
  const int needs = spot.integer("needs"), reward = offeredItem(spot);
  s.pictureLooks = {0, 1};
  s.pictureItems = {{reward, spot.at("art").point("inPicture")}};
  auto socket = [](const Pen& p) {
    p.add({rect(-6, -20, 12, 40, "#3a3f46"), rect(-14, 14, 28, 6, "#25282d"), circle(0, -20, 5, "#8a9099")});
  };
  s.pictureExtra = [socket, needs](Doc& d, Symbol& pic, const Pen& placed) {
    std::string h = hit1Symbol(d, spotPrefix(pic) + "_hook", needs, socket, 30);
    pic.child("hit1", h, placed.x(140), placed.y(60)).on(1).scale(placed.scale() * 0.6);
  };
  s.closeLooks = {{1, kDone, 0}};
  s.dress = [socket, needs, reward, instance = spot.instance()](CloseUp& c) {
    c.labels({1, kUsing, kUsed, kPuzzle, kSuccess, kDone});
    std::string h = hit1Symbol(c.doc(), spotPrefix(c.symbol()) + "_hook", needs, socket, 30);
    Pt hook = c.at(142, 60);
    c.symbol().child("hit1", h, hook.x, hook.y).on(1, kUsed - 1);
    c.tap("a1", c.at(Box{0, 0, 130, 124}));
    c.caption("the panel is dark", 1, kUsing);
    c.tap("a2", Box{hook.x - 40, hook.y - 50, 80, 100});
    c.flyIn(needs, hook, kUsed, 8);
    c.flash(c.at(65, 60), 160, 7, 13);
    c.veil(kPuzzle, kDone);
    Pt at{450, 250};
    c.puzzle(instance, at, kPuzzle, kDone - 1)
        .key(kSuccess, at.x, at.y, 1, 1)
        .key(kDone - 3, at.x, at.y + 40, 0, 0.9);
    openCompartment(c, at, kSuccess + 2, kDone, reward);
  };
  return s;
}

const bool kRegistered = [] {
  cellarExtras().add("workbenchWall", extras);
  cellarProps()
      .add("workbench", workbench)
      .add("mosaicWall", mosaicWall)
      .add("locker", [] { return withLooks(locker(), {[](const Pen& p) { hole(p, 6, 6, 56, 250); }}); })
      .add("fuseBox", fuseBoxThing)
      .add("toolChest", [] {
        return withLooks(toolChest(), {[](const Pen& p) {
                           hole(p, 8, 20, 114, 16);
                           // the lamp on the lock burns on, small and steady: no halo that promises more
                           p.add({circle(65, 40, 8, "#e6d58a"), circle(65, 40, 8).stroke("#8a7a3a", 1.5)});
                         }});
      });
  cellarSpots().add("mosaic", mosaic).add("fuseBox", fuseBoxSpot);
  return true;
}();

}  // namespace
}  // namespace art::levels::level2
