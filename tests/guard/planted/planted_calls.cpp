// A file planted for the guard's own test: every line whose comment ends in "BAD" must
// be reported, and nothing else. It is never compiled.
#include <cstdio>
#include <fstream>  // BAD
#include <SDL2/SDL.h>  // BAD
#include "SDL_mixer.h"  // BAD
#include <thread>  // BAD
#include <filesystem>

namespace level1 {

struct Clock {
  double time() const;        // a member named time is fine
  double startTime(int n);    // so is a name ending in time
};

void planted(Clock& clock, Runtime& rt) {
  FILE* f = fopen("save.json", "w");  // BAD
  std::ifstream in("art.json");  // BAD
  std::ofstream out("x");  // BAD
  int r = rand() % 6;  // BAD
  int s = std::rand();  // BAD
  srand(42);  // BAD
  long now = time(nullptr);  // BAD
  long now2 = std::time(0);  // BAD
  auto t = std::chrono::steady_clock::now();  // BAD
  auto w = std::chrono::system_clock::now();  // BAD
  const char* home = getenv("HOME");  // BAD
  const char* xdg = std::getenv("XDG_DATA_HOME");  // BAD
  system("xdg-open https://example.org");  // BAD
  std::system("ls");  // BAD
  FILE* p = popen("ls", "r");  // BAD
  std::thread worker([] {});  // BAD

  // None of these is a call to the operating system.
  double a = clock.time();
  double b = clock.startTime(3);
  auto& runtime = rt.runtime();
  std::filesystem::path dir;
  int operand(int);
  int brand = 0;
  // fopen, rand(), time(nullptr), getenv and system() named in a comment are fine.
}

}  // namespace level1
