// The level clip every level shares: start page, its scenes with their arrows,
// inventory column, top bar and windows, and the final page. Each level hands in what
// differs: its number, its colours, its items and its inspect windows.
//
// Sections of level_frame.cpp: item pictures (icons, slots, fly-in), the inventory
// column, the top bar, the inspect window, start and final pages, the level clip.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/pen.h"

namespace art::levels {

using Draw = std::function<void(const Pen&)>;

// A level's colours: its rooms, its pages and the cloth of its inspect window.
struct Theme {
  std::string name;                      // "The Old Study"
  std::string tagline;                   // one line under the name on the start page
  std::string wall, wallDeep, wallLight;
  std::string floor, floorDeep;
  std::string trim;                      // skirting, frames
  std::string cloth, clothDeep;          // the inspect window's backing
};

struct ItemArt {
  Draw icon;        // centred on the origin, about 56 across
  Draw changed;     // only for an item that can look opened: its opened look
};

// One inspect window. An openable window is a clip with "a1" closed, "a2" opening and
// "a3" open, shown as child in_<N>; a still window is a plain picture.
struct WindowArt {
  int item = 0;
  std::string symbol;  // drawn in stage units over x 100-800, y 40-480
  bool openable = true;
};

// A child of the level clip that only one level has, drawn in the top bar over the
// frames first..last (scene s is frame s + 1), so it never covers a close-up.
struct TopBarExtra {
  std::string name, symbol;
  double x = 0, y = 0;
  int first = 2, last = 5;
};

struct LevelArt {
  int n = 1;
  int scenes = 4;                  // scene s is frame s + 1 of the level clip
  Theme theme;
  std::vector<ItemArt> items;      // item k is items[k - 1]
  std::vector<WindowArt> windows;  // window N is windows[N - 1]
  std::vector<TopBarExtra> topBar;
};

// Symbol names of a level's pieces, so rooms and windows can refer to them.
std::string iconName(int level, int item);    // the plain picture of an item
std::string pickName(int level, int item);    // the larger picture offered for pick-up (obj<k>_0)

// Writes the level clip `Level<n>` and its parts into the level's art file.
void buildLevelFrame(Doc& d, const LevelArt& a);

// An openable inspect window: the container without its lid (on every frame, in stage
// units), the lid (drawn about its own origin) that lifts from `from` to `to` over the
// ten frames of "a2", and what shows inside once open. `inside` fades in during the
// opening and stays; a pick-up child (obj<k>_0) sits on the open frame "a3" only.
struct OpeningArt {
  Draw body;
  Draw openBody;             // the container once open (replaces `body` on "a3"), may be empty
  Draw lid;
  double fromX = 0, fromY = 0, toX = 0, toY = 0, toScale = 1;
  Draw inside;               // stage units; may be empty
  int pickItem = 0;          // item offered inside, 0 for none
  double pickX = 450, pickY = 250;
  double clickX = 300, clickY = 150, clickW = 300, clickH = 200;  // the tap area over the closed thing
};
Symbol& openingWindow(Doc& d, const std::string& name, int level, const OpeningArt& a);

class Entry;
// What a kit's drawing of an inspect window gets: the symbol to draw, the level, the
// window's "art" object and the item its game keys put inside (0 for none).
struct WindowData {
  std::string symbol;
  int level;
  const Entry& art;
  int offers;
};

}  // namespace art::levels
