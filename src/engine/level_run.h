// What the app shell does with the run of a level: the designer's names it calls on the
// level's controller, and the one call that starts a run. The shell sees nothing more of
// the engine (a change inside the engine rebuilds none of the shell).
#pragma once

#include <memory>

#include "model/level_def.h"
#include "platform/clip.h"

namespace kh {

class LevelRun {
 public:
  virtual ~LevelRun() = default;
  // Writes the saved record.
  virtual void SAVE_FUN() = 0;
  // Ends the run: timers stopped, the panel's slots released, every sound stopped.
  virtual void REMOVE_LIST() = 0;
  // The final page: the score, Again, Home and Next Level.
  virtual void FINAL_PAGE_FUN() = 0;
  // The music again from its beginning, unless it is switched off.
  virtual void soundFun() = 0;
  // Ends the run's work at once (its timers, scripts and listeners stop).
  virtual void retire() = 0;
  // The level's state for the driver's dump.
  virtual Json dumpState() const = 0;
};

// Starts the run of a level on its level clip (whose grandparent is the shell's root).
std::shared_ptr<LevelRun> startLevel(const LevelDef& def, ClipPtr levelClip);

}  // namespace kh
