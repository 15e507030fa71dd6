// Reading a spot's (or a level script's) numbers from its entry in a level file. Every
// reader names where it reads, so a wrong value reports the file, the spot and the key:
//
//   levels/level2.json: scene 2 spot 3 (Z_3_CLIP2): "needs": expected a whole number
//
// A spot entry's keys are checked as they are read; once its kind has read everything it
// knows, a key left over (a typo, a key of another kind) is an error too. "art" (the art
// builder's) and "note" (the designer's) may stand in any entry and are never read here.
#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/services.h"
#include "platform/stores.h"

namespace kh {

struct KeyDecl;

// A level file that cannot be played; what() is the whole message.
class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the whole level says that a spot's numbers are checked against.
struct LevelLimits {
  int items = 0;
  int flags = 0;  // the level's flags and late flags
  const Json* glow = nullptr;  // the level's "glow", or null
};

class Params {
 public:
  // `where` names the entry: "levels/level2.json: scene 2 spot 3 (Z_3_CLIP2)".
  Params(const Json& entry, std::string where, const LevelLimits& limits, std::string prefix = "");
  // The same entry read through a kind's declared keys (spots/kind_decl.h): a key absent
  // reads as its declared default, a whole number below its declared least is refused
  // with the declared message, and a key left over is refused with the names `who` knows
  // ("a use spot"). A reader that asks for a key the declaration lacks is a fault in the
  // kind's code (std::logic_error).
  Params declared(const std::vector<KeyDecl>& keys, std::string who) const;

  const std::string& where() const { return where_; }
  const Json& entry() const { return j_; }
  bool has(const char* key) const { return j_.is_object() && j_.contains(key); }
  // Counts a key as read by a reader that looks at it itself.
  void touch(const char* key) const { read_->insert(key); }

  // A whole number >= 0; the fallback when absent (no fallback: required).
  int whole(const char* key) const;
  int whole(const char* key, int fallback) const;
  // An item number 1..items; 0 allowed only with allowNone (0 = none).
  int item(const char* key, bool allowNone = false) const;
  int itemOr(const char* key, int fallback) const { return has(key) ? item(key, true) : fallback; }
  // A flag number 1..flags; 0 allowed only with allowNone.
  int flag(const char* key, bool allowNone = false) const;
  int flagOr(const char* key, int fallback) const { return has(key) ? flag(key, true) : fallback; }
  double number(const char* key, double fallback) const;
  bool boolean(const char* key, bool fallback) const;
  std::string text(const char* key, const std::string& fallback) const;
  // The same with the declared default (required when it declares none).
  double number(const char* key) const;
  bool boolean(const char* key) const;
  std::string text(const char* key) const;
  // One of the declared choices.
  std::string choice(const char* key) const;
  // A list of whole numbers, each in lo..hi.
  std::vector<int> list(const char* key, int lo, int hi) const;
  // Items offered: an item number, 0 (none) or a list of item numbers; absent: none.
  std::vector<int> items(const char* key) const;
  // A glow: the entry's own object, else the level's "glow".
  Glow glow(const char* key) const;
  // An object of the entry (required), as Params of its own whose keys are named
  // "key.inner" in messages; `index` >= 0 reads entry `index` of a list of objects.
  Params object(const char* key, int index = -1) const;

  // Throws the error for a key.
  [[noreturn]] void fail(const std::string& key, const std::string& what) const;
  [[noreturn]] void failHere(const std::string& what) const;
  // Throws for the first key of the entry nothing has read ("art" and "note" aside).
  void checkAllRead(const std::set<std::string>& alsoKnown) const;

  // A list's length must be `n`: "expected 4 entries (one per dial), found 3".
  void expectLength(const char* key, const std::vector<int>& v, int n, const std::string& per) const;

 private:
  const Json& at(const char* key) const;
  // The declaration of a key, when the entry is read through one (null otherwise).
  const KeyDecl* decl(const char* key) const;
  const Json* fallbackOf(const char* key) const;
  Glow glowFrom(const Json& g, const std::string& key) const;

  const Json& j_;
  std::string where_;
  LevelLimits limits_;
  std::string prefix_;  // "marks[1]." for a nested object
  const std::vector<KeyDecl>* keys_ = nullptr;  // the declared keys, if any
  std::string who_;                             // "a use spot", for messages
  mutable std::shared_ptr<std::set<std::string>> read_ = std::make_shared<std::set<std::string>>();
};

}  // namespace kh
