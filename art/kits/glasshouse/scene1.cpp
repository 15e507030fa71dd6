// Glasshouse, scene 1: the wall of the glass door, crowded with seed boxes and the hive
// (the shelf the hive stands on and the planter, by the names the level file gives them).
#include "art_builder.h"
#include "kits/glasshouse/glasshouse_props.h"
#include "kits/glasshouse/glasshouse_room.h"
#include "kits/glasshouse/glasshouse_spots.h"
#include "levels/level_frame.h"

namespace art::levels::level3 {
namespace {

// the shelf the hive stands on
void extras(const Pen& p) {
  p.add({rect(632, 240, 104, 8, "#8a6a44"), rect(632, 240, 104, 2, "#b8946a"), poly({{650, 248}, {662, 248}, {650, 268}}, "#4a3820"),
         poly({{718, 248}, {706, 248}, {718, 268}}, "#4a3820")});
}

// The planter: a use spot whose offered item (a trowel coming up beside the seeds) casts
// its shadow on the soil at "shadow" until it is taken.
GlassSpot planter(const Entry& spot) {
  GlassSpot s = glassSpots().get("use")(spot);
  const Pt shadow = pointOf(s.prop, spot.at("art"), "shadow");
  const int item = offeredItem(spot);
  auto dress = s.dress;
  s.dress = [dress, shadow, item](CloseUp& c) {
    Pt at = c.at(shadow);
    c.symbol().child("obj_" + std::to_string(item) + "_0", iconName(glassLevel(), item), at.x, at.y).on(16).alpha(0.5).scale(1.4, 0.5);
    dress(c);
  };
  return s;
}

const bool kRegistered = [] {
  glassDrawings().add("doorWallShelf", extras);
  glassSpots().add("planter", planter);
  return true;
}();

}  // namespace
}  // namespace art::levels::level3
