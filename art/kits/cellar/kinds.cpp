// The cellar's builds for the kinds its own level does not use, so that any level file
// drawn in the cellar's look can hold them: the signal lamp (a clue played in four
// stages), the valve keys (keys tapped in order), the bearing tray (balls pushed home),
// the pipe cabinet (opened, a part fitted, tiles traded), the strap door (the key in, the
// way out opens) and a plain thing to look at. Every name of a symbol they add carries
// the level and the scene ("L<n>_S<s>_..."), so two levels in the cellar's look never
// share one.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art_builder.h"
#include "common/icons.h"
#include "common/palette.h"
#include "common/ui.h"
#include "kits/cellar/cellar_props.h"
#include "kits/cellar/cellar_spots.h"
#include "levels/data/item_art.h"
#include "puzzles/puzzle_art.h"

namespace art::levels::level2 {
namespace {

using namespace art::icons;

std::string num(int n) { return std::to_string(n); }

constexpr const char* kIron = "#5d6670";
constexpr const char* kIronDark = "#25282d";
constexpr const char* kIronLight = "#8a9099";
constexpr const char* kLamp = "#ffe08a";

// "L21_S2_" of the close-up "L21_S2_m3_1": symbols of this scene's own.
std::string scenePrefix(const CloseUp& c) { return c.name().substr(0, c.name().find("_m") + 1); }

void rivet(const Pen& p, double x, double y, double r = 2.5) {
  p.add({circle(x, y, r, kIronLight), circle(x - r * 0.3, y - r * 0.3, r * 0.45, "#c4cbd3")});
}

void hole(const Pen& p, double x, double y, double w, double h) {
  p.add({rect(x, y, w, h, "#101418"), rect(x, y, w, 4, "#00000080"), rect(x, y, w, h).stroke(kIronDark, 2)});
}

// A small iron plate with a line of chalked words, in stage units.
// After a puzzle: the iron compartment opens with the reward in it, or with a burst of
// light alone when the puzzle gives nothing.
void openUp(CloseUp& c, Pt at, int first, int done, int reward) {
  if (reward)
    openCompartment(c, at, first, done, reward);
  else
    c.flash(at, 140, first + 2, done - 1);
}

void chalkLine(const Pen& p, double x, double y, double w, const std::string& words) {
  p.add({rrect(x, y, w, 34, 8, "#2b3136"), rrect(x, y, w, 34, 8).stroke(kIronLight, 2),
         text(x, y + 4, w, 26, words, 18, "#e8e4d8")});
}

// ---------------------------------------------------------------- the signal lamp (clue)

// A railway lamp on an iron bracket, its shutter down, a pull chain hanging at its side
// (90 x 120). Look 1: the shutter up and the lens lit.
Prop signalLampProp() {
  return {90, 120, [](const Pen& p) {
            p.add({rect(6, 10, 10, 96, kIronDark), rect(6, 10, 44, 8, kIronDark), rect(2, 100, 18, 14, "#3a3f46")});
            rivet(p, 11, 104);
            p.add({rrect(28, 18, 52, 66, 8, "#3a4450"), rrect(28, 18, 52, 66, 8).stroke(kIronDark, 2),
                   rect(36, 8, 36, 12, "#2d3036"), poly({{40, 8}, {68, 8}, {62, 0}, {46, 0}}, "#2d3036"),
                   circle(54, 50, 20, "#1c2126"), circle(54, 50, 20).stroke(kIronLight, 3),
                   // the shutter, down over the lens
                   rect(34, 30, 40, 40, "#4a535d"), rect(34, 30, 40, 40).stroke(kIronDark, 1.5),
                   line(34, 42, 74, 42, kIronDark, 1), line(34, 54, 74, 54, kIronDark, 1)});
            for (double y = 86; y < 112; y += 6) p.add(circle(84, y, 2.4).stroke("#9aa2ab", 1.5));
            p.add({rect(80, 110, 8, 10, "#b8804a"), rect(80, 110, 8, 10).stroke("#4a2a1a", 1)});
          }};
}

void lensLit(const Pen& p) {
  p.add({rect(34, 22, 40, 10, "#4a535d"), circle(54, 50, 18, "#fff2b0"), circle(54, 50, 12, "#ffffff"),
         circle(54, 50, 30, "#ffe08a40"), circle(54, 50, 44, "#ffe08a18")});
}

// The close-up runs this many frames; the last stage plays to its end.
constexpr int kLampFrames = 80;

// The signal lamp: four stages, each a pull on its chain. A pull lifts the shutter, the
// beam throws one number of the lock its "clueOf" names onto the wall (the k-th press or
// face on stage k), and the number stays chalked under the lamp while the stages go on.
CellarSpot signalLamp(const Entry& spot) {
  CellarSpot s = placedSpot(spot);
  Entry a = spot.at("art");
  const std::vector<int> values = clueValues(a);
  if (values.size() != 4) a.fail("clueOf", "the signal lamp plays four stages, one number each: its lock needs four");
  s.closeLooks = {{1, kLampFrames, 0}};
  s.dress = [values](CloseUp& c) {
    // a1, a3, a5, a7 rest; a2, a4, a6, a8 play (the shutter lifts, the beam, the number);
    // a9 closes the last stage and sends the close-up back to a1
    constexpr int kRest[] = {1, 20, 40, 60}, kPlay = 2, kPlayLen = 17;
    std::vector<int> starts;
    for (int k = 0; k < 4; ++k) starts.insert(starts.end(), {kRest[k], k == 0 ? kPlay : kRest[k] + 1});
    starts.push_back(kLampFrames);
    c.labels(starts);
    Pt chain = c.at(84, 108);
    Pt lens = c.at(54, 50);
    for (int k = 0; k < 4; ++k) {
      const int rest = kRest[k], play = k == 0 ? kPlay : rest + 1, end = play + kPlayLen - 1;
      c.tap("a" + num(2 * k + 1), Box{chain.x - 40, chain.y - 50, 80, 100});
      c.caption(k == 0 ? "pull the chain" : "pull again", rest, rest);
      // the shutter up and the lens lit while the stage plays
      lensLit(c.thing(play + 2, end));
      // the beam and the number it throws on the wall, beside the lamp
      const double x = 690, y = 140;
      c.stage(play + 4, end)
          .add({poly({{lens.x + 10, lens.y - 16}, {x - 40, y - 56}, {x + 40, y + 56}, {lens.x + 10, lens.y + 16}}, "#fff2b01c"),
                circle(x, y, 62, "#fff2b030"), circle(x, y, 50, "#fff2b048"),
                text(x - 50, y - 44, 100, 88, num(values[static_cast<std::size_t>(k)]), 84, "#2a3038").bold()});
      // the number, chalked on a plate under the lamp, stays once its stage has played
      const double cx = 620 + k * 50;
      c.stage(end + 1, kLampFrames)
          .add({rrect(cx - 22, 250, 44, 52, 8, "#2b3136"), rrect(cx - 22, 250, 44, 52, 8).stroke(kIronLight, 2),
                text(cx - 22, 252, 44, 46, num(values[static_cast<std::size_t>(k)]), 34, "#e8e4d8").bold()});
    }
    c.stage(kRest[3] + kPlayLen, kLampFrames).add(text(590, 306, 180, 24, "in this order", 17, "#e8e4d8"));
  };
  return s;
}

// ---------------------------------------------------------------- the valve keys (order)

// A board of brass valve keys over a pipe, a small iron hatch under them (150 x 110).
// Look 1: the hatch open.
Prop valveBoardProp() {
  return {150, 110, [](const Pen& p) {
            p.add({rect(0, 0, 150, 110, "#4a3a2c"), rect(4, 4, 142, 102, "#5e4a38"), rect(0, 0, 150, 110).stroke("#2e221a", 3),
                   rect(0, 30, 150, 12, "#8a5a3a"), rect(0, 30, 150, 3, "#b8804a")});
            for (int k = 0; k < 4; ++k) {
              double x = 24 + k * 34;
              p.add({rect(x - 4, 20, 8, 14, "#3a3f46"), circle(x, 18, 12, "#b9822a"), circle(x, 18, 12).stroke("#7a5219", 2),
                     circle(x, 18, 4, "#7a5219")});
            }
            p.add({rect(46, 60, 58, 40, kIron), rect(46, 60, 58, 40).stroke(kIronDark, 2), rect(70, 76, 10, 8, kIronDark)});
            for (double x : {50.0, 100.0})
              for (double y : {64.0, 96.0}) rivet(p, x, y, 2);
          }};
}

// The valve keys: as many brass keys as its "buttons", struck in the order its clue tells;
// a right key lights and stays lit, a wrong one shows "Try again" and all go dark. Once
// they have sounded in order, the hatch opens on what it held.
CellarSpot valveKeys(const Entry& spot) {
  CellarSpot s = placedSpot(spot);
  const int buttons = spot.integer("buttons"), reward = offeredItem(spot);
  if (buttons > 8) spot.fail("buttons", "the valve board holds up to eight keys");
  s.pictureLooks = {0, 1};
  if (reward) s.pictureItems = {{reward, spot.at("art").point("inPicture")}};
  s.closeLooks = {{1, 15, 0}};
  s.dress = [buttons, reward](CloseUp& c) {
    constexpr int kPuzzle = 2, kSuccess = 3, kDone = 15;
    c.labels({1, kPuzzle, kSuccess, kDone});
    c.tap("a1", c.at(Box{0, 0, 150, 110}));
    c.caption("try the keys", 1, 1);
    c.veil(kPuzzle, kDone);
    const int perRow = buttons <= 4 ? buttons : (buttons + 1) / 2;
    auto keyAt = [buttons, perRow](int k) {
      const int row = (k - 1) / perRow, rows = (buttons + perRow - 1) / perRow;
      const int inRow = std::min(perRow, buttons - row * perRow);
      return Pt{450 + ((k - 1) % perRow - (inRow - 1) / 2.0) * 104, 250 + (row - (rows - 1) / 2.0) * 110};
    };
    auto board = [](const Pen& p) {
      p.add({rrect(230, 130, 440, 250, 16, "#2e221a"), rrect(238, 138, 424, 234, 12, "#5e4a38").stroke("#8a5a3a", 3),
             rect(238, 168, 424, 14, "#8a5a3a"), rect(238, 168, 424, 4, "#b8804a")});
    };
    board(c.stage(kPuzzle, kPuzzle));
    // every key lit on the board as it opens, fading as the hatch comes into view
    c.fadeIn("lit", [board, buttons, keyAt](const Pen& p) {
       board(p);
       for (int k = 1; k <= buttons; ++k) {
         Pt at = keyAt(k);
         p.add({circle(at.x, at.y, 50, "#ffe08a38"), circle(at.x, at.y, 38, "#f2c14e"), circle(at.x, at.y, 38).stroke("#4a2f12", 3),
                circle(at.x, at.y, 26).stroke("#fff2b0", 3), circle(at.x, at.y, 8, "#4a2f12")});
       }
     }, kSuccess, kSuccess, kDone - 4)
        .key(kSuccess, 0, 0, 1)
        .key(kDone - 5, 0, 0, 0);
    Doc& d = c.doc();
    const std::string pre = scenePrefix(c);
    if (!d.has(pre + "valveKey")) {
      Symbol& key = d.symbol(pre + "valveKey").frames(2);
      auto face = [](const Pen& p, bool lit) {
        p.add({rect(-8, -6, 16, 52, "#3a3f46"), circle(2, 4, 38, "#00000070"),
               circle(0, 0, 38, lit ? "#f2c14e" : "#8a6a2a"), circle(0, 0, 38).stroke("#4a2f12", 3),
               circle(0, 0, 26).stroke(lit ? "#fff2b0" : "#6a4a1a", 3), circle(0, 0, 8, "#4a2f12"),
               ellipse(-20, -26, 22, 12, "#ffffff50")});
        for (int i = 0; i < 6; ++i) {
          double a = i * 3.14159265358979 / 3;
          p.add(line(std::cos(a) * 9, std::sin(a) * 9, std::cos(a) * 25, std::sin(a) * 25, "#4a2f12", 3));
        }
        if (lit) p.add(circle(0, 0, 50, "#ffe08a38"));
      };
      face(Pen(key).during(1), false);
      face(Pen(key).during(2), true);
      Symbol& sign = d.symbol(pre + "valveTry").frames(2);
      Pen(sign).during(2).add({rrect(-130, -24, 260, 48, 12, "#76261a"), rrect(-126, -20, 252, 40, 10, "#b6432f"),
                               text(-130, -22, 260, 44, "Try again", 26, pal::cream).bold()});
    }
    for (int k = 1; k <= buttons; ++k) {
      Pt at = keyAt(k);
      c.symbol().child("c" + num(k), pre + "valveKey", at.x, at.y).on(kPuzzle);
      c.stage(kPuzzle, kPuzzle).add(text(at.x - 20, at.y + 42, 40, 22, num(k), 18, "#e8e4d8").bold());
    }
    c.symbol().child("trymc", pre + "valveTry", 450, 92).on(kPuzzle);
    c.flash({450, 250}, 160, kSuccess, kSuccess + 8);
    openUp(c, {450, 250}, kSuccess + 3, kDone, reward);
  };
  return s;
}

// ---------------------------------------------------------------- the bearing tray (balls)

// A low iron table with a lidded tray and a square crank socket at its end (170 x 110).
// Look 1: the crank in its socket; look 2: the tray's drawer open.
Prop bearingTableProp() {
  return {170, 110, [](const Pen& p) {
            p.add({rect(10, 40, 10, 70, kIronDark), rect(150, 40, 10, 70, kIronDark), rect(14, 96, 142, 6, "#2d3036"),
                   rect(0, 20, 170, 30, "#4a535d"), rect(0, 20, 170, 30).stroke(kIronDark, 2), rect(0, 10, 170, 12, "#6a747e"),
                   rect(0, 10, 170, 12).stroke(kIronDark, 2), rect(60, 54, 50, 16, "#3a4450"), rect(60, 54, 50, 16).stroke(kIronDark, 1.5),
                   rect(78, 60, 14, 4, kIronLight),
                   // the crank socket
                   rect(150, 26, 16, 16, "#2d3036"), rect(154, 30, 8, 8, "#101418")});
            for (double x : {8.0, 84.0, 162.0}) rivet(p, x, 16, 2);
          }};
}

const char* kBearing[] = {"", "#c0392b", "#2f6db5", "#3a9a5a", "#d9a441"};
const char* kBearingEdge[] = {"", "#6e1a12", "#14305a", "#174a28", "#7a5219"};

void bearing(const Pen& p, int i, double r) {
  p.add({circle(2, 3, r, "#00000070"), circle(0, 0, r, kBearing[i]).stroke(kBearingEdge[i], 2.5),
         ellipse(-r * 0.55, -r * 0.65, r * 0.6, r * 0.4, "#ffffff90"),
         text(-r, -r * 0.8, 2 * r, 1.6 * r, num(i), r * 0.9, pal::cream).bold()});
}

// The bearing tray: a grid of "grid" cells sunk in an iron tray, four steel bearings lying
// where the art's "start" puts them (one cell per ball), each ball's home ringed in its
// colour; press a bearing, then an arrow, and it rolls one cell. The crank (its "needs")
// unlocks the tray; once every bearing is home the drawer slides out with the reward.
CellarSpot bearingTray(const Entry& spot) {
  CellarSpot s = placedSpot(spot);
  Entry a = spot.at("art");
  const int needs = spot.integer("needs"), reward = spot.integer("offers");
  Entry grid = spot.at("grid");
  const int cols = grid.integer("cols"), rows = grid.integer("rows");
  const std::vector<int> goal = spot.integers("goal"), start = a.integers("start");
  if (start.size() != goal.size()) a.fail("start", "wants one cell for each ball");
  for (int cell : start)
    if (cell < 1 || cell > cols * rows) a.fail("start", "cell " + num(cell) + " is not a cell of the grid");
  if (start == goal) a.fail("start", "every ball would start at home");
  s.pictureLooks = {0, 1, 2};
  if (reward) s.pictureItems = {{reward, a.point("inPicture")}};
  s.closeLooks = {{1, 7, 0}, {8, 11, 1}, {12, 25, 2}};
  s.dress = [needs, reward, goal, start, cols, rows](CloseUp& c) {
    constexpr int kWaiting = 2, kUsing = 3, kPuzzle = 11, kSuccess = 12, kDone = 25;
    c.labels({1, kWaiting, kUsing, kPuzzle, kSuccess, kDone});
    c.tap("a1", c.at(Box{0, 10, 170, 60}));
    c.caption("the tray is locked", 1, 1);
    Box socket = c.at(Box{146, 22, 24, 24});
    c.ghost(needs, socket.centre(), kWaiting, kWaiting);
    c.tap("a2", socket);
    c.flyIn(needs, socket.centre(), kUsing, 8);
    c.flash(socket.centre(), 90, 7, 10);
    c.veil(kPuzzle, kDone);
    // the cells fill a tray of at most 420 x 300, the arrows to its right
    const double cell = std::min({64.0, 420.0 / cols, 300.0 / rows});
    const double x0 = 380 - cols * cell / 2, y0 = 250 - rows * cell / 2;
    auto cellAt = [=](int k) { return Pt{x0 + ((k - 1) % cols + 0.5) * cell, y0 + ((k - 1) / cols + 0.5) * cell}; };
    auto tray = [=](const Pen& p) {
      p.add({rrect(x0 - 22, y0 - 22, cols * cell + 44, rows * cell + 44, 16, "#2d3036"),
             rrect(x0 - 14, y0 - 14, cols * cell + 28, rows * cell + 28, 12, "#4a535d").stroke(kIronLight, 2)});
      for (double x : {x0 - 12, x0 + cols * cell + 12})
        for (double y : {y0 - 12, y0 + rows * cell + 12}) rivet(p, x, y, 3);
    };
    tray(c.stage(kPuzzle, kPuzzle));
    c.stage(kPuzzle, kPuzzle).add(text(200, 56, 400, 28, "Press a bearing, then an arrow", 20, "#e8e4d8").bold());
    Doc& d = c.doc();
    const std::string pre = scenePrefix(c);
    const double r = cell * 0.36;
    if (!d.has(pre + "trayCell")) {
      const double h = cell / 2 - 3;
      Pen(d.symbol(pre + "trayCell")).add({rrect(-h, -h, 2 * h, 2 * h, 8, "#1c2126"), rrect(-h, -h, 2 * h, 2 * h, 8).stroke("#3a4450", 1.5)});
      for (int i = 1; i <= 4; ++i) {
        Pen(d.symbol(pre + "trayHome" + num(i)))
            .add({rrect(-h, -h, 2 * h, 2 * h, 8, "#1c2126"), circle(0, 0, r + 3).stroke(kBearing[i], 4),
                  text(-r, -r * 0.8, 2 * r, 1.6 * r, num(i), r * 0.9, std::string(kBearing[i]) + "c0").bold()});
        bearing(Pen(d.symbol(pre + "bearing" + num(i))), i, r);
      }
      const char* dirs[] = {"", "up", "right", "down", "left"};
      for (int j = 1; j <= 4; ++j) {
        Symbol& aa = d.symbol(pre + "trayArrow_" + dirs[j]);
        ui::chevron(Pen(aa), 13, dirs[j], pal::cream);
        Symbol& arrow = d.symbol(pre + "trayArrow" + num(j));
        ui::roundFace(Pen(arrow), 28, "#3a4450", kIronLight);
        arrow.child("aa", aa.name());
      }
    }
    for (int k = 1; k <= cols * rows; ++k) {
      int home = 0;
      for (std::size_t i = 0; i < goal.size(); ++i)
        if (goal[i] == k) home = static_cast<int>(i) + 1;
      Pt at = cellAt(k);
      c.symbol().child("c" + num(k), home ? pre + "trayHome" + num(home) : pre + "trayCell", at.x, at.y).on(kPuzzle);
    }
    for (std::size_t i = 0; i < start.size(); ++i) {
      Pt at = cellAt(start[i]);
      c.symbol().child("b" + num(static_cast<int>(i) + 1), pre + "bearing" + num(static_cast<int>(i) + 1), at.x, at.y).on(kPuzzle);
    }
    const double ax = std::max(x0 + cols * cell + 90, 660.0);
    const Pt arrows[] = {{}, {ax, 190}, {ax + 62, 250}, {ax, 310}, {ax - 62, 250}};
    for (int j = 1; j <= 4; ++j) c.symbol().child("d" + num(j), pre + "trayArrow" + num(j), arrows[j].x, arrows[j].y).on(kPuzzle);
    // solved: every bearing at home, then the tray gives way to the drawer
    c.fadeIn("home", [=](const Pen& p) {
       tray(p);
       for (std::size_t i = 0; i < goal.size(); ++i) {
         Pt at = cellAt(goal[i]);
         bearing(p.at(at.x, at.y), static_cast<int>(i) + 1, r);
       }
     }, kSuccess, kSuccess, kDone - 6)
        .key(kSuccess, 0, 0, 1)
        .key(kDone - 7, 0, 0, 0);
    openUp(c, {380, 250}, kSuccess + 4, kDone, reward);
  };
  return s;
}

// ---------------------------------------------------------------- the pipe cabinet (tapUseSwap)

// A steel cabinet on the wall, a pipe running into its top (130 x 140).
Prop pipeCabinetProp() {
  return {130, 140, [](const Pen& p) {
            p.add({rect(56, 0, 18, 16, "#8a5a3a"), rect(52, 12, 26, 6, "#4a2a1a"), rect(0, 16, 130, 124, "#3a4450"),
                   rect(0, 16, 130, 124).stroke(kIronDark, 3), rect(8, 24, 114, 108, kIron), rect(8, 24, 114, 108).stroke(kIronDark, 2),
                   rect(16, 34, 98, 30, "#525a64"), rect(16, 80, 98, 42, "#525a64"), rect(106, 70, 8, 22, "#c4cbd3"),
                   rect(106, 70, 8, 22).stroke(kIronDark, 1.5)});
            for (double x : {14.0, 116.0})
              for (double y : {30.0, 126.0}) rivet(p, x, y, 2.2);
          }};
}

// Inside the cabinet, in its units: the door swung open to the left, the dark back with a
// spindle waiting for a cog over the tiles' tray.
void cabinetOpen(const Pen& p) {
  p.add({rect(8, 24, 114, 108, "#14181d"), rect(8, 24, 114, 6, "#00000080"),
         poly({{8, 24}, {-30, 14}, {-30, 142}, {8, 132}}, kIron), poly({{8, 24}, {-30, 14}, {-30, 142}, {8, 132}}).stroke(kIronDark, 2),
         rect(20, 86, 90, 38, "#2b3136"), rect(20, 86, 90, 38).stroke(kIronLight, 1.5),
         circle(65, 54, 6, kIronLight), circle(65, 54, 14).stroke("#3a4450", 2)});
}
void cabinetCog(const Pen& p) { gear(p.at(65, 54, 0.5), brass); }
void cabinetSolved(const Pen& p) {
  p.add({rect(20, 86, 90, 38, "#101418"), circle(65, 105, 12, "#ffe08a18")});
}

// The pipe cabinet: a tap opens its door; the cog (its "needs") goes on the spindle inside
// and turns the tiles' tray into view; the tiles traded into their solution open the tray
// on the reward. A card beside the tiles shows them as they belong; the art's "clue" card,
// if any, is chalked inside the door and shows from the solve on.
CellarSpot pipeCabinet(const Entry& spot) {
  constexpr int kWaiting = 2, kUsing = 3, kPuzzle = 12, kSuccess = 13, kDone = 26;
  CellarSpot s = placedSpot(spot);
  Entry a = spot.at("art");
  const int needs = spot.integer("needs"), reward = offeredItem(spot);
  s.pictureLooks = {0, 1, 3};
  if (reward) s.pictureItems = {{reward, a.point("inPicture")}};
  s.closeLooks = {{1, 1, 0}, {kWaiting, 8, 1}, {9, kSuccess + 1, 2}, {kSuccess + 2, kDone, 3}};
  s.dress = [needs, reward, solution = spot.integers("solution"), clue = clueOf(a), instance = spot.instance()](CloseUp& c) {
    c.labels({1, kWaiting, kUsing, kPuzzle, kSuccess, kDone});
    c.tap("a1", c.at(Box{0, 16, 130, 124}));
    c.caption("open it", 1, 1);
    Pt spindle = c.at(65, 54);
    c.ghost(needs, spindle, kWaiting, kWaiting);
    c.tap("a2", Box{spindle.x - 45, spindle.y - 45, 90, 90});
    c.flyIn(needs, spindle, kUsing, 9);
    c.flash(spindle, 100, 8, 11);
    c.veil(kPuzzle, kDone);
    // the card of the tiles as they belong, left of the tray
    Pen card = c.stage(kPuzzle, kPuzzle);
    const double n = static_cast<double>(solution.size());
    card.add({rrect(110, 96, 150, 60 + 30 * std::ceil(n / 4), 10, "#2b3136"),
              rrect(110, 96, 150, 60 + 30 * std::ceil(n / 4), 10).stroke(kIronLight, 2),
              text(110, 100, 150, 20, "set them so", 15, "#e8e4d8")});
    for (std::size_t row = 0; row * 4 < solution.size(); ++row)
      puzzles::tileClue(card.at(185, 140 + static_cast<double>(row) * 32), puzzles::TileSet::Numerals,
                        {solution.begin() + static_cast<long>(row * 4),
                         solution.begin() + static_cast<long>(std::min(solution.size(), row * 4 + 4))},
                        32, 28);
    Pt at{480, 260};
    c.puzzle(instance, at, kPuzzle, kDone - 1).key(kSuccess, at.x, at.y, 1, 1).key(kDone - 3, at.x, at.y + 40, 0, 0.9);
    openUp(c, at, kSuccess + 2, kDone, reward);
    if (clue) c.fadeIn("clue", clue, kSuccess + 4, kDone - 2, kDone);
  };
  return s;
}

// A card of an ordered lock's buttons (or a lock's faces) in the order they open it, under
// a line of words: {"card": "presses", "clueOf": "Z_3_CLIP2", "at": [x, y], "title": "..."}.
Draw pressesCard(const Entry& clue) {
  Entry lock = clue.spotNamed("clueOf");
  const bool buttons = lock.text("kind") == "ordered";
  return [c = clue.point("at"), values = clueValues(clue), title = clue.text("title"), buttons](const Pen& p) {
    const double step = 80, n = static_cast<double>(values.size());
    const double w = std::max(n * step + 40, 220.0), h = 150;
    p.add({rrect(c.x - w / 2 + 6, c.y - h / 2 + 8, w, h, 12, "#00000060"), rrect(c.x - w / 2, c.y - h / 2, w, h, 12, "#2b3136"),
           rrect(c.x - w / 2, c.y - h / 2, w, h, 12).stroke(kIronLight, 3),
           text(c.x - w / 2, c.y - h / 2 + 6, w, 24, title, 17, "#e8e4d8")});
    for (std::size_t i = 0; i < values.size(); ++i) {
      double x = c.x + (static_cast<double>(i) - (n - 1) / 2) * step, y = c.y + 18;
      if (buttons && values[i] >= 1 && values[i] <= 3)  // the pump's moon, star and sun
        puzzles::pressButton(p.at(x, y, 0.7), values[i]);
      else
        p.add(text(x - 30, y - 30, 60, 60, num(values[i]), 44, "#e8e4d8").bold());
      if (i + 1 < values.size()) p.add(text(x + step / 2 - 12, y - 14, 24, 28, ">", 20, kIronLight));
    }
  };
}

// ---------------------------------------------------------------- the pump panel (ordered)

// The pump's panel: three push buttons (moon, star, sun) on an iron plate under a pressure gauge, a
// shallow box under it (110 x 120). Look 1: the box's front down, empty inside.
Prop pumpPanelProp() {
  return {110, 120, [](const Pen& p) {
            p.add({rect(0, 0, 110, 84, "#3a4450"), rect(0, 0, 110, 84).stroke(kIronDark, 3), rect(6, 6, 98, 72, kIron),
                   circle(55, 24, 15, "#e6dcc2"), circle(55, 24, 15).stroke(kIronDark, 3), line(55, 24, 64, 16, "#b6432f", 2),
                   circle(55, 24, 2.5, kIronDark)});
            for (int k = 0; k < 3; ++k) {
              double x = 25 + k * 30;
              // the lock's own faces, small: moon, star, sun
              p.add(circle(x, 58, 11, "#2d3036"));
              puzzles::pressButton(p.at(x, 57, 0.2), k + 1);
            }
            for (double x : {10.0, 100.0}) rivet(p, x, 10, 2);
            p.add({rect(10, 84, 90, 36, "#4a535d"), rect(10, 84, 90, 36).stroke(kIronDark, 2), rect(46, 98, 18, 6, kIronLight)});
          }};
}

// ---------------------------------------------------------------- the strap door (door)

// A plank door strapped with iron under an iron lintel, with a big keyhole (130 x 260).
DoorArt strapDoor() {
  DoorArt a;
  a.w = 130;
  a.h = 260;
  a.frame = [](const Pen& p) {
    p.add({rect(0, 20, 130, 240, "#3e4852"), rect(8, 28, 114, 232, "#1c2126"), rect(0, 20, 130, 10, "#6a747e"),
           rect(0, 20, 130, 10).stroke(kIronDark, 1.5)});
  };
  a.leafX = 12;
  a.leafY = 30;
  a.leafW = 106;
  a.leafH = 230;
  a.leaf = [](const Pen& p) {
    p.add(rect(0, 0, 106, 230, "#5a3a22"));
    for (double x = 0; x < 106; x += 21) p.add(line(x, 0, x, 230, "#3a2414", 2));
    for (double y : {24.0, 110.0, 200.0}) {
      p.add({rect(0, y, 106, 12, "#3a3f46"), rect(0, y, 106, 12).stroke(kIronDark, 1.5)});
      for (double x : {8.0, 38.0, 68.0, 98.0}) rivet(p, x, y + 6, 2.2);
    }
    p.add({rect(80, 132, 18, 34, "#2d3036"), rect(80, 132, 18, 34).stroke("#8a9099", 1.5), circle(89, 143, 4, "#101418"),
           rect(87, 143, 4, 12, "#101418"), circle(60, 150, 7).stroke("#8a9099", 3)});
  };
  a.light = "#fff6d8";
  return a;
}

const KitCatalogue<std::function<DoorArt()>>& cellarDoors() {
  static const KitCatalogue<std::function<DoorArt()>> c =
      std::move(KitCatalogue<std::function<DoorArt()>>("door of the cellar").add("strapDoor", strapDoor));
  return c;
}

// The way out by a key: {"build": "door", "door": "strapDoor", "place": [...], "keyhole": [x, y]}.
CellarSpot door(const Entry& spot) { return keyDoorSpot(spot, cellarDoors().find(spot.at("art"), "door")()); }

// ---------------------------------------------------------------- a plain thing (plain)

// A shelf of old preserving jars on iron brackets (150 x 100): nothing to do but look.
Prop jarShelfProp() {
  return {150, 100, [](const Pen& p) {
            p.add({rect(0, 40, 150, 8, "#6b4428"), rect(0, 92, 150, 8, "#6b4428"), rect(6, 48, 6, 14, kIronDark),
                   rect(138, 48, 6, 14, kIronDark), rect(6, 100 - 8, 6, 8, kIronDark)});
            const char* fills[] = {"#8a3a2a", "#c9a23a", "#5a7a3a", "#7a3a5a", "#b8642a"};
            for (int i = 0; i < 5; ++i) {
              double x = 8 + i * 28, y = i % 2 ? 8 : 14;
              p.add({rect(x, y + 4, 22, 40 - y - 4 + 0.0, fills[i]), rect(x, y + 4, 22, 36 - y).stroke("#d8e0e8a0", 1.5),
                     rect(x + 2, y, 18, 5, "#8a9099"), rect(x + 4, y + 12, 4, 20, "#ffffff40")});
            }
            for (int i = 0; i < 4; ++i) {
              double x = 12 + i * 36;
              p.add({rect(x, 58, 26, 34, "#3a4a3a"), rect(x, 58, 26, 34).stroke("#d8e0e880", 1.5), rect(x + 3, 54, 20, 5, "#8a9099"),
                     rect(x + 4, 66, 18, 14, "#e6dcc2"), line(x + 7, 72, x + 19, 72, "#5a4a3a", 1.5)});
            }
          }};
}

// A plain spot: the close-up shows the thing as it is; its art's "words", if any, as a
// line under it.
CellarSpot plain(const Entry& spot) {
  CellarSpot s = placedSpot(spot);
  Entry a = spot.at("art");
  s.dress = [words = a.has("words") ? a.text("words") : std::string()](CloseUp& c) {
    c.labels({1});
    if (!words.empty()) chalkLine(c.stage(1, 1), 150, 414, 400, words);
  };
  return s;
}

const bool kRegistered = [] {
  cellarProps()
      .add("signalLamp", [] { return withLooks(signalLampProp()); })
      .add("valveBoard", [] { return withLooks(valveBoardProp(), {[](const Pen& p) { hole(p, 46, 60, 58, 40); }}); })
      .add("bearingTable", [] {
        return withLooks(bearingTableProp(), {[](const Pen& p) { crank(p.at(166, 34, 0.5), iron); },
                                              [](const Pen& p) {
                                                crank(p.at(166, 34, 0.5), iron);
                                                hole(p, 56, 52, 58, 22);
                                              }});
      })
      .add("pipeCabinet", [] {
        return withLooks(pipeCabinetProp(), {cabinetOpen,
                                             [](const Pen& p) {
                                               cabinetOpen(p);
                                               cabinetCog(p);
                                             },
                                             [](const Pen& p) {
                                               cabinetOpen(p);
                                               cabinetCog(p);
                                               cabinetSolved(p);
                                             }});
      })
      .add("pumpPanel", [] { return withLooks(pumpPanelProp(), {[](const Pen& p) { hole(p, 14, 88, 82, 28); }}); })
      .add("jarShelf", [] { return withLooks(jarShelfProp()); });
  cellarSpots()
      .add("signalLamp", signalLamp)
      .add("valveKeys", valveKeys)
      .add("bearingTray", bearingTray)
      .add("pipeCabinet", pipeCabinet)
      .add("door", door)
      .add("plain", plain);
  cellarClues().add("presses", pressesCard);
  return true;
}();

}  // namespace
}  // namespace art::levels::level2
