/*
 * Builds a level around one puzzle instance and drives it the way a player would. The constructors
 * turn a swap or dial definition into two things that must agree on scene, spot and item numbers:
 * a level definition whose makeSpot supplies the host spots, and a symbol library with a close-up
 * and a scene picture made as JSON. Both go to LevelHost, which runs the level. Tests then call
 * enter(), openSpot() and openCover() in that order, and afterwards tap pieces by path. The puzzle
 * definition is held by reference throughout, so it must outlive the host.
 */
#include "support/puzzle_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/level_controller.h"

namespace kh::test {

using nlohmann::json;

namespace {

constexpr int kOpeningFrames = 16;  // the lock pictures' opening
constexpr int kSuccessFrames = 10;  // the swap host's success animation

// Labels double as frame numbers here: "a4" gives 4, and the close-ups put that label on frame 4.
// A label without digits after its first character makes std::stoi throw.
int labelNumber(const std::string& label) { return std::stoi(label.substr(1)); }

// The clip is on stage from frame first to frame last, both included; equal values show it on a
// single frame.
json kid(const std::string& name, const std::string& symbol, int first, int last, double x, double y) {
  return {{"name", name}, {"symbol", symbol}, {"frames", {first, last}}, {"at", {x, y}}};
}

json backdrop(int frames) {
  return json::array({json{{"rect", {100, 40, 700, 440}}, {"fill", "#334455"}, {"frames", {1, frames}}}});
}

// The scene picture: "a1" closed, "a2" open with the pictures of the offered items.
json scenePictureArt(const std::vector<int>& offered) {
  json pic = {{"frames", 2}, {"labels", {{"a1", 1}, {"a2", 2}}},
              {"shapes", json::array({json{{"rect", {-30, -30, 60, 60}}, {"fill", "#aa7733"}}})},
              {"children", json::array()}};
  // The item pictures exist on frame 2 only, so a test can find them once the picture is open and
  // not before.
  for (int k : offered) pic["children"].push_back(kid("obj" + std::to_string(k) + "_0", "TBtn", 2, 2, 0, 0));
  return pic;
}

// The pieces (tiles, dials, markers, ticks) the game's own close-up of the instance holds
// beside its picture `puz`, moved from where that close-up places the picture to
// (x, y) and shown over first..last: the generated art is the one place they are laid out.
std::vector<json> piecesOf(int level, int scene, int spot, int first, int last, double x, double y) {
  const std::string file = "level" + std::to_string(level) + "_scene" + std::to_string(scene) + ".json";
  std::ifstream in(std::filesystem::path(KH_TEST_ART_DIR) / file);
  // A file that cannot be opened gives an empty stream, and the parse then throws instead of
  // returning no pieces.
  json doc = json::parse(in);
  const json& close = doc["symbols"]["L" + std::to_string(level) + "_S" + std::to_string(scene) + "_m" + std::to_string(spot) + "_1"];
  std::vector<json> out;
  double px = 0, py = 0, scale = 1;
  bool after = false;
  static const std::regex piece(R"(^(m|c|s|ok)[0-9]+$)");
  for (const json& c : close["children"]) {
    const std::string name = c.value("name", "");
    if (name == "puz") {
      px = c["at"][0];
      py = c["at"][1];
      scale = c.contains("scale") ? c["scale"].get<double>() : 1.0;
      after = true;
      continue;
    }
    // Children listed before `puz` are skipped, since its position and scale are not known until
    // it has been read.
    if (!after || !std::regex_match(name, piece)) continue;
    // Undoes the close-up's placement of the picture. With `puz` at (400, 200) and scale 0.5, a
    // piece at (420, 230) lies 20/0.5 = 40 right and 30/0.5 = 60 below it, so for (450, 250) it
    // lands at (490, 310).
    json k = kid(name, c["symbol"], first, last, x + (c["at"][0].get<double>() - px) / scale,
                 y + (c["at"][1].get<double>() - py) / scale);
    // The host shows the picture at scale 1, so a piece's own scale is divided by the picture's
    // too: 0.5 under a picture at 0.5 becomes 1.
    if (c.contains("scale")) k["scale"] = c["scale"].get<double>() / scale;
    if (c.contains("visible")) k["visible"] = c["visible"];
    out.push_back(std::move(k));
  }
  return out;
}

json swapCloseUp(const SwapDef& d, const std::string& picture) {
  int setup = labelNumber(d.setupLabel), success = labelNumber(d.successLabel);
  // With success label "a4", labels a1 to a4 sit on frames 1 to 4, the animation fills 5 to 14,
  // and the end label is on 14.
  int end = success + kSuccessFrames;
  json c = {{"frames", end}, {"labels", json::object()}, {"shapes", backdrop(end)}, {"children", json::array()}};
  for (int i = 1; i <= success; ++i) c["labels"]["a" + std::to_string(i)] = i;
  c["labels"][d.endLabel] = end;
  c["children"].push_back(kid("clickmc", "TBtn", 1, 1, 450, 250));
  c["children"].push_back(kid("puz", picture, setup, end, 450, 250));
  for (json& p : piecesOf(d.level, d.scene, d.spot, setup, end, 450, 250)) c["children"].push_back(std::move(p));
  // The reward is there on the last frame only, so it cannot be tapped while the success animation
  // plays.
  c["children"].push_back(kid("obj" + std::to_string(d.reward) + "_0", "TBtn", end, end, 720, 420));
  return c;
}

json lockCloseUp(const DialDef& d, const std::string& picture) {
  int face = labelNumber(d.faceLabel), opening = labelNumber(d.openingLabel);
  int open = opening + kOpeningFrames;
  json c = {{"frames", open}, {"labels", json::object()}, {"shapes", backdrop(open)}, {"children", json::array()}};
  for (int i = 1; i <= opening; ++i) c["labels"]["a" + std::to_string(i)] = i;
  c["labels"][d.openLabel] = open;
  // The plain lock shows its picture from the closed frame on (its cover holds clickmc);
  // a lock behind frames of its own shows it from the face.
  bool plain = d.faceLabel == "a2";
  if (!plain) c["children"].push_back(kid("clickmc", "TBtn", 1, 1, 450, 250));
  c["children"].push_back(kid("puz", picture, plain ? 1 : face, open, 450, 250));
  // The pieces are on the face frame alone; they are gone as soon as the opening starts, while the
  // picture stays to the end.
  for (json& p : piecesOf(d.level, d.scene, d.spot, face, face, 450, 250)) c["children"].push_back(std::move(p));
  for (std::size_t i = 0; i < d.offered.size(); ++i)
    c["children"].push_back(kid("obj" + std::to_string(d.offered[i]) + "_0", "TBtn", open, open, 400 + 100.0 * i, 250));
  return c;
}

std::shared_ptr<SymbolLibrary> hostArt(int spot, json closeUp, json picture) {
  LevelArtOptions o;
  o.items = 18;
  // At least two spots, because the giver is spot 2 when the instance is scene 1 spot 1. The
  // counts of items and spots here must match those in hostLevel.
  o.spots = std::max(spot, 2);
  json doc = json::parse(levelArtJson(o));
  json& s = doc["symbols"];
  s["HClose"] = std::move(closeUp);
  s["HPic"] = std::move(picture);
  std::string n = std::to_string(spot);
  s["TLevel"]["children"].push_back(kid("m9_Mc", "TBtn", 2, 5, 770, 450));
  // Replaces the fixture's spot symbol: frame 1 shows the scene picture m<n>_2, frame 2 the
  // close-up m<n>_1.
  s["TSpot" + n] = {{"frames", 2},
                    {"labels", {{"a1", 1}, {"a2", 2}}},
                    {"children", json::array({kid("m" + n + "_2", "HPic", 1, 1, 450, 120), kid("m" + n + "_1", "HClose", 2, 2, 0, 0)})}};
  auto lib = std::make_shared<SymbolLibrary>();
  addArt(*lib, doc, "puzzle-host.json");
  // The close-up names its picture by symbol, so the file of pictures joins the library before
  // finishArt runs.
  addArtFile(*lib, std::filesystem::path(KH_TEST_ART_DIR) / "puzzles.json");
  finishArt(*lib);
  return lib;
}

// A swap spot as the levels build one: a cover to tap, then the puzzle.
class SwapHostSpot : public Spot {
 public:
  explicit SwapHostSpot(const SwapDef& d) : d_(d), puzzle_(d) {}
  void closeUp(Room& room, const ClipPtr& spot) override {
    ClipPtr close = spot->child("m" + std::to_string(d_.spot) + "_1");
    if (!close) return;
    // The scripts are stored on the clip itself, so they hold it weakly; a strong pointer would
    // make the clip keep itself alive.
    std::weak_ptr<Clip> weak = close;
    close->addFrameScript("a1", [this, &room, weak] {
      ClipPtr c = weak.lock();
      if (!c) return;
      // Coming back to a solved puzzle skips the cover and goes straight to the end frame, where
      // the reward picture is.
      if (room.flag(d_.solvedFlag)) {
        c->gotoAndStop(d_.endLabel);
        return;
      }
      c->gotoAndStop("a1");
      ClipPtr click = c->child("clickmc");
      click->setButtonMode(true);
      click->onTap("HostClick", [this, &room, weak](const PointerEvent& ev) {
        ClipPtr c = weak.lock();
        // The handler takes itself off on the first tap; the "a1" script puts it back whenever it
        // runs with the puzzle unsolved.
        ev.currentTarget->offTap("HostClick", room.own());
        if (d_.endsDeeperView) room.openDeeperView(c);
        c->gotoAndStop(d_.setupLabel);
      }, room.own());
    }, room.own());
    puzzle_.host(room, close);
  }

