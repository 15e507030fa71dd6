/*
 * Passes the game's service calls to the browser through small JavaScript functions declared with
 * EM_JS. Strings come back as malloc'd buffers that the C++ side must free, mostly through taken.
 * A store is read when WebStoreProvider::open first meets its name, then works on a JSON object in
 * memory until flush writes all of it back as text. A refusal met by one store is recorded in the
 * provider that its stores share.
 */
#include "frontends/web/web_services.h"

#include <emscripten.h>

// ---- calls into the page (kelmoor.js puts its host object on Module.kh) ----
// clang-format off
EM_JS(void, kh_js_play, (const char* name, double loops), { Module.kh.audio.play(UTF8ToString(name), loops); });
EM_JS(void, kh_js_stop_all, (), { Module.kh.audio.stopAll(); });
EM_JS(int, kh_js_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, kh_js_keep_awake, (int on), { Module.kh.keepAwake(!!on); });
EM_JS(void, kh_js_open_url, (const char* url), { Module.kh.openUrl(UTF8ToString(url)); });
EM_JS(void, kh_js_quit, (), { Module.kh.quit(); });
// Returns a malloc'd copy of the value kept under a key, or 0 when there is none. Sets
// *refused to 1 when the browser offers no storage.
EM_JS(char*, kh_js_storage_get, (const char* key, int* refused), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1, p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  } catch (e) {
    HEAP32[refused >> 2] = 1;
    return 0;
  }
});
// Keeps a value under a key; returns "" when kept, else why not (malloc'd).
EM_JS(char*, kh_js_storage_set, (const char* key, const char* value), {
  var why = "";
  try {
    // A null value pointer arrives as 0 and removes the key; a pointer to an empty string is not 0
    // and is stored.
    if (value) window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    else window.localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
    why = (e && e.name ? e.name + ": " : "") + (e && e.message ? e.message : String(e));
    // An empty result means success, so a thrown value that yields no text must be given some.
    if (!why) why = "refused";
  }
  var n = lengthBytesUTF8(why) + 1, p = _malloc(n);
  stringToUTF8(why, p, n);
  return p;
});
// clang-format on

namespace kh::web {

namespace {

std::string taken(char* p) {
  std::string s = p ? p : "";
  free(p);
  return s;
}

// A store kept in memory and written whole under its name on flush.
class WebStore : public LocalStore {
 public:
  WebStore(WebStoreProvider& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

  void load() {
    int refused = 0;
    char* raw = kh_js_storage_get(name_.c_str(), &refused);
    if (refused) {
      owner_.refuse("the browser offers no local storage");
      return;
    }
    if (!raw) return;
    std::string bytes = taken(raw);
    Json doc = decodeStoreRecord(bytes);
    if (doc.is_discarded()) {
      setAside("cannot be read");
      return;
    }
    values_ = std::move(doc);
  }

  bool hasData() const override { return !values_.empty(); }
  void clear() override { values_ = Json::object(); }
  // A missing key gives a JSON null, just as a stored null does; has tells them apart. The
  // contains test must come first, because the const operator[] may not be used on an absent key.
  Json get(const std::string& key) const override { return values_.contains(key) ? values_[key] : Json(); }
  bool has(const std::string& key) const override { return values_.contains(key); }
  void set(const std::string& key, Json value) override { values_[key] = std::move(value); }
  Json all() const override { return values_; }

  bool flush() override {
    if (!owner_.keeping()) return false;
    std::string bytes = encodeStoreRecord(values_);
    // An empty store removes its key instead of writing {}, so the next load finds nothing and
    // starts empty.
    std::string why = taken(kh_js_storage_set(name_.c_str(), values_.empty() ? nullptr : bytes.c_str()));
    if (why.empty()) return true;
    owner_.refuse(why);
    return false;
  }

  // Keeps the unreadable record under another name and starts empty.
  void setAside(const std::string& why) override {
    int refused = 0;
    std::string bytes = taken(kh_js_storage_get(name_.c_str(), &refused));
    std::string aside;
    // Takes the first free number, so earlier set-aside records are not overwritten: with
    // .corrupt-1 present it picks .corrupt-2.
    for (int n = 1;; ++n) {
      aside = name_ + ".corrupt-" + std::to_string(n);
      int r = 0;
      char* existing = kh_js_storage_get(aside.c_str(), &r);
      if (!existing) break;
      free(existing);
    }
    std::string moved = taken(kh_js_storage_set(aside.c_str(), bytes.c_str()));
    // The original key is removed only after the copy was kept; otherwise this step leaves the
    // record under its own name.
    if (moved.empty()) taken(kh_js_storage_set(name_.c_str(), nullptr));
    if (DebugLog* log = owner_.log())
      log->write("store: " + name_ + " " + why + "; kept it as " + aside + " and started empty");
    clear();
  }

 private:
  // The provider must outlive its stores, since load and flush report refusals to it.
  WebStoreProvider& owner_;
  std::string name_;
  Json values_ = Json::object();
};

}  // namespace

// ---- sound ----

void WebSound::play(const std::string& name, long loops) { kh_js_play(name.c_str(), double(loops)); }

void WebSound::stopAll() { kh_js_stop_all(); }

// ---- local store ----

std::string encodeStoreRecord(const Json& values) { return values.dump(); }

// With exceptions off, bad text parses to a discarded value. Valid JSON that is not an object,
// such as [1], is turned into the same value, so load needs one test and values_ stays an object.
Json decodeStoreRecord(std::string_view bytes) {
  Json doc = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Json(Json::value_t::discarded);
  return doc;
}

WebStoreProvider::WebStoreProvider(DebugLog* log) : log_(log) {}

std::shared_ptr<LocalStore> WebStoreProvider::open(const std::string& name) {
  // Callers that open the same name share one store and see each other's unflushed changes.
  auto& s = stores_[name];
  if (!s) {
    auto store = std::make_shared<WebStore>(*this, name);
    store->load();
    s = store;
  }
  return s;
}

void WebStoreProvider::refuse(const std::string& why) {
  if (!keeping_) return;
  keeping_ = false;
  refusal_ = why;
  if (log_) log_->write("store: the browser refused to keep progress (" + why + "); playing on without saving");
}

// ---- network ----

std::vector<NetInterface> WebNetwork::interfaces() const { return {{"browser", kh_js_online() != 0}}; }

// ---- app services ----

void WebApp::keepAwake(bool on) { kh_js_keep_awake(on ? 1 : 0); }

bool WebApp::openUrl(const std::string& url) {
  if (!isSafeLink(url)) return false;
  kh_js_open_url(url.c_str());
  return true;
}

void WebApp::quit() {
  AppServices::quit();
  kh_js_quit();
}

}  // namespace kh::web
