// The level clip in the cellar's look: the items as the level file draws them, and the
// inspect windows its "art" names (level 2: a tin whose lid comes off to show what it
// holds, and a note bearing the numbers of the way out's dials).
#include "common/palette.h"
#include "common/ui.h"
#include "kits/cellar/cellar_theme.h"
#include "kits/common/container_window.h"
#include "levels/level_frame.h"
#include "levels/data/item_art.h"
#include "kits/cellar/cellar_spots.h"

namespace art::levels::level2 {
namespace {


// The blue tin. The lid twists off and the item it holds lies inside.
void tinWindow(Doc& d, const WindowData& w) {
  auto can = [](const Pen& p) {
    p.add({ellipse(280, 380, 340, 40, "#00000050"), rect(310, 220, 280, 160, "#5b86b0"), ellipse(310, 346, 280, 70, "#5b86b0"),
           rect(310, 270, 280, 50, "#b4d0ee"), rect(310, 270, 280, 50).stroke("#263f5c", 2),
           text(310, 270, 280, 50, "BOLTS & PINS", 24, "#263f5c").bold(), rect(330, 230, 18, 140, "#ffffff30")});
  };
  containerWindow(d, w,
                  {.body = can,
                   .mouth = [](const Pen& p) { p.add({ellipse(310, 196, 280, 56, "#14100c"), ellipse(310, 196, 280, 56).stroke("#263f5c", 4)}); },
                   .lid =
                       [](const Pen& p) {
                         p.add({ellipse(-150, -30, 300, 60, "#263f5c"), rect(-150, -12, 300, 20, "#263f5c"),
                                ellipse(-146, -40, 292, 58, "#5b86b0"), ellipse(-146, -40, 292, 58).stroke("#263f5c", 3),
                                ellipse(-70, -26, 140, 24, "#b4d0ee")});
                       },
                   .lidFrom = {450, 226},
                   .lidTo = {660, 110},
                   .lidScale = 0.7,
                   .holds = {450, 206},
                   .tap = {290, 170, 320, 235}});
}

// The note, read as it is. Its numbers are the solution of the lock its "clueOf" names.
void noteWindow(Doc& d, const WindowData& w) {
  Symbol& s = d.symbol(w.symbol);
  Pen p(s);
  p.add({poly({{268, 84}, {630, 72}, {642, 420}, {280, 430}}, "#00000040"),
         poly({{262, 78}, {624, 66}, {636, 414}, {274, 424}}, "#f6ecd2"),
         poly({{262, 78}, {624, 66}, {636, 414}, {274, 424}}).stroke("#9c7a45", 2),
         poly({{580, 67}, {624, 66}, {625, 110}}, "#d9c08e"), circle(300, 104, 8, "#b8312f")});
  const std::vector<int> digits = clueValues(w.art);
  for (std::size_t i = 0; i < digits.size(); ++i)
    p.add(text(300 + static_cast<double>(i) * 80, 150, 70, 110, std::to_string(digits[i]), 88, "#2a3f66").bold());
  p.add({line(306, 272, 600, 266, "#2a3f6688", 3)});
  // a small sketch of a door with four dials beside the writing
  p.add({rect(330, 300, 70, 100, "#00000000").stroke("#2a3f66", 3), circle(388, 352, 4, "#2a3f66")});
  for (int i = 0; i < 4; ++i) p.add(circle(430 + i * 44, 350, 16, "#00000000").stroke("#2a3f66", 3));
  p.add(line(420, 390, 590, 388, "#2a3f6666", 2));
}

const KitCatalogue<WindowDrawing>& windowDrawings() {
  static const KitCatalogue<WindowDrawing> c =
      std::move(KitCatalogue<WindowDrawing>("inspect window of the cellar").add("tin", tinWindow).add("note", noteWindow));
  return c;
}

}  // namespace

void buildCellarLevel(Doc& d, const LevelFile& f) {
  // an openable window is the clip in_<i>, a still one a picture of its own
  buildLevelFrame(d, levelArtOf(d, f, kTheme, windowDrawings(), true));
}

namespace {

// The cellar in the kits' catalogue.
const RegisterShowcase kShowcase({"cellar", "The cellar: brick, pipes and iron.", [] {
  std::vector<Shelf> shelves;
  shelves.push_back(propShelf("Props", "a spot's \"art\": {\"prop\": NAME}", cellarProps().names(),
                              [](const std::string& n) { return cellarProps().get(n)().prop(0); }, kTheme));
  shelves.push_back(drawShelf("Room extras", "a scene's \"art\": {\"extras\": NAME}", cellarExtras().names(),
                              [](const std::string& n) { return cellarExtras().get(n); }, kTheme));
  shelves.push_back(windowShelf(windowDrawings()));
  shelves.push_back(cardShelf(cellarClues(),
                              {{"dials", R"({"card": "dials", "clueOf": "Z_1_CLIP1", "at": [400, 240], "title": "the strongbox by the sink"})"},
                               {"tileRows", R"({"card": "tileRows", "clueOf": "Z_2_CLIP1", "title": "the fuse box"})"},
                               {"presses", R"({"card": "presses", "clueOf": "Z_3_CLIP1", "at": [400, 240], "title": "the pump: press"})"}},
                              kTheme));
  shelves.push_back(nameShelf("Room overlays", "a scene's \"art\": {\"over\": NAME} (drawn into the room once its spots stand)",
                              cellarOvers().names()));
  shelves.push_back(nameShelf("Spot builds", "a spot's \"art\": {\"build\": NAME}", cellarSpots().names(),
                              {{"signalLamp", "clue: four pulls, each throws one number of its \"clueOf\" on the wall"},
                               {"valveKeys", "order: brass keys struck in order, a hatch opens"},
                               {"bearingTray", "balls: the item unlocks the tray; \"start\" gives each ball's cell"},
                               {"pipeCabinet", "tapUseSwap: opened, the item fitted, tiles traded; \"clue\" shows once solved"},
                               {"lock", "dials or ordered: the lock's face over the thing"},
                               {"door", "door: \"door\" (strapDoor) and its \"keyhole\"; the key opens it"},
                               {"plain", "plain: the thing as it is, \"words\" under it"}}));
  return shelves;
}});

}  // namespace

}  // namespace art::levels::level2
