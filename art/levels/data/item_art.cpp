/*
 * Turns the "art" objects of a level file into drawing functions for its items and draws its
 * inspect windows. Two catalogues, each built on first use, map names to tints and to icons; every
 * icon is wrapped to take the same Look, whatever arguments its drawing function wants. itemArt
 * fills a Look from the file and binds it to the chosen icon, while levelArtOf gathers the items
 * and then draws the windows into the document. An unknown name fails through Catalogue::find,
 * which reports the field that asked for it.
 */
#include "levels/data/item_art.h"

#include <functional>

#include "common/icons.h"
#include "levels/data/catalogue.h"

namespace art::levels {

namespace {

using icons::Tint;

// The settings an icon may need, gathered so that icons of different signatures fit one Icon type.
// It is copied into the drawing closures.
struct Look {
  const Tint* tint;
  // Read by the ring alone.
  const Tint* stone;
  // Read by the icons of kOpening alone.
  bool open;
  // The text on a note; the other icons ignore it.
  std::string writing;
};
using Icon = std::function<void(const Pen&, const Look&)>;

// Built once, on the first call. It holds pointers to the tints in icons, not copies, and a name
// listed twice would throw std::logic_error from add.
const Catalogue<const Tint*>& tints() {
  static const Catalogue<const Tint*> c = [] {
    Catalogue<const Tint*> t("tint");
    using namespace icons;
    for (auto [name, tint] : std::initializer_list<std::pair<const char*, const Tint*>>{
             {"brass", &brass}, {"iron", &iron}, {"copper", &copper}, {"silver", &silver}, {"ruby", &ruby},
             {"emerald", &emerald}, {"sapphire", &sapphire}, {"leather", &leather}, {"oak", &oak},
             {"parchment", &parchment}, {"wax", &wax}, {"crimson", &crimson}, {"forest", &forest}, {"gold", &gold},
             {"ebony", &ebony}, {"steelBlue", &steelBlue}, {"amber", &amber}, {"rose", &rose}, {"violet", &violet},
             {"moss", &moss}})
      t.add(name, tint);
    return t;
  }();
  return c;
}

using Opening = void (*)(const Pen&, const Tint&, bool);
// The icons drawn closed or opened (an item's "art" {"opens": true}).
constexpr std::pair<const char*, Opening> kOpening[] = {
    {"puzzleBox", icons::puzzleBox}, {"pouch", icons::pouch}, {"tin", icons::tin}, {"locket", icons::locket}};

const Catalogue<Icon>& iconsByName() {
  static const Catalogue<Icon> c = [] {
    Catalogue<Icon> i("icon");
    using Plain = void (*)(const Pen&, const Tint&);
    // The wrapper copies the function pointer with an init capture, as a structured binding cannot
    // be captured by plain name before C++20.
    for (auto [name, draw] : std::initializer_list<std::pair<const char*, Plain>>{
             {"key", icons::key}, {"bigKey", icons::bigKey}, {"coin", icons::coin}, {"gem", icons::gem},
             {"screwdriver", icons::screwdriver}, {"gear", icons::gear}, {"candle", icons::candle},
             {"lens", icons::lens}, {"quill", icons::quill}, {"book", icons::book}, {"scroll", icons::scroll},
             {"matchbox", icons::matchbox}, {"oilCan", icons::oilCan}, {"knight", icons::knight},
             {"wrench", icons::wrench}, {"nut", icons::nut}, {"battery", icons::battery}, {"fuse", icons::fuse},
             {"filamentBulb", icons::filamentBulb}, {"hammer", icons::hammer}, {"pliers", icons::pliers},
             {"spring", icons::spring}, {"valveWheel", icons::valveWheel}, {"rope", icons::rope},
             {"magnet", icons::magnet}, {"crank", icons::crank}, {"leverHandle", icons::leverHandle},
             {"torch", icons::torch}, {"wateringCan", icons::wateringCan}, {"seedPacket", icons::seedPacket},
             {"trowel", icons::trowel}, {"flower", icons::flower}, {"mushroom", icons::mushroom},
             {"acorn", icons::acorn}, {"snailShell", icons::snailShell}, {"butterfly", icons::butterfly},
             {"pinecone", icons::pinecone}, {"leaf", icons::leaf}, {"jar", icons::jar}, {"shears", icons::shears},
             {"egg", icons::egg}, {"lantern", icons::lantern}})
      i.add(name, [draw = draw](const Pen& p, const Look& l) { draw(p, *l.tint); });
    // Same wrapping, with the open state passed on as the third argument.
    for (auto [name, draw] : kOpening)
      i.add(name, [draw = draw](const Pen& p, const Look& l) { draw(p, *l.tint, l.open); });
    i.add("ring", [](const Pen& p, const Look& l) { icons::ring(p, *l.tint, *l.stone); });
    i.add("note", [](const Pen& p, const Look& l) { icons::note(p, l.writing); });
    return i;
  }();
  return c;
}

}  // namespace

// The reference stays good because the catalogue is a function static.
const std::vector<std::string>& itemIconNames() { return iconsByName().namesInOrder(); }

std::vector<std::string> openingIconNames() {
  std::vector<std::string> out;
  for (auto [name, draw] : kOpening) out.emplace_back(name);
  return out;
}

const std::vector<std::string>& itemTintNames() { return tints().namesInOrder(); }

std::vector<int> clueValues(const Entry& clue, const std::string& key) {
  Entry lock = clue.spotNamed(key);
  // A "solution" wins over an "order". Entry::has also asks whether the lock's kind declares the
  // key, so an undeclared one is passed over. A lock with "order": [3, 1, 2] gives {3, 1, 2}.
  if (lock.has("solution")) return lock.integers("solution");  // dials, swap tiles
  if (lock.has("order")) return lock.integers("order");        // presses in order
  clue.fail(key, "names " + clue.text(key) + ", which has neither a \"solution\" nor an \"order\"");
}

ItemArt itemArt(const LevelFile& f, int k) {
  Entry a = f.item(k).at("art");
  const Icon& icon = iconsByName().find(a, "icon");
  // The sapphire stands when the entry names no stone.
  Look look{&icons::brass, &icons::sapphire, false, ""};
  // A note is drawn without a tint, so it may leave the field out; for other icons a missing
  // "tint" is an error.
  if (a.text("icon") != "note") look.tint = tints().find(a, "tint");
  if (a.has("stone")) look.stone = tints().find(a, "stone");
  // The digits are joined without separators: a solution of [4, 0, 7] is written as 407.
  if (a.has("clueOf"))
    for (int v : clueValues(a)) look.writing += std::to_string(v);
  ItemArt art;
  // The icon and the look are captured by value, since the look is a local and the closure
  // outlives this call.
  art.icon = [icon, look](const Pen& p) { icon(p, look); };
  // The opened picture gets its own copy of the look, so the closed one keeps open at false.
  // Without "opens", art.changed stays as ItemArt sets it up.
  if (a.flag("opens", false)) {
    Look open = look;
    open.open = true;
    art.changed = [icon, open](const Pen& p) { icon(p, open); };
  }
  return art;
}

std::vector<ItemArt> itemArts(const LevelFile& f) {
  std::vector<ItemArt> out;
  // Items count from 1 in the file, so item k lands at index k - 1.
  for (int k = 1; k <= f.itemCount(); ++k) out.push_back(itemArt(f, k));
  return out;
}

LevelArt levelArtOf(Doc& d, const LevelFile& f, const Theme& theme, const Catalogue<WindowDrawing>& windows,
                    bool stillApart) {
  LevelArt a;
  a.n = f.number();
  a.scenes = f.sceneCount();
  a.theme = theme;
  a.items = itemArts(f);
  // The list is required: a level file without "windows" fails here, while an empty list gives no
  // windows.
  std::vector<Entry> list = f.top().list("windows");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Entry& win = list[i];
    Entry art = win.at("art");
    bool openable = win.text("kind") == "openable";
    // Numbers count from 1. In level 3 the second window is L3_in_2 when it is openable or
    // stillApart is off; a still one set apart that draws "map" is L3_win_map.
    std::string symbol = "L" + std::to_string(a.n) +
                         (openable || !stillApart ? "_in_" + std::to_string(i + 1) : "_win_" + art.text("draw"));
    // Drawn into the document at once, under the same symbol name that is recorded below. A window
    // with no "contains" passes 0.
    windows.find(art, "draw")(d, {symbol, a.n, art, win.integer("contains", 0)});
    a.windows.push_back({win.integer("item"), symbol, openable});
  }
  return a;
}

}  // namespace art::levels
