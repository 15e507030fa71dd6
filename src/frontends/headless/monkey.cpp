// Sections: invariants; one run (events, checks, round trips); shrinking a failing run;
// the entry point.
#include "frontends/headless/monkey.h"

#include <stdlib.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "art/art_loader.h"
#include "frontends/headless/driver.h"
#include "platform/services.h"
#include "platform/stores.h"

namespace kh {

namespace {

namespace fs = std::filesystem;

// A comment line in the script the monkey writes: here it checks a save-then-Continue
// round trip. The driver skips it; a replay by the monkey runs the check again.
constexpr const char* kRoundTrip = "# monkey: save, restart, Continue, compare";

// ---- invariants ----

bool isFlag(const Json& v) { return v.is_number_integer() && (v == 0 || v == 1); }

// Tables here are 1-based: entry 0 must be the empty string and the flags start at index 1. The
// answer is empty for a good table, otherwise it names the first bad entry, so ["", 0, 2] gives
// "[2] is 2" after the name.
std::string checkFlags(const Json& t, const std::string& name) {
  if (!t.is_array() || t.empty() || t[0] != "") return name + " is not a table";
  for (std::size_t i = 1; i < t.size(); ++i)
    if (!isFlag(t[i])) return name + "[" + std::to_string(i) + "] is " + t[i].dump();
  return {};
}

// What must hold after every event.
std::string invariants(const Json& d) {
  for (const char* k : {"screen", "shell", "level"})
    if (!d.contains(k)) return std::string("the dump has no ") + k;
  static const std::set<std::string> screens = {"a1", "a2", "a3", "a4", "a5"};
  if (!d["screen"].is_string() || !screens.count(d["screen"].get<std::string>()))
    return "the screen is " + d["screen"].dump();
  const Json& l = d["level"];
  // With no level loaded there is nothing more to hold, so this counts as a good state.
  if (l.is_null()) return {};
  std::string bad = checkFlags(l["HIT_ARR"], "HIT_ARR");
  // The loop stops at the first bad table, so a later good one cannot overwrite its message.
  for (int s = 1; s <= 4 && bad.empty(); ++s)
    bad = checkFlags(l["COMPLETE_ARR" + std::to_string(s)], "COMPLETE_ARR" + std::to_string(s));
  if (!bad.empty()) return bad;
  const Json& taken = l["OBJECTTAKE_ARR"];
  if (!taken.is_array() || taken.empty()) return "OBJECTTAKE_ARR is not a table";
  // From index 1 on, an entry is a pair whose second item is the taken flag; entry 0 is not
  // examined.
  for (std::size_t k = 1; k < taken.size(); ++k)
    if (!taken[k].is_array() || taken[k].size() != 2 || !isFlag(taken[k][1]))
      return "OBJECTTAKE_ARR[" + std::to_string(k) + "] is " + taken[k].dump();
  std::set<int> held;
  for (const Json& k : l["GAME_Arr"]) {
    // GAME_Arr holds indices into OBJECTTAKE_ARR: with a table of size 6, only 1 to 5 pass. This
    // range test must come before the lookup of the taken flag below, which uses the number as an
    // index.
    if (!k.is_number_integer() || k < 1 || k >= static_cast<int>(taken.size())) return "GAME_Arr holds " + k.dump();
    if (!held.insert(k.get<int>()).second) return "GAME_Arr holds " + k.dump() + " twice";
    if (taken[k.get<std::size_t>()][1] != 1) return "GAME_Arr holds " + k.dump() + ", not taken";
  }
  if (!l["Score"].is_number_integer() || l["Score"] < 0) return "Score is " + l["Score"].dump();
  if (!l["TIMECNT"].is_number_integer() || l["TIMECNT"] < 1 || l["TIMECNT"] > 480)
    return "TIMECNT is " + l["TIMECNT"].dump();
  if (!l["CFRAME"].is_number_integer() || l["CFRAME"] < 0 || l["CFRAME"] > 4) return "CFRAME is " + l["CFRAME"].dump();
  return {};
}

// The state a save keeps and Continue gives back.
Json savedPart(const Json& level) {
  // A field the level lacks is stored as null, so its loss shows up in diff() as a changed value.
  // The level itself must be an object, which is why roundTrip() tests for null before each call.
  Json s = Json::object();
  for (const char* k : {"CFRAME", "GME_TOPCOUNT", "HIT_ARR", "OBJECTTAKE_ARR", "GAME_Arr", "COMPLETE_ARR1",
                        "COMPLETE_ARR2", "COMPLETE_ARR3", "COMPLETE_ARR4", "Score", "TIMECNT"})
    s[k] = level.value(k, Json());
  return s;
}

// Walks the keys of want only and reports the first difference; a key found only in got goes
// unnoticed. Both sides come from savedPart(), so they have the same keys.
std::string diff(const Json& want, const Json& got) {
  for (auto it = want.begin(); it != want.end(); ++it)
    if (got.value(it.key(), Json()) != it.value())
      return it.key() + " was " + it.value().dump() + ", came back " + got.value(it.key(), Json()).dump();
  return {};
}

// Owns a fresh directory and deletes it with its contents at the end of the scope. The path stays
// empty if the directory could not be made.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "kelmoor-monkey-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// ---- one run ----

class Run {
 public:
  // The driver is built from the member options_, as the parameter has been moved from by then.
  // That relies on options_ being declared before driver_.
  Run(HostOptions options) : options_(std::move(options)), driver_(std::make_unique<Driver>(options_, false)) {}

