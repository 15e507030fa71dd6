// Cellar, scene 1: the workbench wall.
#include "art_builder.h"
#include "levels/level2/cellar_props.h"
#include "levels/level2/cellar_room.h"
#include "registry.h"

namespace art::levels::level2 {
namespace {

void extras(const Pen& p) {
  hangingBulb(p, 380, 60, true);
  // a small barred window high in the wall
  p.add({rect(590, 92, 50, 30, "#22282e"), rect(594, 96, 42, 22, "#3d5a7a")});
  for (double x : {602.0, 614.0, 626.0}) p.add(line(x, 96, x, 118, "#22282e", 2));
}

void build(Doc& d) {
  buildScene(d, cellarScene(1, extras,
                            {
                                {workbenchVice(), 430, 262, 210, 132, Backing::Floor},  // m1 workbench and vice
                                {tileMosaic(), 196, 96, 150, 120, Backing::Wall},      // m2 tiles of twelve
                                {locker(), 662, 112, 68, 268, Backing::Floor},         // m3 locker of three dials
                                {fuseBox(), 450, 112, 130, 124, Backing::Wall},        // m4 fuse box of six tiles
                                {toolChest(), 192, 300, 130, 92, Backing::Floor},      // m5 red tool chest
                            }));
}

Register reg("level2_scene1.json", build);

}  // namespace
}  // namespace art::levels::level2
