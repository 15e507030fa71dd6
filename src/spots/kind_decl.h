// A spot kind declared once: the keys a level file gives it (type, default, limits,
// meaning), the labels of its close-up and scene picture with the children each shows,
// the steps it adds to the level model and what a player taps for each, and the reader
// that turns an entry into the spot. Everything else is read from the declaration:
//  - the level loader reads an entry's keys through it (defaults and limits included, and
//    a key it does not declare is refused with the names it does);
//  - levels/level.schema.json, levels/kinds.json and the kinds table of docs/levels.md
//    are written from it (tools/level_schema.cpp, checked by the test levels.generated);
//  - the spot art test checks each level's art against its labels and children.
//
// A kind declares itself beside its behaviour, in its own source:
//
//   const RegisterKind kUse{{.name = "use", .meaning = "...", .keys = {...}, ...}};
//
// Level scripts (src/levels/level<N>/scripts.cpp) declare their spot scripts the same way,
// with RegisterSpotScript.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/spot.h"
#include "model/step.h"
#include "spots/kinds.h"

namespace kh {

// What a key holds, as a level file writes it.
enum class KeyType {
  Whole,     // a whole number >= 0 (or >= min)
  Number,    // a number >= 0
  Boolean,   // true or false
  Text,      // any text
  Choice,    // one of `choices`
  Item,      // an item of the level, 1 to its item count (0: none, with zeroIsNone)
  Flag,      // a flag of the level, 1 to its flag count (0: none, with zeroIsNone)
  Items,     // an item, 0 (none) or a list of items
  List,      // a list of whole numbers
  Glow,      // a glow object; without it, the level's "glow"
  Object,    // an object of its own keys (`keys`)
  Objects,   // an object of `keys`, or a list of them
  Partners,  // the tiles each tile trades with: "all", "row", {"hub": n} or a list per tile
};

struct KeyDecl {
  std::string name;
  KeyType type = KeyType::Whole;
  std::string meaning;
  bool required = true;
  Json fallback{};  // the value read when the key is absent (null: none)
  int min = 0;      // whole numbers: the least allowed; lists: the least entry
  std::string belowMin{};  // the message for less: "expected at least 2 tiles"
  bool zeroIsNone = false;  // items and flags: 0 stands for none
  std::vector<std::string> choices{};
  std::vector<KeyDecl> keys{};  // Object, Objects

  // The same key, optional with a default.
  KeyDecl otherwise(Json v) const {
    KeyDecl k = *this;
    k.required = false;
    k.fallback = std::move(v);
    return k;
  }
  KeyDecl optional() const {
    KeyDecl k = *this;
    k.required = false;
    return k;
  }
  // The same item or flag key, with 0 standing for none.
  KeyDecl orNone() const {
    KeyDecl k = *this;
    k.zeroIsNone = true;
    k.min = 0;
    return k;
  }
  KeyDecl atLeast(int n, std::string why) const {
    KeyDecl k = *this;
    k.min = n;
    k.belowMin = std::move(why);
    return k;
  }
};

// Shorthands for declaring keys.
namespace key {
KeyDecl whole(std::string name, std::string meaning);
KeyDecl number(std::string name, std::string meaning);
KeyDecl boolean(std::string name, std::string meaning);
KeyDecl text(std::string name, std::string meaning);
KeyDecl choice(std::string name, std::vector<std::string> choices, std::string meaning);
KeyDecl item(std::string name, std::string meaning);
// An item offered on a label: optional, 0 for none.
KeyDecl itemOrNone(std::string name, std::string meaning);
KeyDecl flag(std::string name, std::string meaning);
KeyDecl flagOrNone(std::string name, std::string meaning);
KeyDecl items(std::string name, std::string meaning);
KeyDecl list(std::string name, std::string meaning);
KeyDecl glow(std::string name, std::string meaning);
KeyDecl object(std::string name, std::vector<KeyDecl> keys, std::string meaning);
KeyDecl objects(std::string name, std::vector<KeyDecl> keys, std::string meaning);
KeyDecl partners(std::string name, std::string meaning);
}  // namespace key

// A label of a close-up or scene picture, "a<k>", and the children it shows.
struct LabelDecl {
  std::string label;
  std::vector<std::string> children{};
  std::string meaning{};
};

// How a kind's art is laid out: its close-up m<n>_1 and its scene picture m<n>_2.
struct LayoutDecl {
  std::vector<LabelDecl> close;    // a1 ... in order, every label the close-up carries
  std::vector<LabelDecl> picture;  // the scene picture's labels
  // (waits on, plays on from the very next frame): an item used plays on at once.
  std::vector<std::pair<std::string, std::string>> follows{};
  std::string offeredClose{}, offeredPicture{};  // where the items it offers show (obj<k>_0)
  std::pair<std::string, std::string> cover{};   // a cover lifts between these labels (16 frames at least)
  // A puzzle's pieces: children of the close-up itself on `piecesAt`, named piece<i>, one
  // per count of the key `countKey`.
  std::string piecesAt{}, piece{}, countKey{};
};

// A step the kind adds to the level model, and what a player taps to take it.
struct StepDecl {
  solver::Step::Kind kind;
  std::string what;   // in the level file's terms: "use `needs` -> sets `done`"
  std::string tap;    // the child tapped: kUseTarget, kTapArea, "obj<k>_0", or the pieces
  std::string label;  // the close-up's label it is tapped on ("" : opening the spot)
};

struct KindDecl {
  std::string name;     // "use"; a spot script: "level1.bust"
  std::string meaning;  // what the player does
  std::vector<KeyDecl> keys;
  LayoutDecl layout;
  std::vector<StepDecl> steps;
  SpotReader read;      // the spot from an entry whose keys are read through `keys`
  bool script = false;  // a level's own behaviour ({"kind": "script", "script": name})
};

// Every declared kind, and every spot script, by name.
const std::map<std::string, KindDecl>& declaredKinds();
const std::map<std::string, KindDecl>& declaredScripts();
const KindDecl* findKind(const std::string& name);
const KindDecl* findScript(const std::string& name);

struct RegisterKind {
  explicit RegisterKind(KindDecl d);
};
struct RegisterSpotScript {
  explicit RegisterSpotScript(KindDecl d);
};

// What a reader makes of an entry for a spot of class S built from `args`: a fresh spot
// on every call.
template <class S, class... A>
SpotMade madeSpot(A... args) {
  return {[=] { return std::unique_ptr<Spot>(std::make_unique<S>(args...)); }, {}, {}};
}

// The keys every spot entry may carry besides its kind's own.
const std::vector<KeyDecl>& commonSpotKeys();

// A declaration as data (levels/kinds.json, for tools that build forms from it).
Json declarationJson(const KindDecl& k);
// The JSON schema of a spot entry of the kind (the "then" of its case in the schema).
Json keySchema(const KeyDecl& k);
const char* typeName(KeyType t);
const char* stepName(solver::Step::Kind k);

}  // namespace kh
