/*
 * Builds the shelves of the kits' catalogue and the sample data their pictures need. Shelves pair
 * each name with a note and, where there is something to show, a drawing that runs later, when a
 * sheet is made. Kit drawings that read level data get it from a small made-up level, through
 * entries whose JSON is held here for the rest of the run. Windows of several frames are placed as
 * "name@frame" children, which stand for nothing until the catalogue writer makes those stilled
 * symbols.
 */
#include "kits/common/kit_catalogue.h"

#include <deque>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "levels/room_kit.h"

namespace art::levels {

// The list is built on the first call, so a showcase registered during another source file's
// static initialisation finds it ready.
std::vector<Showcase>& showcases() {
  static std::vector<Showcase> s;
  return s;
}

namespace {

// The locks the sample level's cards and windows point at, in a level the game itself
// would read (the art builder reads every level file through the game's reader).
const char* kSampleScene = R"({"spots": [
  {"kind": "dials", "count": 4, "faces": 6, "solution": [3, 1, 4, 2], "precondition": 1, "solved": 2},
  {"kind": "swap", "tiles": 6, "initial": [2, 1, 4, 3, 6, 5], "solution": [1, 2, 3, 4, 5, 6], "partners": "all", "solved": 3},
  {"kind": "ordered", "count": 4, "solution": [2, 4, 1, 3], "precondition": 1, "solved": 4},
  {"kind": "dials", "count": 3, "faces": 2, "solution": [2, 1, 2], "precondition": 1, "solved": 5},
  {"kind": "balls", "needs": 1, "used": 6, "solved": 7, "goal": [5, 6, 9, 10], "grid": {"cols": 4, "rows": 4}},
  {"kind": "order", "mode": "strict", "buttons": 16, "order": [1, 2, 6, 7, 11, 12, 16], "precondition": 1, "solved": 8}
]})";
// "level" and "scenes" are left out here and filled in by sampleLevelJson. The sample locks use
// flags 1 to 8 and the door 9 and 10, so the ten are all taken.
const char* kSampleLevel = R"({"store": "Kelmoor_Hollows-catalogue", "items": [{"name": "a marble"}], "flags": 10,
  "door": {"scene": 1, "ready": 9, "passed": 10},
  "glow": {"color": "#FFCC33", "alpha": 8, "blurX": 6, "blurY": 6, "strength": 5, "quality": 5}})";

}  // namespace

// Null items keep the one marble; anything else replaces the whole list.
nlohmann::json sampleLevelJson(int level, const nlohmann::json& items) {
  nlohmann::json j = nlohmann::json::parse(kSampleLevel);
  j["level"] = level;
  // A level is two rooms at least: the locks stand in the first, the second is bare.
  j["scenes"] = nlohmann::json::array({nlohmann::json::parse(kSampleScene), {{"spots", {{{"kind", "plain"}}}}}});
  if (!items.is_null()) j["items"] = items;
  return j;
}

const LevelFile& sampleLevel(int level) {
  // Each level number is read once and kept until the program ends, so the reference handed out
  // stays good as more levels are added.
  static std::map<int, std::unique_ptr<LevelFile>> files;
  auto& f = files[level];
  if (!f) {
    nlohmann::json j = sampleLevelJson(level, nullptr);
    f = std::make_unique<LevelFile>("the catalogue's sample level", std::move(j));
  }
  return *f;
}

Entry sampleEntry(const std::string& where, const std::string& text) {
  // Growing a deque at its end leaves references to earlier elements valid, so an Entry made from
  // held.back() is not upset by later calls; a vector could move its elements. Nothing is ever
  // removed, so each call keeps one more parsed text.
  static std::deque<nlohmann::json> held;
  held.push_back(nlohmann::json::parse(text));
  return Entry(sampleLevel(1), where, held.back());
}

void drawPropExhibit(Symbol& s, const Prop& p, const std::string& wall, const std::string& floor) {
  Pen pen(s);
  pen.add({rect(0, 0, 800, 480, wall), rect(0, 400, 800, 80, floor)});
  // A prop that opens shows both its looks: as found, and opened.
  if (p.opened) {
    // The shadows sit under the middles of the two boxes: 40 + 350 / 2 = 215 and 410 + 350 / 2 =
    // 585. The boxes end at 30 + 370 = 400, where the floor begins, so a change to one set of
    // numbers needs the others to follow.
    floorShadow(pen, 215, 400, 300);
    floorShadow(pen, 585, 400, 300);
    p.draw(fitted(pen, p.w, p.h, 40, 30, 350, 370));
    p.opened(fitted(pen, p.w, p.h, 410, 30, 350, 370));
    return;
  }
  floorShadow(pen, 400, 400, 420);
  p.draw(fitted(pen, p.w, p.h, 120, 30, 560, 370));
}

// Only the name is placed here: the window itself has to be drawn into the same document, or the
// catalogue writer throws for want of it.
void drawWindowExhibit(Doc&, Symbol& s, const std::string& windowSymbol, int frame) {
  Pen pen(s);
  pen.add({rect(0, 0, 800, 480, "#3a3430"), rect(0, 0, 800, 480, "#00000088")});
  // The catalogue writer stills the window's symbol at that frame (name@frame).
  s.child("window", windowSymbol + "@" + std::to_string(frame), 0, 0);
}

}  // namespace art::levels