  // Runs one line; "" or the fault it shows.
  std::string step(const std::string& line) {
    // Recorded before it runs, so that the line that shows a fault is itself in the script handed
    // to shrink().
    script.push_back(line);
    if (line == kRoundTrip) return roundTrip();
    out_.clear();
    driver_->run(line, out_);
    for (const std::string& o : out_)
      if (o.find("\"error\"") != std::string::npos) return "the driver refused \"" + line + "\": " + o;
    // Every event checks the state; every 64th also the whole dump line.
    if (++steps_ % 64 == 0) {
      // Round trips return earlier and do not advance the count, so this falls on the 64th, 128th
      // and so on of the lines the driver ran.
      Json d = driver_->dump();
      for (const char* k : {"t", "screen", "input", "quit", "shell", "level", "texts", "log", "sounds", "urls", "ads"})
        if (!d.contains(k)) return std::string("the dump has no ") + k;
    }
    return invariants(driver_->state());
  }

  Driver& driver() { return *driver_; }
  std::vector<std::string> script;
  long roundTrips = 0;

 private:
  // Like step() but without recording the line or checking the state. roundTrip() uses it so that
  // the script holds just the one marker line, which replays the whole sequence.
  std::string quiet(const std::string& line) {
    out_.clear();
    driver_->run(line, out_);
    for (const std::string& o : out_)
      if (o.find("\"error\"") != std::string::npos) return "the driver refused \"" + line + "\": " + o;
    return {};
  }

