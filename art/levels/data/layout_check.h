// The layout rules of a level file, checked as its art is drawn: every prop's place in
// its room ("art.place") lies in the room's area, clear of the arrows, the round buttons,
// the advert banner and every other prop's place; every tap area of a close-up lies on the
// stage, clear of the inventory column and the top bar, the Back arrow, the round buttons
// and the banner (levels/stage_layout.h). A break is an error that names the file, the
// spot and the field.
#pragma once

#include <string>
#include <vector>

#include "levels/close_up.h"
#include "levels/data/level_file.h"

namespace art::levels {

// Every prop's "art.place" of every room (throws std::runtime_error).
void checkPlaces(const LevelFile& f);

// The close-up tap areas drawn while a scene's art is built: CloseUp::tap notes each one
// while a recorder is open.
struct DrawnTap {
  std::string symbol;  // the close-up's symbol, L<n>_S<s>_m<k>_1
  std::string name;    // hitMc, clickmc
  Box box;             // stage units, as drawn (at least 60 x 60)
};
void noteTap(const std::string& symbol, const std::string& name, const Box& box);
class TapRecorder {
 public:
  TapRecorder();
  ~TapRecorder();
  TapRecorder(const TapRecorder&) = delete;
  TapRecorder& operator=(const TapRecorder&) = delete;
  const std::vector<DrawnTap>& taps() const { return taps_; }

 private:
  friend void noteTap(const std::string& symbol, const std::string& name, const Box& box);
  std::vector<DrawnTap> taps_;
  TapRecorder* outer_;
};

// The tap areas drawn for scene `scene` of `f` (throws std::runtime_error).
void checkCloseUpTaps(const LevelFile& f, int scene, const std::vector<DrawnTap>& taps);

}  // namespace art::levels
