// The kits' catalogue as stages the game draws: every exhibit of every kit's showcase in a
// cell of a sheet, the sheets written as demo stages (the game's --demo shows the symbol
// "Demo"), so the pictures come from the game's own renderer (tools/kit_catalogue.py).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "kits/common/kit_catalogue.h"
#include "levels/data/item_art.h"

namespace art::levels {

namespace {

using nlohmann::json;

// Four by four cells of 200 by 120 tile the 800 by 480 stage exactly. Both sides are a quarter of
// the stage's, which is why the one scale, kCellW / 800, also fits the height; changing one size
// means changing the other with it.
constexpr int kCols = 4, kRows = 4;
constexpr double kCellW = 200, kCellH = 120;

// Both ends of "frames" count: [3, 5] shows on 3, 4 and 5. A thing without the key shows on every
// frame.
bool onFrame(const json& thing, int frame) {
  if (!thing.contains("frames")) return true;
  const json& f = thing["frames"];
  return f[0].get<int>() <= frame && frame <= f[1].get<int>();
}

// A symbol stilled at one of its frames: what that frame shows, with children where their
// key frames put them, as a symbol of one frame.
json stilled(const json& s, int frame) {
  json out = s;
  out["frames"] = 1;
  out.erase("labels");
  out.erase("autoplay");
  json shapes = json::array(), children = json::array();
  for (const json& sh : s.value("shapes", json::array()))
    if (onFrame(sh, frame)) {
      json c = sh;
      c.erase("frames");
      shapes.push_back(c);
    }
  for (const json& ch : s.value("children", json::array()))
    if (onFrame(ch, frame)) {
      json c = ch;
      c.erase("frames");
      if (c.contains("keys")) {
        // The last key in list order that is not past the frame wins, so this relies on keys in
        // rising order: with keys at 1, 4 and 9, frame 6 takes the one at 4. Before the first key
        // the child keeps its own values, as it does for a field the key lacks.
        const json* at = nullptr;
        for (const json& k : c["keys"])
          if (k["frame"].get<int>() <= frame) at = &k;
        if (at)
          for (const char* key : {"at", "alpha", "scale"})
            if (at->contains(key)) c[key] = (*at)[key];
        c.erase("keys");
      }
      children.push_back(c);
    }
  out["shapes"] = shapes;
  out["children"] = children;
  return out;
}

// Makes every stilled symbol a child names ("name@frame").
void addStilled(json& symbols) {
  // Names are gathered first, because the second loop adds to the same object that this one walks.
  std::vector<std::pair<std::string, std::string>> wanted;
  for (auto& [name, s] : symbols.items())
    for (const json& c : s.value("children", json::array())) {
      std::string sym = c["symbol"];
      auto at = sym.rfind('@');
      if (at != std::string::npos) wanted.emplace_back(sym, sym.substr(0, at));
    }
  for (auto& [name, base] : wanted) {
    // Checked before the lookup, since operator[] on a missing name would add a null symbol.
    if (!symbols.contains(base)) throw std::logic_error("the catalogue stills " + base + ", which nothing drew");
    symbols[name] = stilled(symbols[base], std::stoi(name.substr(name.rfind('@') + 1)));
  }
}

// "Item windows" becomes "item-windows". The manifest's entries and the sheets' cell lists both
// build picture paths with it, so the two agree.
std::string slug(std::string s) {
  std::string out;
  for (char c : s) out += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
  return out;
}

}  // namespace

void samplePick(Doc& d, int level, const std::string& itemArtJson, int k) {
  // The first art drawn for an item number stays for the whole document, so exhibits sharing a
  // sheet can each ask for it.
  if (d.has(pickName(level, k))) return;
  // The item as the sample level's one item: a level holds at most 31.
  json items = json::array({{{"art", json::parse(itemArtJson)}}});
  LevelFile f("the catalogue's sample items", sampleLevelJson(level, items));
  ItemArt a = itemArt(f, 1);
  a.icon(Pen(d.symbol(pickName(level, k))).at(0, 0, 1.4));
}

void writeCatalogue(const std::string& dir) {
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(dir) / "sheets");
  std::vector<Showcase> all = showcases();
  std::sort(all.begin(), all.end(), [](const Showcase& a, const Showcase& b) { return a.kit < b.kit; });
  json manifest = json::array();
  for (const Showcase& sc : all) {
    json kit = {{"kit", sc.kit}, {"about", sc.about}, {"shelves", json::array()}, {"sheets", json::array()}};
    struct Cell {
      const Exhibit* exhibit;
      std::string shelf;
    };
    // The cells point into these shelves, so the vector has to outlive them and stay unchanged
    // until the sheets are drawn.
    std::vector<Shelf> shelves = sc.shelves();
    std::vector<Cell> cells;
    for (const Shelf& sh : shelves) {
      json names = json::array();
      for (const Exhibit& e : sh.exhibits) {
        json entry = {{"name", e.name}, {"note", e.note}};
        // An exhibit without a drawing takes no cell and gets no "picture"; the manifest still
        // lists its name and note.
        if (e.draw) {
          cells.push_back({&e, sh.title});
          entry["picture"] = slug(sh.title) + "/" + e.name + ".png";
        }
        names.push_back(entry);
      }
      kit["shelves"].push_back({{"title", sh.title}, {"key", sh.key}, {"exhibits", names}});
    }
    const std::size_t perSheet = kCols * kRows;
    // 35 cells make sheets starting at 0, 16 and 32, the last with three cells; a kit with no
    // drawings gets no sheet.
    for (std::size_t first = 0; first < cells.size(); first += perSheet) {
      // A new document for each sheet lets names such as "Catalogue_0" and the windows' fixed
      // symbol names come round again without clashing.
      Doc d("demo.json");
      d.symbol("CatalogueNothing");
      Symbol& root = d.symbol("Demo");
      root.add(rect(0, 0, 800, 480, "#202020"));
      // the demo stage's own two children, out of sight
      root.child("lamp", "CatalogueNothing", -1000, -1000);
      root.child("box", "CatalogueNothing", -1000, -1000);
      json cellList = json::array();
      for (std::size_t i = first; i < std::min(cells.size(), first + perSheet); ++i) {
        const std::size_t c = i - first;
        const std::string name = "Catalogue_" + std::to_string(c);
        // The mask keeps a drawing that spills over the stage out of the neighbouring cells.
        Symbol& cell = d.symbol(name).mask(0, 0, 800, 480);
        cells[i].exhibit->draw(d, cell);
        double x = static_cast<double>(c % kCols) * kCellW, y = static_cast<double>(c / kCols) * kCellH;
        root.child("cell" + std::to_string(c), name, x, y).scale(kCellW / 800);
        cellList.push_back({{"x", x}, {"y", y}, {"w", kCellW}, {"h", kCellH},
                            {"picture", slug(cells[i].shelf) + "/" + cells[i].exhibit->name + ".png"}});
      }
      // Stilling works on the finished JSON, after the sheet's cells are drawn, because a
      // "name@frame" child may be named before its base is complete.
      json doc = d.toJson();
      addStilled(doc["symbols"]);
      std::string sheet = sc.kit + "-" + std::to_string(first / perSheet + 1);
      fs::create_directories(fs::path(dir) / "sheets" / sheet);
      std::ofstream out(fs::path(dir) / "sheets" / sheet / "demo.json");
      out << doc.dump() << "\n";
      if (!out) throw std::runtime_error("cannot write the catalogue sheet " + sheet);
      kit["sheets"].push_back({{"dir", "sheets/" + sheet}, {"cells", cellList}});
    }
    manifest.push_back(kit);
  }
  std::ofstream out(fs::path(dir) / "sheets.json");
  out << manifest.dump(1) << "\n";
  if (!out) throw std::runtime_error("cannot write sheets.json");
}

}  // namespace art::levels
