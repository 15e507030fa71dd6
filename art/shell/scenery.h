// The night over Kelmoor: the sky, moon, hills and the old house that stand behind the
// loading, title, how-to-play and level-select screens.
#pragma once

#include "common/pen.h"

namespace art::shell {

// The whole stage: dusk sky, stars, moon, hills; with `house` the manor on its hill with
// lit windows.
void nightScene(const Pen& p, bool house);
// The game's name in lantern gold, centred on (cx, cy).
void titleLettering(const Pen& p, double cx, double cy, double size);

}  // namespace art::shell
