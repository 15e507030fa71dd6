// Things of the C++ art looked up by the name a level file gives them: props, room
// extras, spot dressings, clue drawings, item icons. A name the catalogue does not know
// is an error that names the file and the field that asked for it.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "levels/data/level_file.h"

namespace art::levels {

template <class T>
class Catalogue {
 public:
  explicit Catalogue(std::string what) : what_(std::move(what)) {}
  Catalogue& add(const std::string& name, T t) {
    if (!items_.emplace(name, std::move(t)).second) throw std::logic_error(what_ + " \"" + name + "\" named twice");
    return *this;
  }
  bool has(const std::string& name) const { return items_.count(name) != 0; }
  // The thing of a name the C++ itself uses.
  const T& get(const std::string& name) const {
    auto it = items_.find(name);
    if (it == items_.end()) throw std::logic_error("no " + what_ + " is named \"" + name + "\"");
    return it->second;
  }
  // The thing named by the entry's field `key`.
  const T& find(const Entry& e, const std::string& key) const {
    std::string name = e.text(key);
    auto it = items_.find(name);
    if (it == items_.end()) e.fail(key, "no " + what_ + " is named \"" + name + "\"");
    return it->second;
  }

 private:
  std::string what_;
  std::map<std::string, T> items_;
};

}  // namespace art::levels
