// The level clip in the glasshouse's look: the items as the level file draws them, the
// inspect windows and top bar extras its "art" names (level 3: a gold locket that opens on
// a slip of paper with the potting box's numbers, and the lamp of the twelve switches).
#include <cmath>

#include "common/palette.h"
#include "kits/common/container_window.h"
#include "kits/glasshouse/glasshouse_theme.h"
#include "levels/level_frame.h"
#include "levels/data/item_art.h"
#include "kits/glasshouse/glasshouse_spots.h"

namespace art::levels::level3 {
namespace {

// The locket. Its cover swings up and a slip lies inside with the numbers of the lock its
// "clueOf" names (or the item it "contains").
void locketWindow(Doc& d, const WindowData& w) {
  containerWindow(
      d, w,
      {.body =
           [](const Pen& p) {
             p.add({line(450, 60, 390, 150, "#8a6210", 4), line(450, 60, 510, 150, "#8a6210", 4), circle(450, 60, 10, "#f0c040"),
                    ellipse(330, 140, 240, 280, "#8a6210"), ellipse(336, 146, 228, 268, "#f0c040")});
           },
       .mouth = [](const Pen& p) { p.add(ellipse(352, 162, 196, 236, "#fbf3dc")); },
       .lid =
           [](const Pen& p) {
             p.add({ellipse(-120, -140, 240, 280, "#8a6210"), ellipse(-114, -134, 228, 268, "#f0c040"),
                    ellipse(-80, -96, 160, 192, "#fff0a8"), poly({{0, -40}, {40, 0}, {0, 56}, {-40, 0}}, "#d2334a"),
                    poly({{0, -40}, {40, 0}, {0, 56}, {-40, 0}}).stroke("#6e1020", 3), ellipse(-90, -110, 60, 40, "#ffffff60")});
           },
       .lidFrom = {450, 280},
       .lidTo = {660, 150},
       .lidScale = 0.55,
       .holds = {450, 280},
       .tap = {320, 130, 260, 300},
       .slip = [](const std::vector<int>& digits) -> Draw {
         return [digits](const Pen& p) {
           p.add({rrect(294, 238, 312, 84, 8, "#00000040"), rrect(290, 232, 312, 84, 8, "#f6ecd2"),
                  rrect(290, 232, 312, 84, 8).stroke("#9c7a45", 2)});
           for (std::size_t i = 0; i < digits.size(); ++i)
             p.add(text(300 + static_cast<double>(i) * 49, 240, 44, 68, std::to_string(digits[i]), 44, "#23461a").bold());
         };
       }});
}

// The seed packet: a paper packet with a flower on its face, its folded top torn away.
// What lies inside is the item the window "contains", or with a "clueOf" a slip bearing
// that lock's numbers.
void seedPacketWindow(Doc& d, const WindowData& w) {
  containerWindow(
      d, w,
      {.body =
           [](const Pen& p) {
             p.add({ellipse(300, 392, 300, 36, "#00000050"), rect(330, 190, 240, 200, "#e86a9a"),
                    rect(330, 190, 240, 200).stroke("#862a52", 3), rect(350, 210, 200, 120, "#fbf3dc"),
                    rect(350, 210, 200, 120).stroke("#862a52", 2)});
             // the flower printed on the face
             for (int i = 0; i < 6; ++i) {
               const double t = i * 3.14159265 / 3;
               p.add(ellipse(450 + 26 * std::cos(t) - 16, 262 + 26 * std::sin(t) - 16, 32, 32, "#ffc4da"));
             }
             p.add({circle(450, 262, 16, "#f0c040"), line(450, 290, 450, 326, "#4f8f3a", 4),
                    ellipse(452, 300, 26, 12, "#4f8f3a"), text(330, 340, 240, 40, "SWEET PEA", 24, "#fbf3dc").bold(),
                    rect(340, 200, 14, 180, "#ffffff24")});
           },
       .mouth =
           [](const Pen& p) {
             p.add({rect(330, 176, 240, 18, "#5e1a38"), poly({{330, 194}, {350, 184}, {370, 194}, {390, 184}, {410, 194},
                                                              {430, 184}, {450, 194}, {470, 184}, {490, 194}, {510, 184},
                                                              {530, 194}, {550, 184}, {570, 194}}, "#e86a9a")});
           },
       .lid =
           [](const Pen& p) {
             p.add({poly({{-120, 20}, {-120, -30}, {120, -30}, {120, 20}, {100, 10}, {80, 20}, {60, 10}, {40, 20}, {20, 10},
                          {0, 20}, {-20, 10}, {-40, 20}, {-60, 10}, {-80, 20}, {-100, 10}}, "#c9507e"),
                    line(-120, -10, 120, -10, "#862a52", 2), rect(-120, -30, 240, 8, "#ffffff30")});
           },
       .lidFrom = {450, 170},
       .lidTo = {660, 100},
       .lidScale = 0.6,
       .holds = {450, 176},
       .tap = {320, 180, 260, 220},
       .slip = [](const std::vector<int>& digits) -> Draw {
         return [digits](const Pen& p) {
           const double width = 60.0 * static_cast<double>(digits.size()) + 20;
           const double x0 = 450 - width / 2;
           p.add({rrect(x0 + 4, 104, width, 70, 6, "#00000040"), rrect(x0, 98, width, 70, 6, "#fbf3dc"),
                  rrect(x0, 98, width, 70, 6).stroke("#9c7a45", 2)});
           for (std::size_t i = 0; i < digits.size(); ++i)
             p.add(text(x0 + 10 + static_cast<double>(i) * 60, 102, 60, 62, std::to_string(digits[i]), 42, "#23461a").bold());
         };
       }});
}

// A plant label pushed into a pot of earth, read as it is: the numbers of the lock its
// "clueOf" names written along it, and a line of "words" under them if it has any.
void plantLabelWindow(Doc& d, const WindowData& w) {
  Symbol& s = d.symbol(w.symbol);
  Pen p(s);
  p.add({ellipse(290, 404, 320, 40, "#00000050"), poly({{310, 330}, {590, 330}, {560, 420}, {340, 420}}, "#b0603a"),
         rect(300, 318, 300, 24, "#c9733f"), ellipse(318, 310, 264, 24, "#4a3020"),
         poly({{340, 120}, {560, 120}, {580, 150}, {560, 180}, {340, 180}}, "#dcae76"),
         poly({{340, 120}, {560, 120}, {580, 150}, {560, 180}, {340, 180}}).stroke("#5a3719", 3),
         rect(360, 180, 40, 140, "#dcae76"), rect(360, 180, 40, 140).stroke("#5a3719", 3),
         ellipse(384, 318, 120, 20, "#4a3020"),
         poly({{420, 312}, {440, 250}, {470, 300}}, "#4f8f3a"), poly({{470, 312}, {500, 240}, {520, 306}}, "#7a9a3a")});
  const std::vector<int> digits = clueValues(w.art);
  for (std::size_t i = 0; i < digits.size(); ++i)
    p.add(text(352 + static_cast<double>(i) * 50, 120, 50, 60, std::to_string(digits[i]), 40, "#23461a").bold());
  if (w.art.has("words")) p.add(text(300, 200, 300, 30, w.art.text("words"), 20, "#fbf3dc").bold());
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

const KitCatalogue<WindowDrawing>& windowDrawings() {
  static const KitCatalogue<WindowDrawing> c =
      std::move(KitCatalogue<WindowDrawing>("inspect window of the glasshouse").add("locket", locketWindow)
                                                                                .add("seedPacket", seedPacketWindow)
                                                                                .add("plantLabel", plantLabelWindow));
  return c;
}

// Top bar extras the level's "art" may name: {"name": "m9_Mc", "draw": "glasshouseLamp",
// "at": [x, y], "frames": [first, last]}.
const KitCatalogue<std::string (*)(Doc&)>& topBarDrawings() {
  static const KitCatalogue<std::string (*)(Doc&)> c =
      std::move(KitCatalogue<std::string (*)(Doc&)>("top bar extra of the glasshouse").add("glasshouseLamp", [](Doc& d) {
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

namespace {

// The glasshouse in the kits' catalogue.
const RegisterShowcase kShowcase({"glasshouse", "The glasshouse: garden things under glass, gold and green.", [] {
  std::vector<Shelf> shelves;
  shelves.push_back(propShelf("Props", "a spot's \"art\": {\"prop\": NAME}", glassProps().names(),
                              [](const std::string& n) { return glassProps().get(n)(); }, kTheme));
  shelves.push_back(propShelf("Doors", "a door spot's \"art\": {\"build\": \"door\", \"door\": NAME}",
                              glassDoors().names(), [](const std::string& n) { return doorProp(glassDoors().get(n)()); }, kTheme));
  shelves.push_back(drawShelf("Walls and room extras", "a scene's \"art\": {\"wall\", \"closeWall\", \"extras\": NAME}",
                              glassDrawings().names(), [](const std::string& n) { return glassDrawings().get(n); }, kTheme));
  shelves.push_back(windowShelf(windowDrawings()));
  shelves.push_back(cardShelf(glassClues(),
                              {{"combo", R"({"card": "combo", "clueOf": "Z_1_CLIP1", "at": [400, 240], "words": "the seed cabinet"})"},
                               {"tiles", R"({"card": "tiles", "clueOf": "Z_2_CLIP1", "set": "bloom", "at": [400, 240], "words": "left to right"})"},
                               {"bells", R"({"card": "bells", "clueOf": "Z_3_CLIP1", "at": [400, 240], "words": "ring the pots"})"}},
                              kTheme));
  Shelf bar{"Top bar extras", "the level's \"art\": {\"topBar\": [{\"name\", \"draw\": NAME, \"at\", \"frames\"}]}", {}};
  for (const std::string& n : topBarDrawings().names())
    bar.exhibits.push_back({n, "lit once its lock is solved", [n](Doc& d, Symbol& s) {
                              std::string symbol = topBarDrawings().get(n)(d);
                              Pen(s).add(rect(0, 0, 800, 480, "#2c2c2c"));
                              s.child("unlit", symbol + "@1", 260, 240).scale(6);
                              s.child("lit", symbol + "@2", 540, 240).scale(6);
                            }});
  shelves.push_back(bar);
  shelves.push_back(nameShelf("Spot builds", "a spot's \"art\": {\"build\": NAME}", glassSpots().names()));
  return shelves;
}});

}  // namespace

}  // namespace art::levels::level3
