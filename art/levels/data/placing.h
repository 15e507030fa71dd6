// Reading where a prop stands from a spot's "art" object, and what a kit looks up by name
// for a scene: the spots' builders and the clue cards.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "levels/data/catalogue.h"
#include "levels/data/level_file.h"
#include "levels/room_kit.h"

namespace art::levels {

// The backing an "art" object names: "wall", "floor" or "table".
Backing backingOf(const Entry& art);

// The one item a spot offers, or 0 ("offers" may be a number or a list of one).
int offeredItem(const Entry& spot);
// Every item a spot offers (none when it has no "offers").
std::vector<int> offeredItems(const Entry& spot);

// A clue card of a kit, drawn from its "clue" object.
using ClueDrawing = std::function<Draw(const Entry& clue)>;
// The clue an "art" object's field `key` describes, drawn by the card its "card" names, or none.
Draw clueFrom(const Catalogue<ClueDrawing>& cards, const Entry& art, const std::string& key);

// The spots of a scene of a level file, spot n at n - 1, each built by the builder its
// "art" names by "build" and holding its kind, whose labels its art carries.
template <class S>
std::vector<S> sceneSpots(const LevelFile& f, int scene, const Catalogue<std::function<S(const Entry&)>>& builds) {
  std::vector<S> spots;
  for (int n = 1; n <= f.spotCount(scene); ++n) {
    Entry spot = f.spot(scene, n);
    S built = builds.find(spot.at("art"), "build")(spot);
    built.kind = {spot.kind(), f.path().string() + ": " + spot.where()};
    spots.push_back(std::move(built));
  }
  return spots;
}

}  // namespace art::levels
