// The two helps of the sound panel. "Hint" points at the next step of a shortest way to
// the door, found by the level model from the level's state as it is now, and lights the
// way to it from where the player stands: out of a window or close-up in the way, the
// arrow toward the room, the spot, the item to select, then in the close-up the next tap,
// down to a puzzle's next single move (the dial to turn, the two tiles to trade, the next
// key, the next push). Each press in the same situation reveals one level more of that
// way, as far as can be tapped now; a lock's clue has a level of its own, its place lit
// in a softer light to look at. The glows fade after a few seconds. "Show hotspots" outlines, for about two seconds, every
// spot of the view that still answers a tap. Neither changes anything of the level's
// state: they only read the tables and add glows.
#include <algorithm>
#include <stdexcept>

#include "engine/hint.h"
#include "model/room.h"
#include "model/spot.h"
#include "solver/check.h"
#include "solver/level_model.h"

namespace kh {

namespace {

constexpr int kHintGlowMs = 4000;
// The stage, in the units of the art: what lies outside it cannot be tapped.
constexpr double kStageWidth = 800, kStageHeight = 480;
constexpr int kHotspotMs = 2000;

Glow hintGlow() {
  Glow g;
  g.color = {255, 214, 64, 255};
  g.blurX = g.blurY = 14;
  g.strength = 3;
  return g;
}

// The place of a lock's clue: to look at, not to tap, so a softer light than the hint's.
Glow lookGlow() {
  Glow g;
  g.color = {150, 210, 255, 255};
  g.blurX = g.blurY = 10;
  g.strength = 2;
  return g;
}

Glow outlineGlow() {
  Glow g;
  g.color = {64, 232, 255, 255};
  g.blurX = g.blurY = 4;
  g.strength = 6;
  return g;
}

bool sameGlow(const Glow& a, const Glow& b) {
  return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.strength == b.strength &&
         a.blurX == b.blurX;
}

// Takes one kind of glow off a clip and leaves its others (a selected tile keeps its own).
void dropGlow(const ClipPtr& c, const Glow& g) {
  if (!c) return;
  std::vector<Glow> keep;
  for (const Glow& x : c->glows())
    if (!sameGlow(x, g)) keep.push_back(x);
  c->clearGlows();
  for (const Glow& x : keep) c->addGlow(x);
}

void dropAll(std::vector<std::weak_ptr<Clip>>& clips, const Glow& g) {
  for (auto& w : clips) dropGlow(w.lock(), g);
  clips.clear();
}

ClipPtr shownBelow(const ClipPtr& view, const std::string& name) {
  if (!view) return nullptr;
  if (ClipPtr c = view->child(name); c && c->visibleOnStage()) return c;
  for (const ClipPtr& k : view->children())
    if (ClipPtr c = shownBelow(k, name)) return c;
  return nullptr;
}

// The clip's path from the level clip, for the dump.
std::string pathOf(const Clip& c, const Clip* level) {
  std::string path = c.name();
  for (const Clip* p = c.parent(); p && p != level; p = p->parent()) path = p->name() + "." + path;
  return path;
}

}  // namespace

Hint::Hint(const LevelContext& ctx, const Views& views, const Inventory& inventory, const ExamineWindow& window)
    : ctx_(ctx),
      views_(views),
      inventory_(inventory),
      window_(window),
      def_(ctx.def()),
      rt_(ctx.rt()),
      GAME_Arr(ctx.state().GAME_Arr),
      CFRAME(ctx.state().CFRAME),
      GME_TOPCOUNT(ctx.state().GME_TOPCOUNT),
      GAME_LEVEL(ctx.level()),
      GME_CLIP(views.openSpot()),
      Z_IN_WIN_CLIP(window.clip()) {}

Hint::~Hint() = default;

void Hint::closePanel() {
  playSound1("Button");
  shell().MUTE_PRESSED = false;
  if (ClipPtr m = child("MuteMc")) m->setVisible(false);
}

void Hint::HINT_ENTRY_FUN(const PointerEvent&) {
  closePanel();
  showHint();
}

// Whether a tap at the clip's centre reaches it now: shown, on the stage, with nothing over
// it. The hint lights nothing else.
bool Hint::tappableNow(const ClipPtr& c) const {
  if (!c || !c->visibleOnStage()) return false;
  Rect b = c->stageBounds();
  if (b.empty()) return false;
  Point at = b.centre();
  if (at.x < 0 || at.y < 0 || at.x >= kStageWidth || at.y >= kStageHeight) return false;
  ClipPtr hit = rt_.hitTest(at);
  for (Clip* h = hit.get(); h; h = h->parent())
    if (h == c.get()) return true;
  return false;
}

// The way to step `i` from where the player stands, one level per entry in the order they
// are met: out of what is in the way, the arrow toward the room, the spot, the item to
// select (its panel's scroll arrow first when its slot is out of view), where a lock's
// clue is shown, then the next tap in the close-up or the inspect window.
std::vector<Hint::HintLevel> Hint::hintWay(const solver::LevelModel& m, int i) {
  const solver::Step& st = m.steps[static_cast<std::size_t>(i)];
  std::vector<HintLevel> way;
  const bool onEntering = st.kind == solver::Step::Room || st.kind == solver::Step::Door;
  auto arrowToward = [&](int scene) -> ClipPtr {
    if (scene < CFRAME) return child("LeftBtn");
    if (scene > CFRAME) return child("RightBtn");
    // Already here: what happens on entering needs the room entered again.
    for (const char* name : {"LeftBtn", "RightBtn"})
      if (ClipPtr a = child(name); tappableNow(a)) return a;
    return nullptr;
  };
  // The slot of an item, or the arrow that scrolls it into view.
  auto slotWay = [&](int item) {
    ClipPtr s = slot(item);
    if (!s) return;
    const double y = s->stageBounds().centre().y;
    ClipPtr pan = PAN_MC();
    if (pan && (y < 55 || y > 435)) {
      way.push_back({pan->child(y > 435 ? "Up_Arr" : "Down_Arr"), "scroll"});
      return;
    }
    way.push_back({s, "item"});
  };
  // The window showing: frame n of InWind is window n (a later press on a slot clears
  // GME_IN_WIN_NUM while the window stays open).
  const int shown = windowOpen() ? Z_IN_WIN_CLIP->currentFrame() : 0;
  const int windowItem =
      shown >= 1 && shown <= static_cast<int>(def_.windows.size()) ? def_.windows[static_cast<std::size_t>(shown - 1)].item : 0;
  if (windowOpen() && windowItem == 0) {
    way.push_back({child("CloseBtn"), "out"});
    return way;
  }

  // Out of what is in the way.
  if (windowItem != 0 && !(st.kind == solver::Step::Window && st.item == windowItem)) {
    way.push_back({child("CloseBtn"), "out"});
    return way;
  }
  if (GME_TOPCOUNT != 0 && (onEntering || st.scene != CFRAME || st.spot != GME_TOPCOUNT)) {
    way.push_back({child("DownBtn"), "out"});
    return way;
  }

  if (st.kind == solver::Step::Window) {
    if (windowItem == 0) {
      slotWay(st.item);
      return way;
    }
    ClipPtr in = Z_IN_WIN_CLIP;
    ClipPtr tap = st.gain.empty() ? tappableBelow(in, kTapArea) : tappableBelow(in, offeredPicture(st.gain.front()));
    if (tap) way.push_back({tap, "tap"});
    return way;
  }
  if (st.scene != CFRAME || onEntering) {
    way.push_back({arrowToward(st.scene), "room"});
    return way;
  }

  // A lock's clue: the spot or window that shows it, or the arrow toward its room.
  HintLevel clue;
  if (st.lock && hint_.clueShownFor != i) {
    const std::string lock = "Z_" + std::to_string(st.spot) + "_CLIP" + std::to_string(st.scene);
    for (const CluePlace& p : def_.clues) {
      if (p.lock != lock || p.withPuzzle) continue;
      ClipPtr at;
      if (p.where == CluePlace::Spot && GME_TOPCOUNT == 0) {
        ClipPtr scene = sceneClip();
        at = p.scene == CFRAME ? (scene ? scene->child("m" + std::to_string(p.spot)) : nullptr) : arrowToward(p.scene);
        if (p.scene == CFRAME && p.spot == st.spot) at = nullptr;
      } else if (p.where != CluePlace::Spot && taken(p.item)) {
        at = slot(p.item);
      }
      if (tappableNow(at)) {
        clue = {at, "clue", false};
        break;
      }
    }
  }

  ClipPtr scene = sceneClip();
  ClipPtr spot = scene ? scene->child("m" + std::to_string(st.spot)) : nullptr;
  if (GME_TOPCOUNT == 0) {
    way.push_back({spot, "spot"});
    if (clue.clip) way.push_back(clue);
    return way;
  }
  if (clue.clip) way.push_back(clue);
  Spot* kind = spotBehaviour(st.scene, st.spot);
  ClipPtr close = spot ? spot->child(spot->name() + "_1") : nullptr;
  NextTap next = kind ? kind->nextTap(ctx_.room(), close, st) : NextTap{};
  if (next.withItem && st.item != 0 && selectedItem() != st.item) {
    slotWay(st.item);
    if (way.back().what == "scroll") return way;
  }
  for (const ClipPtr& c : next.clips) way.push_back({c, c && c->name() == "DownBtn" ? "out" : "tap"});
  return way;
}

void Hint::showHint() {
  const Glow glow = hintGlow(), look = lookGlow();
  dropAll(hintGlows_, glow);
  dropAll(hintGlows_, look);
  if (hintTimer_) hintTimer_->cancel();
  hint_.glowing.clear();
  hint_.taps.clear();
  if (!model_) {
    try {
      model_ = std::make_shared<const solver::LevelModel>(solver::buildModel(def_));
    } catch (const std::runtime_error& e) {
      rt_.log().write(std::string("no hint: ") + e.what());
      return;
    }
  }
  const solver::LevelModel& m = *model_;

  // The level's state in the model's terms: flags, taken marks, items no longer held.
  solver::State now;
  for (int f = 1; f < 64; ++f)
    if (flag(f)) now.flags |= std::uint64_t{1} << f;
  for (int k = 1; k < 32; ++k)
    if (taken(k)) {
      now.taken |= std::uint32_t{1} << k;
      if (std::find(GAME_Arr.begin(), GAME_Arr.end(), k) == GAME_Arr.end()) now.used |= std::uint32_t{1} << k;
    }
  // Of the steps that start a shortest way to the door, the one nearest the player: in the
  // open close-up, else in this room, else the first.
  std::vector<int> next = solver::nextSteps(m, now);
  if (next.empty()) {
    hint_ = {};
    return;
  }
  auto nearness = [&](int k) {
    const solver::Step& s = m.steps[static_cast<std::size_t>(k)];
    if (s.kind == solver::Step::Window && windowOpen()) return 0;
    if (s.scene == CFRAME && s.spot != 0 && s.spot == GME_TOPCOUNT) return 0;
    if (s.scene == CFRAME) return 1;
    return 2;
  };
  const int i = *std::min_element(next.begin(), next.end(), [&](int a, int b) { return nearness(a) < nearness(b); });
  if (hint_.step != i) hint_.clueShownFor = -1;

  // The way from here, cut at the first level that cannot be tapped now: what lies beyond
  // it is out of reach until it is.
  std::vector<HintLevel> way;
  for (HintLevel& l : hintWay(m, i)) {
    if (!tappableNow(l.clip)) break;
    way.push_back(std::move(l));
  }
  std::string situation = std::to_string(i) + "|" + solver::describe(now);
  for (const HintLevel& l : way) situation += "|" + pathOf(*l.clip, GAME_LEVEL.get());
  if (hint_.step == i && hint_.situation == situation)
    hint_.level = std::min(hint_.level + 1, static_cast<int>(way.size()));
  else
    hint_.level = way.empty() ? 0 : 1;
  hint_.step = i;
  hint_.situation = situation;
  hint_.shows.clear();
  for (int n = 0; n < hint_.level; ++n) {
    const HintLevel& l = way[static_cast<std::size_t>(n)];
    l.clip->addGlow(l.tap ? glow : look);
    hintGlows_.push_back(l.clip);
    const std::string path = pathOf(*l.clip, GAME_LEVEL.get());
    hint_.shows.push_back(l.what);
    hint_.glowing.push_back(path);
    if (l.tap) hint_.taps.push_back(path);
    if (l.what == "clue") hint_.clueShownFor = i;
  }
  if (way.empty()) rt_.log().write("hint: nothing to show for " + solver::describe(m, i));
  rt_.log().write("hint " + std::to_string(hint_.level) + ": " + solver::describe(m, i));
  hintTimer_ = rt_.after(kHintGlowMs, [this, glow, look] {
    dropAll(hintGlows_, glow);
    dropAll(hintGlows_, look);
    hint_.glowing.clear();
    hint_.taps.clear();
  }, own());
}

void Hint::HOTSPOTS_FUN(const PointerEvent&) {
  closePanel();
  const Glow glow = outlineGlow();
  dropAll(hotspotGlows_, glow);
  hotspots_.clear();
  if (hotspotTimer_) hotspotTimer_->cancel();
  auto outline = [&](const ClipPtr& c) {
    c->addGlow(glow);
    hotspotGlows_.push_back(c);
    hotspots_.push_back(pathOf(*c, GAME_LEVEL.get()));
  };
  ClipPtr scene = sceneClip();
  if (!scene) return;
  if (GME_TOPCOUNT == 0) {
    // The room: its spots that still open.
    int count = CFRAME >= 1 && CFRAME <= 4 ? def_.spots[static_cast<std::size_t>(CFRAME - 1)] : 0;
    for (int n = 1; n <= count; ++n)
      if (ClipPtr spot = scene->child("m" + std::to_string(n)); spot && spot->buttonMode() && spot->visibleOnStage())
        outline(spot);
  } else if (GME_CLIP) {
    // A close-up: what in it answers a tap now.
    std::vector<ClipPtr> todo{GME_CLIP};
    while (!todo.empty()) {
      ClipPtr c = todo.back();
      todo.pop_back();
      if (c != GME_CLIP && c->buttonMode() && c->visibleOnStage()) outline(c);
      for (const ClipPtr& k : c->children()) todo.push_back(k);
    }
  }
  hotspotTimer_ = rt_.after(kHotspotMs, [this, glow] {
    dropAll(hotspotGlows_, glow);
    hotspots_.clear();
  }, own());
}

Json Hint::hintState() const {
  Json h = Json::object();
  if (hint_.step >= 0 && model_) {
    const solver::Step& st = model_->steps[static_cast<std::size_t>(hint_.step)];
    h = Json{{"level", hint_.level},
             {"step", solver::describe(*model_, hint_.step)},
             {"scene", st.scene},
             {"spot", st.spot},
             {"item", st.item},
             {"shows", hint_.shows},
             {"glowing", hint_.glowing},
             {"taps", hint_.taps}};
  }
  h["hotspots"] = hotspots_;
  return h;
}

}  // namespace kh
