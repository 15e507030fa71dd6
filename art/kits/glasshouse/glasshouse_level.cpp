// The level clip in the glasshouse's look: the items as the level file draws them, the
// inspect windows and top bar extras its "art" names (level 3: a gold locket that opens on
// a slip of paper with the potting box's numbers, and the lamp of the twelve switches).
#include "common/palette.h"
#include "kits/glasshouse/glasshouse_theme.h"
#include "levels/level_frame.h"
#include "levels/data/item_art.h"
#include "kits/glasshouse/glasshouse_spots.h"

namespace art::levels::level3 {
namespace {

// The locket. Its cover swings up and a slip lies inside with the numbers of the lock its
// "clueOf" names.
void locketWindow(Doc& d, const WindowData& w) {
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
  a.inside = [digits = clueValues(w.art)](const Pen& p) {
    p.add({rrect(294, 238, 312, 84, 8, "#00000040"), rrect(290, 232, 312, 84, 8, "#f6ecd2"),
           rrect(290, 232, 312, 84, 8).stroke("#9c7a45", 2)});
    for (std::size_t i = 0; i < digits.size(); ++i)
      p.add(text(300 + static_cast<double>(i) * 49, 240, 44, 68, std::to_string(digits[i]), 44, "#23461a").bold());
  };
  a.clickX = 320;
  a.clickY = 130;
  a.clickW = 260;
  a.clickH = 300;
  openingWindow(d, w.symbol, w.level, a);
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

const Catalogue<WindowDrawing>& windowDrawings() {
  static const Catalogue<WindowDrawing> c =
      std::move(Catalogue<WindowDrawing>("inspect window of the glasshouse").add("locket", locketWindow));
  return c;
}

// Top bar extras the level's "art" may name: {"name": "m9_Mc", "draw": "glasshouseLamp",
// "at": [x, y], "frames": [first, last]}.
const Catalogue<std::string (*)(Doc&)>& topBarDrawings() {
  static const Catalogue<std::string (*)(Doc&)> c =
      std::move(Catalogue<std::string (*)(Doc&)>("top bar extra of the glasshouse").add("glasshouseLamp", [](Doc& d) {
        glasshouseLamp(d);
        return std::string("L3_m9_Mc");
      }));
  return c;
}

}  // namespace

void buildGlassLevel(Doc& d, const LevelFile& f) {
  setGlassLevel(f.number());
  LevelArt a = levelArtOf(d, f, kTheme, windowDrawings());
  Entry top = f.top().at("art");
  if (top.has("topBar"))
    for (const Entry& extra : top.list("topBar")) {
      std::string symbol = topBarDrawings().find(extra, "draw")(d);
      Pt at = extra.point("at");
      std::vector<int> frames = extra.integers("frames");
      if (frames.size() != 2) extra.fail("frames", "wants [first, last]");
      a.topBar.push_back({extra.text("name"), symbol, at.x, at.y, frames[0], frames[1]});
    }
  buildLevelFrame(d, a);
}

}  // namespace art::levels::level3
