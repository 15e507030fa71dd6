// The simulated ad network. Every event is sent from a timer on the virtual clock or
// inside a dispatch, so pending frame scripts run after it as after any other event.
//
// Sections: error messages; the core; the advert objects; the network; what is showing;
// input.
#include "platform/sim_ads.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "platform/runtime.h"

namespace kh {

// ---- error messages ----

std::string simAdErrorMessage(int code) {
  switch (code) {
    case sim_ad_error::Internal: return "Internal error";
    case sim_ad_error::InvalidRequest: return "Invalid request";
    case sim_ad_error::NetworkError: return "Network error";
    case sim_ad_error::NoFill: return "No fill";
    case sim_ad_error::NotReady: return "The advert has not loaded";
    case sim_ad_error::AlreadyShowing: return "Another advert is showing";
    default: return "Error " + std::to_string(code);
  }
}

const char* fullScreenKindName(FullScreenKind kind) {
  switch (kind) {
    case FullScreenKind::Interstitial: return "interstitial";
    case FullScreenKind::Rewarded: return "rewarded";
    case FullScreenKind::None: break;
  }
  return "";
}

namespace {
using AdKind = SimAdKind;

Rect closeButtonFor(double w, double h) { return Rect{w - 68, 12, w - 12, 68}; }
}  // namespace

// ---- the core ----

class SimBanner;

// What the network and its advert objects share. Adverts hold it weakly: an advert that
// outlives its network does nothing.
struct SimAdNetwork::Core {
  explicit Core(SimAdOptions o) : opts(std::move(o)) {}

  SimAdOptions opts;
  SimAdNetwork* client = nullptr;
  Runtime* rt = nullptr;
  std::string network;
  Lifetime life;  // the network's timers end with it
  std::vector<std::weak_ptr<SimBanner>> banners;
  SimAdNetwork::Tally tallies[3];
  SimAdNetwork::Tally& tally(AdKind k) { return tallies[static_cast<int>(k)]; }

  struct Showing {
    std::uint64_t id = 0;
    FullScreenKind kind = FullScreenKind::None;
    std::int64_t endsAt = 0;
    TimerHandle closeTimer;
    bool begun = false;                    // shown and the app sent to the background
    std::shared_ptr<void> keep;            // the advert goes on showing even if destroyed
    std::function<void()> onShown;         // sends "shown" unless destroyed
    std::function<void(bool)> onClosed;    // sends the reward (when watched) and "dismissed"
  };
  std::optional<Showing> showing;
  std::uint64_t nextShowing = 0;
  bool captured = false;     // the pointer went down on a full-screen advert
  bool downOnClose = false;  // ...on its close button

  Runtime& runtime() {
    if (!rt) throw std::logic_error("the simulated ad network was used before attach()");
    return *rt;
  }
  TimerHandle later(int ms, std::function<void()> fn) { return runtime().after(ms, std::move(fn), life.owner()); }

  std::optional<int> loadError(AdKind k) const {
    switch (k) {
      case AdKind::Banner: return opts.bannerLoadError;
      case AdKind::Interstitial: return opts.interstitialLoadError;
      case AdKind::Rewarded: return opts.rewardedLoadError;
    }
    return std::nullopt;
  }

  Rect closeButton() const { return rt ? closeButtonFor(rt->stageWidth(), rt->stageHeight()) : Rect{}; }

  // A full-screen advert starts showing: it takes the screen now; "shown" and the app's
  // deactivation follow as the next event.
  void startFullScreen(Showing s) {
    s.id = ++nextShowing;
    int ms = s.kind == FullScreenKind::Rewarded ? opts.rewardedCloseMs : opts.interstitialCloseMs;
    ms = std::max(0, ms);
    s.endsAt = runtime().now() + ms;
    std::uint64_t id = s.id;
    s.closeTimer = later(ms, [this, id] {
      if (showing && showing->id == id) finishFullScreen(true);
    });
    showing = std::move(s);
    later(0, [this, id] {
      if (showing && showing->id == id) begin();
    });
  }

