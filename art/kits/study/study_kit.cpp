// The old study's kit: its things by the names its level file uses, the usual spots built
// from a spot's game keys (the item it needs, the items it offers, its puzzle) and its
// "art" object (the prop, its place, the tap box, where items lie), and the room placed
// scene by scene from the file.
#include <string>

#include "levels/data/level_kits.h"
#include "levels/data/placing.h"
#include "levels/data/item_art.h"
#include "kits/study/study_spots.h"

namespace art::levels::level1 {

KitCatalogue<std::function<Thing(const Entry& spot)>>& studyProps() {
  static KitCatalogue<std::function<Thing(const Entry& spot)>> c("prop of the study");
  return c;
}
KitCatalogue<Draw>& studyExtras() {
  static KitCatalogue<Draw> c("room extra of the study");
  return c;
}
KitCatalogue<SpotBuilder>& studySpots() {
  static KitCatalogue<SpotBuilder> c("spot of the study");
  return c;
}
KitCatalogue<ClueDrawing>& studyClues() {
  static KitCatalogue<ClueDrawing> c("clue of the study");
  return c;
}
KitCatalogue<TargetDrawing>& studyTargets() {
  static KitCatalogue<TargetDrawing> c("swap target of the study");
  return c;
}

StudySpot placedSpot(const Entry& spot) { return placedThing(spot, studyProps().find(spot.at("art"), "prop")(spot)); }

Draw clueOf(const Entry& art, const std::string& key) { return clueFrom(studyClues(), art, key); }

namespace {

StudySpot use(const Entry& spot) {
  StudySpot base = placedSpot(spot);
  Entry a = spot.at("art");
  UseArt u{.needs = spot.integer("needs"), .hit = a.box("hit")};
  if (int item = offeredItem(spot)) {
    u.offers = {item};
    u.picks = {a.point("pick")};
    u.inPicture = {a.point("inPicture")};
  }
  u.clue = clueOf(a);
  return useSpot(base.thing, base.place, base.backing, u);
}

StudySpot swap(const Entry& spot) {
  StudySpot base = placedSpot(spot);
  Entry a = spot.at("art");
  SwapArt s;
  s.needs = spot.integer("needs");
  s.hit = a.box("hit");
  s.puzzle = spot.instance();
  s.puzAt = a.point("puzzleAt", s.puzAt);
  s.puzScale = a.number("puzzleScale", 1);
  s.reward = offeredItem(spot);
  s.inPicture = a.point("inPicture");
  if (a.has("target")) {
    TargetDrawing target = studyTargets().find(a, "target");
    std::vector<int> solution = spot.integers("solution");
    s.target = [target, solution](const Pen& p) { target(p, solution); };
  }
  return swapSpot(base.thing, base.place, base.backing, s);
}

StudySpot lock(const Entry& spot) { return lockSpot(placedSpot(spot), spot); }

// A lock's dials on a card: {"card": "dials", "clueOf": "Z_3_CLIP2", "at": [x, y], "emblem": "floorSafe"}.
Draw dials(const Entry& clue) {
  Entry lock = clue.spotNamed("clueOf");
  std::optional<Thing> emblem;
  if (clue.has("emblem")) emblem = studyProps().find(clue, "emblem")(clue);
  return dialCard(clue.point("at"), lock.integer("faces"), clueValues(clue), emblem ? &*emblem : nullptr);
}

void buildScene(Doc& d, const LevelFile& f, int scene) {
  Entry art = f.scene(scene).at("art");
  Draw extras = art.has("extras") ? studyExtras().find(art, "extras") : Draw{};
  std::vector<StudySpot> spots = sceneSpots(f, scene, studySpots());
  buildStudyScene(d, f.number(), scene, extras, spots);
}

const bool kRegistered = [] {
  studySpots().add("use", use).add("swap", swap).add("lock", lock);
  studyClues().add("dials", dials);
  for (auto [name, make] : std::initializer_list<std::pair<const char*, Thing (*)()>>{
           {"writingDesk", writingDesk}, {"wallCupboard", wallCupboard}, {"musicBoxTable", musicBoxTable},
           {"landscapePainting", landscapePainting}, {"stainedLamp", stainedLamp}, {"shelfLockbox", shelfLockbox},
           {"floorSafe", floorSafe}, {"longcaseClock", longcaseClock}, {"glassDome", glassDome},
           {"candleSconce", candleSconce}, {"doorLock", doorLock}, {"bookBox", bookBox}, {"mosaicPicture", mosaicPicture},
           {"typewriterTable", typewriterTable}, {"lowCupboard", lowCupboard}, {"chessTable", chessTable},
{"marbleBust", marbleBust}, {"owlIdol", owlIdol}, {"inkstand", inkstand},
           {"mantelClock", mantelClock}, {"chimePanel", chimePanel}})
    studyProps().add(name, [make = make](const Entry&) { return make(); });
  // the marble table shows its balls on their goals once solved
  studyProps().add("marbleGameTable", [](const Entry& spot) { return marbleGameTable(spot.integers("goal")); });
  return true;
}();

RegisterKit kit("study", {buildStudyLevel, buildScene});

}  // namespace

}  // namespace art::levels::level1
