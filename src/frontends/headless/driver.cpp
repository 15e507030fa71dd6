/*
 * Runs the game from a text script, one command a line, and answers in JSON lines. parseCommand()
 * checks a line's word, argument count and values; Driver::run() then carries it out on the
 * current Session, which bundles the game with its scripted services. Virtual time is moved on by
 * the wait command. A restart replaces the Session while the Driver keeps the options, the line
 * count and the failure flag. runHeadless() wraps this in a claim on the data directory and turns
 * the failure flag into the exit status.
 */
#include "frontends/headless/driver.h"

#include "frontends/common/game_session.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data_lock.h"

namespace kh {

namespace {

// Output keeps its fields in the documented order.
using Out = nlohmann::ordered_json;

// The scripted services of one app start; a restart makes new ones on the same data dir.
struct Session {
  // The services are declared before the game, which holds pointers to them and so must be built
  // after them.
  RecordingSound sound;
  std::unique_ptr<StoreProvider> stores;
  ScriptedNetwork network;
  ScriptedApp app;
  DebugLog log{true};
  std::unique_ptr<SimAdNetwork> ads;  // null: a device without advert support
  std::optional<frontend::GameSession> game;
  GameHost* host = nullptr;

  Session(const HostOptions& o, bool echoLog) : network(o.networkUp), log(echoLog) {
    stores = frontend::storesFor(o.dataDir, &log);
    if (o.ads == "sim") ads = std::make_unique<SimAdNetwork>(o.simAds);
    game.emplace(o, Services{&sound, stores.get(), &network, &app, &log, ads.get()}, ads.get());
    host = &game->host();
  }
  // The game goes first, while the services it points to still exist.
  ~Session() { game.reset(); }

  // A tap goes to the full-screen advert while one shows, else to the game.
  void tap(Point p) {
    if (!ads || !ads->tap(p)) host->runtime().tap(p);
  }
  // So do the keys: the advert's screen has them, and its back key closes it.
  void key(DeviceKey k) {
    // While a full-screen advert shows, menu and search are swallowed: the game sees no key at
    // all.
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
  // Written only when more than one banner shows at once, so the field's presence is itself the
  // signal.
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

// Walks the clip tree with its own stack instead of recursion. Names are the keys, so a later
// visit overwrites an earlier one: of two sibling fields with the same name, the first child wins,
// because the last child is popped first.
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
  // One play is written as the bare name, a repeated one with its count: "door" with 3 loops
  // becomes "door x3".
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
  // "root" names the root clip itself; any other path is looked up from it. With no root yet, the
  // answer is the same as for an unknown path.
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

// A finite number within [lo, hi], written whole (no trailing characters).
bool parseNumber(const std::string& s, double& out, double lo, double hi) {
  // stod skips what follows a number, so the count of characters used must match: "12abc" reads 12
  // but uses 2 of 5. It also accepts "nan" and "inf", which isfinite refuses, and throws when
  // there is no number or it overflows.
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out) && out >= lo && out <= hi;
  } catch (...) {
    return false;
  }
}

// The longest wait one command may ask for: a day of virtual time.
constexpr double kMaxWaitMs = 24.0 * 60 * 60 * 1000;
// Stage coordinates a tap may name: far outside the stage on every side, but finite.
constexpr double kMaxCoord = 1e6;

}  // namespace

// Has three outcomes: a command; nothing with an empty error, for a blank or comment line; nothing
// with an error set, for a line that cannot run.
std::optional<Command> parseCommand(const std::string& raw, std::string& error) {
  // A '#' starts a comment anywhere, even inside a word: "tap door#2" becomes "tap door".
  auto hash = raw.find('#');
  std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
  auto w = words(line);
  error.clear();
  if (w.empty()) return std::nullopt;
  Command c;
  c.word = w[0];
  c.args.assign(w.begin() + 1, w.end());
  const std::string& cmd = w[0];
  auto bad = [&]() -> std::optional<Command> {
    // The line holds at least one word here, so the search for its first character succeeds and
    // substr gets a valid start.
    error = "cannot run \"" + line.substr(line.find_first_not_of(" \t\r")) + "\"";
    return std::nullopt;
  };
  // The word count is part of each match, so run() can read args[0] without checking. "dump now"
  // matches nothing and ends in bad().
  if ((cmd == "dump" || cmd == "deactivate" || cmd == "activate" || cmd == "restart") && w.size() == 1) return c;
  if ((cmd == "inspect" || cmd == "tap" || cmd == "press") && w.size() == 2) return c;
  if (cmd == "release" && w.size() == 1) return c;
  if (cmd == "wait" && w.size() == 2) {
    if (!parseNumber(w[1], c.x, 0, kMaxWaitMs)) {
      error = "wait needs a number of milliseconds from 0 to 86400000 (a day)";
      return std::nullopt;
    }
    return c;
  }
  if (cmd == "tapxy" && w.size() == 3) {
    if (!parseNumber(w[1], c.x, -kMaxCoord, kMaxCoord) || !parseNumber(w[2], c.y, -kMaxCoord, kMaxCoord)) {
      error = "tapxy needs two numbers from -1000000 to 1000000";
      return std::nullopt;
    }
    return c;
  }
  if (cmd == "key" && w.size() == 2) {
    if (w[1] != "back" && w[1] != "menu" && w[1] != "search") {
      error = "unknown key " + w[1];
      return std::nullopt;
    }
    return c;
  }
  if (cmd == "network" && w.size() == 2 && (w[1] == "up" || w[1] == "down")) return c;
  if (cmd == "ad" && w.size() == 2 && w[1] == "close") return c;
  return bad();
}

// What outlasts a restart sits here beside the session: the options to build the next one from,
// the failure flag, which is never cleared, and the line count.
struct Driver::Impl {
  HostOptions options;
  bool echoLog = true;
  std::unique_ptr<Session> session;
  bool failed = false;
  int lineNo = 0;
};

Driver::Driver(const HostOptions& options, bool echoLog) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  impl_->echoLog = echoLog;
  impl_->session = std::make_unique<Session>(options, echoLog);
}