namespace art::levels {

Shelf propShelf(const std::string& title, const std::string& key, const std::vector<std::string>& names,
                const std::function<Prop(const std::string&)>& prop, const Theme& theme) {
  Shelf sh{title, key, {}};
  for (const std::string& n : names) {
    // The prop is made while the shelf is built, and the drawing keeps copies of it and of the
    // theme, since it runs after this call has returned.
    Prop p = prop(n);
    sh.exhibits.push_back({n, p.opened ? "opens: as found, and opened" : "",
                           [p, theme](Doc&, Symbol& s) { drawPropExhibit(s, p, theme.wall, theme.floor); }});
  }
  return sh;
}

Shelf drawShelf(const std::string& title, const std::string& key, const std::vector<std::string>& names,
                const std::function<Draw(const std::string&)>& draw, const Theme& theme) {
  Shelf sh{title, key, {}};
  for (const std::string& n : names) {
    Draw d = draw(n);
    sh.exhibits.push_back({n, "", [d, theme](Doc&, Symbol& s) {
                             Pen p(s);
                             p.add(rect(0, 0, 800, 480, theme.wallDeep));
                             d(p);
                           }});
  }
  return sh;
}

Shelf windowShelf(const KitCatalogue<WindowDrawing>& windows) {
  constexpr int kLevel = 9;  // the sample level's symbols, L9_...
  Shelf sh{"Item windows", "a window's \"art\": {\"draw\": NAME}", {}};
  for (const std::string& n : windows.names()) {
    WindowDrawing draw = windows.get(n);
    // An opening window holds the item it "contains"; some can instead show a slip with a
    // lock's numbers (no item, a "clueOf"). Try the slip once, to say which.
    bool slip = false;
    {
      // The trial goes into a document that is thrown away, so nothing of it reaches a sheet.
      Doc trial("the catalogue's trial window");
      Entry art = sampleEntry("windows[0]: art", R"({"draw": ")" + n + R"(", "clueOf": "Z_1_CLIP1", "words": "by the fern"})");
      try {
        draw(trial, {"L9_in_" + n, kLevel, art, 0});
        // Offering item 0 leaves the clue as the only content. More than one frame then means the
        // window opened on a slip; a still window has one frame, and a container without a slip
        // throws, and both leave this false.
        slip = trial.symbol("L9_in_" + n).frameCount() > 1;
      } catch (const std::exception&) {
      }
    }
    const std::string note = slip ? "opens on the item it \"contains\", or with no item on a slip showing its \"clueOf\" lock's numbers"
                                  : "";
    sh.exhibits.push_back({n, note, [draw, n, slip](Doc& d, Symbol& s) {
                             const std::string symbol = "L9_in_" + n;
                             Entry art = sampleEntry("windows[0]: art", R"({"draw": ")" + n + R"(", "clueOf": "Z_1_CLIP1", "words": "by the fern"})");
                             // Pick 1 is the item offered in the draw below. Windows sharing a
                             // sheet share this symbol too, as samplePick draws it only once.
                             samplePick(d, kLevel, R"({"icon": "ring", "tint": "silver", "stone": "sapphire"})", 1);
                             draw(d, {symbol, kLevel, art, 1});
                             const int frames = d.symbol(symbol).frameCount();
                             Pen pen(s);
                             pen.add(rect(0, 0, 800, 480, "#2a2622"));
                             // A window that does not open is shown whole, at full size.
                             if (frames <= 1) {
                               s.child("window", symbol, 0, 0);
                               return;
                             }
                             if (!slip) {
                               // closed, then opened with what it holds
                               s.child("closed", symbol + "@1", -20, 120).scale(0.5);
                               // At half scale each picture is 400 wide, so -20 and 380 set them
                               // edge to edge; the last frame is the one where the window stands
                               // open.
                               s.child("opened", symbol + "@" + std::to_string(frames), 380, 120).scale(0.5);
                               return;
                             }
                             // closed, opened on the item, opened on the slip
                             draw(d, {symbol + "_clue", kLevel, art, 0});
                             // The slip version is a second symbol with its own name, so both
                             // stand in one document, and its length is read separately as it need
                             // not match the item version's.
                             const int clueFrames = d.symbol(symbol + "_clue").frameCount();
                             s.child("closed", symbol + "@1", -30, 150).scale(0.36);
                             s.child("opened", symbol + "@" + std::to_string(frames), 250, 150).scale(0.36);
                             s.child("slip", symbol + "_clue@" + std::to_string(clueFrames), 530, 150).scale(0.36);
                           }});
  }
  return sh;
}

Shelf cardShelf(const KitCatalogue<ClueDrawing>& cards, const std::map<std::string, std::string>& samples,
                const Theme& theme) {
  Shelf sh{"Clue cards", "a spot's \"art\": {\"clue\": {\"card\": NAME, \"clueOf\": \"Z_<spot>_CLIP<scene>\", ...}}", {}};
  for (const std::string& n : cards.names()) {
    auto it = samples.find(n);
    // A card registered without a sample stops the catalogue here, so a new card needs an entry in
    // its kit's samples as well.
    if (it == samples.end()) throw std::logic_error("the catalogue has no sample clue for the card \"" + n + "\"");
    Draw d = cards.get(n)(sampleEntry("clue " + n, it->second));
    // The sample's text doubles as the note, showing a reader the very JSON that made the picture.
    sh.exhibits.push_back({n, it->second, [d, theme](Doc&, Symbol& s) {
                             Pen p(s);
                             p.add(rect(0, 0, 800, 480, theme.wallDeep));
                             d(p);
                           }});
  }
  return sh;
}

Shelf nameShelf(const std::string& title, const std::string& key, const std::vector<std::string>& names,
                const std::map<std::string, std::string>& notes) {
  Shelf sh{title, key, {}};
  for (const std::string& n : names) {
    auto it = notes.find(n);
    // The empty drawing marks a name with no picture: the catalogue writer lists it and gives it
    // no cell.
    sh.exhibits.push_back({n, it == notes.end() ? "" : it->second, {}});
  }
  return sh;
}

}  // namespace art::levels
