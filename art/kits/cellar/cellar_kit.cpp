// The cellar's kit: its things by the names its level file uses, the usual spots built
// from a spot's game keys (the item it needs, the items it offers, its puzzle) and its
// "art" object (the thing, its place, the tap box, where items lie), and the room placed
// scene by scene from the file.
#include <string>

#include "levels/data/item_art.h"
#include "levels/data/level_kits.h"
#include "kits/cellar/cellar_spots.h"

namespace art::levels::level2 {

KitCatalogue<std::function<Thing()>>& cellarProps() {
  static KitCatalogue<std::function<Thing()>> c("thing of the cellar");
  return c;
}
KitCatalogue<Draw>& cellarExtras() {
  static KitCatalogue<Draw> c("room extra of the cellar");
  return c;
}
KitCatalogue<Overlay>& cellarOvers() {
  static KitCatalogue<Overlay> c("room overlay of the cellar");
  return c;
}
KitCatalogue<SpotBuilder>& cellarSpots() {
  static KitCatalogue<SpotBuilder> c("spot of the cellar");
  return c;
}
KitCatalogue<ClueDrawing>& cellarClues() {
  static KitCatalogue<ClueDrawing> c("clue of the cellar");
  return c;
}

CellarSpot placedSpot(const Entry& spot) { return placedThing(spot, cellarProps().find(spot.at("art"), "prop")()); }

Draw clueOf(const Entry& art, const std::string& key) { return clueFrom(cellarClues(), art, key); }

namespace {

CellarSpot use(const Entry& spot) {
  CellarSpot base = placedSpot(spot);
  Entry a = spot.at("art");
  UseArt u{.needs = spot.integer("needs"), .hit = a.box("hit"), .offers = offeredItems(spot)};
  if (!u.offers.empty()) {
    u.picks = a.points("picks");
    u.inPicture = a.points("inPicture");
    if (u.picks.size() != u.offers.size()) a.fail("picks", "wants one place for each item offered");
    if (u.inPicture.size() != u.offers.size()) a.fail("inPicture", "wants one place for each item offered");
  }
  u.clue = clueOf(a);
  return useSpot(base.thing, base.place, base.backing, u);
}

CellarSpot lid(const Entry& spot) {
  CellarSpot base = placedSpot(spot);
  Entry a = spot.at("art");
  LidArt l{.needs = spot.integer("needs"), .hit = a.box("hit"), .offers = offeredItem(spot)};
  if (l.offers) {
    l.pick = a.point("pick");
    l.inPicture = a.point("inPicture");
  }
  l.clue = clueOf(a);
  return lidSpot(base.thing, base.place, base.backing, l);
}

CellarSpot reveal(const Entry& spot) {
  CellarSpot base = placedSpot(spot);
  Entry a = spot.at("art");
  return revealSpot(base.thing, base.place, base.backing,
                    {.offers = offeredItem(spot), .pick = a.point("pick"), .inPicture = a.point("inPicture")});
}

CellarSpot lock(const Entry& spot) { return lockSpot(placedSpot(spot), spot); }

// A lock's dials on a card under a line of words:
// {"card": "dials", "clueOf": "Z_5_CLIP4", "at": [x, y], "title": "the strongbox by the sink"}.
Draw dials(const Entry& clue) {
  Entry lock = clue.spotNamed("clueOf");
  return dialCard(clue.point("at"), lock.integer("faces"), clueValues(clue), clue.text("title"));
}

void buildScene(Doc& d, const LevelFile& f, int scene) {
  Entry art = f.scene(scene).at("art");
  Draw extras = art.has("extras") ? cellarExtras().find(art, "extras") : Draw{};
  std::vector<CellarSpot> spots = sceneSpots(f, scene, cellarSpots());
  buildCellarScene(d, f.number(), scene, extras, spots);
  if (art.has("over")) cellarOvers().find(art, "over")(d, f.number(), scene);
}

const bool kRegistered = [] {
  cellarSpots().add("use", use).add("lid", lid).add("reveal", reveal).add("lock", lock);
  cellarClues().add("dials", dials);
  return true;
}();

RegisterKit kit("cellar", {buildCellarLevel, buildScene});

}  // namespace

}  // namespace art::levels::level2
