// Level 3, the glasshouse: its seventeen items and its inspect window (a gold locket
// that opens on a slip of paper with six numbers).
#include "common/icons.h"
#include "common/palette.h"
#include "levels/level3/level3_theme.h"
#include "levels/level_frame.h"
#include "registry.h"

namespace art::levels::level3 {
namespace {

using namespace art::icons;

std::vector<ItemArt> items() {
  return {
      {[](const Pen& p) { wateringCan(p, forest); }},                          // 1 watering can
      {[](const Pen& p) { seedPacket(p, rose); }},                             // 2 seed packet
      {[](const Pen& p) { trowel(p, steelBlue); }},                            // 3 trowel
      {[](const Pen& p) { flower(p, rose); }},                                 // 4 flower
      {[](const Pen& p) { mushroom(p, crimson); }},                            // 5 mushroom
      {[](const Pen& p) { acorn(p, oak); }},                                   // 6 acorn
      {[](const Pen& p) { snailShell(p, amber); }},                            // 7 snail shell
      {[](const Pen& p) { quill(p, sapphire); }},                              // 8 blue feather
      {[](const Pen& p) { butterfly(p, amber); }},                             // 9 butterfly
      {[](const Pen& p) { pinecone(p, leather); }},                            // 10 pine cone
      {[](const Pen& p) { leaf(p, moss); }},                                   // 11 leaf
      {[](const Pen& p) { jar(p, emerald); }},                                 // 12 firefly jar
      {[](const Pen& p) { shears(p, silver); }},                               // 13 shears
      {[](const Pen& p) { locket(p, gold, false); }, [](const Pen& p) { locket(p, gold, true); }},  // 14 locket
      {[](const Pen& p) { egg(p, sapphire); }},                                // 15 speckled egg
      {[](const Pen& p) { lantern(p, brass); }},                               // 16 lantern
      {[](const Pen& p) { bigKey(p, gold); }},                                 // 17 the door key
  };
}

// Window 1: the locket. Its cover swings up and a slip with six numbers lies inside.
void locketWindow(Doc& d) {
  OpeningArt a;
  a.body = [](const Pen& p) {
    p.add({line(450, 60, 390, 150, "#8a6210", 4), line(450, 60, 510, 150, "#8a6210", 4), circle(450, 60, 10, "#f0c040"),
           ellipse(330, 140, 240, 280, "#8a6210"), ellipse(336, 146, 228, 268, "#f0c040")});
  };
  a.openBody = [](const Pen& p) {
    p.add({line(450, 60, 390, 150, "#8a6210", 4), line(450, 60, 510, 150, "#8a6210", 4), circle(450, 60, 10, "#f0c040"),
           ellipse(330, 140, 240, 280, "#8a6210"), ellipse(336, 146, 228, 268, "#f0c040"),
           ellipse(352, 162, 196, 236, "#fbf3dc")});
  };
  a.lid = [](const Pen& p) {
    p.add({ellipse(-120, -140, 240, 280, "#8a6210"), ellipse(-114, -134, 228, 268, "#f0c040"),
           ellipse(-80, -96, 160, 192, "#fff0a8"), poly({{0, -40}, {40, 0}, {0, 56}, {-40, 0}}, "#d2334a"),
           poly({{0, -40}, {40, 0}, {0, 56}, {-40, 0}}).stroke("#6e1020", 3), ellipse(-90, -110, 60, 40, "#ffffff60")});
  };
  a.fromX = 450;
  a.fromY = 280;
  a.toX = 660;
  a.toY = 150;
  a.toScale = 0.55;
  a.inside = [](const Pen& p) {
    p.add({rrect(294, 238, 312, 84, 8, "#00000040"), rrect(290, 232, 312, 84, 8, "#f6ecd2"),
           rrect(290, 232, 312, 84, 8).stroke("#9c7a45", 2)});
    const char* digits[] = {"4", "2", "3", "2", "3", "2"};
    for (int i = 0; i < 6; ++i) p.add(text(300 + i * 49, 240, 44, 68, digits[i], 44, "#23461a").bold());
  };
  a.clickX = 320;
  a.clickY = 130;
  a.clickW = 260;
  a.clickH = 300;
  openingWindow(d, "L3_in_1", 3, a);
}

// The glasshouse lamp in the top bar of the door wall: dark until the twelve switches
// are set, then lit. It takes no taps.
void glasshouseLamp(Doc& d) {
  Symbol& s = d.symbol("L3_m9_Mc").frames(2);
  s.add({line(0, -18, 0, -9, "#3d4a3d", 2).hit(false),
         poly({{-9, -9}, {9, -9}, {6, -3}, {-6, -3}}, "#3d4a3d").hit(false),
         circle(0, 4, 8, "#56605a").stroke("#2c332e", 1.5).on(1).hit(false),
         circle(0, 4, 16, "#fff1a055").on(2).hit(false),
         circle(0, 4, 8, "#ffe27a").stroke("#c9a23a", 1.5).on(2).hit(false)});
}

void build(Doc& d) {
  locketWindow(d);
  glasshouseLamp(d);
  LevelArt a;
  a.n = 3;
  a.theme = kTheme;
  a.items = items();
  a.windows = {{14, "L3_in_1", true}};
  a.topBar = {{"m9_Mc", "L3_m9_Mc", 568, 20, 2, 2}};
  buildLevelFrame(d, a);
}

Register reg("level3.json", build);

}  // namespace
}  // namespace art::levels::level3
