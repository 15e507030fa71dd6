// The zoom spots of a kit whose things change look with the player's steps (the study, the
// cellar). A spot is a thing in a place of its room: its scene picture shows one look of
// the thing per label ("a1", "a2", ...), its close-up shows the looks the spot's frames
// call for, and a dressing step paints the close-up over the labels its kind declares
// (where each starts, the boxes of the taps `clickmc` and `hitMc` they carry, the pictures
// offered `obj<k>_0`, the puzzle `puz`) and the little animations between labels.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/close_up.h"
#include "levels/data/level_file.h"
#include "levels/room_kit.h"

namespace art::levels {

using Look = std::function<void(const Pen&, int look)>;

// A thing of w x h units standing on its bottom edge, drawn in one of its looks.
struct Thing {
  double w = 100, h = 100;
  Look draw;
  Prop prop(int look = 0) const;  // one look as a plain prop
};
// The prop as look 0; look k draws the prop and then changes[k - 1] over it.
Thing withLooks(Prop base, std::vector<Draw> changes = {});

// The looks a close-up shows over its frames first..last.
struct LookSpan {
  int first = 1, last = 1, look = 0;
};

struct ThingSpot {
  Thing thing;
  Box place;                              // the scene picture's place, stage units
  Backing backing = Backing::Wall;
  std::vector<int> pictureLooks{0};       // the look on picture label a1, a2, ...
  struct Item {
    int item = 0;
    Pt at;                                // thing units
  };
  // obj<k>_0 in the scene picture from the label its kind offers its items on, hidden once taken
  std::vector<Item> pictureItems;
  // The frame each label of the scene picture starts on (none: one frame per look); a
  // reveal plays between its labels. A picture of its own (`picture`) gives them here.
  std::vector<int> pictureFrames;
  std::function<void(Doc&, Symbol&, const Pen&)> pictureExtra;  // more on the scene picture
  std::vector<LookSpan> closeLooks{{1, 1, 0}};
  std::function<void(CloseUp&)> dress;
  // A scene picture of its own instead of the looks (the way out and its door).
  std::function<void(Doc&, Symbol&, const Pen&)> picture;
  // A close-up thing of its own (the way out shows its lock close).
  std::optional<Thing> closeThing;
  DeclaredKind kind{};  // from the level file: the labels its close-up and picture carry
};

// Builds the room of scene `scene` of level `level`: `room` makes the kit's scene from the
// spots' props, then every close-up is dressed in the kit's `style`.
void buildThingScene(Doc& d, int level, int scene, const std::function<Scene(std::vector<Spot>)>& room,
                     const CloseUpStyle& style, const std::vector<ThingSpot>& spots);

// ---------------------------------------------------------------- kinds

// Use spot: close-up "a1" waiting (hitMc over `hit`), "a2" using (the item flies in), "a3"
// done (thing in look 1, the offered items at `picks`, a clue fading in). Scene picture
// "a1" look 0, "a2" look 1 with the offered items at `inPicture`.
struct UseThingArt {
  int needs = 0;
  Box hit{};                      // thing units
  std::vector<int> offers{};
  std::vector<Pt> picks{};        // thing units, in the close-up
  std::vector<Pt> inPicture{};    // thing units, in the scene picture
  Draw clue{};                    // stage units, on the done frames; may be empty
};
ThingSpot useSpot(Thing t, Box place, Backing b, UseThingArt a);

// Dial lock: "a1" the thing shut (clickmc over it), "a2" the lock's face, "a3" its
// opening, "a4" open with the reward. Scene picture "a1" look 0, "a2" look 1 with the reward.
struct LockArt {
  std::string puzzle{};    // "Z_2_CLIP2"
  int reward = 0;
  Pt inPicture{};
};
ThingSpot lockSpot(Thing t, Box place, Backing b, LockArt a);
// The same for a spot of the level file placed as `placed`: its puzzle and reward from the
// game keys, the reward's place in the scene picture from its "art" ("inPicture").
ThingSpot lockSpot(const ThingSpot& placed, const Entry& spot);

// The way out by a key, as a level file writes it: {"build": "door", "door": NAME, "place":
// [...], "keyhole": [x, y]} (the keyhole in the door's own units), the key its "needs".
// Close: the door, the key's outline waiting at its keyhole; the key flies in and turns
// with a burst of light. In the room, once the key is in, the door drawn by `door` opens.
ThingSpot keyDoorSpot(const Entry& spot, const DoorArt& door);

// A spot of a thing in the place and on the backing its "art" object gives.
ThingSpot placedThing(const Entry& spot, Thing thing);

// After a puzzle: an opened compartment drawn by `compartment` about a stage point fades
// in over first ... done - 1 with a burst of light, and the reward lies in it on the done frame.
void openCompartment(CloseUp& c, const std::function<void(const Pen&, Pt)>& compartment, Pt at, int first, int done,
                     int reward);

}  // namespace art::levels
