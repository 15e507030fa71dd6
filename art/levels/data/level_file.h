// A level file as the art builder reads it: the level's game keys (items needed and
// offered, puzzle solutions, dial counts) and, under each "art" object, where its props
// stand and how they look. The art never repeats a game key: a clue names its lock and
// draws the lock's own solution.
//
// The file is read by the game's own reader first (levels/level_file.h): the builder
// accepts and refuses the same files as the game, with the same messages. A spot's game
// keys are then read through its kind's declaration (spots/kind_decl.h): a key the kind
// does not declare is absent to the art (and an error where the art requires it), and an
// absent key reads as its declared default. "art" objects are the builder's own.
//
// Every reader names what it wanted when the file does not have it: the file, the scene,
// the spot and the field ("levels/level1.json: scene 2 spot 5: art.hit: wants [x, y, w, h]").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "levels/close_up.h"

namespace kh {
struct KindDecl;
struct LevelDef;
}  // namespace kh

namespace art::levels {

class LevelFile;

// One object of a level file (a scene, a spot, an item, or an "art" object in one), with
// where it sits, for reading fields with errors that say where they went wrong.
class Entry {
 public:
  Entry(const LevelFile& file, std::string where, const nlohmann::json& j) : file_(&file), where_(std::move(where)), j_(&j) {}
  const LevelFile& file() const { return *file_; }
  const nlohmann::json& value() const { return *j_; }
  // For a spot and what lies in it: its scene and number, and the name of its puzzle
  // instance (Z_<n>_CLIP<s>); 0 and "" elsewhere.
  int sceneNumber() const { return scene_; }
  int spotNumber() const { return spot_; }
  std::string instance() const;
  const std::string& where() const { return where_; }
  // For a spot entry: the declaration of its kind (or of its spot script); null elsewhere.
  const kh::KindDecl* kind() const { return kind_; }

  bool has(const std::string& key) const;
  Entry at(const std::string& key) const;             // an object field, which must be there
  int integer(const std::string& key) const;
  int integer(const std::string& key, int otherwise) const;
  double number(const std::string& key, double otherwise) const;
  double number(const std::string& key) const;
  std::string text(const std::string& key) const;
  std::string text(const std::string& key, const std::string& otherwise) const;
  bool flag(const std::string& key, bool otherwise) const;
  std::vector<int> integers(const std::string& key) const;
  std::vector<double> numbers(const std::string& key) const;
  Pt point(const std::string& key) const;             // [x, y]
  Pt point(const std::string& key, Pt otherwise) const;
  Box box(const std::string& key) const;              // [x, y, w, h]
  std::vector<Pt> points(const std::string& key) const;  // [[x, y], ...]
  std::vector<Entry> list(const std::string& key) const;  // an array of objects
  // The spot of the puzzle the field names, "Z_<n>_CLIP<s>" (a clue's lock).
  Entry spotNamed(const std::string& key) const;

  // Throws the error of this entry's field `key`.
  [[noreturn]] void fail(const std::string& key, const std::string& what) const;

 private:
  const nlohmann::json& field(const std::string& key) const;
  // For a spot entry: whether its kind has the game key (the art's, the designer's and
  // the common keys aside), and the key's declared default (null: none).
  bool declares(const std::string& key) const;
  const nlohmann::json* declaredDefault(const std::string& key) const;
  friend class LevelFile;
  const LevelFile* file_;
  std::string where_;
  const nlohmann::json* j_;
  int scene_ = 0, spot_ = 0;
  const kh::KindDecl* kind_ = nullptr;  // a spot entry's kind
};

class LevelFile {
 public:
  // Reads the file through the game's reader; throws std::runtime_error with its message
  // when the game would refuse it.
  static LevelFile load(const std::filesystem::path& path);
  LevelFile(std::filesystem::path path, nlohmann::json j);

  const std::filesystem::path& path() const { return path_; }
  int number() const { return number_; }
  Entry top() const;
  int sceneCount() const;
  int spotCount(int scene) const;
  int itemCount() const;
  Entry scene(int s) const;            // scene s is entry s - 1
  Entry spot(int s, int n) const;      // spot n of scene s
  Entry item(int k) const;             // item k is entry k - 1

  // The spot of a puzzle instance named the way its clip is, Z_<n>_CLIP<s> (throws
  // std::invalid_argument for a name that is not one, or names no spot).
  Entry lock(const std::string& instance) const;
  // The level as the game reads it.
  const kh::LevelDef& game() const { return *game_; }

 private:
  std::filesystem::path path_;
  std::shared_ptr<const kh::LevelDef> game_;
  // Held apart so that the props' sources that read a level file do not compile the
  // whole JSON library.
  std::shared_ptr<const nlohmann::json> j_;
  int number_ = 0;
};

// The instance name of spot n of scene s, Z_<n>_CLIP<s>.
std::string instanceName(int scene, int spot);

}  // namespace art::levels