  // A save (the app sent to the background), the app stopped and started again, and
  // Continue on level 1: the level comes back as it was saved.
  std::string roundTrip() {
    Json d = driver_->dump();
    const Json& l = d["level"];
    // The fixed taps below lead to level 1 with a game to continue, so any other situation is
    // passed over. An empty answer here means "not checked", and roundTrips is not raised.
    if (d["screen"] != "a5" || l.is_null() || l["n"] != 1 || !d["shell"].value("GAME_STARTED", false) ||
        driver_->adShowing() || driver_->quit() || d["shell"].value("exitDialog", false))
      return {};
    std::string label = l.value("label", "");
    // Only a two-character label starting with 'a' goes on: "a2" passes, "StartPage" does not.
    if (label.size() != 2 || label[0] != 'a') return {};
    Json before = savedPart(l);
    // The order matters: "deactivate" makes the save that "restart" must find. An advert may cover
    // the screen at several points, hence the repeated "ad close".
    for (const char* line : {"deactivate", "restart", "wait 4500", "ad close", "tap play_btn", "ad close",
                             "tap next_btns", "ad close", "tap L1", "wait 100", "ad close"})
      if (std::string bad = quiet(line); !bad.empty()) return "round trip: " + bad;
    Json start = driver_->dump();
    if (start["level"].is_null() || start["level"]["label"] != "StartPage") return {};  // an advert or lock in the way
    if (std::string bad = quiet("tap StartGameMc.MainGameMc1.loadbtn"); !bad.empty()) return "round trip: " + bad;
    Json after = driver_->dump();
    if (after["level"].is_null()) return "round trip: no level after Continue";
    if (after["level"]["label"] == "FinalPage") return {};  // saved as the door opened: straight to the end
    // Counted only once the comparison is reached, so the early returns above do not inflate the
    // summary.
    ++roundTrips;
    std::string bad = diff(before, savedPart(after["level"]));
    return bad.empty() ? invariants(after) : "round trip: " + bad;
  }

