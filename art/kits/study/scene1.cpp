// Study, scene 1: the desk wall under the window (its room extras, the painting's target
// and the lamp, by the names the level file gives them).
#include <array>
#include <string>
#include <vector>

#include "art_builder.h"
#include "common/palette.h"
#include "kits/study/study_props.h"
#include "levels/data/item_art.h"
#include "kits/study/study_spots.h"
#include "puzzles/puzzle_art.h"

namespace art::levels::level1 {
namespace {

void extras(const Pen& p) {
  // the window with the moon over the hollow, and its curtains
  p.add({rect(410, 70, 140, 170, "#4e2d17"), rect(418, 78, 124, 154, "#26304e"), circle(510, 112, 14, "#f7ecd0"),
         poly({{418, 200}, {470, 176}, {542, 196}, {542, 232}, {418, 232}}, "#182034"), rect(477, 78, 6, 154, "#4e2d17"),
         rect(418, 152, 124, 6, "#4e2d17"), rect(400, 236, 160, 10, "#b07a48"),
         poly({{396, 64}, {424, 64}, {416, 246}, {392, 250}}, "#6b1f24"), poly({{536, 64}, {564, 64}, {568, 250}, {544, 246}}, "#6b1f24"),
         rect(388, 60, 184, 8, "#d9a441")});
  // a rug in front of the desk
  p.add({ellipse(260, 408, 400, 60, "#6b1f24"), ellipse(276, 414, 368, 48, "#8c2a30"), ellipse(300, 422, 320, 32).stroke("#d9a441", 2)});
}

// The painting's six tiles as they must lie: two rows of three, on a brass plate beside
// the tray.
void paintingTarget(const Pen& p, const std::vector<int>& target) {
  p.add({rrect(652, 150, 136, 118, 12, pal::goldDeep), rrect(657, 155, 126, 108, 10, "#4a2f1c"),
         text(652, 160, 136, 20, "as it was", 15, pal::parchment)});
  for (std::size_t i = 0; i < target.size(); ++i)
    puzzles::tileFace(p.at(680 + static_cast<double>(i % 3) * 40, 206 + static_cast<double>(i / 3) * 40),
                      puzzles::TileSet::Shapes, target[i], 36);
}

// The lamp's close-up runs this many frames, its last stage resting to the end.
constexpr int kLampFrames = 195;

// The coloured lamp: four stages, each lit by a pull on its cord. Each stage lights the
// pane of one chime's colour and blinks it as many times as that chime must ring (counted
// in the order of the chimes its "clueOf" names); then the pane stays lit and its count
// shows as spots of light on the wall.
StudySpot lamp(const Entry& spot) {
  StudySpot s = placedSpot(spot);
  s.closeLooks = {{1, kLampFrames, 0}};
  std::vector<int> order = clueValues(spot.at("art"));
  std::array<int, 4> rings{};
  for (int chime : order) {
    if (chime < 1 || chime > 4) spot.at("art").fail("clueOf", "the lamp shows four chimes, not chime " + std::to_string(chime));
    ++rings[static_cast<std::size_t>(chime - 1)];
  }
  s.dress = [rings](CloseUp& c) {
    struct Stage {
      int start, rest, count, pane;
      const char* colour;
    };
    // a2 ... a3, a4 ... a5, a6 ... a7, a8 ... a9: the chimes red, green, blue and gold; a
    // stage blinks every 8 frames and rests 5 frames lit, the last rests to the end
    const int panes[] = {1, 0, 2, 3};
    const char* colours[] = {"#ff4a60", "#35d07c", "#4a86ff", "#ffd24a"};
    Stage stages[4];
    for (int i = 0, start = 2; i < 4; ++i) {
      int rest = i == 3 ? kLampFrames : start + 1 + 8 * rings[static_cast<std::size_t>(i)] + 5;
      stages[i] = {start, rest, rings[static_cast<std::size_t>(i)], panes[i], colours[i]};
      start = rest + 1;
    }
    std::vector<int> starts{1};
    for (const Stage& st : stages) starts.insert(starts.end(), {st.start, st.rest});
    c.labels(starts);
    for (int i = 0; i < 4; ++i) {
      const Stage& st = stages[i];
      for (int j = 0; j < st.count; ++j) {
        int on = st.start + 1 + 8 * j;
        lampPane(c.thing(on, on + 3), st.pane);
        // one more spot of light on the wall for every blink, staying to the stage's end
        double x = 540 + j * 30;
        c.stage(on, st.rest).add({circle(x, 128, 15, std::string(st.colour) + "40"), circle(x, 128, 10, st.colour),
                                  circle(x - 3, 125, 3, "#ffffffa0")});
      }
      int steady = st.start + 1 + 8 * st.count;
      lampPane(c.thing(steady, st.rest), st.pane);
      c.stage(steady, st.rest).add(text(528 + st.count * 30, 112, 70, 34, "x" + std::to_string(st.count), 28, st.colour).bold());
    }
    // the cord answers a pull whenever the lamp rests
    Pt cord = c.at(60, 82);
    for (const char* rest : {"a1", "a3", "a5", "a7"}) {
      const int f = c.frameOf(rest);
      c.tap(rest, Box{cord.x - 40, cord.y - 40, 80, 80});
      c.stage(f, f).add(text(cord.x + 14, cord.y - 12, 60, 24, "pull", 17, pal::parchment).left());
    }
  };
  return s;
}

const bool kRegistered = [] {
  studyExtras().add("deskWall", extras);
  studyTargets().add("painting", paintingTarget);
  studySpots().add("lamp", lamp);
  return true;
}();

}  // namespace
}  // namespace art::levels::level1
