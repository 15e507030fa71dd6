// Level 1's tests use the shared level host.
#pragma once

#include "levels/level_host.h"