  void begin() {
    if (!showing || showing->begun) return;
    showing->begun = true;
    auto shown = showing->onShown;
    runtime().dispatch(shown);
    runtime().deactivate();
  }

  // Closes the full-screen advert; `watched` when it ran to its end.
  bool finishFullScreen(bool watched) {
    if (!showing) return false;
    std::uint64_t id = showing->id;
    begin();  // closed before its first event: it was still shown
    if (!showing || showing->id != id) return true;
    Showing s = std::move(*showing);
    showing.reset();
    if (s.closeTimer) s.closeTimer->cancel();
    runtime().dispatch([&] { s.onClosed(watched); });
    runtime().activate();
    return true;
  }
};

// ---- the advert objects ----

namespace {

// What every simulated advert shares: its unit, loading, its loaded state and destroy.
template <class Base>
class SimAd : public Base, public std::enable_shared_from_this<SimAd<Base>> {
 public:
  SimAd(std::weak_ptr<SimAdNetwork::Core> core, AdKind kind) : core_(std::move(core)), kind_(kind) {}

  void setAdUnitId(const std::string& id) override { unit_ = id; }

  void load() override {
    auto core = core_.lock();
    if (!core || destroyed_) return;
    ++core->tally(kind_).loads;
    std::uint64_t g = ++generation_;
    std::optional<int> err = core->loadError(kind_);
    std::weak_ptr<SimAd> self = this->weak_from_this();
    core->later(core->opts.loadDelayMs, [self, g, err] {
      if (auto a = self.lock()) a->finishLoad(g, err);
    });
  }

  bool isLoaded() const override { return ready_ && !destroyed_; }

  void destroy() override {
    if (auto core = core_.lock()) ++core->tally(kind_).destroys;
    destroyed_ = true;
    ready_ = false;
    ++generation_;  // a load on its way is forgotten
  }

  bool destroyed() const { return destroyed_; }
  const std::string& unit() const { return unit_; }

 protected:
  // A load request completes. A request made while an advert is ready leaves it ready.
  void finishLoad(std::uint64_t g, std::optional<int> err) {
    if (destroyed_ || g != generation_) return;
    if (err) {
      this->error.emit(AdError{*err, simAdErrorMessage(*err)});
      return;
    }
    ready_ = true;
    filled_ = true;
    this->loaded.emit();
  }
  // Why a full-screen advert cannot show now (an error code), or -1 when it can.
  int refusal(const SimAdNetwork::Core& core) const {
    if (!ready_) return sim_ad_error::NotReady;
    if (core.showing) return sim_ad_error::AlreadyShowing;
    return -1;
  }
  // Shows a full-screen advert of this kind: refused (showFailed as the next event) when
  // it is not ready or another shows; else counted and handed to the network, which sends
  // shown, then on closing runs `closed` (watched to the end or not) and sends dismissed.
  template <typename Self>
  bool showFullScreen(FullScreenKind kind, std::function<void(Self&, bool watched)> closed) {
    auto core = core_.lock();
    if (!core || destroyed_) return false;
    if (int code = refusal(*core); code >= 0) {
      failShow(code);
      return false;
    }
    ready_ = false;
    ++core->tally(kind_).shows;
    auto self = std::static_pointer_cast<Self>(this->shared_from_this());
    SimAdNetwork::Core::Showing s;
    s.kind = kind;
    s.keep = self;
    s.onShown = [self] {
      if (!self->destroyed()) self->shown.emit();
    };
    s.onClosed = [self, closed](bool watched) {
      if (self->destroyed()) return;
      if (closed) closed(*self, watched);
      if (!self->destroyed()) self->dismissed.emit();
    };
    core->startFullScreen(std::move(s));
    return true;
  }
  // Sends showFailed as the next event.
  void failShow(int code) {
    auto core = core_.lock();
    if (!core) return;
    std::weak_ptr<SimAd> self = this->weak_from_this();
    core->later(0, [self, code] {
      if (auto a = self.lock(); a && !a->destroyed_) a->showFailed.emit(AdError{code, simAdErrorMessage(code)});
    });
  }

