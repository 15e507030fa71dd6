// Study, scene 3: the library wall of bookshelves (its shelves, the swap targets and the
// typewriter, by the names the level file gives them).
#include <cmath>
#include <string>
#include <vector>

#include "art_builder.h"
#include "common/palette.h"
#include "kits/study/study_props.h"
#include "levels/data/item_art.h"
#include "kits/study/study_spots.h"
#include "puzzles/puzzle_art.h"

namespace art::levels::level1 {
namespace {

constexpr double kPi = 3.14159265358979;

void shelves(const Pen& p) {
  // one tall bookcase across the wall; books in rows of colours
  p.add({rect(176, 64, 548, 292, "#352011"), rect(184, 72, 532, 276, "#2a1a10")});
  const char* spines[] = {"#6b1f24", "#23461a", "#1d3b66", "#7a5219", "#4a2c14", "#8c2a30", "#2f5a2a", "#5a3719"};
  const double rows[] = {72, 164, 256};
  int n = 0;
  for (double y : rows) {
    p.add(rect(184, y + 82, 532, 10, "#5a3719"));
    for (double x = 188; x < 708; x += 13) {
      double h = 58 + (n * 7) % 20;
      p.add({rect(x, y + 82 - h, 11, h, spines[n % 8]), rect(x + 2, y + 82 - h + 8, 7, 2, "#d9a44188")});
      ++n;
    }
  }
  p.add({rect(176, 56, 548, 12, "#4a2c14"), rect(176, 54, 548, 3, "#b07a48")});
}

// A brass plate with the arrangement a swap puzzle must reach.
void targetPlate(const Pen& p, double x, double y, double w, double h) {
  p.add({rrect(x, y, w, h, 12, pal::goldDeep), rrect(x + 5, y + 5, w - 10, h - 10, 10, "#4a2f1c"),
         text(x, y + 6, w, 20, "as it was", 15, pal::parchment)});
}

// The mosaic's seven tiles as they must lie: the middle one and six round it.
void mosaicTarget(const Pen& p, const std::vector<int>& target) {
  const int ring[] = {0, 1, 2, 4, 5, 6};
  targetPlate(p, 640, 128, 152, 176);
  double cx = 716, cy = 222;
  std::pair<double, double> at[6];
  for (int k = 0; k < 6; ++k) {
    double a = -kPi / 2 + k * kPi / 3;
    at[k] = {cx + std::cos(a) * 50, cy + std::sin(a) * 52};
    p.add(line(cx, cy, at[k].first, at[k].second, pal::gold, 3));
  }
  puzzles::tileFace(p.at(cx, cy), puzzles::TileSet::Shapes, target[3], 32);
  for (int k = 0; k < 6; ++k) puzzles::tileFace(p.at(at[k].first, at[k].second), puzzles::TileSet::Shapes, target[ring[k]], 32);
}

// The chess table's five tiles as they must lie, in a row over the tray.
void chessTarget(const Pen& p, const std::vector<int>& target) {
  targetPlate(p, 290, 96, 320, 96);
  puzzles::tileClue(p.at(450, 152), puzzles::TileSet::Shapes, target, 56, 44);
}

// The typewriter: sixteen round keys in four rows. Keys light as the right ones are
// struck; a wrong key shows the try-again sign and all keys go dark again.
StudySpot typewriter(const Entry& spot) {
  auto keys = [](CloseUp& c, int kPuzzle, int kSuccess, int kDone) {
    Doc& d = c.doc();
    auto keyAt = [](int k) { return Pt{450 + ((k - 1) % 4 - 1.5) * 66, 262 + ((k - 1) / 4 - 1.5) * 66}; };
    // the keyboard, and the same keyboard with every key lit fading away on success
    auto keyboard = [keyAt](const Pen& p, bool lit) {
      p.add({rrect(296, 112, 308, 300, 26, "#1c1c1c"), rrect(300, 116, 300, 292, 24, "#2b2b2b").stroke("#5a5a5a", 3),
             rect(320, 122, 260, 10, "#3a3a3a")});
      if (lit)
        for (int k = 1; k <= 16; ++k) {
          Pt at = keyAt(k);
          p.add({circle(at.x, at.y, 28, "#ffd36a50"), circle(at.x, at.y, 24, "#ffe08a")});
        }
    };
    keyboard(c.stage(kPuzzle, kPuzzle), false);
    c.fadeIn("lit", [keyboard](const Pen& p) { keyboard(p, true); }, kSuccess, kSuccess, kDone - 4)
        .key(kSuccess, 0, 0, 1)
        .key(kDone - 5, 0, 0, 0);
    if (!d.has("L1_S3_key")) {
      Symbol& key = d.symbol("L1_S3_key").frames(2);
      Pen(key).during(1).add({circle(0, 3, 25, "#00000080"), circle(0, 0, 25, "#8a8580"), circle(0, 0, 21, "#efe6d0"),
                              circle(0, 0, 21).stroke("#3a3a3a", 2), ellipse(-12, -15, 16, 9, "#ffffff80")});
      Pen(key).during(2).add({circle(0, 0, 30, "#ffd36a40"), circle(0, 0, 25, "#b9822a"), circle(0, 0, 21, "#ffe08a"),
                              circle(0, 0, 21).stroke("#b9822a", 2), ellipse(-12, -15, 16, 9, "#ffffffa0")});
      Symbol& sign = d.symbol("L1_S3_trymc").frames(2);
      Pen(sign).during(2).add({rrect(-130, -24, 260, 48, 12, "#76261a"), rrect(-126, -20, 252, 40, 10, "#b6432f"),
                               text(-130, -22, 260, 44, "Try again", 26, pal::cream).bold()});
    }
    for (int k = 1; k <= 16; ++k) {
      Pt at = keyAt(k);
      c.symbol().child("c" + std::to_string(k), "L1_S3_key", at.x, at.y).on(kPuzzle);
    }
    c.symbol().child("trymc", "L1_S3_trymc", 450, 78).on(kPuzzle);
  };
  return keysSpot(spot, {.tap = {14, 0, 122, 90}, .at = {450, 262}, .burst = 150, .keys = keys});
}

const bool kRegistered = [] {
  studyExtras().add("shelves", shelves);
  studyTargets().add("mosaic", mosaicTarget).add("chess", chessTarget);
  studySpots().add("typewriter", typewriter);
  return true;
}();

}  // namespace
}  // namespace art::levels::level1
