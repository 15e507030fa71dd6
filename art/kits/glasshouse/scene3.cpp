// Glasshouse, scene 3: the potting room beside the glasshouse (its bench, by the name
// the level file gives it).
#include "art_builder.h"
#include "kits/glasshouse/glasshouse_props.h"
#include "kits/glasshouse/glasshouse_room.h"
#include "kits/glasshouse/glasshouse_spots.h"

namespace art::levels::level3 {
namespace {

void extras(const Pen& p) {
  // a potting bench along the wall behind the terrarium
  p.add({rect(190, 84, 120, 5, "#4a3820"), circle(246, 86, 4, "#7a5219")});
  p.add({rect(470, 282, 160, 10, "#8a6a44"), rect(476, 292, 8, 60, "#4a3820"), rect(616, 292, 8, 60, "#4a3820")});
}

const bool kRegistered = [] {
  glassDrawings().add("pottingBench", extras);
  return true;
}();

}  // namespace
}  // namespace art::levels::level3