  std::weak_ptr<SimAdNetwork::Core> core_;
  AdKind kind_;
  std::string unit_;
  std::uint64_t generation_ = 0;
  bool ready_ = false;   // loaded and not yet shown
  bool filled_ = false;  // has had an advert at least once (banners keep showing it)
  bool destroyed_ = false;
};

}  // namespace

class SimBanner : public SimAd<BannerAd> {
 public:
  using SimAd::SimAd;
  void setAdaptiveSize() override { adaptive_ = true; }
  void placeBottomCentre() override { bottomCentre_ = true; }
  // A banner shows its advert as soon as it has one.
  bool show() override {
    if (destroyed_) return false;
    if (auto core = core_.lock()) ++core->tally(kind_).shows;
    shown_ = true;
    return true;
  }
  bool onScreen() const { return shown_ && filled_ && !destroyed_; }
  Rect rect(double w, double h) const {
    Rect size = adaptive_ ? SimAdNetwork::adaptiveBannerSize(w, h) : Rect{0, 0, 320, 50};
    if (!bottomCentre_) return size;
    double x = std::round((w - size.width()) / 2), y = h - size.height();
    return Rect::fromXYWH(x, y, size.width(), size.height());
  }

 private:
  bool adaptive_ = false;
  bool bottomCentre_ = false;
  bool shown_ = false;
};

namespace {

class SimInterstitial : public SimAd<InterstitialAd> {
 public:
  using SimAd::SimAd;
  bool show() override { return showFullScreen<SimInterstitial>(FullScreenKind::Interstitial, {}); }
};

class SimRewarded : public SimAd<RewardedAd> {
 public:
  using SimAd::SimAd;
  bool show() override {
    auto core = core_.lock();
    const int amount = core ? core->opts.rewardAmount : 0;
    const std::string type = core ? core->opts.rewardType : std::string();
    return showFullScreen<SimRewarded>(FullScreenKind::Rewarded, [amount, type](SimRewarded& ad, bool watched) {
      if (watched) ad.rewarded.emit(amount, type);
    });
  }
};

}  // namespace

// ---- the network ----

SimAdNetwork::SimAdNetwork(SimAdOptions options) : core_(std::make_shared<Core>(std::move(options))) {
  core_->client = this;
}

SimAdNetwork::~SimAdNetwork() {
  core_->client = nullptr;
  core_->life.end();
}

void SimAdNetwork::attach(Runtime& rt) {
  core_->rt = &rt;
  // What the front end draws of the adverts, summed up: the banner's place, the full-screen
  // advert with its countdown, and the rewarded video's picture, which moves every frame.
  rt.addStageOverlay([weak = std::weak_ptr<Core>(core_)]() -> std::uint64_t {
    auto core = weak.lock();
    if (!core || !core->client) return 0;
    View v = core->client->view();
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](double x) {
      h ^= std::hash<double>{}(x);
      h *= 1099511628211ull;
    };
    if (v.banner) {
      mix(v.banner->left);
      mix(v.banner->top);
      mix(v.banner->right);
      mix(v.banner->bottom);
    }
    mix(v.bannersShowing);
    mix(static_cast<int>(v.fullScreen));
    mix(v.secondsLeft);
    if (v.fullScreen == FullScreenKind::Rewarded) mix(double(core->rt->now() / core->rt->frameIntervalMs()));
    return h;
  });
}
SimAdOptions& SimAdNetwork::options() { return core_->opts; }
const SimAdOptions& SimAdNetwork::options() const { return core_->opts; }

bool SimAdNetwork::isSupported() const { return core_->opts.supported; }

bool SimAdNetwork::supportsNetwork(const std::string& network) const {
  const auto& n = core_->opts.networks;
  return isSupported() && std::find(n.begin(), n.end(), network) != n.end();
}

void SimAdNetwork::selectNetwork(const std::string& network) { core_->network = network; }

