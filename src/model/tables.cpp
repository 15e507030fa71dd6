/*
 * Turns the level's tables into JSON and back, and grows the two indexed ones when a higher number
 * is set. Each reader fills a local vector and moves it into place only once every entry has
 * passed, so a refused record changes nothing.
 */
#include "model/tables.h"

namespace kh {

void FlagTable::set(int i, int value) {
  if (i < 1) return;
  // Setting entry 12 of a table of 10 resizes it to 13 slots: size() becomes 12 and entry 11 reads
  // 0.
  if (i >= static_cast<int>(v_.size())) v_.resize(static_cast<std::size_t>(i) + 1, 0);
  v_[i] = value;
}

Json FlagTable::toJson() const {
  Json j = Json::array({""});
  for (std::size_t i = 1; i < v_.size(); ++i) j.push_back(v_[i]);
  return j;
}

bool FlagTable::fromJson(const Json& j) {
  if (!j.is_array() || j.empty()) return false;
  std::vector<int> v{0};
  for (std::size_t i = 1; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    v.push_back(j[i].get<int>());
  }
  v_ = std::move(v);
  return true;
}

void TakenTable::take(int k) {
  if (k < 1) return;
  if (k >= static_cast<int>(marks_.size())) marks_.resize(static_cast<std::size_t>(k) + 1, 0);
  marks_[k] = 1;
}

Json TakenTable::toJson() const {
  Json j = Json::array({""});
  for (std::size_t k = 1; k < marks_.size(); ++k) j.push_back(Json::array({"", marks_[k]}));
  return j;
}

bool TakenTable::fromJson(const Json& j) {
  if (!j.is_array() || j.empty()) return false;
  std::vector<int> m{0};
  for (std::size_t k = 1; k < j.size(); ++k) {
    const Json& e = j[k];
    if (!e.is_array() || e.size() < 2 || !e[1].is_number()) return false;
    m.push_back(e[1].get<int>());
  }
  marks_ = std::move(m);
  return true;
}

Json intList(const std::vector<int>& v) {
  Json j = Json::array();
  for (int x : v) j.push_back(x);
  return j;
}

bool readIntList(const Json& j, std::vector<int>& out) {
  // An empty list passes here, unlike in the tables above, which need their index 0 entry.
  if (!j.is_array()) return false;
  std::vector<int> v;
  for (auto& e : j) {
    if (!e.is_number()) return false;
    v.push_back(e.get<int>());
  }
  out = std::move(v);
  return true;
}

}  // namespace kh
