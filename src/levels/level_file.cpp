#include "levels/level_file.h"

#include <unordered_set>

#include "levels/scripts.h"
#include "platform/input_files.h"
#include "platform/record_codec.h"
#include "spots/kind_decl.h"

namespace kh {

namespace {

// The keys every spot entry may carry besides its kind's numbers ("script" only with the
// kind "script").
const std::set<std::string> kSpotKeys{"kind", "completion", "note", "art"};
const std::set<std::string> kLevelKeys{"level", "title", "store", "items", "flags", "lateFlags", "gated", "windows",
                                       "dropSelectionOnViewChange", "changedLook", "door", "scripts", "MHitArr",
                                       "OBJ_HIT_ARR", "folwercount", "glow", "art", "note", "scenes", "$schema"};
constexpr int kMaxScenes = 4;
// What a level may hold (docs/levels.md, "Limits"): the level check keeps the items a
// player has taken as a set of 31; a room shows at most 32 spots; flags are the level's
// HIT_ARR, kept whole in the saved record; a pause longer than a minute is a mistake.
constexpr int kMaxItems = 31;
constexpr int kMaxFlags = 1024;
constexpr int kMaxSpots = 32;
constexpr int kMaxDelayMs = 60000;
constexpr double kMaxDelaySeconds = 60;
// A level file nests 8 deep; anything near the limit is not a level, and is refused
// before it is parsed so no reader recursion can run away.
constexpr std::size_t kMaxLevelBytes = 4u << 20;
constexpr int kMaxLevelDepth = 32;

// A member of an object, or null: a reference into the document, never a copy of it.
const Json& member(const Json& j, const char* key) {
  static const Json none;
  if (!j.is_object()) return none;
  auto it = j.find(key);
  return it == j.end() ? none : *it;
}

// Every pause a spot entry names ("...Ms" in milliseconds, "...Seconds"), however deep,
// within a minute; what is not a number is left to the spot's own reader to refuse.
void checkDelays(const Json& entry, const std::string& where, const std::string& prefix = "") {
  if (!entry.is_object()) return;
  auto endsWith = [](const std::string& s, const char* tail) {
    std::size_t n = std::char_traits<char>::length(tail);
    return s.size() > n && s.compare(s.size() - n, n, tail) == 0;
  };
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    const Json& v = it.value();
    const std::string& key = it.key();
    if (v.is_object()) checkDelays(v, where, prefix + key + ".");
    if (v.is_array())
      for (std::size_t i = 0; i < v.size(); ++i) checkDelays(v[i], where, prefix + key + "[" + std::to_string(i + 1) + "].");
    if (!v.is_number() || key == "art") continue;
    if (endsWith(key, "Ms") && v.get<double>() > kMaxDelayMs)
      throw LevelFileError(where + ": \"" + prefix + key + "\": " + v.dump() + " ms is longer than a minute (at most " +
                           std::to_string(kMaxDelayMs) + ")");
    if (endsWith(key, "Seconds") && v.get<double>() > kMaxDelaySeconds)
      throw LevelFileError(where + ": \"" + prefix + key + "\": " + v.dump() + " s is longer than a minute (at most 60)");
  }
}

// Parses a level file's text, noting the first key an object repeats (the parser would
// keep one of the two silently): "\"kind\" appears twice in scenes[1].spots[3]".
Json parseNamingDuplicates(const std::string& text, std::string& duplicate) {
  struct Frame {
    bool object;
    std::unordered_set<std::string> keys;
    std::string key;  // the member being read
    int index = 0;    // the element being read (from 1)
  };
  std::vector<Frame> open;
  auto where = [&]() {
    std::string path;
    for (std::size_t i = 0; i + 1 < open.size(); ++i)
      path += open[i].object ? (path.empty() ? "" : ".") + open[i].key : "[" + std::to_string(open[i].index) + "]";
    return path.empty() ? std::string("the top level") : "\"" + path + "\"";
  };
  using E = Json::parse_event_t;
  auto cb = [&](int, E ev, Json& parsed) {
    if ((ev == E::object_start || ev == E::array_start || ev == E::value) && !open.empty() && !open.back().object)
      ++open.back().index;
    if (ev == E::object_start || ev == E::array_start) open.push_back(Frame{ev == E::object_start, {}, {}, 0});
    else if ((ev == E::object_end || ev == E::array_end) && !open.empty()) open.pop_back();
    else if (ev == E::key && !open.empty()) {
      const std::string& k = parsed.get_ref<const std::string&>();
      // where() names the object that holds the key: the path down to it.
      if (!open.back().keys.insert(k).second && duplicate.empty())
        duplicate = "\"" + k + "\" appears twice in " + where();
      open.back().key = k;
    }
    return true;
  };
  return Json::parse(text, cb, false);
}

std::string sceneWhere(const std::string& file, int scene) { return file + ": scene " + std::to_string(scene); }

// A spot without the key gets an empty list, which is not an error.
std::vector<Cond> readCompletion(const Params& p) {
  std::vector<Cond> out;
  if (!p.has("completion")) return out;
  const Json& list = p.entry()["completion"];
  if (!list.is_array()) p.fail("completion", "expected a list of conditions ({\"item\": k} or {\"flag\": f})");
  for (std::size_t i = 0; i < list.size(); ++i) {
    Params c = p.object("completion", static_cast<int>(i));
    // Equal answers mean both keys or neither, so {"item": 2, "flag": 1} and {} are both refused.
    // Messages count entries from 1, hence i + 1.
    if (c.has("item") == c.has("flag")) c.failHere("\"completion\" entry " + std::to_string(i + 1) +
                                                   ": expected one of \"item\" or \"flag\"");
    out.push_back(c.has("item") ? Cond::item(c.item("item")) : Cond::flag(c.flag("flag")));
    c.checkAllRead({});
  }
  return out;
}

// Entry 0 is the placeholder "", so the numbers start at index 1. The table stays JSON because it
// mixes that string with whole numbers. A missing key gives a table with the placeholder alone.
Json fixedTable(const Params& p, const char* key) {
  if (!p.has(key)) return Json::array({""});
  p.touch(key);
  const Json& t = p.entry()[key];
  if (!t.is_array() || t.empty() || t[0] != "")
    p.fail(key, "expected a list whose first entry is \"\"");
  for (std::size_t i = 1; i < t.size(); ++i)
    if (!t[i].is_number_integer()) p.fail(key, "entry " + std::to_string(i + 1) + ": expected a whole number");
  return t;
}

// Removal rules go into two parallel lists: ruleKinds says which rule it is (0 for "taken", 1 for
// "never") and ruleValues holds its item. Both must grow together, since entry i of one belongs to
// entry i of the other.
InspectWindow readWindow(const Params& w) {
  InspectWindow win;
  std::string kind = w.text("kind", "");
  if (kind == "openable")
    win.kind = InspectWindow::Openable;
  else if (kind == "still")
    win.kind = InspectWindow::Still;
  else
    w.fail("kind", "expected \"openable\" or \"still\"");
  win.item = w.item("item");
  win.flag = w.flag("flag");
  win.contains = w.itemOr("contains", 0);
  if (w.has("removal")) {
    const Json& rules = w.entry()["removal"];
    if (!rules.is_array()) w.fail("removal", "expected a list of rules ({\"taken\": k} or {\"never\": true})");
    for (std::size_t i = 0; i < rules.size(); ++i) {
      Params r = w.object("removal", static_cast<int>(i));
      if (r.has("taken")) {
        win.ruleKinds.push_back(0);
        win.ruleValues.push_back(r.item("taken"));
      } else if (r.boolean("never", false)) {
        win.ruleKinds.push_back(1);
        // A "never" rule has no item; the 0 only keeps the two lists in step.
        win.ruleValues.push_back(0);
      } else {
        // {"never": false} ends here too, as it states no rule.
        r.failHere("\"removal\" entry " + std::to_string(i + 1) + ": expected {\"taken\": k} or {\"never\": true}");
      }
      r.checkAllRead({});
    }
  }
  w.checkAllRead({"note"});
  return win;
}

// Every "clueOf" in an art object below `art`, as places of clues: the object that names
// the lock is a card, an icon or a drawing; under "target" it is a swap's own picture of
// its solution, drawn beside the tiles.
void findClues(const Json& art, CluePlace at, const std::string& file, LevelDef& d, bool underTarget) {
  if (art.is_array()) {
    for (const Json& x : art) findClues(x, at, file, d, underTarget);
    return;
  }
  if (!art.is_object()) return;
  for (auto it = art.begin(); it != art.end(); ++it) {
    if (it.key() == "clueOf") {
      if (!it.value().is_string()) continue;  // the art builder reads and reports it
      const std::string lock = it.value().get<std::string>();
      bool known = false;
      for (int s = 1; s <= kMaxScenes; ++s)
        for (int n = 1; n <= d.spots[static_cast<std::size_t>(s - 1)]; ++n) known = known || lock == spotName(s, n);
      if (!known) throw LevelFileError(file + ": \"clueOf\": \"" + lock + "\" names no spot of the level");
      CluePlace p = at;
      p.lock = lock;
      p.withPuzzle = underTarget;
      d.clues.push_back(p);
      continue;
    }
    findClues(it.value(), at, file, d, underTarget || it.key() == "target");
  }
}

// Where the level shows its locks' clues, and the names and notes its messages use.
void readPlaces(const Json& j, LevelDef& d) {
  d.itemNames.assign(1, "");
  const Json& items = j["items"];
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Json& it = items[i];
    d.itemNames.push_back(it.contains("name") && it["name"].is_string() ? it["name"].get<std::string>() : "");
    if (it.contains("art"))
      findClues(it["art"], CluePlace{.where = CluePlace::Item, .item = static_cast<int>(i + 1)}, d.file, d, false);
  }
  if (j.contains("windows"))
    for (const Json& w : j["windows"])
      if (w.contains("art")) findClues(w["art"], CluePlace{.where = CluePlace::Window, .item = w["item"].get<int>()}, d.file, d, false);
  const Json& scenes = j["scenes"];
  for (std::size_t s = 0; s < scenes.size(); ++s) {
    const Json& spots = scenes[s]["spots"];
    for (std::size_t n = 0; n < spots.size(); ++n) {
      const int scene = static_cast<int>(s + 1), spot = static_cast<int>(n + 1);
      if (spots[n].contains("note") && spots[n]["note"].is_string())
        d.spotNotes[{scene, spot}] = spots[n]["note"].get<std::string>();
      if (spots[n].contains("art"))
        findClues(spots[n]["art"], CluePlace{.where = CluePlace::Spot, .scene = scene, .spot = spot}, d.file, d, false);
    }
  }
}

}  // namespace

