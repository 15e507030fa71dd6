// Things of the C++ art looked up by the name a level file gives them: props, room
// extras, spot dressings, clue drawings, item icons. A name the catalogue does not know
// is an error that names the file and the field that asked for it, and lists the names
// it does know.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "levels/data/level_file.h"

namespace art::levels {

// Every catalogue alive, by what it holds ("prop of the study"), with the names it knows
// now: the level editor offers them as choices.
using CatalogueList = std::map<const void*, std::function<std::pair<std::string, std::vector<std::string>>()>>;
inline CatalogueList& liveCatalogues() {
  static CatalogueList all;
  return all;
}
inline std::map<std::string, std::vector<std::string>> catalogueNames() {
  std::map<std::string, std::vector<std::string>> out;
  for (auto& [at, c] : liveCatalogues()) {
    auto [what, names] = c();
    out[what] = std::move(names);
  }
  return out;
}

template <class T>
class Catalogue {
 public:
  explicit Catalogue(std::string what) : what_(std::move(what)) { enlist(); }
  Catalogue(const Catalogue& o) : what_(o.what_), items_(o.items_), order_(o.order_) { enlist(); }
  Catalogue(Catalogue&& o) noexcept
      : what_(std::move(o.what_)), items_(std::move(o.items_)), order_(std::move(o.order_)) {
    enlist();
  }
  Catalogue& operator=(const Catalogue&) = default;
  Catalogue& operator=(Catalogue&&) = default;
  ~Catalogue() { liveCatalogues().erase(this); }
  // The names it holds, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& [name, t] : items_) out.push_back(name);
    return out;
  }
  // The names in the order they were added (the order a catalogue page shows them in).
  const std::vector<std::string>& namesInOrder() const { return order_; }
  Catalogue& add(const std::string& name, T t) {
    if (!items_.emplace(name, std::move(t)).second) throw std::logic_error(what_ + " \"" + name + "\" named twice");
    order_.push_back(name);
    return *this;
  }
  // "there are a, b, c": what a refusal offers instead.
  std::string allowed() const {
    if (order_.empty()) return "there are none";
    std::string s = "there are ";
    for (std::size_t i = 0; i < order_.size(); ++i) s += (i ? ", " : "") + order_[i];
    return s;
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
    if (it == items_.end()) e.fail(key, "no " + what_ + " is named \"" + name + "\" (" + allowed() + ")");
    return it->second;
  }

 private:
  void enlist() { liveCatalogues()[this] = [this] { return std::make_pair(what_, names()); }; }
  std::string what_;
  std::map<std::string, T> items_;
  std::vector<std::string> order_;
};

}  // namespace art::levels
