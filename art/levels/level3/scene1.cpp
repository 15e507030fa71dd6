// Glasshouse, scene 1: the wall of the glass door, crowded with seed boxes and the hive.
#include "art_builder.h"
#include "levels/level3/glasshouse_props.h"
#include "levels/level3/glasshouse_room.h"
#include "levels/level3/glasshouse_spots.h"
#include "levels/level_frame.h"
#include "registry.h"

namespace art::levels::level3 {
namespace {

// the shelf the hive stands on
void extras(const Pen& p) {
  p.add({rect(632, 240, 104, 8, "#8a6a44"), rect(632, 240, 104, 2, "#b8946a"), poly({{650, 248}, {662, 248}, {650, 268}}, "#4a3820"),
         poly({{718, 248}, {706, 248}, {718, 268}}, "#4a3820")});
}

// m4 the planter: the seeds go in and a trowel comes up beside them; its shadow lies in
// the soil until the trowel is taken.
GlassSpot planter() {
  Prop p = planterBed();
  GlassSpot s = useSpot(p, {310, 300, 110, 90}, Backing::Floor,
                        {.needs = 2, .hit = part(p, 0.35, 0.3), .offers = 3, .pick = point(p, 0.7, 0.35),
                         .inPicture = point(p, 0.7, 0.35)});
  auto dress = s.dress;
  s.dress = [dress, p](CloseUp& c) {
    Pt at = c.at(point(p, 0.7, 0.62));
    c.symbol().child("obj_3_0", iconName(3, 3), at.x, at.y).on(16).alpha(0.5).scale(1.4, 0.5);
    dress(c);
  };
  return s;
}

void build(Doc& d) {
  DoorArt door = glassDoor();
  Prop cabinet = seedCabinet(), box = pottingBox(), panel = stainedPanel(), bath = birdBath(), hive = beehive(),
       pump = waterPump(), switches = switchPanel();
  buildGlassScene(
      d, 1, glassWall, glassCloseWall, extras,
      {
          // m1 the seed cabinet of four dials
          lockSpot(cabinet, {180, 90, 110, 110}, Backing::Wall, {.puzzle = "Z_1_CLIP1", .reward = 12, .inPicture = point(cabinet, 0.5, 0.6)}),
          // m2 the potting box of six dials
          lockSpot(box, {180, 300, 120, 90}, Backing::Floor, {.puzzle = "Z_2_CLIP1", .reward = 15, .inPicture = point(box, 0.5, 0.5)}),
          // m3 the coloured panes: the lantern lights them, and four panes must be set in order
          itemSwapSpot(panel, {310, 80, 100, 100}, Backing::Wall,
                       {.needs = 16, .hit = part(panel, 0.5, 0.85, 0.3, 0.2),
                        .swap = {.puzzle = "Z_3_CLIP1", .reward = 17, .inPicture = point(panel, 0.5, 0.5),
                                 .target = tileCard({450, 96}, puzzles::TileSet::Locking, {1, 2, 3, 4}, "left to right"),
                                 .puzAt = {450, 300}}}),
          // m4 the planter
          planter(),
          // m5 the bird bath: the snail shell wakes the three lanterns of the attic
          useSpot(bath, {640, 290, 90, 100}, Backing::Floor,
                  {.needs = 7, .hit = part(bath, 0.5, 0.25), .clue = comboCard({450, 110}, 0, {1, 2, 3}, "moon, star, sun")}),
          // m6 the beehive: the feather calms it and a butterfly comes out
          useSpot(hive, {640, 130, 90, 110}, Backing::Floor,
                  {.needs = 8, .hit = part(hive, 0.5, 0.55), .offers = 9, .pick = point(hive, 0.75, 0.3), .inPicture = point(hive, 0.75, 0.3)}),
          // m7 the way out
          doorSpot(door, {440, 112, 110, 250}, 17, {88, 170}),
          // m8 the water pump: the shears cut its vine and four numbers show under it
          useSpot(pump, {560, 250, 70, 140}, Backing::Floor,
                  {.needs = 13, .hit = part(pump, 0.5, 0.5), .clue = comboCard({450, 110}, 5, {5, 3, 4, 2}, "the seed drawers")}),
          // m9 the panel of twelve switches
          lockSpot(switches, {560, 90, 70, 120}, Backing::Wall, {.puzzle = "Z_9_CLIP1", .reward = 5, .inPicture = point(switches, 0.5, 0.5)}),
      });
}

Register reg("level3_scene1.json", build);

}  // namespace
}  // namespace art::levels::level3
