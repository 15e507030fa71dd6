// Saved progress: one record per level in the level's local store, written whole by
// SAVE_FUN and read back by LOAD_FUN on the start page. What a record holds, key by key,
// is the record's table (model/record_schema.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/level_context.h"

namespace kh {

class Saves {
 public:
  // `resetLevel` puts every table of the level back to a new game's (no shell calls).
  Saves(const LevelContext& ctx, std::function<void()> resetLevel);

  // SAVE_FUN: writes the whole record and flushes it.
  void SAVE_FUN();
  // LOAD_FUN: reads the record; false (and a fresh level) when it and its previous copy
  // are damaged.
  bool LOAD_FUN();
  // Checks a record and, when it holds up, sets the level's state from it; else says why.
  std::string readRecord(const Json& record);
  // Clears the record (and flushes the empty store).
  void clearStore();
  // True when the store holds a record.
  bool hasRecord() const { return LEVEL_SO->hasData(); }
  // The level's store (LEVEL_SO_1 ... LEVEL_SO_3).
  LocalStore& store() const { return *LEVEL_SO; }

 private:
  const LevelContext& ctx_;
  std::function<void()> resetLevel_;
  std::shared_ptr<LocalStore> LEVEL_SO;
};

}  // namespace kh
