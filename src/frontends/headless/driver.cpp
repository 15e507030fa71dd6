#include "frontends/headless/driver.h"

#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kh {

namespace {

// Output keeps its fields in the documented order.
using Out = nlohmann::ordered_json;

// The scripted services of one app start; a restart makes new ones on the same data dir.
struct Session {
  RecordingSound sound;
  std::unique_ptr<StoreProvider> stores;
  ScriptedNetwork network;
  ScriptedApp app;
  DebugLog log{true};
  std::unique_ptr<SimAdNetwork> ads;  // null: a device without advert support
  std::unique_ptr<GameHost> host;

  explicit Session(const HostOptions& o) : network(o.networkUp) {
    if (o.dataDir.empty())
      stores = std::make_unique<MemoryStoreProvider>();
    else
      stores = std::make_unique<FileStoreProvider>(o.dataDir, &log);
    if (o.ads == "sim") ads = std::make_unique<SimAdNetwork>(o.simAds);
    host = std::make_unique<GameHost>(o, Services{&sound, stores.get(), &network, &app, &log, ads.get()});
    if (ads) ads->attach(host->runtime());
    host->start();
  }
  ~Session() { host.reset(); }

  // A tap goes to the full-screen advert while one shows, else to the game.
  void tap(Point p) {
    if (!ads || !ads->tap(p)) host->runtime().tap(p);
  }
  // So do the keys: the advert's screen has them, and its back key closes it.
  void key(DeviceKey k) {
    if (ads && ads->fullScreenShowing()) {
      if (k == DeviceKey::Back) ads->backKey();
      return;
    }
    host->runtime().pressKey(k);
  }
};

// What the adverts show: the banner, and the full-screen advert with its time left.
Out adsOf(const Session& s) {
  if (!s.ads) return Out{{"client", "none"}, {"banner", false}, {"fullScreen", nullptr}};
  SimAdNetwork::View v = s.ads->view();
  Out o{{"client", "sim"}, {"banner", v.banner.has_value()}};
  if (v.banner) o["bannerRect"] = {v.banner->left, v.banner->top, v.banner->right, v.banner->bottom};
  if (v.bannersShowing > 1) o["banners"] = v.bannersShowing;
  if (v.fullScreen == FullScreenKind::None) {
    o["fullScreen"] = nullptr;
  } else {
    o["fullScreen"] = fullScreenKindName(v.fullScreen);
    o["secondsLeft"] = v.secondsLeft;
  }
  // How many adverts of each kind the game has made and destroyed since the app started.
  Out made, destroyed;
  for (auto [kind, name] : {std::pair{SimAdKind::Banner, "banner"}, std::pair{SimAdKind::Interstitial, "interstitial"},
                            std::pair{SimAdKind::Rewarded, "rewarded"}}) {
    SimAdNetwork::Tally t = s.ads->tally(kind);
    made[name] = t.created;
    destroyed[name] = t.destroys;
  }
  o["made"] = made;
  o["destroyed"] = destroyed;
  return o;
}

Json textsOf(const Runtime& rt) {
  Json texts = Json::object();
  if (!rt.root()) return texts;
  std::vector<ClipPtr> walk{rt.root()};
  while (!walk.empty()) {
    ClipPtr c = walk.back();
    walk.pop_back();
    if (c->isTextField() && !c->name().empty()) texts[c->name()] = c->text();
    for (auto& k : c->children()) walk.push_back(k);
  }
  return texts;
}

Out dumpLine(Session& s) {
  Runtime& rt = s.host->runtime();
  Json sounds = Json::array();
  for (auto& p : s.sound.take())
    sounds.push_back(p.name == "<stop>" ? std::string("stopAll")
                                        : p.loops == 1 ? p.name : p.name + " x" + std::to_string(p.loops));
  return Out{{"t", rt.now()},
              {"screen", s.host->screen()},
              {"input", rt.inputEnabled()},
              {"quit", s.app.quitRequested()},
              {"shell", Out(s.host->shellState())},
              {"level", Out(s.host->levelState())},
              {"texts", Out(textsOf(rt))},
              {"log", s.log.take()},
              {"sounds", sounds},
              {"urls", s.app.take()},
              {"ads", adsOf(s)}};
}

Out inspectLine(Runtime& rt, const std::string& path) {
  ClipPtr c = rt.root() ? (path == "root" ? rt.root() : rt.root()->find(path)) : nullptr;
  if (!c) return Out{{"path", path}, {"exists", false}};
  Rect b = c->stageBounds();
  std::string label = c->currentLabel();
  return Out{{"path", path},
              {"exists", true},
              {"frame", c->currentFrame()},
              {"label", label.empty() ? Out(nullptr) : Out(label)},
              {"visible", c->visibleOnStage()},
              {"x", c->x()},
              {"y", c->y()},
              {"bounds", {b.left, b.top, b.right, b.bottom}},
              {"button", c->buttonMode()},
              {"pressed", c->pressed()},
              {"glow", !c->glows().empty()},
              {"text", c->isTextField() ? Out(c->text()) : Out(nullptr)},
              {"playing", c->isPlaying()},
              {"children", c->numChildren()}};
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  return w;
}

bool parseNumber(const std::string& s, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

int runHeadless(const HostOptions& options, std::istream& script, std::ostream& out) {
  auto session = std::make_unique<Session>(options);
  bool failed = false;
  int lineNo = 0;
  auto emit = [&](const Out& j) { out << j.dump() << std::endl; };
  auto error = [&](const std::string& what) {
    failed = true;
    emit(Out{{"error", what}, {"line", lineNo}});
  };

  for (std::string raw; std::getline(script, raw);) {
    ++lineNo;
    auto hash = raw.find('#');
    std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
    auto w = words(line);
    if (w.empty()) continue;
    Runtime& rt = session->host->runtime();
    const std::string& cmd = w[0];
    bool quit = session->app.quitRequested();
    try {
      if (cmd == "dump" && w.size() == 1) {
        emit(dumpLine(*session));
      } else if (cmd == "inspect" && w.size() == 2) {
        emit(inspectLine(rt, w[1]));
      } else if (cmd == "wait" && w.size() == 2) {
        double ms;
        if (!parseNumber(w[1], ms) || ms < 0) {
          error("wait needs a number of milliseconds");
        } else if (!quit) {
          rt.advance(static_cast<std::int64_t>(ms));
        }
      } else if (cmd == "tap" && w.size() == 2) {
        ClipPtr c = rt.root() ? rt.root()->find(w[1]) : nullptr;
        if (!c) {
          error("no object " + w[1]);
        } else {
          Rect b = c->stageBounds();
          if (b.empty()) error("object " + w[1] + " has nothing to tap");
          else if (!quit) session->tap(b.centre());
        }
      } else if (cmd == "press" && w.size() == 2) {
        // pointer down on an object and held there, until `release`
        ClipPtr c = rt.root() ? rt.root()->find(w[1]) : nullptr;
        if (!c) {
          error("no object " + w[1]);
        } else {
          Rect b = c->stageBounds();
          if (b.empty()) error("object " + w[1] + " has nothing to press");
          else if (!quit) rt.pointerDown(b.centre());
        }
      } else if (cmd == "release" && w.size() == 1) {
        if (!quit) rt.pointerUp(rt.pointer());
      } else if (cmd == "tapxy" && w.size() == 3) {
        double x, y;
        if (!parseNumber(w[1], x) || !parseNumber(w[2], y)) error("tapxy needs two numbers");
        else if (!quit) session->tap({x, y});
      } else if (cmd == "key" && w.size() == 2) {
        std::optional<DeviceKey> key = w[1] == "back"     ? std::optional(DeviceKey::Back)
                                       : w[1] == "menu"   ? std::optional(DeviceKey::Menu)
                                       : w[1] == "search" ? std::optional(DeviceKey::Search)
                                                          : std::nullopt;
        if (!key) error("unknown key " + w[1]);
        else session->key(*key);
      } else if (cmd == "deactivate" && w.size() == 1) {
        rt.deactivate();
      } else if (cmd == "activate" && w.size() == 1) {
        rt.activate();
      } else if (cmd == "network" && w.size() == 2 && (w[1] == "up" || w[1] == "down")) {
        bool up = w[1] == "up";
        rt.dispatch([&] { session->network.set(up); });
      } else if (cmd == "restart" && w.size() == 1) {
        session.reset();
        session = std::make_unique<Session>(options);
      } else if (cmd == "ad" && w.size() == 2 && w[1] == "close") {
        if (session->ads && !quit) session->ads->closeFullScreen();
      } else {
        error("cannot run \"" + line.substr(line.find_first_not_of(" \t")) + "\"");
      }
    } catch (const std::exception& e) {
      error(e.what());
    }
  }
  return failed ? 2 : 0;
}

}  // namespace kh
