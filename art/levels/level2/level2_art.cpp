// Level 2, the cellar: its eighteen items and its two inspect windows (a tin whose lid
// comes off to show a copper key, and a note with four numbers on it).
#include "common/icons.h"
#include "common/palette.h"
#include "common/ui.h"
#include "levels/level2/level2_theme.h"
#include "levels/level_frame.h"
#include "registry.h"

namespace art::levels::level2 {
namespace {

using namespace art::icons;

std::vector<ItemArt> items() {
  return {
      {[](const Pen& p) { wrench(p, silver); }},                                  // 1 wrench
      {[](const Pen& p) { nut(p, brass); }},                                      // 2 brass nut
      {[](const Pen& p) { battery(p, amber); }},                                  // 3 battery
      {[](const Pen& p) { fuse(p, copper); }},                                    // 4 fuse
      {[](const Pen& p) { filamentBulb(p, gold); }},                              // 5 light bulb
      {[](const Pen& p) { tin(p, steelBlue, false); }, [](const Pen& p) { tin(p, steelBlue, true); }},  // 6 tin
      {[](const Pen& p) { key(p, copper); }},                                     // 7 copper key
      {[](const Pen& p) { hammer(p, oak); }},                                     // 8 hammer
      {[](const Pen& p) { pliers(p, crimson); }},                                 // 9 pliers
      {[](const Pen& p) { gear(p, steelBlue); }},                                 // 10 steel cog
      {[](const Pen& p) { spring(p, silver); }},                                  // 11 spring
      {[](const Pen& p) { valveWheel(p, crimson); }},                             // 12 valve wheel
      {[](const Pen& p) { rope(p, parchment); }},                                 // 13 rope
      {[](const Pen& p) { magnet(p, crimson); }},                                 // 14 magnet
      {[](const Pen& p) { crank(p, iron); }},                                     // 15 crank handle
      {[](const Pen& p) { leverHandle(p, brass); }},                              // 16 door handle
      {[](const Pen& p) { note(p, "4532"); }},                                    // 17 note
      {[](const Pen& p) { torch(p, emerald); }},                                  // 18 torch
  };
}

// Window 1: the blue tin. The lid twists off and a copper key lies inside.
void tinWindow(Doc& d) {
  OpeningArt a;
  auto can = [](const Pen& p) {
    p.add({ellipse(280, 380, 340, 40, "#00000050"), rect(310, 220, 280, 160, "#5b86b0"), ellipse(310, 346, 280, 70, "#5b86b0"),
           rect(310, 270, 280, 50, "#b4d0ee"), rect(310, 270, 280, 50).stroke("#263f5c", 2),
           text(310, 270, 280, 50, "BOLTS & PINS", 24, "#263f5c").bold(), rect(330, 230, 18, 140, "#ffffff30")});
  };
  a.body = can;
  a.openBody = [can](const Pen& p) {
    can(p);
    p.add({ellipse(310, 196, 280, 56, "#14100c"), ellipse(310, 196, 280, 56).stroke("#263f5c", 4)});
  };
  a.lid = [](const Pen& p) {
    p.add({ellipse(-150, -30, 300, 60, "#263f5c"), rect(-150, -12, 300, 20, "#263f5c"), ellipse(-146, -40, 292, 58, "#5b86b0"),
           ellipse(-146, -40, 292, 58).stroke("#263f5c", 3), ellipse(-70, -26, 140, 24, "#b4d0ee")});
  };
  a.fromX = 450;
  a.fromY = 226;
  a.toX = 660;
  a.toY = 110;
  a.toScale = 0.7;
  a.pickItem = 7;
  a.pickX = 450;
  a.pickY = 206;
  a.clickX = 290;
  a.clickY = 170;
  a.clickW = 320;
  a.clickH = 235;
  openingWindow(d, "L2_in_1", 2, a);
}

// Window 2: the note, read as it is. The numbers are the clue.
void noteWindow(Doc& d) {
  Symbol& s = d.symbol("L2_win_note");
  Pen p(s);
  p.add({poly({{268, 84}, {630, 72}, {642, 420}, {280, 430}}, "#00000040"),
         poly({{262, 78}, {624, 66}, {636, 414}, {274, 424}}, "#f6ecd2"),
         poly({{262, 78}, {624, 66}, {636, 414}, {274, 424}}).stroke("#9c7a45", 2),
         poly({{580, 67}, {624, 66}, {625, 110}}, "#d9c08e"), circle(300, 104, 8, "#b8312f")});
  const char* digits[] = {"4", "5", "3", "2"};
  for (int i = 0; i < 4; ++i) p.add(text(300 + i * 80, 150, 70, 110, digits[i], 88, "#2a3f66").bold());
  p.add({line(306, 272, 600, 266, "#2a3f6688", 3)});
  // a small sketch of a door with four dials beside the writing
  p.add({rect(330, 300, 70, 100, "#00000000").stroke("#2a3f66", 3), circle(388, 352, 4, "#2a3f66")});
  for (int i = 0; i < 4; ++i) p.add(circle(430 + i * 44, 350, 16, "#00000000").stroke("#2a3f66", 3));
  p.add(line(420, 390, 590, 388, "#2a3f6666", 2));
}

void build(Doc& d) {
  tinWindow(d);
  noteWindow(d);
  LevelArt a;
  a.n = 2;
  a.theme = kTheme;
  a.items = items();
  a.windows = {{6, "L2_in_1", true}, {17, "L2_win_note", false}};
  buildLevelFrame(d, a);
}

Register reg("level2.json", build);

}  // namespace
}  // namespace art::levels::level2