void SimAdNetwork::initialise() {
  if (!isSupported()) return;
  Core* core = core_.get();
  core_->later(core_->opts.initialiseDelayMs, [core] {
    if (core->client) core->client->initialised.emit();
  });
}

bool SimAdNetwork::interstitialSupported() const { return isSupported() && core_->opts.interstitials; }
bool SimAdNetwork::rewardedSupported() const { return isSupported() && core_->opts.rewarded; }

std::shared_ptr<BannerAd> SimAdNetwork::createBanner() {
  if (!isSupported() || !core_->opts.banners) return nullptr;
  std::erase_if(core_->banners, [](const std::weak_ptr<SimBanner>& w) { return w.expired(); });
  ++core_->tally(AdKind::Banner).created;
  auto b = std::make_shared<SimBanner>(core_, AdKind::Banner);
  core_->banners.push_back(b);
  return b;
}

std::shared_ptr<InterstitialAd> SimAdNetwork::createInterstitial() {
  if (!interstitialSupported()) return nullptr;
  ++core_->tally(AdKind::Interstitial).created;
  return std::make_shared<SimInterstitial>(core_, AdKind::Interstitial);
}

std::shared_ptr<RewardedAd> SimAdNetwork::createRewarded() {
  if (!rewardedSupported()) return nullptr;
  ++core_->tally(AdKind::Rewarded).created;
  return std::make_shared<SimRewarded>(core_, AdKind::Rewarded);
}

// ---- what is showing ----

Rect SimAdNetwork::adaptiveBannerSize(double stageWidth, double stageHeight) {
  // A phone-width strip that grows with wide screens; its height keeps the usual 320x50
  // proportion, and never takes more than a sixth of a short screen.
  double w = std::clamp(std::round(stageWidth * 0.4), std::min(320.0, stageWidth), std::min(728.0, stageWidth));
  double h = std::min(std::round(w * 50 / 320), std::max(32.0, std::round(stageHeight / 6)));
  return Rect{0, 0, w, h};
}

SimAdNetwork::View SimAdNetwork::view() const {
  View v;
  const Core& c = *core_;
  if (!c.rt) return v;
  double w = c.rt->stageWidth(), h = c.rt->stageHeight();
  for (auto& weak : c.banners)
    if (auto b = weak.lock(); b && b->onScreen()) {
      ++v.bannersShowing;
      v.banner = b->rect(w, h);
    }
  if (c.showing) {
    v.fullScreen = c.showing->kind;
    v.msLeft = std::max<std::int64_t>(0, c.showing->endsAt - c.rt->now());
    v.secondsLeft = static_cast<int>((v.msLeft + 999) / 1000);
    v.closeButton = c.closeButton();
  }
  return v;
}

bool SimAdNetwork::fullScreenShowing() const { return core_->showing.has_value(); }

SimAdNetwork::Tally SimAdNetwork::tally(SimAdKind kind) const { return core_->tallies[static_cast<int>(kind)]; }

// ---- input ----

bool SimAdNetwork::pointerDown(Point stage) {
  Core& c = *core_;
  if (!c.showing) {
    c.captured = false;
    return false;
  }
  c.captured = true;
  c.downOnClose = c.closeButton().contains(stage);
  return true;
}

bool SimAdNetwork::pointerUp(Point stage) {
  Core& c = *core_;
  // A pointer that went down before the advert opened is still the advert's when it lifts.
  if (!c.captured && !c.showing) return false;
  bool onClose = c.captured && c.downOnClose && c.closeButton().contains(stage);
  c.captured = false;
  c.downOnClose = false;
  if (onClose && c.showing) c.finishFullScreen(false);
  return true;
}

bool SimAdNetwork::tap(Point stage) {
  if (!pointerDown(stage)) return false;
  pointerUp(stage);
  return true;
}

bool SimAdNetwork::backKey() { return closeFullScreen(); }

bool SimAdNetwork::closeFullScreen() { return core_->finishFullScreen(false); }

}  // namespace kh