std::string spotName(int scene, int spot) { return "Z_" + std::to_string(spot) + "_CLIP" + std::to_string(scene); }

LevelDef readLevel(const Json& j, const std::string& file) {
  LevelLimits none;
  Params top(j, file, none);
  LevelDef d;
  d.file = file;
  d.number = top.whole("level");
  if (d.number < 1) top.fail("level", "expected a level number of 1 or more");
  d.title = top.text("title", "");
  d.storeName = top.text("store", "");
  if (d.storeName.empty()) top.fail("store", "missing (the name of the level's store)");
  const Json& items = member(j, "items");
  top.touch("items");
  if (!items.is_array() || items.empty()) top.fail("items", "expected a list of the level's items");
  if (items.size() > static_cast<std::size_t>(kMaxItems))
    top.fail("items", std::to_string(items.size()) + " items; a level holds at most " + std::to_string(kMaxItems));
  for (std::size_t i = 0; i < items.size(); ++i) {
    Params it = top.object("items", static_cast<int>(i));
    it.text("name", "");
    it.checkAllRead({"art", "note"});
  }
  d.items = static_cast<int>(items.size());
  d.flags = top.whole("flags");
  if (d.flags < 1 || d.flags > kMaxFlags) top.fail("flags", "expected 1 to " + std::to_string(kMaxFlags));
  d.lateFlags = top.whole("lateFlags", 0);
  if (d.lateFlags > kMaxFlags - d.flags)
    top.fail("lateFlags", "flags and late flags together are at most " + std::to_string(kMaxFlags) + ", not " +
                          std::to_string(static_cast<long long>(d.flags) + d.lateFlags));

  LevelLimits limits{d.items, d.flags + d.lateFlags, j.contains("glow") ? &j["glow"] : nullptr};
  Params p(j, file, limits);
  for (const auto& k : {"level", "title", "store", "items", "flags", "lateFlags"}) p.touch(k);
  if (limits.glow) p.glow("glow");  // checked once here, whoever uses it

  const Json& scenes = member(j, "scenes");
  p.touch("scenes");
  if (!scenes.is_array() || scenes.empty() || scenes.size() > kMaxScenes)
    p.fail("scenes", "expected a list of 1 to " + std::to_string(kMaxScenes) + " rooms");
  for (std::size_t s = 0; s < scenes.size(); ++s) {
    const Json& spots = member(scenes[s], "spots");
    if (!spots.is_array() || spots.empty())
      throw LevelFileError(sceneWhere(file, static_cast<int>(s + 1)) + ": \"spots\": expected a list of the room's spots");
    if (spots.size() > static_cast<std::size_t>(kMaxSpots))
      throw LevelFileError(sceneWhere(file, static_cast<int>(s + 1)) + ": \"spots\": " + std::to_string(spots.size()) +
                           " spots; a room holds at most " + std::to_string(kMaxSpots));
    d.spots[s] = static_cast<int>(spots.size());
  }

  if (p.has("gated")) {
    Params g = p.object("gated");
    d.gatedScene = g.whole("scene");
    d.gatedSpot = g.whole("spot");
    d.gatedFlag = g.flag("flag");
    if (d.gatedScene < 1 || d.gatedScene > kMaxScenes || d.gatedSpot < 1 ||
        d.gatedSpot > d.spots[static_cast<std::size_t>(d.gatedScene - 1)])
      g.fail("spot", "there is no spot " + std::to_string(d.gatedSpot) + " in scene " + std::to_string(d.gatedScene));
    g.checkAllRead({});
  }
  if (p.has("windows")) {
    const Json& w = j["windows"];
    if (!w.is_array()) p.fail("windows", "expected a list of inspect windows");
    for (std::size_t i = 0; i < w.size(); ++i) {
      Params win(w[i], file + ": window " + std::to_string(i + 1), limits);
      d.windows.push_back(readWindow(win));
    }
    p.touch("windows");
  }
  d.dropSelectionOnViewChange = p.boolean("dropSelectionOnViewChange", false);
  if (p.has("changedLook")) {
    Params c = p.object("changedLook");
    d.changedLookItem = c.item("item");
    d.changedLookFlag = c.flag("flag");
    c.checkAllRead({});
  }
  {
    Params door = p.object("door");
    d.doorScene = door.whole("scene");
    if (d.doorScene < 1 || d.doorScene > static_cast<int>(scenes.size()))
      door.fail("scene", "the level has no scene " + std::to_string(d.doorScene));
    d.doorReadyFlag = door.flag("ready");
    d.doorPassedFlag = door.flag("passed");
    door.checkAllRead({});
  }
  d.MHitArr = fixedTable(p, "MHitArr");
  d.OBJ_HIT_ARR = fixedTable(p, "OBJ_HIT_ARR");
  d.hasFolwercount = p.boolean("folwercount", false);

  // Every spot, read once: the loaded level makes fresh spots from what was read.
  using Made = std::vector<std::vector<SpotMade>>;
  auto made = std::make_shared<Made>(kMaxScenes);
  auto completion = std::make_shared<std::vector<std::vector<std::vector<Cond>>>>(kMaxScenes);
  for (std::size_t s = 0; s < scenes.size(); ++s) {
    int scene = static_cast<int>(s + 1);
    Params room(scenes[s], sceneWhere(file, scene), limits);
    room.touch("spots");
    room.checkAllRead({"art", "note"});
    const Json& spots = scenes[s]["spots"];
    for (std::size_t n = 0; n < spots.size(); ++n) {
      int spot = static_cast<int>(n + 1);
      SpotPlace at{d.number, scene, spot, d.spots[s], spotName(scene, spot)};
      Params sp(spots[n], sceneWhere(file, scene) + " spot " + std::to_string(spot) + " (" + at.name + ")", limits);
      checkDelays(spots[n], sp.where());
      std::string kind = sp.text("kind", "");
      if (kind.empty()) sp.fail("kind", "missing (one of " + kindNames() + ", script)");
      const KindDecl* decl = nullptr;
      if (kind == "script") {
        std::string script = sp.text("script", "");
        decl = findScript(script);
        if (!decl) sp.fail("script", "no level script is called \"" + script + "\" (there are " + spotScriptNames() + ")");
      } else {
        decl = findKind(kind);
        if (!decl) sp.fail("kind", "no spot kind is called \"" + kind + "\" (there are " + kindNames() + ", script)");
      }
      // The kind reads its keys through its declaration: defaults, limits, and a key it
      // does not know refused with the names it does.
      Params keys = sp.declared(decl->keys, decl->script ? "the script " + decl->name : "a " + decl->name + " spot");
      SpotMade m = decl->read(keys, at);
      (*completion)[s].push_back(readCompletion(sp));
      keys.checkAllRead(decl->script ? std::set<std::string>{"kind", "script", "completion", "note", "art"} : kSpotKeys);
      d.swaps.insert(d.swaps.end(), m.swaps.begin(), m.swaps.end());
      d.dials.insert(d.dials.end(), m.dials.begin(), m.dials.end());
      (*made)[s].push_back(std::move(m));
    }
  }
  d.makeSpot = [made](int scene, int spot) -> std::unique_ptr<Spot> {
    if (scene < 1 || scene > kMaxScenes) return nullptr;
    const auto& room = (*made)[static_cast<std::size_t>(scene - 1)];
    if (spot < 1 || spot > static_cast<int>(room.size())) return nullptr;
    return room[static_cast<std::size_t>(spot - 1)].make();
  };
  d.completion = [completion](int scene, int spot) -> std::vector<Cond> {
    if (scene < 1 || scene > kMaxScenes) return {};
    const auto& room = (*completion)[static_cast<std::size_t>(scene - 1)];
    if (spot < 1 || spot > static_cast<int>(room.size())) return {};
    return room[static_cast<std::size_t>(spot - 1)];
  };

  if (p.has("scripts")) {
    const Json& list = j["scripts"];
    if (!list.is_array()) p.fail("scripts", "expected a list of level scripts");
    for (std::size_t i = 0; i < list.size(); ++i) {
      Params sc(list[i], file + ": script " + std::to_string(i + 1), limits);
      checkDelays(list[i], sc.where());
      std::string name = sc.text("script", "");
      const RoomScriptDecl* script = findRoomScript(name);
      if (!script) sc.fail("script", "no level script is called \"" + name + "\" (there are " + roomScriptNames() + ")");
      // Read through its declaration: defaults, limits, and a key it does not know
      // refused with the names it does.
      Params keys = sc.declared(script->keys, "the room script " + name);
      script->run(keys, d);
      keys.checkAllRead({"script", "note"});
    }
    p.touch("scripts");
  }
  p.checkAllRead(kLevelKeys);
  readPlaces(j, d);
  return d;
}

LevelDef parseLevel(const std::string& text, const std::string& file) {
  if (text.size() > kMaxLevelBytes) throw LevelFileError(file + ": larger than 4 MB");
  if (!nestingWithin(text, kMaxLevelDepth))
    throw LevelFileError(file + ": lists and objects nest deeper than " + std::to_string(kMaxLevelDepth) + " levels");
  std::string duplicate;
  Json j = parseNamingDuplicates(text, duplicate);
  if (j.is_discarded()) {
    // Parse again to learn where it breaks: a syntax error, or a number too large for any
    // number type (out_of_range, not a parse_error).
    try {
      (void)Json::parse(text);
    } catch (const Json::exception& e) {
      throw LevelFileError(file + ": not JSON: " + e.what());
    }
    throw LevelFileError(file + ": not JSON");
  }
  if (!duplicate.empty()) throw LevelFileError(file + ": " + duplicate);
  return readLevel(j, file);
}

LevelDef readLevelFile(const std::string& path, const std::string& shownAs) {
  std::string text, why;
  const std::string& name = shownAs.empty() ? path : shownAs;
  if (!readTextFile(path, text, why, kMaxLevelBytes)) throw LevelFileError(name + ": " + why);
  return parseLevel(text, name);
}

}  // namespace kh
