// A kit's things by the names a level file gives them (props, walls, spot builds, inspect
// windows, clue cards), and the showcase each kit offers of them for the kits' catalogue
// (docs/kits/, `make catalogue`).
//
// A name a kit does not have is an error that names the file and the field, and lists the
// names the kit has, so a designer sees at once what to write:
//   levels/level3.json: windows[0]: art.draw: no inspect window of the glasshouse is named
//   "tin" (there are locket, seedPacket, plantLabel)
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "levels/data/catalogue.h"
#include "levels/data/item_art.h"
#include "levels/data/placing.h"
#include "levels/data/level_file.h"
#include "levels/level_frame.h"

namespace art::levels {

template <class T>
class KitCatalogue {
 public:
  explicit KitCatalogue(std::string what) : c_(std::move(what)) {}
  KitCatalogue& add(const std::string& name, T t) {
    c_.add(name, std::move(t));
    return *this;
  }
  bool has(const std::string& name) const { return c_.has(name); }
  const T& get(const std::string& name) const { return c_.get(name); }
  // The thing named by the entry's field `key`; a name it does not have fails, listing those it has.
  const T& find(const Entry& e, const std::string& key) const { return c_.find(e, key); }
  void check(const Entry& e, const std::string& key) const { c_.find(e, key); }
  // The names, in the order the kit added them.
  const std::vector<std::string>& names() const { return c_.namesInOrder(); }
  std::string allowed() const { return c_.allowed(); }
  // For the readers of the level file that take a plain catalogue.
  const Catalogue<T>& plain() const { return c_; }

 private:
  Catalogue<T> c_;
};

// Checks every window of the level file against a kit's inspect windows (before the
// level clip is built, so a wrong name lists the kit's windows).
template <class T>
void checkWindows(const LevelFile& f, const KitCatalogue<T>& windows) {
  for (const Entry& win : f.top().list("windows")) windows.check(win.at("art"), "draw");
}

// Checks every spot's "build" of a scene against a kit's spot builds.
template <class T>
void checkBuilds(const LevelFile& f, int scene, const KitCatalogue<T>& builds) {
  for (int n = 1; n <= f.spotCount(scene); ++n) builds.check(f.spot(scene, n).at("art"), "build");
}

// The readers of the level file, with a kit's catalogues.
inline Draw clueFrom(const KitCatalogue<ClueDrawing>& cards, const Entry& art, const std::string& key) {
  if (!art.has(key)) return {};
  Entry clue = art.at(key);
  return cards.find(clue, "card")(clue);
}
template <class S>
std::vector<S> sceneSpots(const LevelFile& f, int scene, const KitCatalogue<std::function<S(const Entry&)>>& builds) {
  checkBuilds(f, scene, builds);
  return sceneSpots(f, scene, builds.plain());
}
inline LevelArt levelArtOf(Doc& d, const LevelFile& f, const Theme& theme, const KitCatalogue<WindowDrawing>& windows,
                           bool stillApart = false) {
  checkWindows(f, windows);
  return levelArtOf(d, f, theme, windows.plain(), stillApart);
}

// ---------------------------------------------------------------- the catalogue

// One picture of the catalogue: `draw` fills the symbol it is given, in stage units
// (800 x 480), with the thing as a designer would see it.
struct Exhibit {
  std::string name;  // the name a level file uses
  std::string note;  // a few words: where the name goes, what it draws
  std::function<void(Doc& d, Symbol& s)> draw;
};

struct Shelf {
  std::string title;   // "Props", "Walls and room extras", ...
  std::string key;     // where a level file names them: "art.prop of a spot"
  std::vector<Exhibit> exhibits;
};

struct Showcase {
  std::string kit;
  std::string about;
  std::function<std::vector<Shelf>()> shelves;
};

std::vector<Showcase>& showcases();
struct RegisterShowcase {
  explicit RegisterShowcase(Showcase s) { showcases().push_back(std::move(s)); }
};

// ---- pieces the kits' showcases share

// A level file of the catalogue's own, for drawings that read a lock's solution or a
// spot's keys: level `level` with one scene whose spots are the locks cards point at:
//   Z_1_CLIP1 dials (4 of 6 faces, 3 1 4 2), Z_2_CLIP1 a swap of 6 tiles,
//   Z_3_CLIP1 an ordered lock of 4 buttons (2 4 1 3), Z_4_CLIP1 dials of 2 faces (switches),
//   Z_5_CLIP1 a balls table, plus `extra` items' art objects (item 1 ...).
// A whole level file the game would read, with the sample locks and these items (null:
// the sample's one item).
nlohmann::json sampleLevelJson(int level, const nlohmann::json& items);
const LevelFile& sampleLevel(int level);
// An entry of the sample level for an "art" object written out as JSON text.
Entry sampleEntry(const std::string& where, const std::string& json);

// A prop standing in the middle of the stage on a plain floor, as large as fits.
void drawPropExhibit(Symbol& s, const Prop& p, const std::string& wall, const std::string& floor);
// An inspect window in stage units, on the veil the game lays under it; `frame` is the
// frame of the window's symbol to show (its last: opened, with what it holds).
void drawWindowExhibit(Doc& d, Symbol& s, const std::string& windowSymbol, int frame);

}  // namespace art::levels

namespace art::levels {
// The picture of item `k` of the sample level offered for pick-up (pickName(level, k)),
// drawn from its "art" object, for a window exhibit that holds an item.
void samplePick(Doc& d, int level, const std::string& itemArtJson, int k);
// Writes the catalogue's sheets into dir: sheets/<kit>-<n>/demo.json, each a stage of 16
// pictures (4 x 4 cells of 200 x 120) the game shows with --demo, and sheets.json naming
// what lies in every cell.
void writeCatalogue(const std::string& dir);
}  // namespace art::levels

namespace art::levels {
// Shelves the kits' showcases are made of. `names` in the kit's order; a shelf of no
// pictures only lists its names (spot builds, what draws itself into the level clip).
Shelf propShelf(const std::string& title, const std::string& key, const std::vector<std::string>& names,
                const std::function<Prop(const std::string&)>& prop, const Theme& theme);
// Drawings in stage units (walls, room extras, cards), over the kit's wall colour.
Shelf drawShelf(const std::string& title, const std::string& key, const std::vector<std::string>& names,
                const std::function<Draw(const std::string&)>& draw, const Theme& theme);
// Every inspect window, each drawn with the sample level's lock 1 as its "clueOf" and item
// 1 (a ring) inside; an openable one closed and opened side by side.
Shelf windowShelf(const KitCatalogue<WindowDrawing>& windows);
// Every clue card, each drawn from its sample clue object (JSON text, "at" the stage's middle).
Shelf cardShelf(const KitCatalogue<ClueDrawing>& cards, const std::map<std::string, std::string>& samples,
                const Theme& theme);
Shelf nameShelf(const std::string& title, const std::string& key, const std::vector<std::string>& names,
                const std::map<std::string, std::string>& notes = {});
}  // namespace art::levels
