/*
 * Builds the art of a whole level from plain rectangles and runs a real LevelController on it with
 * a fake shell around it. levelArtJson writes the symbols, LevelHost puts them on a stage, opens
 * the root frame for play and starts the controller, and TestSpot supplies spots driven by a small
 * rule. The clip names and frame labels tie these together: the paths used by tap and at, and the
 * lookups in TestSpot, find nothing if a name in the art changes.
 */
#include "support/level_fixture.h"

#include "model/room.h"
#include "model/spot.h"

#include <gtest/gtest.h>

namespace kh::test {

using nlohmann::json;

namespace {
json rect(double x, double y, double w, double h, const std::string& fill = "#888888") {
  return {{"rect", {x, y, w, h}}, {"fill", fill}};
}
json kid(const std::string& name, const std::string& symbol, double x = 0, double y = 0) {
  return {{"name", name}, {"symbol", symbol}, {"at", {x, y}}};
}
// Limits the child to frames first to last, both included. Two whole numbers after the symbol pick
// this overload, so a position without a frame range has to be written with decimals, as in 45.0,
// 28.0; written as 45, 28 it would become a range of frames.
json kid(const std::string& name, const std::string& symbol, int first, int last, double x = 0, double y = 0) {
  json k = kid(name, symbol, x, y);
  k["frames"] = {first, last};
  return k;
}
}  // namespace

std::string levelArtJson(const LevelArtOptions& o) {
  json s = json::object();
  // The rectangle is centred on the symbol's origin, so the position given to a button is the
  // centre of its area.
  auto button = [&](const std::string& name, double w = 60, double h = 50) {
    s[name] = {{"frames", 2}, {"shapes", json::array({rect(-w / 2, -h / 2, w, h)})}};
  };
  for (const char* b : {"TBtn", "TArrow"}) button(b);
  s["TText"] = {{"textField", {{"box", {-40, -12, 80, 24}}, {"text", ""}}}};
  s["TMarker"] = json::object();
  // Slots and the fly-in picture.
  for (int k = 1; k <= o.items; ++k)
    s["TSlot" + std::to_string(k)] = {{"frames", 2},
                                      {"shapes", json::array({rect(-30, -30, 60, 60, "#446688")})},
                                      {"children", json::array({kid("hit1", "TBtn", 0.0, 0.0)})}};
  json cont = {{"mask", {0, 55, 90, 380}}, {"children", json::array()}};
  // The slots start at y -400, well above the mask's top at 55. The markers below are 85 apart,
  // from nn0 at 95 to nn11 at 1030, and draw nothing: they are just named positions.
  for (int k = 1; k <= o.items; ++k) cont["children"].push_back(kid("md" + std::to_string(k), "TSlot" + std::to_string(k), 45.0, -400.0));
  for (int i = 0; i < 12; ++i) cont["children"].push_back(kid("nn" + std::to_string(i), "TMarker", 45.0, 95.0 + 85 * i));
  // Assigning copies the JSON, so a symbol's children must all be pushed before it goes into the
  // table. The same holds for the window, close-up, scene and level below.
  s["TCont"] = cont;
  s["TPan"] = {{"shapes", json::array({rect(0, 0, 90, 480, "#332211")})},
               {"children", json::array({kid("CONT_MC", "TCont"), kid("Up_Arr", "TArrow", 45.0, 28.0),
                                         kid("Down_Arr", "TArrow", 45.0, 455.0)})}};
  s["TCalled"] = {{"frames", o.items}, {"shapes", json::array({rect(-25, -25, 50, 50, "#ffcc00")})}};
  // Inspect window: window 1 openable with in_1, window 2 still, then "empty".
  s["TInside"] = {{"frames", 6},
                  {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 6}}},
                  {"shapes", json::array({rect(200, 100, 400, 300, "#998877")})},
                  {"children", json::array({kid("clickmc", "TBtn", 1, 1, 400, 250),
                                            kid("obj" + std::to_string(o.items) + "_0", "TBtn", 6, 6, 400, 250)})}};
  // One frame for each window and a last one labelled "empty": three windows give a1 to a3 on
  // frames 1 to 3 and "empty" on frame 4. With no windows, "empty" is frame 1.
  json win = {{"frames", o.windows + 1}, {"labels", json::object()}, {"children", json::array()}, {"shapes", json::array()}};
  for (int n = 1; n <= o.windows; ++n) {
    win["labels"]["a" + std::to_string(n)] = n;
    win["shapes"].push_back(json{{"rect", {100, 40, 700, 440}}, {"fill", "#222222"}, {"frames", {n, n}}});
  }
  win["labels"]["empty"] = o.windows + 1;
  if (o.windows >= 1) win["children"].push_back(kid("in_1", "TInside", 1, 1));
  s["TWin"] = win;
  // One panel symbol serves as MuteMc, HomeMc, popUp and watch_vid, so it carries the buttons of
  // all four.
  s["TPanel"] = {{"shapes", json::array({rect(250, 120, 300, 240, "#555555")})},
                 {"children", json::array({kid("bg_snd", "TBtn", 320.0, 200.0), kid("e_snd", "TBtn", 480.0, 200.0),
                                           kid("cls", "TBtn", 400.0, 320.0), kid("rateBtn", "TBtn", 320.0, 320.0),
                                           kid("hmeYesBtn", "TBtn", 340.0, 260.0), kid("hmeNoBtn", "TBtn", 460.0, 260.0),
                                           kid("okBtn", "TBtn", 400.0, 260.0)})}};
  // Spots: a scene picture on "a1", a close-up on "a2".
  s["TPic"] = {{"frames", 4}, {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}}}, {"shapes", json::array({rect(-40, -40, 80, 80, "#aa6633")})}};
  // The clip for using an item, hitMc, is there on frame 1 alone. Frames 2 to 6 leave a stretch to
  // play through between a2 and a3.
  json close = {{"frames", 6},
                {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 6}}},
                {"shapes", json::array({rect(100, 40, 700, 440, "#445566")})},
                {"children", json::array({kid("hitMc", "TBtn", 1, 1, 450, 150)})}};
  // Eight items to a row: item 8 lies at 650, 330 and item 9 starts the next row at 160, 400.
  for (int k = 1; k <= o.items; ++k)
    close["children"].push_back(kid("obj" + std::to_string(k) + "_0", "TBtn", 160.0 + 70 * ((k - 1) % 8), 330.0 + 70 * ((k - 1) / 8)));
  s["TClose"] = close;
  json scene = {{"shapes", json::array({rect(100, 40, 700, 440, "#221111")})}, {"children", json::array()}};
  // Spot n is the clip m<n>, with its picture m<n>_2 on frame 1 and its close-up m<n>_1 on frame
  // 2; TestSpot builds the close-up's name by this pattern. Pictures are 110 apart, so spot 3 is
  // at x 390.
  for (int n = 1; n <= o.spots; ++n) {
    std::string sym = "TSpot" + std::to_string(n);
    s[sym] = {{"frames", 2},
              {"labels", {{"a1", 1}, {"a2", 2}}},
              {"children", json::array({kid("m" + std::to_string(n) + "_2", "TPic", 1, 1, 170.0 + 110 * (n - 1), 250.0),
                                        kid("m" + std::to_string(n) + "_1", "TClose", 2, 2)})}};
    scene["children"].push_back(kid("m" + std::to_string(n), sym));
  }
  s["TScene"] = scene;
  json level = {{"frames", 6},
                {"labels", {{"StartPage", 1}, {"a1", 2}, {"a2", 3}, {"a3", 4}, {"a4", 5}, {"FinalPage", 6}}},
                {"children", json::array()}};
  auto& lk = level["children"];
  lk.push_back(kid("play_btn", "TBtn", 1, 1, 400, 240));
  lk.push_back(kid("loadbtn", "TBtn", 1, 1, 400, 320));
  lk.push_back(kid("rateBtn", "TBtn", 1, 1, 700, 420));
  // Scene sc sits on frame sc + 1, because frame 1 is the start page. All four scenes share one
  // symbol and so have the same spots.
  for (int sc = 1; sc <= 4; ++sc) lk.push_back(kid("Clip" + std::to_string(sc), "TScene", sc + 1, sc + 1));
  lk.push_back(kid("LeftBtn", "TArrow", 2, 5, 130, 260));
  lk.push_back(kid("RightBtn", "TArrow", 2, 5, 770, 260));
  lk.push_back(kid("UpBtn", "TArrow", 2, 5, 450, 70));
  lk.push_back(kid("DownBtn", "TArrow", 2, 5, 450, 450));
  lk.push_back(kid("PAN_MC", "TPan", 2, 5));
  lk.push_back(kid("TimeTxt", "TText", 2, 5, 300, 20));
  lk.push_back(kid("Scoretxt", "TText", 2, 5, 450, 20));
  lk.push_back(kid("sizetxt", "TText", 2, 5, 560, 20));
  lk.push_back(kid("MUTE_BTN", "TBtn", 2, 5, 640, 20));
  lk.push_back(kid("HINT_BTN", "TBtn", 2, 5, 700, 20));
  // The home button and its panel reach frame 6, so they are there on the final page too, unlike
  // the other play controls.
  lk.push_back(kid("HOME_BTN", "TBtn", 2, 6, 760, 20));
  lk.push_back(kid("InWind", "TWin", 2, 5));
  lk.push_back(kid("CloseBtn", "TBtn", 2, 5, 760, 70));
  lk.push_back(kid("called", "TCalled", 2, 5, 1000, 800));
  lk.push_back(kid("MuteMc", "TPanel", 2, 5));
  lk.push_back(kid("HomeMc", "TPanel", 2, 6));
  lk.push_back(kid("popUp", "TPanel", 2, 5));
  lk.push_back(kid("watch_vid", "TPanel", 2, 5));
  lk.push_back(kid("total_txt", "TText", 6, 6, 400, 200));
  lk.push_back(kid("again_btn", "TBtn", 6, 6, 300, 300));
  lk.push_back(kid("NextLevel", "TBtn", 6, 6, 500, 300));
  s["TLevel"] = level;
  s["THolder"] = {{"children", json::array({kid("level", "TLevel")})}};
  s["TRoot"] = {{"frames", 5},
                {"labels", {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}}},
                {"children", json::array({kid("holder", "THolder")})}};
  return json{{"fps", 30}, {"symbols", s}}.dump();
}

