// Study, scene 1: the desk wall under the window.
#include <string>

#include "art_builder.h"
#include "common/palette.h"
#include "levels/level1/study_props.h"
#include "levels/level1/study_spots.h"
#include "puzzles/puzzle_art.h"
#include "registry.h"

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
void paintingTarget(const Pen& p) {
  const int target[] = {6, 4, 3, 5, 2, 1};
  p.add({rrect(652, 150, 136, 118, 12, pal::goldDeep), rrect(657, 155, 126, 108, 10, "#4a2f1c"),
         text(652, 160, 136, 20, "as it was", 15, pal::parchment)});
  for (int i = 0; i < 6; ++i)
    puzzles::tileFace(p.at(680 + (i % 3) * 40, 206 + (i / 3) * 40), puzzles::TileSet::Shapes, target[i], 36);
}

// The coloured lamp: four stages, each lit by a pull on its cord. Each stage lights the
// pane of one chime's colour and blinks it as many times as that chime must ring; then
// the pane stays lit and its count shows as spots of light on the wall.
StudySpot lamp() {
  StudySpot s;
  s.thing = stainedLamp();
  s.place = {660, 216, 70, 180};
  s.backing = Backing::Floor;
  s.closeLooks = {{1, 195, 0}};
  s.dress = [](CloseUp& c) {
    struct Stage {
      int start, rest, count, pane;
      const char* colour;
    };
    // a2 ... a3, a4 ... a5, a6 ... a7, a8 ... a9: the chimes red, green, blue and gold
    const Stage stages[] = {{2, 32, 3, 1, "#ff4a60"}, {33, 87, 6, 0, "#35d07c"}, {88, 102, 1, 2, "#4a86ff"},
                            {103, 195, 4, 3, "#ffd24a"}};
    c.frames(195).label("a1", 1);
    const char* labels[] = {"a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"};
    for (int i = 0; i < 4; ++i) {
      c.label(labels[2 * i], stages[i].start).label(labels[2 * i + 1], stages[i].rest);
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
    for (int f : {1, 32, 87, 102}) {
      c.tap("clickmc", Box{cord.x - 40, cord.y - 40, 80, 80}, f, f);
      c.stage(f, f).add(text(cord.x + 14, cord.y - 12, 60, 24, "pull", 17, pal::parchment).left());
    }
  };
  return s;
}

void build(Doc& d) {
  buildStudyScene(
      d, 1, extras,
      {
          // m1 the writing desk: the scroll fits the hollow on its drawer, the matchbox lies inside
          useSpot(writingDesk(), {420, 244, 226, 156}, Backing::Floor,
                  UseArt(13, {84, 70, 52, 20}).offering(14, {110, 92}, {110, 95})),
          // m2 the wall cupboard: the green book fills the gap between its doors, the pouch is inside
          useSpot(wallCupboard(), {572, 80, 130, 130}, Backing::Wall,
                  UseArt(10, {53, 40, 24, 48}).offering(11, {65, 90}, {65, 92})),
          // m3 the music box: a coin in its slot lifts the lid, a screwdriver inside
          useSpot(musicBoxTable(), {192, 292, 122, 112}, Backing::Floor,
                  UseArt(2, {48, 22, 24, 7}).offering(3, {60, 22}, {60, 30})),
          // m4 the painting: a door on two rusted hinges; oil frees them, six tiles lie behind
          swapSpot(landscapePainting(), {224, 92, 150, 120}, Backing::Wall,
                   {.needs = 15, .hit = {0, 14, 16, 92}, .puzzle = "Z_4_CLIP1", .puzAt = {440, 250}, .reward = 16,
                    .inPicture = {84, 62}, .target = paintingTarget}),
          // m5 the lamp of coloured glass
          lamp(),
      });
}

Register reg("level1_scene1.json", build);

}  // namespace
}  // namespace art::levels::level1
