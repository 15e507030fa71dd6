/*
 * Reads a level file and gives typed access to its fields, with errors that name the file, the
 * place and the field. LevelFile::load parses the text, and the constructor passes the JSON
 * through the game's reader before the builder's own checks. From there top, scene, spot and item
 * hand out Entry views, whose typed getters go through Entry::field. A spot's Entry also carries
 * its kind's declaration, which limits the keys it may read and supplies defaults. Scenes, spots
 * and items count from 1, while list positions in error messages count from 0.
 */
#include "levels/data/level_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "levels/level_file.h"
#include "spots/kind_decl.h"

namespace art::levels {

using Json = nlohmann::json;

namespace {
// The first dot in the result parts the place from the field path, and Entry::fail splits there.
// At the top of the file there is no place, so the key stands alone.
std::string joined(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }
}  // namespace

void Entry::fail(const std::string& key, const std::string& what) const {
  // "levels/level1.json: scene 2 spot 5: art.hit: wants [x, y, w, h]"
  std::string place = where_;
  std::string field = key;
  // Moves what follows the first dot over to the field. With where_ "scene 2 spot 5.art" and key
  // "hit", place becomes "scene 2 spot 5" and field "art.hit".
  if (auto dot = place.find('.'); dot != std::string::npos) {
    field = place.substr(dot + 1) + "." + key;
    place = place.substr(0, dot);
  }
  std::string at = file_->path().string() + ": ";
  if (!place.empty()) at += place + ": ";
  throw std::runtime_error(at + field + ": " + what);
}

bool Entry::declares(const std::string& key) const {
  // Without a kind any key may be read. With one, these six are allowed on top of the keys it
  // lists.
  if (!kind_ || key == "art" || key == "note" || key == "kind" || key == "script" || key == "completion") return true;
  for (const kh::KeyDecl& k : kind_->keys)
    if (k.name == key) return true;
  return false;
}

// A null fallback in the declaration means the key has no default, so it gives nullptr just as an
// undeclared key does.
const Json* Entry::declaredDefault(const std::string& key) const {
  if (!kind_) return nullptr;
  for (const kh::KeyDecl& k : kind_->keys)
    if (k.name == key && !k.fallback.is_null()) return &k.fallback;
  return nullptr;
}

// True only for a value written in the file: an explicit null counts as absent, and a default from
// the kind does not count. The is_object test comes before contains and the lookup, as indexing a
// const value that is no object is an error in the JSON library.
bool Entry::has(const std::string& key) const {
  return declares(key) && j_->is_object() && j_->contains(key) && !(*j_)[key].is_null();
}

// Looks in a fixed order: an undeclared key is refused, then the file's value is used, then the
// kind's default, and otherwise the key is missing. The result is a reference into the level's
// JSON or the kind's declaration.
const Json& Entry::field(const std::string& key) const {
  if (!declares(key)) {
    std::string known;
    // kind_ cannot be null here, because declares accepts every key when there is none.
    for (const kh::KeyDecl& k : kind_->keys) known += (known.empty() ? "" : ", ") + k.name;
    fail(key, "is no key of " + std::string(kind_->script ? "the script " : "the kind ") + kind_->name + " (its keys: " +
                  (known.empty() ? "none" : known) + ")");
  }
  if (!has(key)) {
    if (const Json* d = declaredDefault(key)) return *d;
    fail(key, "missing");
  }
  return (*j_)[key];
}

Entry Entry::at(const std::string& key) const {
  const Json& v = field(key);
  if (!v.is_object()) fail(key, "wants an object");
  // The child keeps the scene and spot numbers, so instance() works inside "art", but not the
  // kind, so its keys are unrestricted.
  Entry e(*file_, joined(where_, key), v);
  e.scene_ = scene_;
  e.spot_ = spot_;
  return e;
}

// spot_ is 0 outside a spot, which gives an empty name.
std::string Entry::instance() const { return spot_ ? instanceName(scene_, spot_) : ""; }

int Entry::integer(const std::string& key) const {
  const Json& v = field(key);
  // A number written with a fraction part, such as 2.0, is parsed as floating point and refused.
  if (!v.is_number_integer()) fail(key, "wants a whole number");
  return v.get<int>();
}
int Entry::integer(const std::string& key, int otherwise) const {
  // The caller's value comes last, after the file's and the kind's default. It covers absence
  // only: a present value of the wrong type still fails in the one-argument form.
  return has(key) || (declares(key) && declaredDefault(key)) ? integer(key) : otherwise;
}

double Entry::number(const std::string& key) const {
  const Json& v = field(key);
  // Whole numbers pass too, so 3 and 3.0 both read as 3.
  if (!v.is_number()) fail(key, "wants a number");
  return v.get<double>();
}
double Entry::number(const std::string& key, double otherwise) const {
  return has(key) || (declares(key) && declaredDefault(key)) ? number(key) : otherwise;
}

std::string Entry::text(const std::string& key) const {
  const Json& v = field(key);
  if (!v.is_string()) fail(key, "wants a string");
  return v.get<std::string>();
}
std::string Entry::text(const std::string& key, const std::string& otherwise) const {
  return has(key) || (declares(key) && declaredDefault(key)) ? text(key) : otherwise;
}

bool Entry::flag(const std::string& key, bool otherwise) const {
  // Same order as the other getters with a fallback: the file, then the kind's default, then
  // otherwise.
  if (!has(key) && !(declares(key) && declaredDefault(key))) return otherwise;
  const Json& v = field(key);
  if (!v.is_boolean()) fail(key, "wants true or false");
  return v.get<bool>();
}

std::vector<int> Entry::integers(const std::string& key) const {
  const Json& v = field(key);
  if (v.is_number_integer()) return {v.get<int>()};  // one item offered reads as a list of one
  if (!v.is_array()) fail(key, "wants a list of whole numbers");
  std::vector<int> out;
  for (const Json& e : v) {
    if (!e.is_number_integer()) fail(key, "wants a list of whole numbers");
    out.push_back(e.get<int>());
  }
  return out;
}

std::vector<double> Entry::numbers(const std::string& key) const {
  const Json& v = field(key);
  if (!v.is_array()) fail(key, "wants a list of numbers");
  std::vector<double> out;
  for (const Json& e : v) {
    if (!e.is_number()) fail(key, "wants a list of numbers");
    out.push_back(e.get<double>());
  }
  return out;
}

Pt Entry::point(const std::string& key) const {
  std::vector<double> v = numbers(key);
  // The count is exact, so [10, 20, 30] is refused rather than cut short.
  if (v.size() != 2) fail(key, "wants [x, y]");
  return {v[0], v[1]};
}
Pt Entry::point(const std::string& key, Pt otherwise) const { return has(key) ? point(key) : otherwise; }

// Checks the count, not the range: a width of 0 or less passes here and is refused by checkPlaces
// when the box is a spot's place.
Box Entry::box(const std::string& key) const {
  std::vector<double> v = numbers(key);
  if (v.size() != 4) fail(key, "wants [x, y, w, h]");
  return {v[0], v[1], v[2], v[3]};
}

std::vector<Pt> Entry::points(const std::string& key) const {
  const Json& v = field(key);
  if (!v.is_array()) fail(key, "wants a list of [x, y]");
  std::vector<Pt> out;
  for (const Json& e : v) {
    if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_number()) fail(key, "wants a list of [x, y]");
    out.push_back({e[0].get<double>(), e[1].get<double>()});
  }
  return out;
}

