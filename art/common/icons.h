// Pictures of the things a player carries: each is drawn centred on the pen's origin and
// about 56 units across, so it fits a 70-unit slot tile; draw it through a larger pen for
// a close-up. Colours come from a tint (main, dark edge, light highlight) so one shape
// can serve several rooms without two items of a level looking alike.
#pragma once

#include <string>

#include "common/pen.h"

namespace art::icons {

// Filled by position, so each brace list must keep the order main, dark, light: ruby's "#6e1020"
// is its edge and "#ff9aa8" its highlight. A new string field put between these would shift the
// colours of the tints below without a compile error.
struct Tint {
  std::string main, dark, light;
};

// Default for key, gear, lens, nut, leverHandle and lantern, so two of these in one level share
// their colours unless a caller passes another tint. A change here repaints the calls that leave
// the tint out.
inline const Tint brass{"#d9a441", "#7a5219", "#ffe6a0"};
inline const Tint iron{"#6f747c", "#2d3036", "#b9c0c8"};
inline const Tint copper{"#c9733f", "#6e3517", "#f2b58a"};
inline const Tint silver{"#c4cbd3", "#5d646c", "#f4f7fa"};
inline const Tint ruby{"#d2334a", "#6e1020", "#ff9aa8"};
inline const Tint emerald{"#2fae6a", "#0f5230", "#9cf0c2"};
inline const Tint sapphire{"#3c6fd6", "#17306b", "#a9c4ff"};
inline const Tint leather{"#8a5a33", "#4a2c14", "#c08a5c"};
inline const Tint oak{"#a8743f", "#5a3719", "#dcae76"};
// A set of three colours, unlike art::pal::parchment, which is one string with another value; the
// same goes for gold below.
inline const Tint parchment{"#efdcae", "#9c7a45", "#fff6dc"};
inline const Tint wax{"#f4ead0", "#b9a47a", "#ffffff"};
inline const Tint crimson{"#b8312f", "#5e1413", "#f08a7a"};
inline const Tint forest{"#4f8f3a", "#23461a", "#a9da86"};
inline const Tint gold{"#f0c040", "#8a6210", "#fff0a8"};
inline const Tint ebony{"#2e2a2a", "#0c0a0a", "#8a8282"};
inline const Tint steelBlue{"#5b86b0", "#263f5c", "#b4d0ee"};
inline const Tint amber{"#f0952a", "#7c420a", "#ffd08a"};
inline const Tint rose{"#e86a9a", "#862a52", "#ffc4da"};
inline const Tint violet{"#8a5cc8", "#3e2170", "#d2b8ff"};
inline const Tint moss{"#7a9a3a", "#3a4c14", "#c4dc8a"};

// Study things.
void key(const Pen& p, const Tint& t = brass);
void bigKey(const Pen& p, const Tint& t = iron);
void coin(const Pen& p, const Tint& t = gold);
void gem(const Pen& p, const Tint& t = ruby);
void screwdriver(const Pen& p, const Tint& t = crimson);
void gear(const Pen& p, const Tint& t = brass);
void candle(const Pen& p, const Tint& t = wax);
void lens(const Pen& p, const Tint& t = brass);
void quill(const Pen& p, const Tint& t = parchment);
// The open flag comes after the tint, so a caller must name a tint to reach it: puzzleBox(p, oak,
// true). Writing puzzleBox(p, true) does not compile, since a bool cannot become a Tint. pouch,
// tin and locket take the flag the same way.
void puzzleBox(const Pen& p, const Tint& t = oak, bool open = false);
void book(const Pen& p, const Tint& t = forest);
void pouch(const Pen& p, const Tint& t = leather, bool open = false);
// Two tints of one type, told apart only by order: ring(p, gold) leaves the second at sapphire,
// and changing the second alone takes ring(p, silver, ruby).
void ring(const Pen& p, const Tint& t = silver, const Tint& stone = sapphire);
void scroll(const Pen& p, const Tint& t = parchment);
void matchbox(const Pen& p, const Tint& t = crimson);
void oilCan(const Pen& p, const Tint& t = forest);
void knight(const Pen& p, const Tint& t = ebony);

// Workshop things.
void wrench(const Pen& p, const Tint& t = silver);
void nut(const Pen& p, const Tint& t = brass);
void battery(const Pen& p, const Tint& t = amber);
void fuse(const Pen& p, const Tint& t = copper);
void filamentBulb(const Pen& p, const Tint& t = gold);
void tin(const Pen& p, const Tint& t = steelBlue, bool open = false);
void hammer(const Pen& p, const Tint& t = oak);
void pliers(const Pen& p, const Tint& t = crimson);
void spring(const Pen& p, const Tint& t = silver);
void valveWheel(const Pen& p, const Tint& t = crimson);
void rope(const Pen& p, const Tint& t = parchment);
void magnet(const Pen& p, const Tint& t = crimson);
void crank(const Pen& p, const Tint& t = iron);
void leverHandle(const Pen& p, const Tint& t = brass);
// Takes no Tint, and the writing has no default, so each call must pass a string.
void note(const Pen& p, const std::string& writing);
void torch(const Pen& p, const Tint& t = emerald);

// Greenhouse things.
void wateringCan(const Pen& p, const Tint& t = forest);
void seedPacket(const Pen& p, const Tint& t = rose);
void trowel(const Pen& p, const Tint& t = steelBlue);
void flower(const Pen& p, const Tint& t = rose);
void mushroom(const Pen& p, const Tint& t = crimson);
void acorn(const Pen& p, const Tint& t = oak);
void snailShell(const Pen& p, const Tint& t = amber);
void butterfly(const Pen& p, const Tint& t = amber);
void pinecone(const Pen& p, const Tint& t = leather);
void leaf(const Pen& p, const Tint& t = moss);
void jar(const Pen& p, const Tint& t = emerald);
void shears(const Pen& p, const Tint& t = silver);
void locket(const Pen& p, const Tint& t = gold, bool open = false);
void egg(const Pen& p, const Tint& t = sapphire);
// Shares its name with art::ui::lantern, which takes a radius and a lit flag instead of a tint;
// the namespace in the call tells them apart.
void lantern(const Pen& p, const Tint& t = brass);

}  // namespace art::icons
