// Study, scene 4: the fireplace wall (its fireplace, the marble table, the bust, the
// chimes and the inkstand's path, by the names the level file gives them).
#include <string>
#include <vector>

#include "art_builder.h"
#include "common/palette.h"
#include "common/ui.h"
#include "kits/study/study_props.h"
#include "levels/data/item_art.h"
#include "kits/study/study_spots.h"

namespace art::levels::level1 {
namespace {

std::string num(int n) { return std::to_string(n); }

void fireplace(const Pen& p) {
  p.add({rect(310, 222, 290, 14, "#b07a48"), rect(306, 234, 298, 6, "#4a2c14"), rect(318, 240, 274, 116, "#6e6660"),
         rect(318, 240, 274, 116).stroke("#3a3430", 2), rect(352, 262, 206, 94, "#1c1410"),
         poly({{352, 262}, {558, 262}, {540, 276}, {370, 276}}, "#2a201a")});
  for (double y = 248; y < 356; y += 18) p.add(line(318, y, 352, y, "#5a524c", 1.5));
  for (double y = 248; y < 356; y += 18) p.add(line(558, y, 592, y, "#5a524c", 1.5));
  // embers and a low fire
  p.add({rect(384, 336, 142, 12, "#3a2a20"), ellipse(396, 316, 40, 32, "#f0952a"), ellipse(430, 304, 46, 44, "#ffb84a"),
         ellipse(470, 314, 40, 34, "#f0952a"), ellipse(440, 320, 24, 24, "#fff27a"), ellipse(360, 280, 190, 80, "#ff9a4a18")});
  // a mirror over the mantel
  p.add({ellipse(382, 66, 146, 64, "#7a5219"), ellipse(388, 70, 134, 56, "#6f8ca0"), ellipse(400, 78, 50, 18, "#ffffff30")});
}

// ---------------------------------------------------------------- the marble table

const char* kBallColour[] = {"", "#d2334a", "#3c6fd6", "#2fae6a", "#f0c040"};
const char* kBallEdge[] = {"", "#6e1020", "#17306b", "#0f5230", "#8a6210"};
constexpr int kStart[] = {0, 24, 19, 6, 1};   // where the balls lie when the lid comes off

Pt cellAt(int k) { return {390 + ((k - 1) % 6 - 2.5) * 64, 250 + ((k - 1) / 6 - 1.5) * 64}; }

void ball(const Pen& p, int i) {
  p.add({circle(2, 4, 22, "#00000070"), circle(0, 0, 22, kBallColour[i]).stroke(kBallEdge[i], 2.5),
         ellipse(-13, -15, 14, 9, "#ffffff80"), text(-22, -20, 44, 40, num(i), 22, pal::cream).bold()});
}

// The board; solved, every ball in its goal cell (goal[i - 1] for ball i).
void board(const Pen& p, bool solved, const std::vector<int>& goal = {}) {
  p.add({rrect(206, 122, 368, 256, 20, "#3a0f12"), rrect(212, 128, 356, 244, 16, "#6e1f24").stroke("#b9822a", 3)});
  if (!solved) return;
  for (int k = 1; k <= 24; ++k) {
    Pt c = cellAt(k);
    p.add(rrect(c.x - 28, c.y - 28, 56, 56, 10, "#4a1418"));
  }
  for (int i = 1; i <= 4; ++i) {
    Pt c = cellAt(goal[static_cast<std::size_t>(i - 1)]);
    ball(p.at(c.x, c.y), i);
  }
}

StudySpot marbleTable(const Entry& spot) {
  StudySpot s = placedSpot(spot);
  const int needs = spot.integer("needs"), reward = spot.integer("offers");
  // the board is drawn for four balls on six by four cells, each ball's goal marked
  Entry grid = spot.at("grid");
  if (grid.integer("cols") != 6 || grid.integer("rows") != 4) spot.fail("grid", "the marble table is six cells by four");
  const std::vector<int> goal = spot.integers("goal");
  if (goal.size() != 4) spot.fail("goal", "the marble table has four balls");
  s.pictureLooks = {0, 2, 3};
  s.pictureItems = {{reward, spot.at("art").point("inPicture")}};
  s.closeLooks = {{1, 1, 0}, {2, 7, 1}, {8, 25, 2}};
  s.dress = [needs, reward, goal](CloseUp& c) {
    constexpr int kUsing = 2, kUsed = 3, kPuzzle = 11, kSuccess = 12, kDone = 25;
    c.labels({1, kUsing, kUsed, kPuzzle, kSuccess, kDone});
    c.tap("a1", c.at(Box{6, 14, 128, 70}));
    Box slot = c.at(Box{58, 24, 24, 28});
    c.tap("a2", slot);
    c.flyIn(needs, slot.centre(), kUsed, 7);
    c.flash(slot.centre(), 100, 6, 10);
    c.veil(kPuzzle, kDone);
    Doc& d = c.doc();
    board(c.stage(kPuzzle, kPuzzle), false);
    c.stage(kPuzzle, kPuzzle).add(text(200, 62, 400, 30, "Press a ball, then an arrow", 20, pal::parchment).bold());
    // cells, with the goal of each ball marked in its colour and number
    if (!d.has("L1_S4_cell")) {
      Pen(d.symbol("L1_S4_cell")).add({rrect(-28, -28, 56, 56, 10, "#4a1418"), rrect(-28, -28, 56, 56, 10).stroke("#8c2a30", 1.5)});
      for (int i = 1; i <= 4; ++i)
        Pen(d.symbol("L1_S4_cell_goal" + num(i)))
            .add({rrect(-28, -28, 56, 56, 10, "#4a1418"), circle(0, 0, 24).stroke(kBallColour[i], 4),
                  text(-24, -18, 48, 36, num(i), 22, std::string(kBallColour[i]) + "c0").bold()});
      for (int i = 1; i <= 4; ++i) ball(Pen(d.symbol("L1_S4_ball" + num(i))), i);
      const char* dirs[] = {"", "up", "right", "down", "left"};
      for (int j = 1; j <= 4; ++j) {
        Symbol& aa = d.symbol(std::string("L1_S4_arrow_") + dirs[j]);
        ui::chevron(Pen(aa), 13, dirs[j], pal::cream);
        Symbol& arrow = d.symbol("L1_S4_arrow" + num(j));
        ui::roundFace(Pen(arrow), 28);
        arrow.child("aa", aa.name());
      }
    }
    for (int k = 1; k <= 24; ++k) {
      Pt at = cellAt(k);
      int goalOf = 0;
      for (int i = 1; i <= 4; ++i)
        if (goal[static_cast<std::size_t>(i - 1)] == k) goalOf = i;
      c.symbol().child("c" + num(k), goalOf ? "L1_S4_cell_goal" + num(goalOf) : "L1_S4_cell", at.x, at.y).on(kPuzzle);
    }
    for (int i = 1; i <= 4; ++i) {
      Pt at = cellAt(kStart[i]);
      c.symbol().child("b" + num(i), "L1_S4_ball" + num(i), at.x, at.y).on(kPuzzle);
    }
    const Pt arrows[] = {{}, {700, 190}, {762, 250}, {700, 310}, {638, 250}};
    for (int j = 1; j <= 4; ++j) c.symbol().child("d" + num(j), "L1_S4_arrow" + num(j), arrows[j].x, arrows[j].y).on(kPuzzle);
    // success: the balls settle in the middle and the board gives way to a drawer
    c.fadeIn("solved", [goal](const Pen& p) { board(p, true, goal); }, kSuccess, kSuccess, kDone - 6).key(kSuccess, 0, 0, 1).key(kDone - 7, 0, 0, 0);
    openCompartment(c, {390, 250}, kSuccess + 4, kDone, reward);
  };
  return s;
}

// ---------------------------------------------------------------- the bust

// The ring goes in its slot; every visit after, the bust's eyes light and its plinth
// opens on a card with the numbers of the lock its clue names.
StudySpot bust(const Entry& spot) {
  StudySpot s = placedSpot(spot);
  s.closeLooks = {{1, 7, 0}, {8, 13, 1}, {14, 32, 2}};
  s.dress = [needs = spot.integer("needs"), clue = clueOf(spot.at("art"))](CloseUp& c) {
    c.labels({1, 2, 8, 20, 32});
    Box slot = c.at(Box{35, 94, 20, 20});
    c.tap("a1", slot);
    c.flyIn(needs, slot.centre(), 2, 7);
    c.flash(c.at(45, 28), 90, 8, 16);
    c.fadeIn("clue", clue, 14, 20, 32);
  };
  return s;
}

// ---------------------------------------------------------------- the chimes

// Four chimes in the colours of the lamp's panes; they ring when struck, and the panel
// opens when they have rung as the lamp told.
StudySpot chimes(const Entry& spot) {
  auto keys = [](CloseUp& c, int kPuzzle, int kSuccess, int kDone) {
    Doc& d = c.doc();
    const char* colours[] = {"", "#d2334a", "#2fae6a", "#3c6fd6", "#f0c040"};
    const char* edges[] = {"", "#6e1020", "#0f5230", "#17306b", "#8a6210"};
    const Pt at[] = {{}, {380, 190}, {520, 190}, {380, 330}, {520, 330}};
    auto plate = [](const Pen& p) {
      p.add({rrect(284, 104, 332, 332, 28, "#2a1a10"), rrect(292, 112, 316, 316, 24, "#8a5a33").stroke("#4a2c14", 4),
             rect(420, 96, 60, 14, "#7a5219")});
    };
    plate(c.stage(kPuzzle, kPuzzle));
    for (int k = 1; k <= 4; ++k) {
      Symbol& chime = d.symbol("L1_S4_chime" + num(k));
      Pen(chime).add({circle(3, 6, 56, "#00000070"), circle(0, 0, 56, "#2a1a10"), circle(0, -2, 48, colours[k]).stroke(edges[k], 4),
                      circle(0, -2, 30).stroke("#ffffff40", 3), ellipse(-30, -38, 34, 20, "#ffffff70")});
      colourMark(Pen(chime).at(0, 0), ChimeColour(k - 1), 20, "#1c110ad0");
      c.symbol().child("c" + num(k), chime.name(), at[k].x, at[k].y).on(kPuzzle);
    }
    c.fadeIn("rung", plate, kSuccess, kSuccess, kDone - 4).key(kSuccess, 0, 0, 1).key(kDone - 5, 0, 0, 0);
  };
  return keysSpot(spot, {.tap = {4, 8, 92, 100}, .at = {450, 270}, .burst = 160, .keys = keys});
}

// ---------------------------------------------------------------- the inkstand's sheet

// The path the quill writes: 4 x 4 dots like the typewriter's keys, the keys to strike
// joined in order and numbered, the first one ringed.
void pathCardOf(const Pen& p, const std::vector<int>& path) {
  static const Thing machine = typewriterTable();
  const int n = static_cast<int>(path.size());
  Pt c{450, 236};
  clueCard(p, c, 356, 330, &machine);
  auto dot = [](int k) { return Pt{384.0 + ((k - 1) % 4) * 62, 120.0 + ((k - 1) / 4) * 62}; };
  for (int k = 1; k <= 16; ++k) {
    Pt d = dot(k);
    p.add(circle(d.x, d.y, 7, "#9c7a45"));
  }
  for (int i = 0; i + 1 < n; ++i) {
    Pt a = dot(path[i]), b = dot(path[i + 1]);
    p.add(line(a.x, a.y, b.x, b.y, "#1d3b66", 5));
  }
  if (n == 0) return;
  Pt first = dot(path[0]);
  p.add(circle(first.x, first.y, 22).stroke("#b6432f", 3));
  for (int i = 0; i < n; ++i) {
    Pt d = dot(path[i]);
    p.add({circle(d.x, d.y, 14, "#1d3b66"), text(d.x - 14, d.y - 12, 28, 24, num(i + 1), 15, pal::cream).bold()});
  }
}

// The inkstand's sheet draws the typewriter's solution: {"card": "path", "clueOf": ...}.
Draw pathCard(const Entry& clue) {
  return [path = clueValues(clue)](const Pen& p) { pathCardOf(p, path); };
}

const bool kRegistered = [] {
  studyExtras().add("fireplace", fireplace);
  studyClues().add("path", pathCard);
  studySpots().add("marbleTable", marbleTable).add("bust", bust).add("chimes", chimes);
  return true;
}();

}  // namespace
}  // namespace art::levels::level1
