// The two helps of the sound panel. "Hint" points at the next step of a shortest way to
// the door, found by the level model from the level's state as it is now; each press for
// the same step reveals one level more (the room, the spot, the item to select) by a glow
// that fades after a few seconds. "Show hotspots" outlines, for about two seconds, every
// spot of the view that still answers a tap. Neither changes anything of the level's
// state: they only read the tables and add glows.
#include <algorithm>
#include <stdexcept>

#include "engine/hint.h"
#include "solver/check.h"
#include "solver/level_model.h"

namespace kh {

namespace {

constexpr int kHintGlowMs = 4000;
constexpr int kHotspotMs = 2000;

Glow hintGlow() {
  Glow g;
  g.color = {255, 214, 64, 255};
  g.blurX = g.blurY = 14;
  g.strength = 3;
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

Hint::Hint(const LevelContext& ctx, const Views& views, const Inventory& inventory)
    : ctx_(ctx),
      views_(views),
      inventory_(inventory),
      def_(ctx.def()),
      rt_(ctx.rt()),
      GAME_Arr(ctx.state().GAME_Arr),
      CFRAME(ctx.state().CFRAME),
      GME_TOPCOUNT(ctx.state().GME_TOPCOUNT),
      GAME_LEVEL(ctx.level()),
      GME_CLIP(views.openSpot()) {}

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

void Hint::showHint() {
  const Glow glow = hintGlow();
  dropAll(hintGlows_, glow);
  if (hintTimer_) hintTimer_->cancel();
  hint_.glowing.clear();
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
    if (s.scene == CFRAME && s.spot != 0 && s.spot == GME_TOPCOUNT) return 0;
    if (s.scene == CFRAME) return 1;
    return 2;
  };
  const int i = *std::min_element(next.begin(), next.end(), [&](int a, int b) { return nearness(a) < nearness(b); });
  const solver::Step& st = m.steps[static_cast<std::size_t>(i)];
  const bool onEntering = st.kind == solver::Step::Room || st.kind == solver::Step::Door;
  const bool inSpot = st.scene != 0 && CFRAME == st.scene && GME_TOPCOUNT == st.spot && st.spot != 0;

  // What this step can reveal, from where the player stands.
  std::vector<std::string> reveals;
  if (st.scene != 0 && !inSpot && (CFRAME != st.scene || GME_TOPCOUNT != 0 || onEntering)) reveals.push_back("room");
  if (st.spot != 0 && !onEntering) reveals.push_back("spot");
  if (st.item != 0) reveals.push_back("item");
  if (reveals.empty()) reveals.push_back("room");

  const std::string state = solver::describe(now);
  if (hint_.step == i && hint_.state == state)
    hint_.level = std::min(hint_.level + 1, static_cast<int>(reveals.size()));
  else
    hint_.level = 1;
  hint_.step = i;
  hint_.state = state;
  hint_.shows.assign(reveals.begin(), reveals.begin() + hint_.level);

  auto light = [&](const ClipPtr& c) {
    if (!c) return;
    c->addGlow(glow);
    hintGlows_.push_back(c);
    hint_.glowing.push_back(pathOf(*c, GAME_LEVEL.get()));
  };
  for (const std::string& what : hint_.shows) {
    if (what == "room") {
      if (GME_TOPCOUNT != 0) light(child("DownBtn"));
      else if (st.scene < CFRAME) light(child("LeftBtn"));
      else if (st.scene > CFRAME) light(child("RightBtn"));
    } else if (what == "spot") {
      ClipPtr scene = CFRAME == st.scene ? sceneClip() : nullptr;
      ClipPtr spot = scene ? scene->child("m" + std::to_string(st.spot)) : nullptr;
      if (!inSpot) {
        light(spot);
        continue;
      }
      // In the spot's close-up: what to tap there.
      ClipPtr close = spot ? spot->child(spot->name() + "_1") : nullptr;
      std::vector<std::string> targets;
      switch (st.kind) {
        case solver::Step::Use: targets = {"hitMc", "clickmc"}; break;
        case solver::Step::Take:
          targets = {"obj" + std::to_string(st.gain.empty() ? 0 : st.gain.front()) + "_0"};
          break;
        case solver::Step::Solve: targets = {"puz", "clickmc"}; break;
        default: targets = {"clickmc"}; break;
      }
      for (const std::string& t : targets)
        if (ClipPtr c = shownBelow(close, t)) {
          light(c);
          break;
        }
    } else if (what == "item") {
      light(slot(st.item));
    }
  }
  rt_.log().write("hint " + std::to_string(hint_.level) + ": " + solver::describe(m, i));
  hintTimer_ = rt_.after(kHintGlowMs, [this, glow] {
    dropAll(hintGlows_, glow);
    hint_.glowing.clear();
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
             {"glowing", hint_.glowing}};
  }
  h["hotspots"] = hotspots_;
  return h;
}

}  // namespace kh
