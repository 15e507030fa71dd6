// Game code never calls the operating system: files, clocks, randomness, the environment,
// processes, threads and SDL are reached only through the platform layer's services. The
// build puts this header before every source of a game layer (art, model, solver,
// puzzles, engine, spots, levels, shell; see cmake/layers.cmake), and each call below is
// then a compile error where it is written.
//
// It first includes the standard headers the game uses, so that their own declarations of
// these names are read before the names are closed; a game source may include them again
// (their guards make that free). The names are then poisoned (any later use is an error),
// except time and system, ordinary words for a field or a variable: for them only a call,
// the name followed by "(", is an error (so game code names no function of its own so).
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

// Files: the local store, the art loader's reader and the level reader go through the
// platform layer.
#pragma GCC poison fopen freopen tmpfile popen pclose ifstream ofstream fstream
#pragma GCC poison is_regular_file directory_iterator recursive_directory_iterator create_directories
// Randomness comes from the platform (the monkey's seeded generator, the simulated adverts).
#pragma GCC poison rand srand random srandom drand48 random_device mt19937 mt19937_64 default_random_engine
// The time comes from the runtime's clock.
#pragma GCC poison clock_gettime gettimeofday system_clock steady_clock high_resolution_clock
// Settings come from the host options, not the environment.
#pragma GCC poison getenv secure_getenv setenv putenv
// No processes, no threads: the game runs on the runtime's loop.
#pragma GCC poison fork execv execvp execl posix_spawn posix_spawnp thread jthread
// Only the desktop front end talks to SDL.
#pragma GCC poison SDL_Init SDL_CreateWindow SDL_PollEvent SDL_GetTicks SDL_Delay SDL_OpenAudioDevice Mix_OpenAudio

#define time(...) kh_forbidden_call_time_use_the_runtime_clock
#define system(...) kh_forbidden_call_system_no_shell_commands
