#include "frontends/web/web_services.h"

#include <emscripten.h>

#include "platform/record_codec.h"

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
    if (value) window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    else window.localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
    why = (e && e.name ? e.name + ": " : "") + (e && e.message ? e.message : String(e));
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

// A store's two copies (record_store.h) as two localStorage keys: the name itself and the
// name with ".prev"; a damaged copy is kept under ".corrupt-N". The bytes are the same
// checked record the desktop writes to its file.
class LocalStorageBackend : public RecordBackend {
 public:
  LocalStorageBackend(WebStoreProvider& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

  Read read(RecordCopy copy) override {
    int refused = 0;
    char* raw = kh_js_storage_get(key(copy).c_str(), &refused);
    if (refused) {
      owner_.refuse("the browser offers no local storage");
      return {};
    }
    if (!raw) return {};
    std::string bytes = taken(raw);
    if (bytes.size() > RecordLimits::kMaxBytes) return {Read::Refused, {}, "is larger than 64 KB"};
    return {Read::Ok, std::move(bytes), {}};
  }

  bool write(RecordCopy copy, const std::string& bytes, std::string& why) override {
    return keep(key(copy), bytes.c_str(), why);
  }

  bool remove(RecordCopy copy, std::string& why) override { return keep(key(copy), nullptr, why); }

  std::string keepAside(RecordCopy copy) override {
    int refused = 0;
    std::string bytes = taken(kh_js_storage_get(key(copy).c_str(), &refused));
    std::string aside;
    for (int n = 1;; ++n) {
      aside = key(copy) + ".corrupt-" + std::to_string(n);
      int r = 0;
      char* existing = kh_js_storage_get(aside.c_str(), &r);
      if (!existing) break;
      free(existing);
    }
    std::string why;
    if (keep(aside, bytes.c_str(), why)) keep(key(copy), nullptr, why);
    return aside;
  }

  std::string describe(RecordCopy copy) const override { return "localStorage " + key(copy); }

 private:
  std::string key(RecordCopy copy) const { return copy == RecordCopy::Current ? name_ : name_ + ".prev"; }

  // Keeps (or with null removes) a value; a refusal is noted on the provider, which tells
  // the log once, and the next save tries again.
  bool keep(const std::string& k, const char* value, std::string& why) {
    why = taken(kh_js_storage_set(k.c_str(), value));
    if (why.empty()) {
      owner_.kept();
      return true;
    }
    owner_.refuse(why);
    return false;
  }

  WebStoreProvider& owner_;
  std::string name_;
};

}  // namespace

// ---- sound ----

void WebSound::play(const std::string& name, long loops) { kh_js_play(name.c_str(), double(loops)); }

void WebSound::stopAll() { kh_js_stop_all(); }

// ---- local store ----

WebStoreProvider::WebStoreProvider(DebugLog* log) : log_(log) {}

std::shared_ptr<LocalStore> WebStoreProvider::open(const std::string& name) {
  auto& s = stores_[name];
  if (!s) {
    s = std::make_shared<CheckedStore>(std::make_unique<LocalStorageBackend>(*this, name), log_);
  }
  return s;
}

void WebStoreProvider::kept() {
  keeping_ = true;
  refusal_.clear();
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
