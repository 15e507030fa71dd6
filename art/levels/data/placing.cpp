/*
 * Turns fields of a spot's data into values the scene builders can use, failing on a bad value and
 * treating absent offers or clues as none.
 */
#include "levels/data/placing.h"

namespace art::levels {

Backing backingOf(const Entry& art) {
  std::string b = art.text("backing");
  if (b == "wall") return Backing::Wall;
  if (b == "floor") return Backing::Floor;
  if (b == "table") return Backing::Table;
  // Relies on fail not returning, as there is no Backing to give for another word.
  art.fail("backing", "wants \"wall\", \"floor\" or \"table\", not \"" + b + "\"");
}

std::vector<int> offeredItems(const Entry& spot) { return spot.has("offers") ? spot.integers("offers") : std::vector<int>{}; }

int offeredItem(const Entry& spot) {
  std::vector<int> items = offeredItems(spot);
  if (items.size() > 1) spot.fail("offers", "this spot shows one item offered, not " + std::to_string(items.size()));
  return items.empty() ? 0 : items[0];
}

Draw clueFrom(const Catalogue<ClueDrawing>& cards, const Entry& art, const std::string& key) {
  if (!art.has(key)) return {};
  Entry clue = art.at(key);
  // The card name finds the builder, which is then called with the clue object itself.
  return cards.find(clue, "card")(clue);
}

}  // namespace art::levels