  HostOptions options_;
  std::unique_ptr<Driver> driver_;
  std::vector<std::string> out_;
  long steps_ = 0;
};

// The next event: mostly taps on what listens, some anywhere, waits, keys, the lifecycle.
std::string nextEvent(Driver& d, std::mt19937_64& rng, bool& active, bool& netUp) {
  // One draw in thousandths picks the event, and the limits below are cumulative: r = 870 lies
  // between 855 and 895, a 4% share that switches between background and return.
  std::uniform_int_distribution<int> pct(0, 999);
  int r = pct(rng);
  auto num = [](double v) {
    std::ostringstream s;
    s.precision(6);
    s << v;
    return s.str();
  };
  if (d.quit()) return "restart";
  if (r < 450) {
    // What listens among the clips showing (hidden subtrees are passed over).
    std::vector<ClipPtr> live;
    if (ClipPtr root = d.host().runtime().root()) {
      // A depth-first walk with its own stack. A hidden clip is dropped before its children are
      // pushed, which is what skips its whole subtree.
      std::vector<ClipPtr> walk{root};
      while (!walk.empty()) {
        ClipPtr c = walk.back();
        walk.pop_back();
        if (!c->visible()) continue;
        if (c->hasListeners()) live.push_back(c);
        for (auto& k : c->children()) walk.push_back(k);
      }
    }
    // Up to six random picks look for a clip with an area and its centre on the 800 by 480 stage.
    // If none is found, r is still below 600, so the event becomes a tap at a random point.
    for (int tries = 0; tries < 6 && !live.empty(); ++tries) {
      const ClipPtr& c = live[std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(rng)];
      Rect b = c->stageBounds();
      Point p = b.centre();
      if (!b.empty() && p.x >= 0 && p.y >= 0 && p.x <= 800 && p.y <= 480) return "tapxy " + num(p.x) + " " + num(p.y);
    }
  }
  if (r < 600)
    return "tapxy " + num(std::uniform_int_distribution<int>(0, 800)(rng)) + " " +
           num(std::uniform_int_distribution<int>(0, 480)(rng));
  if (r < 760) {
    static const int waits[] = {16, 33, 100, 300, 700, 1000};
    return "wait " + std::to_string(waits[std::uniform_int_distribution<int>(0, 5)(rng)]);
  }
  if (r < 800) return "wait 5000";  // past the loading screen and the adverts' times
  if (r < 840) return "key back";
  if (r < 850) return "key menu";
  if (r < 855) return "key search";
  if (r < 895) {
    // The caller keeps the flag between events; it flips first and then names the new state, so
    // the two commands alternate.
    active = !active;
    return active ? "activate" : "deactivate";
  }
  if (r < 925) {
    netUp = !netUp;
    return netUp ? "network up" : "network down";
  }
  if (r < 960) return "ad close";
  if (r < 962) return "restart";
  if (r < 975) return kRoundTrip;
  return "dump";
}

// ---- shrinking ----

// Replays a script on a fresh data directory; "" or the first fault.
std::string replay(HostOptions options, const std::vector<std::string>& script) {
  // Declared before the run, so the driver is destroyed before its data directory is deleted.
  TempDir dir;
  options.dataDir = dir.path();
  Run run(options);
  for (const std::string& line : script)
    if (std::string bad = run.step(line); !bad.empty()) return bad;
  return {};
}

// Drops ever smaller runs of lines while the fault still shows.
std::vector<std::string> shrink(const HostOptions& options, std::vector<std::string> script) {
  // Caps the number of replays, since each one plays a whole script; when it runs out, the
  // shortest failing script so far is returned.
  int budget = 200;
  // For 100 lines the chunks are 50, 25, 12, 6, 3 and 1. A one-line script gives 0 and is returned
  // as it is.
  for (std::size_t chunk = script.size() / 2; chunk >= 1 && budget > 0; chunk /= 2) {
    for (std::size_t i = 0; i + chunk <= script.size() && budget > 0;) {
      std::vector<std::string> shorter(script.begin(), script.begin() + static_cast<long>(i));
      shorter.insert(shorter.end(), script.begin() + static_cast<long>(i + chunk), script.end());
      --budget;
      // Any fault counts, not only the first one seen. After a successful cut i stays put, because
      // the following lines have moved up to it; otherwise the chunk is kept and i steps past it.
      if (!replay(options, shorter).empty()) script = std::move(shorter);
      else i += chunk;
    }
  }
  return script;
}

}  // namespace

MonkeyResult runMonkey(const HostOptions& given, std::uint64_t seed, long events, std::ostream& out) {
  TempDir dir;
  HostOptions options = given;
  // Loaded once here and passed on to the replays through fresh.art, so that shrinking does not
  // read the art folder again.
  if (!options.art) options.art = loadArtDir(options.artDir);
  if (options.dataDir.empty()) options.dataDir = dir.path();
  auto t0 = std::chrono::steady_clock::now();
  MonkeyResult res;
  // The seed alone does not fix the events: nextEvent() also looks at the clips showing, so a
  // change in the game changes what a seed plays.
  std::mt19937_64 rng(seed);
  Run run(options);
  bool active = true, netUp = options.networkUp;
  std::string fault;
  // The count rises after the faulting event too: a fault on the third event gives events = 3.
  for (; res.events < events && fault.empty(); ++res.events) fault = run.step(nextEvent(run.driver(), rng, active, netUp));
  res.roundTrips = run.roundTrips;
  // Taken before shrinking, so the replays do not distort the event rate.
  res.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  Json summary = {{"monkey", seed},
                  {"events", res.events},
                  {"faults", fault.empty() ? 0 : 1},
                  {"roundTrips", res.roundTrips},
                  {"seconds", res.seconds},
                  {"eventsPerSecond", res.seconds > 0 ? res.events / res.seconds : 0.0}};
  if (!fault.empty()) {
    res.faults = 1;
    summary["fault"] = fault;
    HostOptions fresh = given;
    fresh.art = options.art;
    std::vector<std::string> small = shrink(fresh, run.script);
    summary["reproduce"] = "kelmoor --headless --script FILE with the lines below";
    out << summary.dump() << std::endl;
    // The shrunk script is played once more for its own fault text, which may differ from the
    // summary's. The leading # lets the driver skip this line when the output is used as a script.
    out << "# monkey seed " << seed << ": " << replay(fresh, small) << "\n";
    for (const std::string& l : small) out << l << "\n";
    out.flush();
    return res;
  }
  out << summary.dump() << std::endl;
  return res;
}

std::optional<std::uint64_t> parseMonkeySeed(std::string_view text) {
  std::uint64_t seed = 0;
  // For an unsigned type from_chars takes no sign or leading space and reports overflow as an
  // error. In "12x" it stops at the x, so end falls short of the text's end and the seed is
  // refused.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

}  // namespace kh