// Defined here because destroying the unique_ptr needs the complete Impl.
Driver::~Driver() = default;

// The reference belongs to the current session and dies with it when the script restarts.
GameHost& Driver::host() { return *impl_->session->host; }
bool Driver::failed() const { return impl_->failed; }
bool Driver::quit() const { return impl_->session->app.quitRequested(); }
bool Driver::adShowing() const { return impl_->session->ads && impl_->session->ads->fullScreenShowing(); }
// Goes through text to turn the ordered JSON into the plain Json type.
Json Driver::dump() { return Json::parse(dumpLine(*impl_->session).dump()); }
Json Driver::state() {
  Session& s = *impl_->session;
  return Json{{"screen", s.host->screen()}, {"shell", s.host->shellState()}, {"level", s.host->levelState()}};
}

void Driver::run(const std::string& raw, std::vector<std::string>& out) {
  Impl& d = *impl_;
  // Counted before parsing, so blank and comment lines count too and error lines carry the
  // script's own numbering from 1.
  ++d.lineNo;
  // A line may hold any bytes, and an error line echoes it: bytes that are not UTF-8 are
  // shown as U+FFFD rather than ending the script.
  auto emit = [&](const Out& j) { out.push_back(j.dump(-1, ' ', false, Out::error_handler_t::replace)); };
  auto error = [&](const std::string& what) {
    d.failed = true;
    emit(Out{{"error", what}, {"line", d.lineNo}});
  };
  std::string why;
  std::optional<Command> c = parseCommand(raw, why);
  // An empty reason means there was nothing to run, which is not a failure.
  if (!c) {
    if (!why.empty()) error(why);
    return;
  }
  Session& session = *d.session;
  Runtime& rt = session.host->runtime();
  const std::string& cmd = c->word;
  // Once the app has asked to quit, the commands that test this flag leave the game alone, while
  // dump and inspect still answer. A restart brings a fresh session whose app starts anew.
  bool quit = session.app.quitRequested();
  try {
    if (cmd == "dump") {
      emit(dumpLine(session));
    } else if (cmd == "inspect") {
      emit(inspectLine(rt, c->args[0]));
    } else if (cmd == "wait") {
      // The cast drops fractions, so "wait 16.9" advances 16 ms. parseCommand's limit of a day
      // keeps the value well within the integer's range.
      if (!quit) rt.advance(static_cast<std::int64_t>(c->x));
    } else if (cmd == "tap" || cmd == "press") {
      // press: pointer down on the object and held there, until `release`
      ClipPtr clip = rt.root() ? rt.root()->find(c->args[0]) : nullptr;
      // A missing or empty object is reported even after a quit, so a script's mistake still
      // shows.
      if (!clip) {
        error("no object " + c->args[0]);
      } else {
        Rect b = clip->stageBounds();
        // Both commands aim at the centre of the bounds. A tap goes through the session, where a
        // full-screen advert may take it; a press goes straight to the runtime.
        if (b.empty()) error("object " + c->args[0] + " has nothing to " + cmd);
        else if (!quit && cmd == "tap") session.tap(b.centre());
        else if (!quit) rt.pointerDown(b.centre());
      }
    } else if (cmd == "release") {
      // Releases wherever the pointer is now, so no object has to be named.
      if (!quit) rt.pointerUp(rt.pointer());
    } else if (cmd == "tapxy") {
      if (!quit) session.tap({c->x, c->y});
    } else if (cmd == "key") {
      const std::string& k = c->args[0];
      // parseCommand let only three key names through, so the last branch can only be "search".
      session.key(k == "back" ? DeviceKey::Back : k == "menu" ? DeviceKey::Menu : DeviceKey::Search);
    } else if (cmd == "deactivate") {
      rt.deactivate();
    } else if (cmd == "activate") {
      rt.activate();
    } else if (cmd == "network") {
      bool up = c->args[0] == "up";
      rt.dispatch([&] { session.network.set(up); });
    } else if (cmd == "restart") {
      // The old session is destroyed before the new one is built, so two never work on the same
      // data directory at once; the assignment alone would build first. The references session and
      // rt dangle from here on and must not be used again.
      d.session.reset();
      d.session = std::make_unique<Session>(d.options, d.echoLog);
    } else if (cmd == "ad") {
      if (session.ads && !quit) session.ads->closeFullScreen();
    }
  } catch (const std::exception& e) {
    // An exception costs one error line and the script goes on.
    error(e.what());
  }
}

// Returns kDataDirBusyStatus when the directory is taken, 2 when some line failed and 0 otherwise.
// A failed line does not stop the script.
int runHeadless(const HostOptions& options, std::istream& script, std::ostream& out) {
  // The data directory is this run's for as long as it lasts, restarts included.
  DataDirClaim claim;
  if (!options.dataDir.empty()) {
    claim = claimDataDir(options.dataDir);
    if (claim.busy()) {
      out << Out{{"error", claim.why()}, {"line", 0}}.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
      std::cerr << "kelmoor: " << claim.why() << "\n";
      return kDataDirBusyStatus;
    }
  }
  Driver driver(options);
  std::vector<std::string> lines;
  for (std::string raw; std::getline(script, raw);) {
    lines.clear();
    driver.run(raw, lines);
    // endl flushes each answer, so a program driving the game through a pipe can wait for it
    // before sending more.
    for (const std::string& l : lines) out << l << std::endl;
  }
  return driver.failed() ? 2 : 0;
}

}  // namespace kh