 private:
  const SwapDef& d_;
  SwapPuzzle puzzle_;
};

// A lock behind frames of its own, like the exit door of level 2: its cover goes
// straight to the face, its open frame only stops and gives input back.
class DoorHostSpot : public Spot {
 public:
  explicit DoorHostSpot(const DialDef& d) : d_(d), lock_(d) {}
  void sceneView(Room& room, const ClipPtr& spot) override { lock_.sceneView(room, spot); }
  void closeUp(Room& room, const ClipPtr& spot) override {
    ClipPtr close = spot->child("m" + std::to_string(d_.spot) + "_1");
    if (!close) return;
    std::weak_ptr<Clip> weak = close;
    close->addFrameScript("a1", [this, &room, weak] {
      ClipPtr c = weak.lock();
      if (!c) return;
      if (room.flag(d_.solvedFlag)) {
        c->gotoAndStop(d_.openLabel);
        return;
      }
      c->gotoAndStop("a1");
      ClipPtr click = c->child("clickmc");
      click->setButtonMode(true);
      click->onTap("HostClick", [&room, weak, this](const PointerEvent& ev) {
        ClipPtr c = weak.lock();
        ev.currentTarget->offTap("HostClick", room.own());
        room.openDeeperView(c);
        c->gotoAndStop(d_.faceLabel);
      }, room.own());
    }, room.own());
    // The lock adds its own behaviour to the same close-up; this class supplies only the cover and
    // the open frame.
    lock_.hostFace(room, close);
    close->addFrameScript(d_.openLabel, [&room, weak, this] {
      if (ClipPtr c = weak.lock()) c->gotoAndStop(d_.openLabel);
      room.inputOn();
    }, room.own());
  }