std::vector<Entry> Entry::list(const std::string& key) const {
  const Json& v = field(key);
  if (!v.is_array()) fail(key, "wants a list");
  std::vector<Entry> out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_object()) fail(key, "wants a list of objects");
    // The index joins the path, so a bad "draw" in the first window's art is reported as
    // windows[0]: art.draw.
    out.emplace_back(*file_, joined(where_, key) + "[" + std::to_string(i) + "]", v[i]);
    out.back().scene_ = scene_;
    out.back().spot_ = spot_;
  }
  return out;
}

Entry Entry::spotNamed(const std::string& key) const {
  try {
    return file_->lock(text(key));
  } catch (const std::invalid_argument& e) {
    fail(key, e.what());
  }
}

// ---------------------------------------------------------------- the file

LevelFile LevelFile::load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read the level file");
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, broken JSON comes back as a discarded value instead of throwing.
  Json j = Json::parse(text.str(), nullptr, false);
  if (j.is_discarded()) {
    // The game's reader says where it breaks.
    try {
      // Called for its error message; the result is dropped. If it accepts the text after all, the
      // plain message below is thrown.
      kh::parseLevel(text.str(), path.string());
    } catch (const kh::LevelFileError& e) {
      throw std::runtime_error(e.what());
    }
    throw std::runtime_error(path.string() + ": not JSON");
  }
  return LevelFile(path, std::move(j));
}

