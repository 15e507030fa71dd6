// The level clip in the study's look: the items as the level file draws them, and the
// inspect windows its "art" names (level 1: a carved puzzle box with a code card inside,
// and a leather pouch holding a ring).
#include <map>
#include <stdexcept>

#include "common/icons.h"
#include "common/palette.h"
#include "levels/data/item_art.h"
#include "kits/common/container_window.h"
#include "kits/study/study_theme.h"
#include "kits/study/study_spots.h"
#include "levels/level_frame.h"

namespace art::levels::level1 {
namespace {

// The puzzle box. Its lid lifts away and a card rises with the digits of the lock its
// "clueOf" names.
void puzzleBoxWindow(Doc& d, const WindowData& w) {
  // The body and mouth are drawn in window coordinates, but the lid is drawn around its own
  // origin, because it is placed at lidFrom and travels to lidTo. Moving the box therefore means
  // shifting lidFrom too, not the lid's points.
  containerWindow(
      d, w,
      {.body =
           [](const Pen& p) {
             // The front is a plain rectangle, and the side slants back from its right edge by 50
             // across and 36 up. The mouth and lid repeat that slant, so all three must change
             // together or the closed box shows gaps.
             p.add({ellipse(270, 380, 360, 40, "#00000050"), rect(290, 250, 280, 146, "#a8743f"),
                    poly({{570, 250}, {620, 214}, {620, 360}, {570, 396}}, "#5a3719"),
                    rect(290, 250, 280, 146).stroke("#3a2415", 3), rect(318, 276, 224, 96, "#8a5a2e"),
                    rect(330, 288, 200, 72, "#c99058"), rect(330, 288, 200, 72).stroke("#5a3719", 2)});
             // The bars start at x 342, 390, 438 and 486 and are 32 wide, so the last ends at 518.
             // That leaves 12 on either side within the panel, which runs from 330 to 530.
             for (int i = 0; i < 4; ++i) p.add(rect(342 + i * 48, 300, 32, 48, i % 2 ? "#e0b070" : "#7a4a22"));
             p.add({rect(418, 380, 24, 12, "#f0c040")});
           },
       .mouth =
           [](const Pen& p) {
             // The opening uses the top corners of the front and side drawn in the body: 290 to
             // 570 along y 250, and 340 to 620 along y 214.
             p.add({poly({{290, 250}, {570, 250}, {620, 214}, {340, 214}}, "#24150b"),
                    poly({{300, 248}, {566, 248}, {608, 218}, {342, 218}}).stroke("#5a3719", 2)});
           },
       .lid =
           [](const Pen& p) {
             // Placed at lidFrom (430, 232), the front edge runs from x 290 to 570 and the 18-high
             // band ends at y 250, exactly on the top of the body. The back corner lands at x 620
             // and its side reaches y 214, meeting the body's side.
             p.add({poly({{-140, 0}, {140, 0}, {190, -36}, {-90, -36}}, "#dcae76"),
                    poly({{-140, 0}, {140, 0}, {190, -36}, {-90, -36}}).stroke("#3a2415", 3),
                    rect(-140, 0, 280, 18, "#a8743f"), poly({{140, 0}, {190, -36}, {190, -18}, {140, 18}}, "#5a3719"),
                    poly({{-30, -10}, {0, -28}, {60, -28}, {30, -10}}, "#f0c040")});
           },
       .lidFrom = {430, 232},
       .lidTo = {640, 110},
       .lidScale = 0.8,
       .tap = {280, 190, 350, 215},
       .slip = [](const std::vector<int>& digits) -> Draw {
         // The digits are copied into the returned drawing, which runs after this function has
         // returned, when a captured reference might no longer be valid.
         return [digits](const Pen& p) {
           p.add({rrect(334, 92, 232, 130, 10, "#00000040"), rrect(330, 86, 232, 130, 10, "#f6ecd2"),
                  rrect(330, 86, 232, 130, 10).stroke("#9c7a45", 2)});
           for (std::size_t i = 0; i < digits.size(); ++i) {
             // Tiles are 44 wide with gaps of 8. Four of them start at 346, 398, 450 and 502 and
             // end at 546, leaving 16 on each side of the card (330 to 562). A fifth would end at
             // 598, beyond the card's edge, so the layout suits codes of up to four digits.
             double x = 346 + static_cast<double>(i) * 52;
             p.add({rrect(x, 112, 44, 60, 8, "#fff8e6"), rrect(x, 112, 44, 60, 8).stroke("#9c7a45", 1.5),
                    text(x, 112, 44, 60, std::to_string(digits[i]), 40, "#3b2414").bold()});
           }
           p.add(line(350, 192, 540, 192, "#9c7a4588", 2));
         };
       }});
}

// The leather pouch. Its tie comes loose, it opens and the item it holds lies in it.
void pouchWindow(Doc& d, const WindowData& w) {
  // Where the puzzle box gives a slip to draw, the pouch gives "holds", the point for its item. At
  // (450, 192) it falls inside the mouth's ellipse, which is centred on x 450.
  containerWindow(
      d, w,
      {.body =
           [](const Pen& p) {
             // The outline is listed twice, once filled and once stroked, so both lists must be
             // edited together. Its points mirror each other about x 450, which the mouth and
             // lidFrom share.
             p.add({ellipse(280, 394, 340, 40, "#00000050"),
                    poly({{370, 200}, {530, 200}, {600, 270}, {616, 340}, {580, 400}, {320, 400}, {284, 340}, {300, 270}}, "#8a5a33"),
                    poly({{370, 200}, {530, 200}, {600, 270}, {616, 340}, {580, 400}, {320, 400}, {284, 340}, {300, 270}})
                        .stroke("#4a2c14", 4),
                    ellipse(310, 260, 60, 110, "#ffffff14"), line(340, 380, 560, 380, "#4a2c1488", 2),
                    line(330, 300, 350, 360, "#4a2c1466", 2), line(570, 300, 548, 362, "#4a2c1466", 2)});
           },
       .mouth =
           [](const Pen& p) {
             p.add({ellipse(352, 176, 196, 60, "#24150b"), ellipse(352, 176, 196, 60).stroke("#4a2c14", 4),
                    poly({{356, 200}, {320, 170}, {372, 186}}, "#c08a5c"), poly({{544, 200}, {580, 170}, {528, 186}}, "#c08a5c")});
           },
       .lid =
           [](const Pen& p) {
             // The tie is part of the lid drawing, so it leaves with the gathered top. At lidFrom
             // its band spans x 358 to 542, a little wider than the neck's 370 to 530.
             p.add({poly({{-84, 10}, {-104, -56}, {-40, -22}, {0, -70}, {40, -22}, {104, -56}, {84, 10}}, "#c08a5c"),
                    poly({{-84, 10}, {-104, -56}, {-40, -22}, {0, -70}, {40, -22}, {104, -56}, {84, 10}}).stroke("#4a2c14", 3),
                    rect(-92, 0, 184, 20, "#c9733f"), rect(-92, 0, 184, 20).stroke("#6e3517", 2), circle(70, 10, 12, "#f0c040"),
                    line(70, 20, 90, 80, "#c9733f", 6)});
           },
       .lidFrom = {450, 190},
       .lidTo = {650, 120},
       .lidScale = 0.7,
       .holds = {450, 192},
       .tap = {280, 110, 340, 295}});
}

// A folded letter on the desk, read as it is: a line of "words" and the numbers of the
// lock its "clueOf" names, in ink, under a wax seal.
void letterWindow(Doc& d, const WindowData& w) {
  // A letter has nothing to open, so it is drawn straight into the window's symbol instead of
  // going through containerWindow.
  Symbol& s = d.symbol(w.symbol);
  Pen p(s);
  // The first polygon is the sheet's shadow: the same four corners moved by 6 both ways. It has to
  // come first so the paper covers all but its rim.
  p.add({poly({{276, 92}, {628, 84}, {634, 420}, {282, 428}}, "#00000040"),
         poly({{270, 86}, {622, 78}, {628, 414}, {276, 422}}, "#f1e2bc"),
         poly({{270, 86}, {622, 78}, {628, 414}, {276, 422}}).stroke("#9c7a45", 2),
         line(272, 250, 626, 244, "#c8b088", 2), circle(580, 370, 26, "#8e2a22"), circle(580, 370, 18, "#b6432f"),
         text(562, 352, 36, 36, "K", 22, "#f1e2bc").bold()});
  // The words are optional; without them the top of the sheet simply stays empty.
  if (w.art.has("words")) p.add(text(300, 104, 300, 34, w.art.text("words"), 24, "#3b2414"));
  const std::vector<int> digits = clueValues(w.art);
  // Digits sit 80 apart and the row of slots is centred on x 450, so half of 80 is taken off for
  // each digit. Four digits give 450 - 160 = 290, then 370, 450 and 530. Five would start at 250,
  // left of the paper's edge.
  const double x0 = 450 - 40.0 * static_cast<double>(digits.size());
  for (std::size_t i = 0; i < digits.size(); ++i)
    p.add(text(x0 + static_cast<double>(i) * 80, 150, 70, 90, std::to_string(digits[i]), 72, "#1d3b66").bold());
  // These strokes only suggest more handwriting and carry no clue. Every second one stops at x 500
  // instead of 560, so the lines look uneven.
  for (int i = 0; i < 4; ++i) p.add(line(300, 290 + i * 28, 560 - (i % 2) * 60, 288 + i * 28, "#3b241466", 2));
}

// Both the level clip and the showcase read this one catalogue, so a window added here reaches
// both. As a function-local static it is built on first use, whatever order the files' static
// objects are initialised in.
const KitCatalogue<WindowDrawing>& windowDrawings() {
  // The chain of add calls works on a temporary that lives until the end of this statement;
  // std::move lets the static take over its contents.
  static const KitCatalogue<WindowDrawing> c =
      std::move(KitCatalogue<WindowDrawing>("inspect window of the study").add("puzzleBox", puzzleBoxWindow).add("pouch", pouchWindow).add("letter", letterWindow));
  return c;
}

}  // namespace

// This stays outside the unnamed namespaces because study_kit.cpp passes it to RegisterKit, beside
// buildScene.
void buildStudyLevel(Doc& d, const LevelFile& f) {
  buildLevelFrame(d, levelArtOf(d, f, kTheme, windowDrawings()));
}

namespace {

// The study in the kits' catalogue.
const RegisterShowcase kShowcase({"study", "The old study: dark wood, books and brass.", [] {
  // The catalogues are filled by static initialisers in several files, whose order across files is
  // not fixed. Their names are read inside this lambda, which must run after those initialisers
  // for the shelves to be complete.
  std::vector<Shelf> shelves;
  // a prop that reads its spot's keys (the marble table's goals) is drawn for a sample spot
  Entry spot = sampleEntry("a sample spot", R"({"kind": "balls", "goal": [5, 6, 9, 10], "grid": {"cols": 4, "rows": 4}})");
  // Every prop gets the same sample spot. Those registered from the kit's name list ignore it,
  // while marbleGameTable reads "goal", so a prop that reads another key needs that key in the
  // sample too.
  shelves.push_back(propShelf("Props", "a spot's \"art\": {\"prop\": NAME}", studyProps().names(),
                              [spot](const std::string& n) { return studyProps().get(n)(spot).prop(0); }, kTheme));
  shelves.push_back(drawShelf("Room extras", "a scene's \"art\": {\"extras\": NAME}", studyExtras().names(),
                              [](const std::string& n) { return studyExtras().get(n); }, kTheme));
  shelves.push_back(windowShelf(windowDrawings()));
  // A clue drawing is made from an entry, so each card comes with sample "art" as JSON text. The
  // dials card takes its position from "at" and looks up "emblem" among the props; the path card
  // needs only the clue's values.
  shelves.push_back(cardShelf(studyClues(),
                              {{"dials", R"({"card": "dials", "clueOf": "Z_1_CLIP1", "at": [400, 240], "emblem": "floorSafe"})"},
                               {"path", R"({"card": "path", "clueOf": "Z_6_CLIP1"})"},
                               {"buttons", R"({"card": "buttons", "clueOf": "Z_3_CLIP1", "at": [400, 240], "emblem": "buttonCasket"})"}},
                              kTheme));
  shelves.push_back(drawShelf("Swap target plates", "a swap spot's \"art\": {\"target\": NAME} (drawn from the swap's solution)",
                              studyTargets().names(),
                              [](const std::string& n) {
                                // each plate is made for its swap's tiles: a solution of that many
                                static const std::map<std::string, std::vector<int>> kSolutions = {
                                    {"painting", {6, 4, 3, 5, 2, 1}}, {"mosaic", {3, 1, 3, 2, 1, 3, 1}}, {"chess", {4, 3, 2, 5, 1}},
                                    {"numeralsPlate", {1, 2, 3, 4}}, {"shapesPlate", {3, 1, 2, 6, 4, 5}}};
                                // A target registered without a sample solution throws here
                                // instead of being drawn with the wrong number of tiles. The count
                                // matters: mosaicTarget reads indices 0 to 6 directly, so its
                                // sample must hold seven values.
                                auto it = kSolutions.find(n);
                                if (it == kSolutions.end()) throw std::logic_error("the catalogue has no sample solution for the target \"" + n + "\"");
                                TargetDrawing t = studyTargets().get(n);
                                // A target drawing also wants the solution, while a Draw takes
                                // just the pen, so the two are bound together by copy, as the
                                // kit's swap builder does.
                                return Draw([t, solution = it->second](const Pen& p) { t(p, solution); });
                              },
                              kTheme));
  // Spot builds are listed by name with a line of text rather than drawn. The hints are keyed by
  // the registered names, so renaming a build means changing its key here as well.
  shelves.push_back(nameShelf("Spot builds", "a spot's \"art\": {\"build\": NAME}", studySpots().names(),
                              {{"lamp", "clue: four pulls of its cord; each pane blinks as often as its chime of the \"clueOf\" rings"},
                               {"wayOut", "level1.door: the lock plate's cover turned aside, then the key"},
                               {"typewriter", "order: sixteen keys struck in order, its drawer springs out"},
                               {"marbleTable", "balls: the cloth off, the item opens the lid, four marbles pushed home"},
                               {"bust", "level1.bust: the ring in its plinth, its eyes light on the \"clue\" card"},
                               {"chimes", "order: four chimes struck as the lamp tells, the panel opens"},
                               {"use", "use: the item at \"hit\"; \"pick\", \"inPicture\", \"clue\""},
                               {"swap", "tapUseSwap: opened, the item at \"hit\", tiles traded; \"target\" plate, \"puzzle\""},
                               {"lock", "dials or ordered: the lock's face over the thing (ordered: buttonCasket)"},
                               {"door", "door: \"door\" (bookcaseDoor) and its \"keyhole\"; the key opens it"},
                               {"plain", "plain: the thing as it is, \"words\" under it, a \"clue\" card beside it"},
                               {"look", "look: the thing with its \"clue\" card and/or \"words\" laid over it"},
                               {"lid", "lid: opened, then the item at \"hit\"; \"pick\", \"inPicture\", \"clue\""},
                               {"reveal", "reveal: the thing's opened look comes up with the item at \"pick\""},
                               {"switch", "switch: the item at \"hit\", then the \"lever\" (gasBracket)"},
                               {"coverSwap", "swap: the cover opens on tiles; \"target\" plate, \"puzzle\""},
                               {"itemSwap", "itemSwap: the item at \"hit\" opens it on tiles; \"target\", \"puzzle\""},
                               {"magicLantern", "replay: the lens back in, it throws its \"clueOf\"'s values on the wall"}}));
  return shelves;
}});

}  // namespace

}  // namespace art::levels::level1
