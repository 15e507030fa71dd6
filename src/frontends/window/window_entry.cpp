// The window module's entry point (see window_module.h).
#include "frontends/window/window_module.h"

extern "C" __attribute__((visibility("default"))) int kh_window_run(const kh::HostOptions& host,
                                                                     const kh::DesktopOptions& desktop) {
  return kh::runDesktop(host, desktop);
}

// The loader looks the entry up by the name it knows.
static_assert(sizeof(kh::WindowEntry) == sizeof(&kh_window_run));
