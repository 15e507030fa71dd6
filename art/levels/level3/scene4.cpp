// Level 3, scene 4: the attic corner over the glasshouse.
#include "art_builder.h"
#include "levels/level3/glasshouse_props.h"
#include "levels/level3/glasshouse_room.h"
#include "registry.h"

namespace art::levels::level3 {
namespace {

void build(Doc& d) {
  buildScene(d, glasshouseScene(4, atticWall, atticCloseWall, nullptr,
                                {
                                    {lanternPanel(), 190, 100, 100, 110, Backing::Wall},   // m1 three lanterns
                                    {switchTrunk(), 190, 300, 170, 100, Backing::Floor},   // m2 trunk of eight switches
                                    {telescope(), 622, 130, 108, 256, Backing::Floor},     // m3 telescope
                                    {birdcage(), 316, 84, 92, 130, Backing::Wall},         // m4 birdcage
                                    {rockingHorse(), 400, 270, 150, 120, Backing::Floor},  // m5 rocking horse
                                    {flowerPainting(), 470, 112, 124, 110, Backing::Wall}, // m6 painting of four tiles
                                }));
}

Register reg("level3_scene4.json", build);

}  // namespace
}  // namespace art::levels::level3
