// Writes the game's first frame (the loading screen as the game opens on it) as the tree
// of clips the browser build's painter walks: each shown clip's own transform, alpha,
// mask, glows, shapes and text, in drawing order. The page draws its first frame from
// this, with the same arithmetic and the same canvas calls as the game's painter, while
// the game itself still compiles and starts; the game's own first frame then lands on
// the same pixels.
//
//   kelmoor_launch_frame ART_DIR CONFIG_FILE OUT_FILE
//
// The game is built as the browser build builds it (no adverts, no saves yet, the art read
// as the browser reads it) and not advanced: the browser draws its first frame at time 0.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>

#include "art/art_loader.h"
#include "frontends/common/game_session.h"
#include "frontends/common/stage_walk.h"
#include "platform/services.h"
#include "platform/stores.h"
#include "shell/game_host.h"

namespace {

using kh::Json;

Json rect(const kh::Rect& r) { return Json::array({r.left, r.top, r.right, r.bottom}); }
Json colour(const kh::Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }

Json shape(const kh::Shape& s) {
  Json j;
  j["k"] = int(s.kind);
  j["r"] = rect(s.rect);
  if (s.radius != 0) j["rad"] = s.radius;
  if (!s.points.empty()) {
    Json p = Json::array();
    for (const kh::Point& q : s.points) {
      p.push_back(q.x);
      p.push_back(q.y);
    }
    j["p"] = p;
  }
  if (s.fill) j["f"] = colour(*s.fill);
  if (s.stroke) j["s"] = colour(*s.stroke);
  j["w"] = s.strokeWidth;
  if (s.kind == kh::ShapeKind::Text) {
    j["x"] = s.text;
    j["z"] = s.fontSize;
    j["b"] = s.bold;
    j["al"] = int(s.align);
    j["tc"] = colour(s.textColor);
  }
  return j;
}

// One clip as the painter's walk sees it; null when it is hidden (the walk skips it whole).
Json clip(const kh::Clip& c) {
  if (!c.visible()) return nullptr;
  Json j;
  kh::Transform t = c.drawTransform();
  j["t"] = Json::array({t.sx, t.sy, t.tx, t.ty});
  j["a"] = c.alpha();
  if (!c.glows().empty()) {
    // What the halo follows: the disc the clip is drawn as, else its bounds.
    kh::Rect local = c.localBounds();
    std::optional<kh::Rect> disc = kh::frontend::glowDisc(c, local);
    j["lb"] = rect(disc ? *disc : local);
    if (disc) j["rd"] = true;
    Json g = Json::array();
    for (const kh::Glow& w : c.glows())
      g.push_back({{"c", colour(w.color)}, {"a", w.alpha}, {"bx", w.blurX}, {"by", w.blurY}, {"st", w.strength},
                   {"in", w.inner}});
    j["g"] = g;
  }
  if (const auto& mask = c.symbol().mask) j["m"] = rect(*mask);
  Json shapes = Json::array();
  for (const kh::Shape* s : c.currentShapes()) shapes.push_back(shape(*s));
  if (!shapes.empty()) j["s"] = shapes;
  if (c.isTextField()) {
    const kh::TextFieldDef& tf = *c.symbol().textField;
    j["tf"] = {{"x", c.text()}, {"r", rect(tf.box)}, {"z", tf.size}, {"b", tf.bold}, {"al", int(tf.align)},
               {"tc", colour(tf.color)}};
  }
  Json kids = Json::array();
  for (const kh::ClipPtr& k : c.children()) {
    Json kid = clip(*k);
    if (!kid.is_null()) kids.push_back(kid);
  }
  if (!kids.empty()) j["c"] = kids;
  return j;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kelmoor_launch_frame ART_DIR CONFIG_FILE OUT_FILE\n";
    return 64;
  }
  try {
    kh::HostOptions o;
    o.artDir = argv[1];
    o.ads = "none";
    std::ifstream cfg(argv[2]);
    if (cfg) o.config = Json::parse(cfg, nullptr, false);
    if (!o.config.is_object()) o.config = Json::object();
    kh::RecordingSound sound;
    kh::MemoryStoreProvider stores;
    kh::ScriptedNetwork network;
    kh::ScriptedApp app;
    kh::DebugLog log(false);
    kh::frontend::GameSession game(o, kh::Services{&sound, &stores, &network, &app, &log, nullptr}, nullptr);
    const kh::Runtime& rt = game.runtime();
    if (!rt.root()) throw std::runtime_error("the game has no stage");
    Json out;
    out["stage"] = Json::array({rt.stageWidth(), rt.stageHeight()});
    out["root"] = clip(*rt.root());
    std::ofstream f(argv[3], std::ios::trunc);
    f << out.dump();
    if (!f) throw std::runtime_error(std::string(argv[3]) + ": cannot be written");
  } catch (const std::exception& e) {
    std::cerr << "kelmoor_launch_frame: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
