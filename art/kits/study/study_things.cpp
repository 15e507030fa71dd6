#include "kits/study/study_things.h"

#include <cmath>
#include <string>
#include <vector>

#include "art_builder.h"
#include "common/icons.h"
#include "puzzles/puzzle_art.h"

namespace art::levels::level1 {

using namespace ink;

namespace {

// A row of books standing on a shelf from x0 to x1, their feet on `foot`: spines of the
// study's leather colours with gilt bands, of widths and heights that vary along the row.
void bookRow(const Pen& p, double x0, double x1, double foot, double tall, int seed) {
  static const double widths[] = {9, 7, 11, 8, 10, 6, 9, 12, 7, 10};
  static const double heights[] = {1.0, 0.88, 0.95, 0.8, 0.92, 1.0, 0.85, 0.9};
  static const char* leather[] = {"#6b1f24", "#1d3b66", "#2f5a2a", "#7a5219", "#5a3519", "#8c2a30", "#23461a", "#3c2a50"};
  double x = x0;
  for (int i = seed; x < x1 - 5; ++i) {
    const double w = std::min(widths[i % 10], x1 - x), h = tall * heights[(i * 3) % 8];
    const std::string c = leather[(i * 5) % 8];
    p.add({rect(x, foot - h, w, h, c), rect(x, foot - h, w, h).stroke("#00000055", 0.8), rect(x + 1, foot - h + 4, w - 2, 1.6, brass),
           rect(x + 1, foot - 7, w - 2, 1.6, brass), rect(x + 1, foot - h + 1, 1.4, h - 2, "#ffffff1c")});
    x += w + 0.6;
  }
}

}  // namespace

// ---------------------------------------------------------------- the bookcase door

DoorArt bookcaseDoor() {
  DoorArt a;
  a.w = 150;
  a.h = 280;
  a.frame = [](const Pen& p) {
    // the cornice over the doorway, its dentils, the fluted pilasters either side
    p.add({rect(0, 40, 150, 240, woodDeep), rect(12, 52, 126, 228, "#1a0f08"), rect(4, 20, 142, 10, woodDark),
           rect(0, 28, 150, 14, woodLight), rect(0, 40, 150, 4, woodDark)});
    for (double x = 6; x < 146; x += 10) p.add(rect(x, 30, 5, 6, woodDark));
    for (double x : {0.0, 138.0}) {
      p.add({rect(x, 44, 12, 236, wood), rect(x, 44, 12, 236).stroke(woodDark, 1.2), rect(x, 266, 12, 14, woodDark)});
      for (double f = x + 3; f < x + 11; f += 3) p.add(line(f, 52, f, 260, "#00000030", 1));
    }
  };
  a.leafX = 12;
  a.leafY = 52;
  a.leafW = 126;
  a.leafH = 228;
  a.leaf = [](const Pen& p) {
    p.add({rect(0, 0, 126, 228, woodDark), rect(6, 6, 96, 216, "#24140a"), rect(102, 0, 24, 228, wood), rect(102, 0, 3, 228, "#ffffff14")});
    // four shelves of books
    for (int r = 0; r < 4; ++r) {
      const double top = 8 + r * 54, foot = top + 46;
      bookRow(p, 8, 100, foot, 40, r * 3 + 1);
      p.add({rect(6, foot, 96, 6, woodLight), rect(6, foot + 5, 96, 2, woodDeep)});
    }
    // the brass escutcheon on the stile, and a ring to pull the case open by
    p.add({rrect(106, 96, 16, 44, 5, brassDark), rrect(107.5, 97.5, 13, 41, 4, brass), rrect(109, 99, 5, 38, 2, brassLight + "60"),
           circle(114, 116, 3.2, hollow), poly({{112.4, 117}, {115.6, 117}, {116.6, 127}, {111.4, 127}}, hollow),
           circle(114, 154, 6).stroke(brassDark, 2.4), circle(114, 148, 2, brassDark)});
  };
  a.light = "#fff2c0";
  return a;
}

// ---------------------------------------------------------------- plain and look

Thing globeStand() {
  return {110, 150, [](const Pen& p, int) {
            // the tripod and its column
            for (double fx : {14.0, 55.0, 96.0}) p.add({line(55, 112, fx, 146, woodDark, 5), ellipse(fx - 6, 143, 12, 6, woodDeep)});
            p.add({rect(50, 94, 10, 20, wood), rect(50, 94, 10, 20).stroke(woodDark, 1.2), ellipse(44, 108, 22, 8, woodLight),
                   line(55, 92, 55, 100, brassDark, 3)});
            // the globe: sea, lands, its shine
            p.add({circle(55, 50, 38, "#2f5a7a"), circle(55, 50, 38).stroke("#1a3448", 1.5),
                   poly({{30, 28}, {44, 22}, {52, 30}, {48, 44}, {38, 52}, {30, 46}, {24, 36}}, "#c9a86a"),
                   poly({{58, 56}, {70, 50}, {80, 58}, {76, 74}, {64, 82}, {58, 70}}, "#c9a86a"),
                   poly({{62, 20}, {74, 18}, {84, 30}, {72, 34}}, "#b89556"), poly({{36, 64}, {44, 62}, {46, 72}, {38, 74}}, "#b89556"),
                   ellipse(30, 24, 22, 14, "#ffffff26"), line(17, 50, 93, 50, "#e8d8b066", 1)});
            // the brass meridian and the wooden horizon ring
            p.add({circle(55, 50, 43).stroke(brass, 3.5), circle(55, 50, 43).stroke(brassDark, 1), circle(55, 7, 3, brassLight),
                   ellipse(6, 82, 98, 14).stroke(woodLight, 4), ellipse(6, 82, 98, 14).stroke(woodDark, 1)});
          }};
}

Thing readingStand() {
  return {100, 160, [](const Pen& p, int) {
            // the turned column on its foot
            p.add({ellipse(16, 148, 68, 12, woodDeep), ellipse(22, 144, 56, 10, woodDark), rect(44, 78, 12, 68, wood),
                   rect(44, 78, 12, 68).stroke(woodDark, 1.2), ellipse(40, 100, 20, 8, woodLight), ellipse(40, 126, 20, 8, woodLight)});
            // the sloped desk and its lip
            p.add({poly({{0, 78}, {100, 78}, {92, 36}, {8, 36}}, wood), poly({{0, 78}, {100, 78}, {92, 36}, {8, 36}}).stroke(woodDark, 2),
                   rect(-2, 76, 104, 6, woodLight), rect(-2, 81, 104, 2, woodDark)});
            // the book open on it, lines of writing on its pages, a ribbon hanging
            p.add({poly({{8, 74}, {50, 76}, {50, 38}, {13, 34}}, paper), poly({{50, 76}, {92, 74}, {87, 34}, {50, 38}}, "#efe2c2"),
                   poly({{8, 74}, {50, 76}, {92, 74}, {87, 34}, {50, 38}, {13, 34}}).stroke(paperEdge, 1.2), line(50, 38, 50, 76, paperEdge, 1.2)});
            for (int i = 0; i < 6; ++i) {
              const double y = 42 + i * 5.5;
              p.add({line(16 + i * 0.6, y, 46, y + 1, inkBrown + "80", 1), line(54, y + 1, 84 - i * 0.6, y, inkBrown + "80", 1)});
            }
            p.add({line(52, 76, 56, 96, velvet, 2.5), poly({{54, 96}, {58, 96}, {56, 100}}, velvet)});
          }};
}

// ---------------------------------------------------------------- lid, reveal, switch

Thing writingSlope() {
  return {140, 110, [](const Pen& p, int look) {
            // the box: its front with brass corners and a clasp
            p.add({rect(6, 70, 128, 36, wood), rect(6, 70, 128, 36).stroke(woodDark, 2), rect(6, 70, 128, 3, woodLight),
                   rect(4, 104, 132, 6, woodDark)});
            for (double x : {6.0, 122.0}) p.add({rect(x, 92, 12, 14, brassDark), rect(x + 1.5, 93.5, 9, 11, brass)});
            p.add({rrect(62, 72, 16, 14, 3, brassDark), rrect(63.5, 73.5, 13, 11, 2, brass)});
            if (look == 0) {
              // shut: the sloped lid, a brass plate let into it
              p.add({poly({{6, 70}, {134, 70}, {128, 44}, {12, 44}}, woodLight), poly({{6, 70}, {134, 70}, {128, 44}, {12, 44}}).stroke(woodDark, 2),
                     poly({{50, 64}, {90, 64}, {88, 52}, {52, 52}}, brass), poly({{50, 64}, {90, 64}, {88, 52}, {52, 52}}).stroke(brassDark, 1.2),
                     line(12, 47, 128, 47, "#ffffff20", 1.5)});
              return;
            }
            // the lid raised behind (half way on look 3), its inside lined in green leather
            if (look == 3) {
              p.add({poly({{12, 44}, {128, 44}, {132, 22}, {8, 22}}, wood), poly({{16, 42}, {124, 42}, {127, 26}, {13, 26}}, "#2f5a2a"),
                     poly({{12, 44}, {128, 44}, {132, 22}, {8, 22}}).stroke(woodDark, 1.5)});
            } else {
              p.add({poly({{12, 44}, {128, 44}, {126, 2}, {14, 2}}, wood), poly({{17, 41}, {123, 41}, {121, 7}, {19, 7}}, "#2f5a2a"),
                     poly({{21, 37}, {119, 37}, {117, 11}, {23, 11}}).stroke(brass + "90", 1.2),
                     poly({{12, 44}, {128, 44}, {126, 2}, {14, 2}}).stroke(woodDark, 1.5)});
            }
            // inside: the writing surface, and along its back the inkwell, the pen groove and
            // the little drawer
            p.add({poly({{6, 70}, {134, 70}, {128, 46}, {12, 46}}, "#23461a"), poly({{10, 68}, {130, 68}, {125, 58}, {15, 58}}).stroke(brass + "80", 1),
                   rect(12, 44, 116, 13, woodDark), circle(26, 50, 5, "#1c1c24"), circle(26, 50, 5).stroke(brass, 1.4),
                   rrect(36, 47, 22, 6, 3, woodDeep), line(39, 50, 55, 50, ink::inkBrown, 1.2)});
            if (look == 2) {
              // the drawer pulled out over the leather, empty
              p.add({rect(64, 46, 32, 10, hollow), poly({{62, 56}, {98, 56}, {100, 66}, {60, 66}}, wood), rect(60, 64, 40, 5, woodDark),
                     poly({{65, 57}, {95, 57}, {96, 63}, {64, 63}}, velvetShade)});
            } else {
              p.add({rect(64, 46, 32, 10, wood), rect(64, 46, 32, 10).stroke(woodDeep, 1.2), rrect(76, 47.5, 8, 7, 2, brass),
                     circle(80, 50, 1.3, hollow), rect(79.4, 50.5, 1.2, 2.6, hollow)});
            }
          }};
}

Thing wainscotPanel() {
  return {120, 150, [](const Pen& p, int look) {
            p.add({rect(0, 0, 120, 150, woodDark), rect(4, 4, 112, 142, "#5e3a1f")});
            auto raised = [](const Pen& p, double y, double h) {
              p.add({rect(12, y, 96, h, wood), poly({{12, y}, {108, y}, {100, y + 8}, {20, y + 8}}, woodLight),
                     poly({{12, y + h}, {108, y + h}, {100, y + h - 8}, {20, y + h - 8}}, woodDeep), rect(12, y, 96, h).stroke(woodDeep, 1.5)});
            };
            auto rosette = [](const Pen& p, double cx, double cy) {
              p.add({circle(cx, cy, 24, woodDeep), circle(cx, cy, 22, wood)});
              for (int i = 0; i < 8; ++i) {
                const double a = i * 3.14159265358979 / 4;
                p.add({ellipse(cx + 13 * std::cos(a) - 7, cy + 13 * std::sin(a) - 7, 14, 14, woodLight),
                       ellipse(cx + 13 * std::cos(a) - 7, cy + 13 * std::sin(a) - 7, 14, 14).stroke(woodDeep, 1)});
              }
              p.add({circle(cx, cy, 8, woodDark), circle(cx, cy, 5, brass), circle(cx - 1.5, cy - 1.5, 1.8, brassLight)});
            };
            if (look == 0) {
              raised(p, 12, 126);
              rosette(p, 60, 54);
              // the folds of carved linen under the rosette
              for (double x = 30; x <= 90; x += 10)
                p.add({rrect(x - 4, 84, 8, 44, 4, woodLight), rrect(x - 4, 84, 8, 44, 4).stroke(woodDeep, 1), line(x, 88, x, 124, woodDeep, 1)});
            } else {
              // slid up into the wall: only its foot shows over the niche behind it
              raised(p, 4, 40);
              p.add({rect(12, 48, 96, 92, hollow), rect(12, 48, 96, 5, "#00000080"), rect(16, 132, 88, 6, woodDeep),
                     ellipse(26, 110, 68, 24, velvetShade), rect(12, 48, 96, 92).stroke(woodDeep, 2)});
            }
          }};
}

Thing gasBracket() {
  return {90, 150, [](const Pen& p, int look) {
            const bool lit = look == 2;
            // the wall plate, the pipe rising from it between two brass scrolls
            p.add({rrect(28, 98, 34, 50, 12, woodDark), rrect(31, 101, 28, 44, 10, wood), circle(45, 108, 2.2, brassDark),
                   circle(45, 138, 2.2, brassDark), rect(42, 40, 6, 84, brassDark), rect(43, 40, 2, 84, brassLight),
                   rect(36, 116, 18, 8, brass), rect(36, 116, 18, 8).stroke(brassDark, 1)});
            for (double x : {33.0, 57.0})
              p.add({circle(x, 100, 7).stroke(brass, 2.6), circle(x, 100, 2.2, brassDark), line(x, 93, 45, 88, brass, 2.4)});
            if (lit) p.add({circle(45, 24, 44, "#ffd36a22"), circle(45, 24, 30, "#ffd36a44")});
            // the gallery and the tulip shade of etched glass
            p.add({rect(35, 38, 20, 6, brass), rect(35, 38, 20, 6).stroke(brassDark, 1),
                   poly({{16, 38}, {74, 38}, {66, 16}, {70, 4}, {20, 4}, {24, 16}}, lit ? "#fff0c0d8" : "#cfe0e070"),
                   poly({{16, 38}, {74, 38}, {66, 16}, {70, 4}, {20, 4}, {24, 16}}).stroke(lit ? "#ffe6a0" : "#dff4ff", 1.5),
                   line(24, 28, 66, 28, lit ? "#ffe6a080" : "#ffffff40", 1), rect(20, 2, 50, 4, brassDark)});
            if (lit) {
              p.add({ellipse(38, 12, 14, 24, "#ffb84a"), ellipse(41, 17, 8, 15, "#fff27a")});
            } else {
              p.add({ellipse(39, 16, 12, 20, "#e8e0cc80")});
            }
            // the tap on the pipe: a square spindle, bare until its handle goes on
            p.add({circle(45, 84, 7, brassDark), rect(42, 81, 6, 6, ironDark)});
            if (look == 1) {
              // the handle on, standing up: the gas off
              p.add({rrect(40, 56, 10, 28, 4, brass), rrect(40, 56, 10, 28, 4).stroke(brassDark, 1.2), circle(45, 58, 4, brassLight)});
            } else if (look == 2) {
              // turned across: the gas on
              p.add({rrect(45, 79, 28, 10, 4, brass), rrect(45, 79, 28, 10, 4).stroke(brassDark, 1.2), circle(71, 84, 4, brassLight)});
            }
            p.add(circle(45, 84, 3, brassLight));
          }};
}

// ---------------------------------------------------------------- swap, itemSwap, replay, ordered

Thing tileCabinet() {
  return {110, 130, [](const Pen& p, int look) {
            // the carcass on the wall, a cornice and a little drawer under it
            p.add({rect(0, 0, 110, 12, woodDark), rect(4, 10, 102, 4, woodLight), rect(6, 14, 98, 96, woodDeep), rect(6, 14, 98, 96).stroke(woodDark, 2),
                   rect(6, 110, 98, 14, wood), rect(6, 110, 98, 14).stroke(woodDark, 1.5), circle(55, 117, 2.5, brass),
                   poly({{20, 124}, {90, 124}, {80, 130}, {30, 130}}, woodDark)});
            if (look == 0) {
              // the painted cover: a compass rose in a roundel, on a ground of oak
              p.add({rect(12, 20, 86, 84, wood), rect(12, 20, 86, 84).stroke(woodDark, 1.5), circle(55, 62, 32, "#e9d7ae"),
                     circle(55, 62, 32).stroke(brassDark, 2.5), circle(55, 62, 26).stroke(brass + "90", 1)});
              for (int i = 0; i < 4; ++i) {
                const double a = i * 3.14159265358979 / 2, b = a + 3.14159265358979 / 4;
                p.add(poly({{55 + 26 * std::cos(a), 62 + 26 * std::sin(a)}, {55 + 5 * std::cos(a + 0.8), 62 + 5 * std::sin(a + 0.8)},
                            {55, 62}, {55 + 5 * std::cos(a - 0.8), 62 + 5 * std::sin(a - 0.8)}},
                           i % 2 ? velvet : inkBlue));
                p.add(poly({{55 + 16 * std::cos(b), 62 + 16 * std::sin(b)}, {55 + 4 * std::cos(b + 0.8), 62 + 4 * std::sin(b + 0.8)},
                            {55, 62}, {55 + 4 * std::cos(b - 0.8), 62 + 4 * std::sin(b - 0.8)}},
                           brassDark));
              }
              p.add({circle(55, 62, 3, brass), text(49, 26, 12, 10, "N", 8, inkBrown).bold(), circle(92, 62, 3, brass)});
            } else {
              // the cover swung open on its left hinge; the recess behind it, emptied
              p.add({rect(12, 20, 86, 84, hollow), rect(12, 20, 86, 5, "#00000080"), rrect(28, 70, 54, 26, 5, velvetShade),
                     poly({{12, 20}, {-6, 26}, {-6, 98}, {12, 104}}, wood), poly({{12, 20}, {-6, 26}, {-6, 98}, {12, 104}}).stroke(woodDark, 1.5),
                     rect(20, 30, 70, 32, woodDark)});
              for (int i = 0; i < 4; ++i) p.add(rrect(24 + i * 17, 34, 14, 24, 2, "#5a3519"));
            }
          }};
}

Thing marquetryCasket() {
  return {130, 100, [](const Pen& p, int look) {
            // the body, its front banded in a lozenge inlay of pale and dark woods
            p.add({rect(6, 50, 118, 44, wood), rect(6, 50, 118, 44).stroke(woodDark, 2), rect(2, 92, 126, 8, woodDark)});
            for (int i = 0; i < 7; ++i) {
              const double x = 14 + i * 16;
              p.add(poly({{x, 84}, {x + 8, 78}, {x + 16, 84}, {x + 8, 90}}, i % 2 ? "#e0c08a" : woodDeep));
            }
            // the brass escutcheon the key goes in
            p.add({rrect(57, 58, 16, 22, 4, brassDark), rrect(58.5, 59.5, 13, 19, 3, brass), circle(65, 66, 2.4, hollow),
                   poly({{63.8, 67}, {66.2, 67}, {67, 74}, {63, 74}}, hollow)});
            if (look == 0) {
              p.add({poly({{2, 50}, {128, 50}, {120, 30}, {10, 30}}, woodLight), poly({{2, 50}, {128, 50}, {120, 30}, {10, 30}}).stroke(woodDark, 2)});
              // a star of inlay on the lid
              p.add({poly({{65, 33}, {70, 40}, {80, 40}, {72, 44}, {76, 49}, {65, 46}, {54, 49}, {58, 44}, {50, 40}, {60, 40}}, "#e0c08a"),
                     line(14, 46, 116, 46, woodDark, 1)});
            } else {
              // the lid thrown back; inside, the tiles' tray and the well that held the reward, emptied
              p.add({poly({{10, 30}, {120, 30}, {124, 0}, {6, 0}}, woodLight), poly({{14, 27}, {116, 27}, {119, 4}, {11, 4}}, velvet),
                     poly({{10, 30}, {120, 30}, {124, 0}, {6, 0}}).stroke(woodDark, 1.5), poly({{2, 50}, {128, 50}, {120, 32}, {10, 32}}, hollow),
                     poly({{20, 48}, {64, 48}, {62, 36}, {24, 36}}, "#5a3519"), ellipse(72, 38, 40, 10, velvetShade)});
            }
          }};
}

Thing magicLantern() {
  return {130, 110, [](const Pen& p, int look) {
            // the stand: a small box of oak
            p.add({rect(10, 84, 110, 20, wood), rect(10, 84, 110, 20).stroke(woodDark, 1.5), rect(6, 102, 118, 8, woodDark)});
            // the japanned body, its chimney and the slide stage before the lens
            p.add({rect(22, 30, 64, 54, "#23252b"), rect(22, 30, 64, 54).stroke("#0e0f12", 2), rect(26, 34, 56, 4, "#ffffff12"),
                   rect(44, 4, 20, 28, "#2c2e35"), rect(40, 0, 28, 6, "#2c2e35"), rect(40, 0, 28, 6).stroke(brassDark, 1),
                   rect(46, 14, 16, 3, "#0e0f12"), rect(46, 20, 16, 3, "#0e0f12"), circle(54, 58, 12, brassDark), circle(54, 58, 9, "#3a2a14"),
                   rect(86, 40, 8, 36, brassDark), rect(88, 38, 4, 40, brass)});
            // the lens tube: brass rings, and the lens in its mouth once mended
            p.add({rect(94, 44, 16, 28, brass), rect(94, 44, 16, 28).stroke(brassDark, 1.5), rect(98, 44, 3, 28, brassLight + "80")});
            if (look == 0) {
              p.add({ellipse(104, 42, 12, 32, "#1a1208"), ellipse(104, 42, 12, 32).stroke(brassDark, 2)});
            } else {
              p.add({ellipse(104, 42, 12, 32, "#9fc6d8"), ellipse(104, 42, 12, 32).stroke(brassDark, 2.5), ellipse(106, 46, 4, 12, "#ffffffa0")});
            }
            if (look == 2) {
              // a rosette hung on the chimney: the lock it told of is open
              p.add({poly({{50, 12}, {46, 32}, {51, 27}, {54, 34}, {56, 12}}, velvet), circle(53, 12, 7, brassDark), circle(53, 12, 4, "#f0c040")});
            }
          }};
}

void lanternLit(const Pen& p) {
  p.add({rect(46, 14, 16, 3, "#ffd36a"), rect(46, 20, 16, 3, "#ffd36a"), circle(54, 58, 9, "#ffe08a"), circle(54, 58, 20, "#ffd36a40"),
         ellipse(104, 42, 12, 32, "#fff6c8"), circle(104, 58, 30, "#fff2c030")});
}

Thing buttonCasket() {
  return {120, 90, [](const Pen& p, int look) {
            // an iron casket banded in brass, three buttons let into its front
            p.add({rect(6, 34, 108, 50, ironDark), rect(9, 37, 102, 44, iron), rect(9, 37, 102, 3, ironLight),
                   rect(6, 34, 6, 50, brassDark), rect(108, 34, 6, 50, brassDark), rect(2, 82, 116, 8, woodDark)});
            for (int k = 0; k < 3; ++k) {
              const double x = 32 + k * 28;
              p.add(circle(x, 60, 12, "#1c1e22"));
              puzzles::pressButton(p.at(x, 59, 0.22), k + 1);
            }
            if (look == 0) {
              p.add({poly({{2, 34}, {118, 34}, {112, 16}, {8, 16}}, iron), poly({{2, 34}, {118, 34}, {112, 16}, {8, 16}}).stroke(ironDark, 2),
                     rect(2, 30, 116, 5, brass), rect(54, 28, 12, 10, brassDark)});
            } else {
              // thrown back: the lid stands behind, the casket empty inside
              p.add({poly({{8, 16}, {112, 16}, {115, 0}, {5, 0}}, iron), poly({{8, 16}, {112, 16}, {115, 0}, {5, 0}}).stroke(ironDark, 2),
                     poly({{2, 34}, {118, 34}, {112, 18}, {8, 18}}, "#141518"), ellipse(30, 22, 60, 12, velvetShade)});
            }
          }};
}

}  // namespace art::levels::level1