 private:
  const DialDef& d_;
  DialLock lock_;
};

PuzzleHostDef hostLevel(int level, int scene, int spot, int giver, std::vector<int> gives,
                        std::function<std::unique_ptr<Spot>()> make) {
  PuzzleHostDef h;
  LevelDef& d = h.levelDef;
  d.number = level;
  d.storeName = "puzzle-host";
  d.items = 18;
  d.flags = 40;
  int count = std::max(spot, 2);
  d.spots = {count, count, count, count};
  d.dropSelectionOnViewChange = level != 1;
  // Copies everything it captures, since the level calls it after hostLevel has returned. Spots
  // other than the instance and a giver with something to give get null.
  d.makeSpot = [=](int s, int n) -> std::unique_ptr<Spot> {
    if (s == scene && n == spot) return make();
    if (s == 1 && n == giver && !gives.empty()) return makeTestSpot({gives, 0, 0, 0});
    return nullptr;
  };
  return h;
}

// Keeps the giver off the instance's own place: (1, 1) gives 2, (1, 3) gives 1.
int giverFor(int scene, int spot) { return scene == 1 && spot == 1 ? 2 : 1; }

}  // namespace

PuzzleHost::PuzzleHost(const SwapDef& d)
    : PuzzleHost(hostLevel(d.level, d.scene, d.spot, giverFor(d.scene, d.spot), {},
                           [&d] { return std::make_unique<SwapHostSpot>(d); }),
                 hostArt(d.spot, swapCloseUp(d, "puz_L" + std::to_string(d.level) + "_" + d.name), scenePictureArt({d.reward})),
                 d.scene, d.spot, 0) {}

// A usedUp of 0 means no item: the giver's list stays empty and enter() carries nothing.
PuzzleHost::PuzzleHost(const DialDef& d)
    : PuzzleHost(hostLevel(d.level, d.scene, d.spot, giverFor(d.scene, d.spot),
                           d.usedUp ? std::vector<int>{d.usedUp} : std::vector<int>{},
                           [&d]() -> std::unique_ptr<Spot> {
                             // The same test on "a2" as in lockCloseUp, so the spot's code and its
                             // art agree on where the cover is.
                             if (d.faceLabel != "a2") return std::make_unique<DoorHostSpot>(d);
                             return dialLockSpot(d);
                           }),
                 hostArt(d.spot, lockCloseUp(d, "puz_L" + std::to_string(d.level) + "_" + d.name), scenePictureArt(d.offered)),
                 d.scene, d.spot, d.usedUp) {}

// PuzzleHostDef is the first base, so its copy of the definition exists before LevelHost is built
// from it and is destroyed after LevelHost.
PuzzleHost::PuzzleHost(const PuzzleHostDef& def, std::shared_ptr<const SymbolLibrary> art, int scene, int spot,
                       int carry)
    : PuzzleHostDef(def),
      LevelHost(levelDef, std::move(art)),
      scene_(scene),
      spot_(spot),
      giver_(giverFor(scene, spot)),
      carry_(carry) {}

// For scene 2, spot 3 the paths are "Clip2.m3", then "Clip2.m3.m3_1" for the close-up and
// "Clip2.m3.m3_1.c2" for piece c2.
std::string PuzzleHost::spotPath() const { return "Clip" + std::to_string(scene_) + ".m" + std::to_string(spot_); }
std::string PuzzleHost::closeUpPath() const { return spotPath() + ".m" + std::to_string(spot_) + "_1"; }
std::string PuzzleHost::piecePath(const std::string& p) const { return closeUpPath() + "." + p; }
ClipPtr PuzzleHost::scenePicture() const { return at(spotPath() + ".m" + std::to_string(spot_) + "_2"); }

std::string PuzzleHost::label() const {
  ClipPtr c = closeUp();
  return c ? c->currentLabel() : std::string("(closed)");
}

void PuzzleHost::enter() {
  play();
  // Must come before the walk, as the giver is in scene 1. A failed ASSERT inside carry() ends
  // only carry(); enter() goes on.
  if (carry_) carry(carry_);
  for (int s = 1; s < scene_; ++s) EXPECT_TRUE(tap("RightBtn"));
  EXPECT_EQ(lc().state().CFRAME, scene_);
}

void PuzzleHost::carry(int item) {
  ASSERT_EQ(lc().state().CFRAME, 1) << "the giving spot is in scene 1";
  std::string giver = "Clip1.m" + std::to_string(giver_);
  ASSERT_TRUE(tap(giver));
  ASSERT_TRUE(tap(giver + ".m" + std::to_string(giver_) + "_1.obj" + std::to_string(item) + "_0"));
  // Moves the virtual clock between the pick-up and leaving the close-up; no real time is spent.
  advance(600);
  ASSERT_TRUE(tap("DownBtn"));
  ASSERT_TRUE(lc().room().taken(item));
}

void PuzzleHost::openSpot() { ASSERT_TRUE(tap(spotPath())) << "spot " << spotPath(); }

void PuzzleHost::openCover() {
  ClipPtr close = closeUp();
  ASSERT_TRUE(close) << "no close-up open";
  // Swap and door close-ups have clickmc as a child of their own; a plain lock has it inside
  // `puz`. Call this while the cover is still closed, since the close-up's own clickmc exists on
  // frame 1 only.
  std::string path = close->child("clickmc") ? closeUpPath() + ".clickmc" : closeUpPath() + ".puz.clickmc";  // the cover of the lock's picture
  ASSERT_TRUE(tap(path)) << path;
}

}  // namespace kh::test
