// A spot that keeps a lock of its own inside a larger close-up (a way out behind a lock),
// so that whoever plays a level through its spots finds the lock.
#pragma once

#include "puzzles/dial_lock.h"

namespace kh::spots {

class LockHost {
 public:
  virtual ~LockHost() = default;
  virtual DialLock& lock() = 0;
};

}  // namespace kh::spots
