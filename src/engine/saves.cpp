// Saved progress: SAVE_FUN writes the record's every key from the record's table, LOAD_FUN
// reads it back through the same table (falling back on the previous copy when the record
// is damaged).
#include "engine/saves.h"

#include "model/record_schema.h"

namespace kh {

Saves::Saves(const LevelContext& ctx, std::function<void()> resetLevel)
    : ctx_(ctx), resetLevel_(std::move(resetLevel)), LEVEL_SO(ctx.rt().stores().open(ctx.def().storeName)) {}

void Saves::clearStore() {
  LEVEL_SO->clear();
  LEVEL_SO->flush();
}

void Saves::SAVE_FUN() {
  LocalStore& so = *LEVEL_SO;
  const Json record = recordOf(ctx_.state(), ctx_.def());
  for (auto it = record.begin(); it != record.end(); ++it) so.set(it.key(), it.value());
  so.flush();
}

std::string Saves::readRecord(const Json& rec) { return readRecordInto(rec, ctx_.def(), ctx_.state()); }

bool Saves::LOAD_FUN() {
  LocalStore& so = *LEVEL_SO;
  // The fixed tables are the level's own; a record only confirms them.
  resetLevel_();
  const int number = ctx_.def().number;
  for (;;) {
    std::string why = readRecord(so.all());
    if (why.empty()) return true;
    std::string level = "saved progress of level " + std::to_string(number);
    ctx_.rt().log().write(level + " is damaged (" + why + ")");
    if (!so.fallBack("is damaged (" + why + ")")) {
      ctx_.rt().log().write(level + ": starting a new game");
      resetLevel_();
      ctx_.state().CFRAME = 0;
      return false;
    }
    ctx_.rt().log().write(level + ": using the previous copy");
  }
}

}  // namespace kh
