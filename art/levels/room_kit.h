// Building a room: a scene clip with its background and its zoom spots. A spot's
// furniture is drawn once, in its own units, and the kit fits it into the spot's place in
// the room (its scene picture) and, larger, into the close-up over the whole scene.
//
// Names made for spot n of scene s of level L: the spot L<L>_S<s>_m<n> (frames "a1",
// "a2"), its scene picture L<L>_S<s>_m<n>_2 and its close-up L<L>_S<s>_m<n>_1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/pen.h"
#include "levels/level_frame.h"

namespace kh {
struct KindDecl;
}

namespace art::levels {

// The kind a spot of a level file declares (spots/kind_decl.h), and where the spot stands
// in its file ("levels/level1.json: scene 2 spot 5"): its close-up and scene picture carry
// the labels the kind declares, in its order.
struct DeclaredKind {
  const kh::KindDecl* kind = nullptr;
  std::string where;
};

// A piece of furniture or an object, drawn inside (0, 0)-(w, h) of its own units and
// standing on its bottom edge. A thing that opens (a lock's cabinet, a chest, a panel
// behind a puzzle) also has its opened look, drawn whole in the same units in its place:
// doors and drawers open, dials gone, nothing lit inside.
struct Prop {
  double w = 100, h = 100;
  Draw draw;
  Draw opened{};
};

// What the close-up shows behind the enlarged prop.
enum class Backing { Wall, Floor, Table };

struct Spot {
  Prop prop;
  double x = 0, y = 0, w = 0, h = 0;  // the scene picture's place, in stage units
  Backing backing = Backing::Wall;
  // Builds the scene picture instead of the kit (exit doors with their states); gets the
  // symbol to fill and a pen already fitted to the place.
  std::function<void(Doc&, Symbol&, const Pen&)> picture;
  // The spot's kind, and the frame each label of the scene picture starts on (the picture
  // ends on the last); with no kind the picture carries no labels.
  DeclaredKind kind{};
  std::vector<int> pictureStarts{};
};

struct Scene {
  int level = 1, scene = 1;
  Theme theme;
  Draw background;            // the room behind the spots, stage units
  Draw closeBacking;          // the close-up's wall behind the prop, stage units (x 100-800, y 40-480)
  std::vector<Spot> spots;    // spot n is spots[n - 1]
};

// An exit door. Its scene picture carries the labels the door's spot drives: "a1" closed,
// optionally "a2" with its sign lit, and on the last picture frame the door clip `door`
// (labels "a1" closed, "a2" opening, "a3" open, "a4" open) whose leaf swings open on its
// hinge with light behind it. Everything is in the door prop's own units.
struct DoorArt {
  double w = 140, h = 250;              // the whole prop
  Draw frame;                           // wall, frame and lintel around the doorway
  Draw leaf;                            // the leaf, drawn from its hinge corner (0, 0)
  double leafX = 0, leafY = 0, leafW = 100, leafH = 200;  // the doorway
  Draw signOff, signOn;                 // a lamp or sign over the door; the lit look has its own frame
  std::string light = "#fff2c0";
};
// The closed door as a prop, for its close-up.
Prop doorProp(const DoorArt& a);
// Builds the scene picture and the door clip named `doorSymbol`, on the picture's frames
// doorPictureStarts(a): "a1" closed, with a sign "a2" it lit, the last the door clip.
std::function<void(Doc&, Symbol&, const Pen&)> doorPicture(const std::string& doorSymbol, const DoorArt& a);
std::vector<int> doorPictureStarts(const DoorArt& a);

// A pen that draws a prop of size w x h fitted into a place: as large as fits, centred
// across, standing on the place's bottom.
Pen fitted(const Pen& p, double w, double h, double x, double y, double bw, double bh);

// A scene of a level: `wall` with the room's `extras` (may be empty) over it behind the
// spots, and `closeWall` behind the close-ups.
Scene roomScene(int level, int scene, const Theme& theme, Draw wall, Draw extras, Draw closeWall, std::vector<Spot> spots);

// Writes the scene clip L<level>_Clip<scene> with its spots.
void buildScene(Doc& d, const Scene& s);

// ---- pieces of rooms, in stage units

// Floorboards between y0 and the bottom of the scene, running to a point far behind.
void floorboards(const Pen& p, double y0, const std::string& floor, const std::string& seam);
// Vertical stripes of wallpaper between y0 and y1.
void wallpaper(const Pen& p, double y0, double y1, const std::string& base, const std::string& stripe, double step);
// A skirting board along y.
void skirting(const Pen& p, double y, double h, const std::string& face, const std::string& edge);
// Stone blocks in courses between y0 and y1.
void stoneBlocks(const Pen& p, double y0, double y1, const std::string& base, const std::string& joint, double bw,
                 double bh);
// A soft shadow on the floor under a thing standing at (cx, y) w wide.
void floorShadow(const Pen& p, double cx, double y, double w);

}  // namespace art::levels
