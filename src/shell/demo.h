// The demo stage shown until the game's own screens are in place.
#pragma once

#include <memory>

#include "shell/game_host.h"

namespace kh {

std::unique_ptr<HostedGame> makeDemo(Runtime& rt);

}  // namespace kh
