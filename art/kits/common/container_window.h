// An inspect window that opens on what it holds: a tin, a pouch, a puzzle box, a locket, a
// seed packet. The kit gives only its drawing; the window holds the item its game keys put
// in it ("contains"), or else, with a "clueOf", a slip the kit draws bearing that lock's
// numbers.
#pragma once

#include <functional>
#include <vector>

#include "levels/close_up.h"
#include "levels/level_frame.h"

namespace art::levels {

struct ContainerArt {
  Draw body{};                // the container shut, stage units
  Draw mouth{};               // drawn over the body once it is open (the dark inside, a torn top); may be empty
  Draw lid{};                 // about its own origin
  Pt lidFrom{}, lidTo{};      // the lid lifts from here to there over the opening
  double lidScale = 1;        // and shrinks to this
  Pt holds{450, 250};         // where an item inside lies
  Box tap{300, 150, 300, 200};  // the tap area over the shut container
  // The slip inside bearing a lock's numbers; none: the container holds items only.
  std::function<Draw(const std::vector<int>& numbers)> slip{};
};

// Builds the window `w` as an openable window: "a1" shut, "a2" opening, "a3" open on the
// item or the slip. Refuses (with the window's field) a window that holds nothing, or a
// clue in a container that holds items only.
void containerWindow(Doc& d, const WindowData& w, const ContainerArt& c);

}  // namespace art::levels