LevelFile::LevelFile(std::filesystem::path path, Json j)
    : path_(std::move(path)), j_(std::make_shared<const Json>(std::move(j))) {
  // The game's reader first: what it refuses, the builder refuses, with its message.
  try {
    game_ = std::make_shared<const kh::LevelDef>(kh::readLevel(*j_, path_.string()));
  } catch (const kh::LevelFileError& e) {
    throw std::runtime_error(e.what());
  }
  // top() reads path_ and j_, so this has to follow their initialisation.
  number_ = top().integer("level");
  if (number_ < 1) top().fail("level", "wants a level number from 1");
  // sceneCount and scene index "scenes" without testing it again, so the array has to be assured
  // here.
  if (!j_->contains("scenes") || !(*j_)["scenes"].is_array()) top().fail("scenes", "wants a list of scenes");
}

Entry LevelFile::top() const { return Entry(*this, "", *j_); }

int LevelFile::sceneCount() const { return static_cast<int>((*j_)["scenes"].size()); }

Entry LevelFile::scene(int s) const {
  if (s < 1 || s > sceneCount()) top().fail("scenes", "has no scene " + std::to_string(s));
  // Scene 1 is element 0 of the array; the range check above keeps s - 1 from going below zero.
  return Entry(*this, "scene " + std::to_string(s), (*j_)["scenes"][static_cast<std::size_t>(s - 1)]);
}

int LevelFile::spotCount(int s) const {
  // A scene number out of range throws here, while a scene without "spots" counts as 0.
  Entry sc = scene(s);
  return sc.has("spots") ? static_cast<int>(sc.value()["spots"].size()) : 0;
}

Entry LevelFile::spot(int s, int n) const {
  Entry sc = scene(s);
  if (n < 1 || n > spotCount(s)) sc.fail("spots", "has no spot " + std::to_string(n));
  Entry e(*this, "scene " + std::to_string(s) + " spot " + std::to_string(n), sc.value()["spots"][static_cast<std::size_t>(n - 1)]);
  // These make instance() give the spot's puzzle name, and at and list pass them on to nested
  // entries.
  e.scene_ = s;
  e.spot_ = n;
  // Its game keys through its kind's declaration (the game's reader has checked them).
  const Json& v = e.value();
  // The kind "script" is looked up by the name in "script", other kinds by their own name. Without
  // a text "kind", kind_ stays unset and any key may be read.
  if (v.is_object() && v.contains("kind") && v["kind"].is_string()) {
    std::string kind = v["kind"].get<std::string>();
    e.kind_ = kind == "script" && v.contains("script") && v["script"].is_string() ? kh::findScript(v["script"].get<std::string>())
                                                                                   : kh::findKind(kind);
  }
  return e;
}

int LevelFile::itemCount() const { return j_->contains("items") ? static_cast<int>((*j_)["items"].size()) : 0; }

Entry LevelFile::item(int k) const {
  // A file without "items" has a count of 0, so any k is refused before the array is touched.
  if (k < 1 || k > itemCount()) top().fail("items", "has no item " + std::to_string(k));
  return Entry(*this, "item " + std::to_string(k), (*j_)["items"][static_cast<std::size_t>(k - 1)]);
}

Entry LevelFile::lock(const std::string& instance) const {
  static const std::regex name(R"(^Z_([0-9]+)_CLIP([0-9]+)$)");
  std::smatch m;
  if (!std::regex_match(instance, m, name))
    throw std::invalid_argument("\"" + instance + "\" is not a puzzle's name (Z_<spot>_CLIP<scene>)");
  // The spot comes first in the name and the scene second: Z_8_CLIP4 is spot 8 of scene 4.
  int s = std::stoi(m[2].str()), n = std::stoi(m[1].str());
  // The scene is tested before spotCount(s), which would itself throw for a bad one. Checking here
  // rather than in spot raises std::invalid_argument, the type spotNamed catches to name the field
  // that asked.
  if (s < 1 || s > sceneCount() || n < 1 || n > spotCount(s))
    throw std::invalid_argument("names " + instance + ", but scene " + std::to_string(s) + " has no spot " + std::to_string(n));
  return spot(s, n);
}

// The inverse of lock, with the arguments in the other order from the text: scene 4, spot 8 gives
// Z_8_CLIP4.
std::string instanceName(int scene, int spot) { return "Z_" + std::to_string(spot) + "_CLIP" + std::to_string(scene); }

}  // namespace art::levels
