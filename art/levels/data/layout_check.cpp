#include "levels/data/layout_check.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "levels/stage_layout.h"

namespace art::levels {

namespace {

namespace stage = kh::stage;

TapRecorder* gRecorder = nullptr;

// The least a thumb can tap.
constexpr double kThumb = 48;

stage::Area areaOf(const Box& b) { return {"", b.x, b.y, b.x + b.w, b.y + b.h}; }

std::string n(double v) {
  double r = std::round(v);
  return std::to_string(static_cast<long long>(r));
}
std::string text(const stage::Area& a) {
  return "[" + n(a.left) + ", " + n(a.top) + ", " + n(a.right) + ", " + n(a.bottom) + "]";
}
// As a level file writes a box: [x, y, w, h].
std::string boxText(const Box& b) { return "[" + n(b.x) + ", " + n(b.y) + ", " + n(b.w) + ", " + n(b.h) + "]"; }

template <class Controls>
std::string fault(const stage::Area& r, const stage::Area& area, const Controls& controls) {
  if (!area.contains(r)) return "leaves " + std::string(area.name) + " " + text(area);
  for (const stage::Area& c : controls)
    if (r.overlaps(c)) return "lies under " + std::string(c.name) + " " + text(c) + ", which would take its taps";
  return "";
}

// A close-up's tap area may reach under the top bar, which takes no taps, as long as what
// the player can tap of it is thumb-sized and holds its centre; the inventory column
// (whose items take taps), the buttons and the banner it must keep clear of.
std::string tapFault(const stage::Area& r) {
  const stage::Area& room = stage::kRoomArea;
  const stage::Area inv{"the inventory column (PAN_MC)", 0, 0, 90, stage::kHeight};
  if (r.overlaps(inv)) return "lies under " + std::string(inv.name) + " " + text(inv) + ", which would take its taps";
  const stage::Area open{"", std::max(r.left, room.left), std::max(r.top, room.top), std::min(r.right, room.right),
                         std::min(r.bottom, room.bottom)};
  const double cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  if (open.right - open.left < kThumb || open.bottom - open.top < kThumb || cx < room.left || cx > room.right ||
      cy < room.top || cy > room.bottom)
    return "leaves " + std::string(room.name) + " " + text(room) + " (what lies in it must hold its centre and be " +
           n(kThumb) + " x " + n(kThumb) + " at least)";
  return fault(r, stage::kStageArea, stage::kCloseUpControls);
}

// What room s of a level of `rooms` shows over its props: the first room has no way left,
// the last none right, so their props may stand where that arrow would.
std::vector<stage::Area> roomControls(int s, int rooms) {
  std::vector<stage::Area> out;
  for (const stage::Area& c : stage::kRoomControls) {
    if (s == 1 && c.name == stage::kRoomControls[0].name) continue;
    if (s == rooms && c.name == stage::kRoomControls[1].name) continue;
    out.push_back(c);
  }
  return out;
}

}  // namespace

void checkPlaces(const LevelFile& f) {
  for (int s = 1; s <= f.sceneCount(); ++s) {
    const std::vector<stage::Area> controls = roomControls(s, f.sceneCount());
    std::vector<std::pair<int, Box>> placed;
    for (int k = 1; k <= f.spotCount(s); ++k) {
      Entry spot = f.spot(s, k);
      if (!spot.has("art")) continue;
      Entry art = spot.at("art");
      if (!art.has("place")) continue;
      const Box b = art.box("place");
      const stage::Area r = areaOf(b);
      if (b.w <= 0 || b.h <= 0) art.fail("place", boxText(b) + ": wants a width and a height above 0");
      if (std::string why = fault(r, stage::kRoomArea, controls); !why.empty())
        art.fail("place", boxText(b) + " (stage " + text(r) + ") " + why);
      for (const auto& [other, ob] : placed)
        if (r.overlaps(areaOf(ob)))
          art.fail("place", boxText(b) + " overlaps the place of spot " + std::to_string(other) + " " + boxText(ob) +
                                ": a tap there would open either");
      placed.push_back({k, b});
    }
  }
}

TapRecorder::TapRecorder() : outer_(gRecorder) { gRecorder = this; }
TapRecorder::~TapRecorder() { gRecorder = outer_; }

void noteTap(const std::string& symbol, const std::string& name, const Box& box) {
  if (gRecorder) gRecorder->taps_.push_back({symbol, name, box});
}

void checkCloseUpTaps(const LevelFile& f, int scene, const std::vector<DrawnTap>& taps) {
  static const std::regex closeUp(R"(^L[0-9]+_S([0-9]+)_m([0-9]+)_1$)");
  for (const DrawnTap& t : taps) {
    const stage::Area r = areaOf(t.box);
    const std::string why = tapFault(r);
    if (why.empty()) continue;
    std::smatch m;
    const std::string what = "the close-up's tap area " + t.name + " " + text(r) + " " + why;
    if (std::regex_match(t.symbol, m, closeUp) && std::stoi(m[1].str()) == scene &&
        std::stoi(m[2].str()) <= f.spotCount(scene)) {
      Entry spot = f.spot(scene, std::stoi(m[2].str()));
      if (spot.has("art")) {
        Entry art = spot.at("art");
        // The use target stands where "hit" (a door: "keyhole") says; the other taps cover the
        // prop itself.
        const char* field = t.name == "hitMc" && art.has("hit")       ? "hit"
                            : t.name == "hitMc" && art.has("keyhole") ? "keyhole"
                            : art.has("prop")                        ? "prop"
                                                                     : "place";
        art.fail(field, what);
      }
      spot.fail("art", what);
    }
    throw std::runtime_error(f.path().string() + ": scene " + std::to_string(scene) + ": " + t.symbol + ": " + what);
  }
}

}  // namespace art::levels
