// The ad network client, shaped like a phone ad network's: support tests, initialise with
// an "initialised" event, banner views, interstitials and rewarded videos, each with
// load, loaded test, show, destroy and their events. NoAdClient is the device without
// advert support; the simulated network lives in sim_ads.h.
#pragma once

#include <memory>
#include <string>

#include "signal.h"

namespace kh {

struct AdError {
  int code = 0;
  std::string message;
};

// What every advert object offers.
class Ad {
 public:
  virtual ~Ad() = default;
  virtual void setAdUnitId(const std::string& id) = 0;
  // Asks the network for an advert (an empty ad request).
  virtual void load() = 0;
  // True once an advert has loaded and not yet been shown.
  virtual bool isLoaded() const = 0;
  // Shows the loaded advert; false when there is none.
  virtual bool show() = 0;
  // Releases the advert; an advert destroyed while showing finishes but sends no events.
  virtual void destroy() = 0;
  Signal<> loaded;
  Signal<const AdError&> error;
  Signal<> shown;
  Signal<const AdError&> showFailed;
  Signal<> dismissed;
};

class BannerAd : public Ad {
 public:
  // Lets the network choose an adaptive size for the screen width.
  virtual void setAdaptiveSize() = 0;
  // Places the banner horizontally centred at the bottom of the screen.
  virtual void placeBottomCentre() = 0;
};

class InterstitialAd : public Ad {};

class RewardedAd : public Ad {
 public:
  // The reward event: amount and type.
  Signal<int, const std::string&> rewarded;
};

class AdClient {
 public:
  virtual ~AdClient() = default;
  // Whether the device can show adverts at all.
  virtual bool isSupported() const = 0;
  // Whether a named network is available ("admob").
  virtual bool supportsNetwork(const std::string& network) const = 0;
  virtual void selectNetwork(const std::string& network) = 0;
  // Starts the client; `initialised` follows.
  virtual void initialise() = 0;
  virtual bool interstitialSupported() const = 0;
  virtual bool rewardedSupported() const = 0;
  // New advert objects; null when the service is not available.
  virtual std::shared_ptr<BannerAd> createBanner() = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial() = 0;
  virtual std::shared_ptr<RewardedAd> createRewarded() = 0;
  Signal<> initialised;
};

// A device without advert support.
class NoAdClient : public AdClient {
 public:
  bool isSupported() const override { return false; }
  bool supportsNetwork(const std::string&) const override { return false; }
  void selectNetwork(const std::string&) override {}
  void initialise() override {}
  bool interstitialSupported() const override { return false; }
  bool rewardedSupported() const override { return false; }
  std::shared_ptr<BannerAd> createBanner() override { return nullptr; }
  std::shared_ptr<InterstitialAd> createInterstitial() override { return nullptr; }
  std::shared_ptr<RewardedAd> createRewarded() override { return nullptr; }
};

}  // namespace kh