void FakeShell::playSound(const std::string& name) {
  if (rt) rt->sound().play(name);
}

// Clears the press before it records the link, so one press gives one link however often this is
// called. On level 2 the link is "walkthrough-2".
void FakeShell::HINT_CHECK_FUN() {
  if (!HINT_PRESSED) return;
  HINT_PRESSED = false;
  links.push_back("walkthrough-" + std::to_string(LEVEL_NUM));
}

// Retires the controller without destroying it; LevelHost still owns the object, and a test can go
// on looking at it.
void FakeShell::dropController(int) {
  dropped = true;
  if (live) live->retire();
}

LevelHost::LevelHost(const LevelDef& def, const LevelArtOptions& art) : stage(levelArtJson(art), "TRoot") { start(def); }

LevelHost::LevelHost(const LevelDef& def, std::shared_ptr<const SymbolLibrary> art) : stage(std::move(art), "TRoot") {
  start(def);
}

// The shell gets its runtime and level number before the controller is made, so they are in place
// for whatever its construction sets off. The library must hold a TRoot with the path
// holder.level.
void LevelHost::start(const LevelDef& def) {
  stage.root->gotoAndStop(5);
  shell = std::make_unique<FakeShell>(stage.root);
  shell->rt = &stage.rt;
  shell->LEVEL_NUM = def.number;
  level = stage.root->find("holder.level");
  // The line after this reads the controller, so the work has to be done by the time dispatch
  // returns.
  stage.rt.dispatch([&] { controller = std::make_unique<LevelController>(def, level); });
  shell->live = controller.get();
}

