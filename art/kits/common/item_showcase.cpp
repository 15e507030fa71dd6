// The items' pictures in the kits' catalogue: every icon an item's "art" may name, the same
// in every kit, drawn by the level file's reader from a sample item.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "kits/common/kit_catalogue.h"
#include "levels/data/item_art.h"

namespace art::levels {
namespace {

const RegisterShowcase kShowcase({"items", "Item icons, the same in every kit: an item's \"art\" names one, in a tint.", [] {
  Shelf icons{"Icons", "an item's \"art\": {\"icon\": NAME, \"tint\": TINT}", {}};
  const std::vector<std::string> opening = openingIconNames();
  for (const std::string& name : itemIconNames()) {
    const bool opens = std::find(opening.begin(), opening.end(), name) != opening.end();
    nlohmann::json art = {{"icon", name}};
    if (name == "note") art["clueOf"] = "Z_1_CLIP1";
    else art["tint"] = "brass";
    if (name == "ring") art["stone"] = "sapphire";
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
  Shelf tints = nameShelf("Tints", "an item's \"art\": {\"tint\": NAME} (a ring's \"stone\" too)", itemTintNames());
  return std::vector<Shelf>{icons, tints};
}});

}  // namespace
}  // namespace art::levels
