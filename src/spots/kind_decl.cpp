/*
 * Keeps the registry of spot kinds and spot scripts, builds the key declarations they consist of,
 * and writes declarations out as JSON. Constructing a RegisterKind or RegisterSpotScript fills one
 * of two maps, which the find functions search by name. declarationJson gives a full description
 * of a kind, while keySchema turns a single key into a JSON Schema fragment; both descend into
 * nested keys.
 */
#include "spots/kind_decl.h"

#include <stdexcept>

namespace kh {

namespace {

// The map is built on the first call. Registering objects in different source files are
// constructed in no fixed order, and a plain global map might not exist yet when the first of them
// runs.
std::map<std::string, KindDecl>& kinds() {
  static std::map<std::string, KindDecl> k;
  return k;
}
// A map of its own, so a script may bear the same name as a kind.
std::map<std::string, KindDecl>& scripts() {
  static std::map<std::string, KindDecl> s;
  return s;
}

// The first declaration of a name stays; a second one throws. For an object at namespace scope,
// such as the door's, nothing can catch that, and the program ends in std::terminate.
void enter(std::map<std::string, KindDecl>& into, KindDecl d) {
  if (d.name.empty() || !d.read) throw std::logic_error("a spot kind without a name or a reader");
  // Copied before `d` is moved away, as the name serves both as the map key and in the error
  // message.
  std::string name = d.name;
  if (!into.emplace(name, std::move(d)).second) throw std::logic_error("the spot kind \"" + name + "\" is declared twice");
}

KeyDecl make(std::string name, KeyType t, std::string meaning) {
  KeyDecl k;
  k.name = std::move(name);
  k.type = t;
  k.meaning = std::move(meaning);
  return k;
}

}  // namespace

RegisterKind::RegisterKind(KindDecl d) { enter(kinds(), std::move(d)); }
RegisterSpotScript::RegisterSpotScript(KindDecl d) {
  // Set here rather than by the declaring code, so the "script" entry in the JSON agrees with the
  // map the declaration is in.
  d.script = true;
  enter(scripts(), std::move(d));
}

const std::map<std::string, KindDecl>& declaredKinds() { return kinds(); }
const std::map<std::string, KindDecl>& declaredScripts() { return scripts(); }

// The pointer leads into the map, which keeps ownership. Later registrations do not move entries
// of a std::map, so it stays valid.
const KindDecl* findKind(const std::string& name) {
  auto it = kinds().find(name);
  return it == kinds().end() ? nullptr : &it->second;
}
const KindDecl* findScript(const std::string& name) {
  auto it = scripts().find(name);
  return it == scripts().end() ? nullptr : &it->second;
}

namespace key {
KeyDecl whole(std::string name, std::string meaning) { return make(std::move(name), KeyType::Whole, std::move(meaning)); }
KeyDecl number(std::string name, std::string meaning) { return make(std::move(name), KeyType::Number, std::move(meaning)); }
KeyDecl boolean(std::string name, std::string meaning) { return make(std::move(name), KeyType::Boolean, std::move(meaning)); }
KeyDecl text(std::string name, std::string meaning) { return make(std::move(name), KeyType::Text, std::move(meaning)); }
KeyDecl choice(std::string name, std::vector<std::string> choices, std::string meaning) {
  KeyDecl k = make(std::move(name), KeyType::Choice, std::move(meaning));
  k.choices = std::move(choices);
  return k;
}
// Items count from 1, so 0 is out of range here; itemOrNone is the form that admits it.
KeyDecl item(std::string name, std::string meaning) {
  KeyDecl k = make(std::move(name), KeyType::Item, std::move(meaning));
  k.min = 1;
  return k;
}
// The fallback is 0 and zeroIsNone marks that 0 as "none", which also makes keySchema write a
// plain integer from 0 up in place of the shared item definition.
KeyDecl itemOrNone(std::string name, std::string meaning) {
  KeyDecl k = make(std::move(name), KeyType::Item, std::move(meaning)).otherwise(0);
  k.zeroIsNone = true;
  return k;
}
KeyDecl flag(std::string name, std::string meaning) {
  KeyDecl k = make(std::move(name), KeyType::Flag, std::move(meaning));
  k.min = 1;
  return k;
}
KeyDecl flagOrNone(std::string name, std::string meaning) {
  KeyDecl k = make(std::move(name), KeyType::Flag, std::move(meaning)).otherwise(0);
  k.zeroIsNone = true;
  return k;
}
KeyDecl items(std::string name, std::string meaning) {
  return make(std::move(name), KeyType::Items, std::move(meaning)).optional();
}
// The minimum applies to each number in the list, not to its length: keySchema puts it on the
// array's elements.
KeyDecl list(std::string name, std::string meaning) {
  KeyDecl k = make(std::move(name), KeyType::List, std::move(meaning));
  k.min = 1;
  return k;
}
KeyDecl glow(std::string name, std::string meaning) { return make(std::move(name), KeyType::Glow, std::move(meaning)); }
KeyDecl object(std::string name, std::vector<KeyDecl> keys, std::string meaning) {
  KeyDecl k = make(std::move(name), KeyType::Object, std::move(meaning));
  k.keys = std::move(keys);
  return k;
}
KeyDecl objects(std::string name, std::vector<KeyDecl> keys, std::string meaning) {
  KeyDecl k = make(std::move(name), KeyType::Objects, std::move(meaning));
  k.keys = std::move(keys);
  return k;
}
KeyDecl partners(std::string name, std::string meaning) {
  KeyDecl k = make(std::move(name), KeyType::Partners, std::move(meaning));
  // item() supplies the minimum of 1, then the type is changed because the hub is a tile and not
  // an item. keyJson thus describes it as "whole" with "min" 1.
  KeyDecl hub = item("hub", "the hub tile, which trades with every other");
  hub.type = KeyType::Whole;
  k.keys = {hub};
  return k;
}
}  // namespace key

const std::vector<KeyDecl>& commonSpotKeys() {
  // Built once, on the first call, and then shared by reference.
  static const std::vector<KeyDecl> keys = [] {
    // No inner keys are declared, so the schema accepts any object as an element; the allowed
    // forms are given only in the meaning text.
    KeyDecl completion = key::objects("completion", {}, "what closes the spot for good, all of: {\"item\": k} taken or {\"flag\": f} set; absent: never closes").optional();
    return std::vector<KeyDecl>{
        key::text("kind", "the spot's kind"),
        completion,
        key::text("note", "free text for the designer; messages name the spot by its first words").optional(),
        KeyDecl{.name = "art", .type = KeyType::Object, .meaning = "the art builder's (docs/level_art.md)", .required = false},
    };
  }();
  return keys;
}

const char* typeName(KeyType t) {
  // There is no default case, so a compiler can warn when a new KeyType is left out. The empty
  // string after the switch serves values outside the enum.
  switch (t) {
    case KeyType::Whole: return "whole";
    case KeyType::Number: return "number";
    case KeyType::Boolean: return "boolean";
    case KeyType::Text: return "text";
    case KeyType::Choice: return "choice";
    case KeyType::Item: return "item";
    case KeyType::Flag: return "flag";
    case KeyType::Items: return "items";
    case KeyType::List: return "list";
    case KeyType::Glow: return "glow";
    case KeyType::Object: return "object";
    case KeyType::Objects: return "objects";
    case KeyType::Partners: return "partners";
  }
  return "";
}

const char* stepName(solver::Step::Kind k) {
  switch (k) {
    case solver::Step::Tap: return "tap";
    case solver::Step::Use: return "use";
    case solver::Step::Take: return "take";
    case solver::Step::Solve: return "solve";
    case solver::Step::Look: return "look";
    case solver::Step::Room: return "room";
    case solver::Step::Window: return "window";
    case solver::Step::Door: return "door";
  }
  return "";
}

namespace {

// Attributes that are not set are left out, so a reader must take a missing "default" or "choices"
// as none.
Json keyJson(const KeyDecl& k) {
  Json j{{"name", k.name}, {"type", typeName(k.type)}, {"meaning", k.meaning}, {"required", k.required}};
  if (!k.fallback.is_null()) j["default"] = k.fallback;
  // Whole and List state their lower bound even when it is 0; other types do so only above 0, as
  // item() does with 1.
  if (k.type == KeyType::Whole || k.type == KeyType::List || k.min > 0) j["min"] = k.min;
  if (!k.belowMin.empty()) j["belowMin"] = k.belowMin;
  if (k.zeroIsNone) j["zeroIsNone"] = true;
  if (!k.choices.empty()) j["choices"] = k.choices;
  if (!k.keys.empty()) {
    j["keys"] = Json::array();
    for (const KeyDecl& i : k.keys) j["keys"].push_back(keyJson(i));
  }
  return j;
}

Json labelsJson(const std::vector<LabelDecl>& labels) {
  Json out = Json::array();
  for (const LabelDecl& l : labels) out.push_back({{"label", l.label}, {"children", l.children}, {"meaning", l.meaning}});
  return out;
}

}  // namespace

// "close", "picture" and "follows" are present even when empty, while the remaining layout entries
// appear only if declared.
Json declarationJson(const KindDecl& k) {
  Json j{{"name", k.name}, {"meaning", k.meaning}, {"script", k.script}, {"keys", Json::array()}};
  for (const KeyDecl& key : k.keys) j["keys"].push_back(keyJson(key));
  const LayoutDecl& l = k.layout;
  Json layout{{"close", labelsJson(l.close)}, {"picture", labelsJson(l.picture)}, {"follows", Json::array()}};
  // Each pair becomes a two-element array; the door's gives ["a1", "a2"].
  for (const auto& [wait, next] : l.follows) layout["follows"].push_back({wait, next});
  if (!l.offeredClose.empty()) layout["offeredClose"] = l.offeredClose;
  if (!l.offeredPicture.empty()) layout["offeredPicture"] = l.offeredPicture;
  if (!l.cover.first.empty()) layout["cover"] = {l.cover.first, l.cover.second};
  // piecesAt decides for all three: without a label, the prefix and the count key are not written
  // either.
  if (!l.piecesAt.empty()) layout["pieces"] = {{"label", l.piecesAt}, {"prefix", l.piece}, {"countKey", l.countKey}};
  j["layout"] = layout;
  j["steps"] = Json::array();
  for (const StepDecl& s : k.steps)
    j["steps"].push_back({{"kind", stepName(s.kind)}, {"what", s.what}, {"tap", s.tap}, {"label", s.label}});
  return j;
}

// Unlike keyJson this does not describe the key but yields a rule for checking its value. The $ref
// targets are not made here: the document that takes in the fragment must define them under $defs.
Json keySchema(const KeyDecl& k) {
  Json j;
  switch (k.type) {
    case KeyType::Whole: j = {{"type", "integer"}, {"minimum", k.min}}; break;
    case KeyType::Number: j = {{"type", "number"}, {"minimum", 0}}; break;
    case KeyType::Boolean: j = {{"type", "boolean"}}; break;
    case KeyType::Text: j = {{"type", "string"}}; break;
    case KeyType::Choice: j = {{"enum", k.choices}}; break;
    // The shared definition is used only where "none" is not allowed. For itemOrNone the fragment
    // sets no upper limit.
    case KeyType::Item: j = k.zeroIsNone ? Json{{"type", "integer"}, {"minimum", 0}} : Json{{"$ref", "#/$defs/item"}}; break;
    case KeyType::Flag: j = k.zeroIsNone ? Json{{"type", "integer"}, {"minimum", 0}} : Json{{"$ref", "#/$defs/flag"}}; break;
    case KeyType::Items: j = {{"$ref", "#/$defs/offers"}}; break;
    case KeyType::List: j = {{"type", "array"}, {"items", {{"type", "integer"}, {"minimum", k.min}}}}; break;
    case KeyType::Glow: j = {{"$ref", "#/$defs/glowRef"}}; break;
    case KeyType::Partners: j = {{"$ref", "#/$defs/partners"}}; break;
    case KeyType::Object:
    case KeyType::Objects: {
      Json obj{{"type", "object"}};
      // Without declared keys the object stays open to any content. With them it is closed by
      // additionalProperties, so a misspelt key fails instead of being ignored.
      if (!k.keys.empty()) {
        Json req = Json::array(), props = Json::object();
        for (const KeyDecl& i : k.keys) {
          props[i.name] = keySchema(i);
          // An optional key is listed under "properties" only, so leaving it out is valid.
          if (i.required) req.push_back(i.name);
        }
        if (!req.empty()) obj["required"] = req;
        obj["properties"] = props;
        obj["additionalProperties"] = false;
      }
      // Both types share the object schema; Objects wraps it as the element of an array.
      j = k.type == KeyType::Object ? obj : Json{{"type", "array"}, {"items", obj}};
      break;
    }
  }
  // A fragment that is a $ref gets no description of its own, but a fallback is still added to it
  // as "default".
  if (!k.meaning.empty() && !j.contains("$ref")) j["description"] = k.meaning;
  if (!k.fallback.is_null()) j["default"] = k.fallback;
  return j;
}

}  // namespace kh
