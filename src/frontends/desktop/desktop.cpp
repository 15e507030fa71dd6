// The desktop window: opens SDL, builds the game on the machine's real services, then
// runs the loop that feeds input and real time to the runtime and draws a frame whenever
// the stage changed or the window asks for its picture again.
#include "frontends/desktop/desktop.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

#include "frontends/common/game_session.h"
#include "frontends/desktop/ad_overlay.h"
#include "frontends/desktop/mixer_sound.h"
#include "frontends/desktop/renderer.h"
#include "frontends/desktop/system_services.h"
#include "frontends/desktop/window_input.h"
#include "platform/data_lock.h"

namespace kh {

namespace {

using namespace desktop;

constexpr Uint64 kFrameMs = 16;        // about 60 frames a second
constexpr Uint64 kNetworkPollMs = 2000;

// Logout, shutdown and Ctrl-C (SIGHUP, SIGTERM, SIGINT): the handler only notes it; the
// loop then saves the level as a deactivation does and quits.
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void noteStopSignal(int sig) { stopSignal = sig; }

void watchStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = noteStopSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

// SDL and its font library, shut down in reverse order whatever happens.
struct SdlLibrary {
  bool video = false, fonts = false;
  ~SdlLibrary() {
    if (fonts) TTF_Quit();
    if (video) SDL_Quit();
  }
};

struct WindowHandles {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~WindowHandles() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

// The real services of one run and the game built on them; the game goes first.
struct Session {
  MixerSound sound;
  DebugLog log{true};
  std::unique_ptr<StoreProvider> stores;
  SystemNetwork network;
  SystemApp app;
  std::unique_ptr<SimAdNetwork> ads;  // the house adverts; null with --ads none
  std::optional<frontend::GameSession> game;

  explicit Session(const HostOptions& o) : sound(o.soundDir), stores(frontend::storesFor(o.dataDir, &log)) {
    if (o.ads == "sim") ads = std::make_unique<SimAdNetwork>(o.simAds);
    game.emplace(o, Services{&sound, stores.get(), &network, &app, &log, ads.get()}, ads.get());
  }
  ~Session() { game.reset(); }
};

}  // namespace

int runDesktop(const HostOptions& options, const DesktopOptions& desk) {
  // A second copy on the same saved progress would overwrite the first one's: it says so
  // and goes, before it opens a window. The claim lasts as long as the game runs.
  DataDirClaim claim;
  if (!options.dataDir.empty()) {
    claim = claimDataDir(options.dataDir);
    if (claim.busy()) {
      std::cerr << "kelmoor: " << claim.why() << "\n";
      // Short lines: the box does not wrap them.
      std::string text = "Kelmoor Hollows is already open in another window.\n"
                         "Close it first, then start the game again.\n\n"
                         "(Its saved progress: " + std::filesystem::absolute(options.dataDir).string() + ")";
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Kelmoor Hollows", text.c_str(), nullptr);
      return kDataDirBusyStatus;
    }
  }
  SdlLibrary sdl;
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that focuses the window counts
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // our own handlers save before quitting
  watchStopSignals();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "kelmoor: cannot open a window (" << SDL_GetError() << ").\n"
              << "kelmoor: without a display, run the game with --headless --script FILE instead.\n";
    return 1;
  }
  sdl.video = true;
  // With no display SDL falls back to drawing nowhere; that is no window at all, unless
  // someone asked for such a driver on purpose.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!SDL_getenv("SDL_VIDEODRIVER") && driver &&
      (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    std::cerr << "kelmoor: no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?).\n"
              << "kelmoor: without a display, run the game with --headless --script FILE instead.\n";
    return 1;
  }
  if (TTF_Init() != 0) std::cerr << "kelmoor: fonts unavailable (" << TTF_GetError() << "); text will not be shown\n";
  else sdl.fonts = true;

  WindowHandles win;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (desk.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  win.window = SDL_CreateWindow("Kelmoor Hollows", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(desk.width, 160), std::max(desk.height, 96), flags);
  if (!win.window) {
    std::cerr << "kelmoor: cannot open a window (" << SDL_GetError() << ").\n"
              << "kelmoor: without a display, run the game with --headless --script FILE instead.\n";
    return 1;
  }
  win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
  if (!win.renderer) {
    std::cerr << "kelmoor: cannot draw into the window (" << SDL_GetError() << ")\n";
    return 1;
  }

  Session session(options);
  Runtime& rt = session.game->runtime();
  StageRenderer renderer(win.renderer);
  WindowInput input(rt, win.window);
  AdOverlay adverts(session.ads.get(), win.renderer, win.window);
  if (desk.prepare) desk.prepare(rt);

  frontend::FrameStepper stepper;
  Uint64 last = SDL_GetTicks64();
  Uint64 sincePoll = 0;
  bool windowChanged = true;  // resized, exposed, restored: the window needs its picture again
  int presented = 0;
  while (!session.app.quitRequested() && !input.closed()) {
    if (stopSignal) {
      // saved and silenced like a trip to the background, then gone
      rt.deactivate();
      break;
    }
    Uint64 frameStart = SDL_GetTicks64();
    for (SDL_Event e; SDL_PollEvent(&e);) {
      if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
        windowChanged = true;
      if (!adverts.handle(e, rt)) input.handle(e);  // a full-screen advert takes the pointer
    }
    if (session.app.quitRequested() || input.closed()) break;

    Uint64 now = SDL_GetTicks64();
    const std::int64_t step = stepper.step(double(now - last));
    last = now;
    rt.advance(step);
    sincePoll += step;
    if (sincePoll >= kNetworkPollMs) {
      sincePoll = 0;
      rt.dispatch([&] { session.network.poll(); });
      session.app.reapChildren();
    }
    if (session.app.quitRequested()) break;

    input.updateCursor();
    // A still stage costs nothing: draw and present only when something changed.
    if (rt.takeStageChanged() || windowChanged) {
      windowChanged = false;
      renderer.draw(rt);
      adverts.draw(rt);
      SDL_RenderPresent(win.renderer);
      if (desk.quitAfterFrames > 0 && ++presented >= desk.quitAfterFrames) break;
    }

    // Vsync may already have waited; if it did not, wait out the rest of the frame.
    Uint64 spent = SDL_GetTicks64() - frameStart;
    if (spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
  }
  return 0;
}

}  // namespace kh
