// The items' pictures in the kits' catalogue: every icon an item's "art" may name, the same
// in every kit, drawn by the level file's reader from a sample item.
#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "kits/common/kit_catalogue.h"

namespace art::levels {
namespace {

// The icons of common/icons.h by the names an item's "art" gives them (an icon added
// there and to the reader is added here, or the catalogue leaves it out).
const char* const kIcons[] = {
    "key", "bigKey", "coin", "gem", "screwdriver", "gear", "candle", "lens", "quill", "book", "scroll", "matchbox",
    "oilCan", "knight", "wrench", "nut", "battery", "fuse", "filamentBulb", "hammer", "pliers", "spring",
    "valveWheel", "rope", "magnet", "crank", "leverHandle", "torch", "wateringCan", "seedPacket", "trowel", "flower",
    "mushroom", "acorn", "snailShell", "butterfly", "pinecone", "leaf", "jar", "shears", "egg", "lantern",
    "puzzleBox", "pouch", "tin", "locket", "ring", "note"};
// Icons that open (an item's "art" {"opens": true}): shown closed and opened.
const char* const kOpening[] = {"puzzleBox", "pouch", "tin", "locket"};

const RegisterShowcase kShowcase({"items", "Item icons, the same in every kit: an item's \"art\" names one, in a tint.", [] {
  Shelf icons{"Icons", "an item's \"art\": {\"icon\": NAME, \"tint\": TINT}", {}};
  for (const char* name : kIcons) {
    bool opens = std::find_if(std::begin(kOpening), std::end(kOpening), [&](const char* o) { return std::string(o) == name; }) != std::end(kOpening);
    nlohmann::json art = {{"icon", name}};
    if (std::string(name) == "note") art["clueOf"] = "Z_1_CLIP1";
    else art["tint"] = "brass";
    if (std::string(name) == "ring") art["stone"] = "sapphire";
    if (opens) art["opens"] = true;
    const std::string text = art.dump();
    icons.exhibits.push_back({name, text, [text](Doc&, Symbol& s) {
                                // The icon as the sample level's one item: a level holds at most 31.
                                nlohmann::json items = nlohmann::json::array({{{"art", nlohmann::json::parse(text)}}});
                                LevelFile f("the catalogue's sample items", sampleLevelJson(9, items));
                                ItemArt a = itemArt(f, 1);
                                Pen p(s);
                                p.add(rect(0, 0, 800, 480, "#2a2622"));
                                if (a.changed) {
                                  a.icon(p.at(250, 240, 5));
                                  a.changed(p.at(550, 240, 5));
                                } else {
                                  a.icon(p.at(400, 240, 6));
                                }
                              }});
  }
  Shelf tints = nameShelf("Tints", "an item's \"art\": {\"tint\": NAME} (a ring's \"stone\" too)",
                          {"brass", "iron", "copper", "silver", "ruby", "emerald", "sapphire", "leather", "oak", "parchment",
                           "wax", "crimson", "forest", "gold", "ebony", "steelBlue", "amber", "rose", "violet", "moss"});
  return std::vector<Shelf>{icons, tints};
}});

}  // namespace
}  // namespace art::levels
