#include "frontends/desktop/desktop.h"

#include <iostream>

namespace kh {

int runDesktop(const HostOptions&, const DesktopOptions&) {
  std::cerr << "kelmoor: the window is not built yet; use --headless\n";
  return 1;
}

}  // namespace kh