// The controller goes before the shell, and both go before the stage, which is a member and lasts
// until this body has ended.
LevelHost::~LevelHost() {
  controller.reset();
  shell.reset();
}

ClipPtr LevelHost::at(const std::string& path) const { return level->find(path); }

// True means that a tap was sent to the middle of the clip's bounds, not that anything answered
// it. A missing clip or one with empty bounds gives false and no tap.
bool LevelHost::tap(const std::string& path) {
  ClipPtr c = at(path);
  if (!c) return false;
  Rect b = c->stageBounds();
  if (b.empty()) return false;
  stage.rt.tap(b.centre());
  return true;
}

namespace {
// A spot that waits on a1 for its item, plays from a2 with input off and finishes on a3, where it
// sets its flag and offers its reward. A 0 in the rule's accepts, flag or reward leaves that part
// out.
class TestSpot : public Spot {
 public:
  explicit TestSpot(TestSpotRule r) : rule_(std::move(r)) {}
  void closeUp(Room& room, const ClipPtr& spot) override {
    std::string n = spot->name().substr(1);
    ClipPtr close = spot->child("m" + n + "_1");
    if (!close) return;
    // The scripts are stored on this clip, so a shared pointer captured in them would keep the
    // clip alive through itself. They also capture the room by reference and this spot by pointer,
    // so both must last as long as the scripts can run.
    std::weak_ptr<Clip> weak = close;
    close->addFrameScript("a1", [&room, weak, this] {
      ClipPtr c = weak.lock();
      if (!c) return;
      c->gotoAndStop("a1");
      room.offerItems(c, rule_.offers);
      // With flag 4 already set, the target is not armed and the next line goes straight to a3, so
      // a solved spot opens solved.
      if (rule_.accepts && !(rule_.flag && room.flag(rule_.flag))) room.armUseTarget(c->child("hitMc"), rule_.accepts, c);
      if (rule_.flag && room.flag(rule_.flag)) c->gotoAndStop("a3");
    }, room.own());
    // Input stays off until the script of a3 turns it on again; a close-up that stopped in between
    // would leave the player without input.
    close->addFrameScript("a2", [&room] { room.inputOff(); }, room.own());
    close->addFrameScript("a3", [&room, weak, this] {
      ClipPtr c = weak.lock();
      if (!c) return;
      c->gotoAndStop("a3");
      // The flag is set before input returns, so the player cannot act while the spot still counts
      // as unsolved.
      if (rule_.flag) room.setFlag(rule_.flag);
      room.inputOn();
      if (rule_.reward) room.offerItems(c, {rule_.reward});
    }, room.own());
  }

 private:
  TestSpotRule rule_;
};
}  // namespace

std::unique_ptr<Spot> makeTestSpot(TestSpotRule rule) { return std::make_unique<TestSpot>(std::move(rule)); }

}  // namespace kh::test
