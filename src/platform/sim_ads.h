// The simulated ad network: house adverts on the virtual clock, drawn by the front end
// over the stage. It behaves like a phone ad network client: initialisation and loads
// complete after a delay, loads can be made to fail with a given error code, and a
// full-screen advert sends the app to the background while it shows (Runtime::deactivate)
// and brings it back when it closes (Runtime::activate). While a full-screen advert shows
// it takes every tap; front ends ask fullScreenShowing() and hand taps to pointerDown /
// pointerUp (or tap) instead of the runtime.
//
// The interstitial closes itself after interstitialCloseMs, the rewarded video after
// rewardedCloseMs (firing its reward, since it was watched to its end); either closes
// earlier on its close button, on the back key, or through closeFullScreen() (the
// driver's `ad close`), without a reward. An advert destroyed while it shows goes on
// showing until it closes, but sends no further events.
//
// Sections: options and error codes; the network; what is showing; input.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads.h"
#include "geometry.h"

namespace kh {

class Runtime;

// ---- options and error codes ----

// Error codes the simulated network reports, in the usual numbering of phone networks.
namespace sim_ad_error {
inline constexpr int Internal = 0;
inline constexpr int InvalidRequest = 1;
inline constexpr int NetworkError = 2;
inline constexpr int NoFill = 3;
inline constexpr int NotReady = 4;        // show() before the advert has loaded
inline constexpr int AlreadyShowing = 5;  // show() while another full-screen advert shows
}  // namespace sim_ad_error

// The message that goes with an error code.
std::string simAdErrorMessage(int code);

struct SimAdOptions {
  bool supported = true;                      // the device can show adverts at all
  std::vector<std::string> networks{"admob"}; // networks the client offers
  bool banners = true;                        // false: createBanner gives no view
  bool interstitials = true;
  bool rewarded = true;
  int initialiseDelayMs = 100;                // "initialised" follows initialise() after this
  int loadDelayMs = 800;                      // a load completes after this
  // When set, every load of that kind fails with this error code.
  std::optional<int> bannerLoadError;
  std::optional<int> interstitialLoadError;
  std::optional<int> rewardedLoadError;
  int interstitialCloseMs = 5000;             // the interstitial closes itself after this
  int rewardedCloseMs = 15000;                // the rewarded video ends (and rewards) after this
  int rewardAmount = 1;
  std::string rewardType = "level unlock";
};

enum class FullScreenKind { None, Interstitial, Rewarded };
enum class SimAdKind { Banner, Interstitial, Rewarded };

// "interstitial", "rewarded" or "" for None.
const char* fullScreenKindName(FullScreenKind kind);

// ---- the network ----

class SimAdNetwork : public AdClient {
 public:
  explicit SimAdNetwork(SimAdOptions options = {});
  ~SimAdNetwork() override;
  SimAdNetwork(const SimAdNetwork&) = delete;
  SimAdNetwork& operator=(const SimAdNetwork&) = delete;

  // Runs the network on this runtime's clock and lets it (de)activate the app. Call it
  // once, before the game uses any advert.
  void attach(Runtime& rt);
  // The options; changes apply to requests made afterwards.
  SimAdOptions& options();
  const SimAdOptions& options() const;

  bool isSupported() const override;
  bool supportsNetwork(const std::string& network) const override;
  void selectNetwork(const std::string& network) override;
  // "initialised" follows after initialiseDelayMs on the virtual clock.
  void initialise() override;
  bool interstitialSupported() const override;
  bool rewardedSupported() const override;
  std::shared_ptr<BannerAd> createBanner() override;
  std::shared_ptr<InterstitialAd> createInterstitial() override;
  std::shared_ptr<RewardedAd> createRewarded() override;

  // ---- what is showing ----
  struct View {
    std::optional<Rect> banner;                        // the newest banner on screen, stage units
    int bannersShowing = 0;                            // banners on screen (one, unless misused)
    FullScreenKind fullScreen = FullScreenKind::None;  // the full-screen advert showing
    std::int64_t msLeft = 0;                           // until it closes itself
    int secondsLeft = 0;                               // the same, rounded up, for a countdown
    Rect closeButton;                                  // its close button, stage units
  };
  View view() const;
  bool fullScreenShowing() const;
  // What the game has done with the adverts of one kind so far; every destroy() call
  // counts, also one on an advert already destroyed.
  struct Tally {
    int created = 0, loads = 0, shows = 0, destroys = 0;
  };
  Tally tally(SimAdKind kind) const;
  // The size the network chooses for an adaptive banner on a stage of this size.
  static Rect adaptiveBannerSize(double stageWidth, double stageHeight);

  // ---- input ----
  // While a full-screen advert shows these take the pointer and return true; a tap that
  // goes down and up on the close button closes it. Otherwise they return false and the
  // front end gives the pointer to the runtime.
  bool pointerDown(Point stage);
  bool pointerUp(Point stage);
  bool tap(Point stage);
  // The back key closes the full-screen advert that shows; true when it took the key.
  bool backKey();
  // Closes the full-screen advert that shows, without a reward; false when none shows.
  bool closeFullScreen();

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace kh
