// What the game's code relies on in the art the build writes: the root clip and its
// screens, each level's clip with their panel, windows and dialogs, and the rooms
// with their zoom spots. Besides names, labels and frames, the rooms are checked the way a
// player meets them: every spot's picture is big enough for a thumb, lies inside the
// scene clear of the arrows and of every other spot, and is not covered; every close-up
// hides its whole scene; every button is big enough and takes its own taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/art_loader.h"
#include "levels/stage_layout.h"
#include "platform/sim_ads.h"
#include "support/test_stage.h"

namespace kh {
namespace {

std::string num(int n) { return std::to_string(n); }

// The art as the game reads it: each level's when a check first asks for it.
std::shared_ptr<const SymbolLibrary> art() {
  static std::shared_ptr<const SymbolLibrary> lib = loadArtDir(KH_TEST_ART_DIR, true);
  return lib;
}

// The symbol a child definition shows (read now if its art was not yet), or null.
const Symbol* symOf(const ChildDef* c) { return c ? art()->find(c->symbolName) : nullptr; }

const Symbol& sym(const std::string& name) {
  const Symbol* s = art()->find(name);
  if (!s) throw std::runtime_error("no symbol " + name);
  return *s;
}

// The symbol of a named child shown on a frame, or null.
const Symbol* childSym(const Symbol& parent, int frame, const std::string& child) {
  const ChildDef* c = childOnFrame(parent, frame, child);
  return symOf(c);
}

// Nothing is drawn on this frame of the symbol: no shapes, no children, no text field.
bool drawsNothing(const Symbol& s, int frame) {
  for (const auto& sh : s.shapes)
    if (sh.frames.contains(frame)) return false;
  for (const auto& c : s.children)
    if (c.frames.contains(frame)) return false;
  return !s.textField;
}

// Position of a named child among its parent's children (draw order), or -1.
int drawIndex(const Symbol& s, int frame, const std::string& name) {
  for (std::size_t i = 0; i < s.children.size(); ++i)
    if (s.children[i].name == name && s.children[i].frames.contains(frame)) return int(i);
  return -1;
}

bool within(const ClipPtr& c, const ClipPtr& ancestor) {
  for (Clip* p = c.get(); p; p = p->parent())
    if (p == ancestor.get()) return true;
  return false;
}

std::string str(const Rect& r) {
  return "[" + num(int(r.left)) + ", " + num(int(r.top)) + ", " + num(int(r.right)) + ", " + num(int(r.bottom)) + "]";
}

const Rect kSceneArea{100, 40, 800, 480};

// Where the advert banner lies on the level select and in game: the size the network
// picks for the stage, at the bottom centre. Nothing the player taps may hide under it.
Rect bannerRect() {
  Rect size = SimAdNetwork::adaptiveBannerSize(800, 480);
  return Rect::fromXYWH(std::round((800 - size.width()) / 2), 480 - size.height(), size.width(), size.height());
}

// ---------------------------------------------------------------- root clip

TEST(RootArt, ScreensCarryTheirLabelsAndChildren) {
  ArtCheck c(*art());
  for (int f = 1; f <= 5; ++f) c.labelAt("Main", "a" + num(f), f).child("Main", num(f), "ext_level");
  c.children("Main", "a1", {"mainloadmc"})
      .children("Main", "a2", {"play_btn", "rateBtn"})
      .children("Main", "a3", {"next_btns", "rateBtn", "PrivacyClip"})
      .children("Main", "a4", {"L1", "L2", "L3", "level_ad"})
      .children("Main", "a5", {"Loadpan_mc", "StartGameMc", "nMc"});
  ASSERT_TRUE(c.ok()) << c.report();
  const Symbol& main = sym("Main");
  EXPECT_EQ(main.frames, 5);

  const Symbol& load = *childSym(main, 1, "mainloadmc");
  c.labelAt(load.name, "a1", 1).labelAt(load.name, "a2", 2).labelAt(load.name, "a4", load.frames);
  ASSERT_TRUE(load.frameOf("a3"));
  EXPECT_GT(*load.frameOf("a3"), 2);
  EXPECT_LT(*load.frameOf("a3"), load.frames);
  EXPECT_FALSE(load.autoplay) << "the code plays the loading clip";

  for (int n = 1; n <= 3; ++n) EXPECT_EQ(childSym(main, 4, "L" + num(n))->frames, 2) << "open and locked";
  const Symbol& unlock = *childSym(main, 4, "level_ad");
  c.children(unlock.name, "1", {"levelYes", "levelNo"});
  const Symbol& exit = *childSym(main, 1, "ext_level");
  c.children(exit.name, "1", {"exYes", "exNo"});
  for (auto [frame, name] : {std::pair{4, "level_ad"}, {1, "ext_level"}}) {
    const ChildDef* d = childOnFrame(main, frame, name);
    EXPECT_EQ(d->at.x, 0) << name;
    EXPECT_EQ(d->at.y, -800) << name << " waits off the stage";
  }
  EXPECT_EQ(main.children.back().name, "ext_level") << "the exit dialog draws over everything";

  const Symbol& holder = *childSym(main, 5, "StartGameMc");
  for (int n = 1; n <= 3; ++n) {
    c.labelAt(holder.name, "a" + num(n), n);
    const ChildDef* lv = childOnFrame(holder, n, "MainGameMc" + num(n));
    ASSERT_TRUE(lv) << n;
    EXPECT_EQ(lv->symbolName, "Level" + num(n));
    EXPECT_EQ(lv->frames.first, n);
    EXPECT_EQ(lv->frames.last, n);
  }
  c.labels(childSym(main, 5, "Loadpan_mc")->name, {"a1"});
  EXPECT_LT(drawIndex(main, 5, "Loadpan_mc"), drawIndex(main, 5, "StartGameMc")) << "the backdrop stays under the level";

  const Symbol& end = *childSym(main, 5, "nMc");
  c.labelAt(end.name, "a1", 1).labelAt(end.name, "a2", 2).child(end.name, "a2", "ins");
  EXPECT_TRUE(drawsNothing(end, 1)) << "the end-of-level clip is idle on a1";
  const Symbol& ins = *childSym(end, 2, "ins");
  c.labelAt(ins.name, "a1", 1).labelAt(ins.name, "a2", 2).labelAt(ins.name, "a4", ins.frames);
  ASSERT_TRUE(ins.frameOf("a3"));
  EXPECT_GT(*ins.frameOf("a3"), 2);
  EXPECT_LT(*ins.frameOf("a3"), ins.frames);
  EXPECT_TRUE(drawsNothing(ins, 1));
  EXPECT_FALSE(drawsNothing(ins, 2));
  EXPECT_TRUE(c.ok()) << c.report();
}

// ---------------------------------------------------------------- the levels

struct LevelCase {
  int n;
  int items;
  std::vector<int> spots;                     // spots of scene s at s - 1
  int windows;
  std::vector<std::pair<int, int>> openable;  // window number, item offered inside it (0: none)
  int changedItem;                            // item whose slot shows it through hit1 (0: none)
  int doorScene, doorSpot;
  std::vector<std::string> doorLabels;        // labels of the door's scene picture; the last holds `door`
};

// Each level as its level file tells it: items, spots, windows and what lies in them, the
// item with a changed look, the door's room and spot. The door's scene picture of the old
// study has a sign that lights before it opens, so one label more.
std::vector<LevelCase> levelCases() {
  std::vector<LevelCase> out;
  for (int n = 1;; ++n) {
    std::filesystem::path path = std::filesystem::path(KH_TEST_LEVELS_DIR) / ("level" + num(n) + ".json");
    if (!std::filesystem::exists(path)) break;
    std::ifstream in(path);
    nlohmann::json j = nlohmann::json::parse(in);
    LevelCase c{n, static_cast<int>(j.at("items").size()), {}, static_cast<int>(j.at("windows").size()), {}, 0, 0, 0, {"a1", "a2"}};
    for (std::size_t w = 0; w < j["windows"].size(); ++w)
      if (j["windows"][w].at("kind") == "openable") c.openable.push_back({int(w) + 1, j["windows"][w].value("contains", 0)});
    if (j.contains("changedLook")) c.changedItem = j["changedLook"].at("item");
    c.doorScene = j.at("door").at("scene");
    for (const auto& scene : j.at("scenes")) c.spots.push_back(static_cast<int>(scene.at("spots").size()));
    const auto& doorSpots = j["scenes"][std::size_t(c.doorScene - 1)]["spots"];
    for (std::size_t k = 0; k < doorSpots.size(); ++k) {
      std::string kind = doorSpots[k].at("kind"), script = doorSpots[k].value("script", "");
      if (kind == "door" || script.ends_with(".door")) c.doorSpot = int(k) + 1;
    }
    if (n == 1) c.doorLabels = {"a1", "a2", "a3"};
    out.push_back(c);
  }
  return out;
}

void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.n; }

class LevelArt : public ::testing::TestWithParam<LevelCase> {
 protected:
  std::string level() const { return "Level" + num(GetParam().n); }
};

INSTANTIATE_TEST_SUITE_P(All, LevelArt, ::testing::ValuesIn(levelCases()),
                         [](const auto& info) { return "Level" + num(info.param.n); });

TEST_P(LevelArt, PagesScenesAndSharedChildren) {
  const LevelCase& lc = GetParam();
  const std::string lv = level();
  ArtCheck c(*art());
  c.labelAt(lv, "StartPage", 1).labelAt(lv, "FinalPage", 6);
  for (int s = 1; s <= 4; ++s) c.labelAt(lv, "a" + num(s), s + 1);
  c.children(lv, "StartPage", {"play_btn", "loadbtn", "rateBtn"})
      .children(lv, "FinalPage", {"total_txt", "again_btn", "HOME_BTN", "HomeMc", "rateBtn", "NextLevel"});
  ASSERT_TRUE(c.ok()) << c.report();
  const Symbol& L = sym(lv);
  EXPECT_EQ(L.frames, 6);
  EXPECT_EQ(childSym(L, 1, "loadbtn")->frames, 2) << "Continue offered, Continue not offered";

  // each scene clip only on its own frame, under what the scenes share, in this order
  const std::vector<std::string> shared = {"LeftBtn", "RightBtn", "UpBtn", "DownBtn", "PAN_MC", "TimeTxt", "Scoretxt",
                                           "sizetxt", "MUTE_BTN", "HINT_BTN", "HOME_BTN", "InWind", "CloseBtn",
                                           "called", "MuteMc", "HomeMc", "popUp", "watch_vid"};
  for (int s = 1; s <= 4; ++s) {
    const ChildDef* clip = childOnFrame(L, s + 1, "Clip" + num(s));
    ASSERT_TRUE(clip) << "scene " << s;
    EXPECT_EQ(clip->frames.first, s + 1);
    EXPECT_EQ(clip->frames.last, s + 1);
    EXPECT_EQ(clip->symbolName, "L" + num(lc.n) + "_Clip" + num(s));
    int before = drawIndex(L, s + 1, clip->name);
    for (const auto& name : shared) {
      int at = drawIndex(L, s + 1, name);
      EXPECT_GT(at, before) << name << " on scene " << s << " is missing or drawn too low";
      before = at;
    }
  }
  for (const auto& name : {"HOME_BTN", "HomeMc"})
    EXPECT_GT(drawIndex(L, 6, name), drawIndex(L, 6, "total_txt")) << name << " draws over the final page";

  // the inventory column
  const Symbol& pan = *childSym(L, 2, "PAN_MC");
  c.children(pan.name, "1", {"Up_Arr", "Down_Arr", "CONT_MC"});
  const Symbol& cont = *childSym(pan, 1, "CONT_MC");
  ASSERT_TRUE(cont.mask);
  EXPECT_EQ(str(*cont.mask), str(Rect::fromXYWH(0, 55, 90, 380)));
  for (int k = 1; k <= lc.items + 1; ++k) {
    const ChildDef* slot = childOnFrame(cont, 1, "md" + num(k));
    if (k > lc.items) {
      EXPECT_FALSE(slot) << "only " << lc.items << " items";
      continue;
    }
    ASSERT_TRUE(slot) << "md" << k;
    EXPECT_FALSE(cont.mask->contains(slot->at)) << "md" << k << " starts outside the panel";
    EXPECT_EQ(symOf(slot)->frames, 2) << "md" << k << ": plain and selected";
    const Symbol* look = childSym(*symOf(slot), 1, "hit1");
    if (k == lc.changedItem) {
      ASSERT_TRUE(look) << "md" << k << " shows its item through hit1";
      EXPECT_EQ(look->frames, 2);
      EXPECT_TRUE(childSym(*symOf(slot), 2, "hit1")) << "and keeps it when selected";
    } else {
      EXPECT_FALSE(look) << "md" << k;
    }
  }
  for (int i = 0; i < 20; ++i) {
    const ChildDef* m = childOnFrame(cont, 1, "nn" + num(i));
    ASSERT_TRUE(m) << "nn" << i;
    EXPECT_EQ(m->at.x, 45);
    EXPECT_EQ(m->at.y, 95 + 85 * i);
    for (const auto& sh : symOf(m)->shapes) EXPECT_FALSE(sh.hit) << "markers catch no taps";
  }

  // the fly-in picture: one frame per item, parked off the stage
  const ChildDef* called = childOnFrame(L, 2, "called");
  EXPECT_EQ(symOf(called)->frames, lc.items);
  EXPECT_GE(called->at.x, 800);
  EXPECT_GE(called->at.y, 480);
  for (int k = 1; k <= lc.items; ++k) EXPECT_FALSE(drawsNothing(*symOf(called), k)) << "called frame " << k;
  if (lc.changedItem) {
    const Symbol* item = childSym(*symOf(called), lc.changedItem, "md" + num(lc.changedItem));
    ASSERT_TRUE(item);
    const Symbol* look = childSym(*item, 1, "hit1");
    ASSERT_TRUE(look);
    EXPECT_EQ(look->frames, 2);
  }

  // the inspect window: one frame per window, then "empty" that draws nothing
  const Symbol& win = *childSym(L, 2, "InWind");
  EXPECT_EQ(win.frames, lc.windows + 1);
  for (int w = 1; w <= lc.windows; ++w) c.labelAt(win.name, "a" + num(w), w);
  c.labelAt(win.name, "empty", lc.windows + 1);
  EXPECT_TRUE(drawsNothing(win, lc.windows + 1));
  for (int w = 1; w <= lc.windows; ++w) {
    auto it = std::find_if(lc.openable.begin(), lc.openable.end(), [&](auto& o) { return o.first == w; });
    const Symbol* in = childSym(win, w, "in_" + num(w));
    if (it == lc.openable.end()) {
      EXPECT_FALSE(in) << "window " << w << " is a still picture";
      EXPECT_FALSE(drawsNothing(win, w));
      continue;
    }
    ASSERT_TRUE(in) << "window " << w;
    c.labelAt(in->name, "a1", 1).labelAt(in->name, "a2", 2).labelAt(in->name, "a3", in->frames).child(in->name, "a1", "clickmc");
    EXPECT_GE(in->frames - 2, 9) << "the opening is an animation";
    if (it->second) c.child(in->name, "a3", "obj" + num(it->second) + "_0");
  }

  // dialogs and text fields
  c.children(childSym(L, 2, "MuteMc")->name, "1",
             {"bg_snd", "e_snd", "cls", "rateBtn", "hintEntry", "hotspotsEntry"})
      .children(childSym(L, 2, "HomeMc")->name, "1", {"hmeYesBtn", "hmeNoBtn"})
      .children(childSym(L, 2, "popUp")->name, "1", {"okBtn"});
  const Symbol& mute = *childSym(L, 2, "MuteMc");
  for (const auto& sw : {"bg_snd", "e_snd"}) EXPECT_EQ(childSym(mute, 1, sw)->frames, 2) << sw << ": on and off";
  for (auto [frame, name] : {std::pair{2, "TimeTxt"}, {2, "Scoretxt"}, {6, "total_txt"}, {2, "sizetxt"}}) {
    const Symbol* t = childSym(L, frame, name);
    ASSERT_TRUE(t && t->textField) << name << " is a text field";
    if (std::string(name) != "sizetxt") EXPECT_EQ(t->textField->text, "") << name;
  }
  EXPECT_TRUE(c.ok()) << c.report();
}

TEST_P(LevelArt, RoomsHoldTheirZoomSpotsAndDoor) {
  const LevelCase& lc = GetParam();
  ArtCheck c(*art());
  for (int s = 1; s <= 4; ++s) {
    const Symbol& scene = sym("L" + num(lc.n) + "_Clip" + num(s));
    EXPECT_FALSE(childOnFrame(scene, 1, "m" + num(lc.spots[s - 1] + 1))) << "scene " << s << " has one spot too many";
    for (int n = 1; n <= lc.spots[s - 1]; ++n) {
      const Symbol* spot = childSym(scene, 1, "m" + num(n));
      ASSERT_TRUE(spot) << "scene " << s << " spot " << n;
      const std::string m = "m" + num(n);
      c.labelAt(spot->name, "a1", 1).labelAt(spot->name, "a2", 2).child(spot->name, "a1", m + "_2").child(spot->name, "a2", m + "_1");
      EXPECT_FALSE(childOnFrame(*spot, 2, m + "_2")) << spot->name << ": the close-up replaces the picture";
      if (const Symbol* close = childSym(*spot, 2, m + "_1")) c.labelAt(close->name, "a1", 1);
    }
  }
  const Symbol& doorSpot = *childSym(sym("L" + num(lc.n) + "_Clip" + num(lc.doorScene)), 1, "m" + num(lc.doorSpot));
  const Symbol& picture = *childSym(doorSpot, 1, "m" + num(lc.doorSpot) + "_2");
  for (std::size_t i = 0; i < lc.doorLabels.size(); ++i) c.labelAt(picture.name, lc.doorLabels[i], int(i) + 1);
  EXPECT_EQ(picture.frames, int(lc.doorLabels.size()));
  c.child(picture.name, lc.doorLabels.back(), "door");
  const Symbol* door = childSym(picture, picture.frames, "door");
  ASSERT_TRUE(door);
  c.labelAt(door->name, "a1", 1).labelAt(door->name, "a2", 2).labelAt(door->name, "a4", door->frames).labels(door->name, {"a3"});
  EXPECT_GE(*door->frameOf("a3") - 2, 10) << "the door swings open over many frames";
  EXPECT_TRUE(c.ok()) << c.report();
}

// The pictures in a scene, as the player sees it with no view open.
TEST_P(LevelArt, SpotPicturesAreReachable) {
  const LevelCase& lc = GetParam();
  test::Stage stage(art(), level());
  for (int s = 1; s <= 4; ++s) {
    stage.root->gotoAndStop(s + 1);
    stage.root->child("InWind")->gotoAndStop("empty");
    std::vector<std::pair<std::string, Rect>> taken;
    for (const char* b : {"LeftBtn", "RightBtn", "UpBtn", "DownBtn", "MUTE_BTN", "HINT_BTN", "HOME_BTN", "PAN_MC"})
      taken.push_back({b, stage.root->child(b)->stageBounds()});
    taken.push_back({"the advert banner", bannerRect()});
    ClipPtr scene = stage.root->child("Clip" + num(s));
    for (int n = 1; n <= lc.spots[s - 1]; ++n) {
      ClipPtr spot = scene->child("m" + num(n));
      ASSERT_TRUE(spot) << "scene " << s << " spot " << n;
      Rect r = spot->stageBounds();
      std::string where = "scene " + num(s) + " spot " + num(n) + " " + str(r);
      EXPECT_GE(r.width(), 48) << where;
      EXPECT_GE(r.height(), 48) << where;
      EXPECT_TRUE(r.left >= kSceneArea.left && r.top >= kSceneArea.top && r.right <= kSceneArea.right &&
                  r.bottom <= kSceneArea.bottom)
          << where << " leaves the scene";
      for (const auto& [name, other] : taken) EXPECT_FALSE(r.overlaps(other)) << where << " overlaps " << name << " " << str(other);
      ClipPtr hit = stage.rt.hitTest(r.centre());
      EXPECT_TRUE(hit && within(hit, spot)) << where << " is covered at its centre";
      taken.push_back({"spot " + num(n), r});
    }
  }
}

// Every close-up covers its whole scene, so nothing behind it can be tapped.
TEST_P(LevelArt, CloseUpsHideTheirScene) {
  const LevelCase& lc = GetParam();
  for (int s = 1; s <= 4; ++s) {
    test::Stage stage(art(), "L" + num(lc.n) + "_Clip" + num(s));
    for (int n = 1; n <= lc.spots[s - 1]; ++n) {
      ClipPtr spot = stage.root->child("m" + num(n));
      ASSERT_TRUE(spot) << "scene " << s << " spot " << n;
      int index = stage.root->childIndex(spot.get());
      spot->gotoAndStop(2);
      stage.root->raiseToTop(spot);
      int leaks = 0;
      for (double x = 102; x < 800; x += 29)
        for (double y = 42; y < 480; y += 29) {
          ClipPtr hit = stage.rt.hitTest({x, y});
          if (!hit || !within(hit, spot)) ++leaks;
        }
      EXPECT_EQ(leaks, 0) << "scene " << s << " spot " << n << ": the close-up lets taps through";
      spot->gotoAndStop(1);
      stage.root->setChildIndex(spot, index);
    }
  }
}

// Every state of every close-up keeps what the player taps in it (the named pieces the
// game reaches: tap areas, items offered, use targets, dials, tiles) clear of the Back
// button and of the advert banner, which would hide them.
// The innermost named pieces under a clip. A puzzle's picture `puz` only shows (its tray,
// its plate): the tiles and dials the player taps are the close-up's own children.
bool collectNamed(const ClipPtr& c, const std::string& path, std::vector<std::pair<std::string, ClipPtr>>& out) {
  bool any = false;
  for (const ClipPtr& k : c->children()) {
    if (!k->visible() || k->name() == "puz") continue;
    std::string p = k->name().empty() ? path : path + "." + k->name();
    bool inner = collectNamed(k, p, out);
    if (!k->name().empty() && !inner) out.push_back({p, k});
    any = any || inner || !k->name().empty();
  }
  return any;
}

TEST_P(LevelArt, CloseUpControlsClearOfBackAndBanner) {
  const LevelCase& lc = GetParam();
  test::Stage stage(art(), level());
  const Rect back = [&] {
    stage.root->gotoAndStop(2);
    return stage.root->child("DownBtn")->stageBounds();
  }();
  for (int s = 1; s <= 4; ++s) {
    stage.root->gotoAndStop(s + 1);
    ClipPtr scene = stage.root->child("Clip" + num(s));
    for (int n = 1; n <= lc.spots[s - 1]; ++n) {
      const std::string m = "m" + num(n);
      ClipPtr spot = scene->child(m);
      ASSERT_TRUE(spot) << "scene " << s << " spot " << n;
      spot->gotoAndStop(2);
      ClipPtr close = spot->child(m + "_1");
      ASSERT_TRUE(close) << "scene " << s << " spot " << n;
      for (const auto& [label, f] : close->labels()) {  // the states it rests in
        close->gotoAndStop(f);
        std::vector<std::pair<std::string, ClipPtr>> named;
        collectNamed(close, m + "_1", named);
        for (const auto& [path, c] : named) {
          Rect r = c->stageBounds();
          std::string where = "scene " + num(s) + " " + label + ": " + path + " " + str(r);
          EXPECT_FALSE(r.overlaps(back)) << where << " lies under the Back button " << str(back);
          EXPECT_FALSE(r.overlaps(bannerRect())) << where << " lies under the advert banner";
        }
      }
      spot->gotoAndStop(1);
    }
  }
}

// The art builder keeps a level file's props and tap areas clear of the controls where
// levels/stage_layout.h says they lie: the level clip draws each of them inside its box,
// and the banner is the one the advert network shows.
TEST_P(LevelArt, ControlsLieWhereTheLayoutRulesSay) {
  test::Stage stage(art(), level());
  stage.root->gotoAndStop(2);
  auto drawnIn = [&](const kh::stage::Area& a) {
    std::string name(a.name);
    auto open = name.find('('), close = name.find(')');
    if (open == std::string::npos) {
      EXPECT_EQ(str(Rect{a.left, a.top, a.right, a.bottom}), str(bannerRect())) << name;
      return;
    }
    ClipPtr c = stage.root->child(name.substr(open + 1, close - open - 1));
    ASSERT_TRUE(c) << name;
    Rect r = c->stageBounds();
    EXPECT_TRUE(r.left >= a.left - 0.5 && r.top >= a.top - 1 && r.right <= a.right + 0.5 && r.bottom <= a.bottom + 1)
        << name << " is drawn at " << str(r) << ", outside its box in the layout rules";
  };
  for (const kh::stage::Area& a : kh::stage::kRoomControls) drawnIn(a);
  for (const kh::stage::Area& a : kh::stage::kCloseUpControls) drawnIn(a);
  Rect inventory = stage.root->child("PAN_MC")->stageBounds();
  EXPECT_LE(inventory.right, kh::stage::kRoomArea.left) << "the inventory column reaches into the room's area";
}

// ---------------------------------------------------------------- buttons

// Buttons are big enough for a thumb and take their own taps where they are drawn; on
// the screens that show the advert banner they lie clear of it.
void expectButtons(test::Stage& stage, const std::string& where, const std::vector<std::string>& paths,
                   bool banner = true) {
  for (const auto& path : paths) {
    ClipPtr b = stage.root->find(path);
    ASSERT_TRUE(b) << where << ": " << path;
    Rect r = b->stageBounds();
    EXPECT_GE(r.width(), 48) << where << ": " << path << " " << str(r);
    EXPECT_GE(r.height(), 48) << where << ": " << path << " " << str(r);
    if (banner) EXPECT_FALSE(r.overlaps(bannerRect())) << where << ": " << path << " " << str(r) << " lies under the advert banner";
    ClipPtr hit = stage.rt.hitTest(r.centre());
    EXPECT_TRUE(hit && within(hit, b)) << where << ": " << path << " is covered";
  }
}

TEST(ButtonArt, ShellScreens) {
  test::Stage stage(art(), "Main");
  stage.root->gotoAndStop(2);
  // no banner is up before the level select
  expectButtons(stage, "title", {"play_btn", "rateBtn"}, false);
  stage.root->gotoAndStop(3);
  expectButtons(stage, "how to play", {"next_btns", "rateBtn", "PrivacyClip"}, false);
  stage.root->gotoAndStop(4);
  expectButtons(stage, "level select", {"L1", "L2", "L3"});
  stage.root->child("level_ad")->setPosition(0, 0);
  expectButtons(stage, "unlock dialog", {"level_ad.levelYes", "level_ad.levelNo"});
  ClipPtr behind = stage.rt.hitTest(stage.root->child("L1")->stageBounds().centre());
  EXPECT_TRUE(within(behind, stage.root->child("level_ad"))) << "the unlock dialog shields the cards";
  stage.root->child("ext_level")->setPosition(0, 0);
  expectButtons(stage, "exit dialog", {"ext_level.exYes", "ext_level.exNo"});
}

TEST_P(LevelArt, ButtonsOnEveryPage) {
  test::Stage stage(art(), level());
  expectButtons(stage, "start page", {"play_btn", "loadbtn", "rateBtn"});
  stage.root->gotoAndStop(2);
  stage.root->child("InWind")->gotoAndStop("empty");
  expectButtons(stage, "scene", {"LeftBtn", "RightBtn", "UpBtn", "DownBtn", "MUTE_BTN", "HINT_BTN", "HOME_BTN",
                                 "PAN_MC.Up_Arr", "PAN_MC.Down_Arr"});
  for (auto [dialog, buttons] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"MuteMc", {"bg_snd", "e_snd", "cls", "rateBtn", "hintEntry", "hotspotsEntry"}},
           {"HomeMc", {"hmeYesBtn", "hmeNoBtn"}},
           {"popUp", {"okBtn"}}}) {
    ClipPtr d = stage.root->child(dialog);
    d->setVisible(true);
    std::vector<std::string> paths;
    for (const auto& b : buttons) paths.push_back(dialog + "." + b);
    expectButtons(stage, dialog, paths);
    EXPECT_TRUE(within(stage.rt.hitTest({450, 250}), d) || within(stage.rt.hitTest({200, 420}), d))
        << dialog << " shields the scene";
    d->setVisible(false);
  }
  // an open window covers the scene; its close button sits on it
  ClipPtr win = stage.root->child("InWind");
  stage.root->child("CloseBtn")->setVisible(true);
  for (int w = 1; w < win->totalFrames(); ++w) {
    win->gotoAndStop(w);
    expectButtons(stage, "window " + num(w), {"CloseBtn"});
    EXPECT_TRUE(within(stage.rt.hitTest({300, 400}), win)) << "window " << w;
    // the round top-bar buttons stay whole over the window: their lower rims are not cut off
    for (const char* b : {"MUTE_BTN", "HINT_BTN", "HOME_BTN"}) {
      ClipPtr btn = stage.root->child(b);
      Rect r = btn->stageBounds();
      EXPECT_TRUE(within(stage.rt.hitTest({r.centre().x, r.bottom - 3}), btn)) << "window " << w << " covers the rim of " << b;
    }
  }
  stage.root->gotoAndStop(6);
  expectButtons(stage, "final page", {"again_btn", "NextLevel", "rateBtn", "HOME_BTN"});
}

// ---------------------------------------------------------------- legibility

TEST(TextArt, ScreenTextIsLegible) {
  // every line of text on the screens, buttons and dialogs (not the drawings in rooms)
  auto all = loadArtDir(KH_TEST_ART_DIR);
  for (const auto& [name, s] : all->symbols) {
    const std::string file = std::filesystem::path(all->sources.at(name)).filename().string();
    bool screen = file == "common.json" || file.rfind("shell_", 0) == 0 || name.find("_StartPage") != std::string::npos ||
                  name.find("_FinalPage") != std::string::npos || name.find("_TopBar") != std::string::npos;
    if (!screen) continue;
    for (const auto& sh : s->shapes)
      if (sh.kind == ShapeKind::Text) EXPECT_GE(sh.fontSize, 16) << name << ": \"" << sh.text << "\"";
    if (s->textField) EXPECT_GE(s->textField->size, 16) << name;
  }
}

}  // namespace
}  // namespace kh
