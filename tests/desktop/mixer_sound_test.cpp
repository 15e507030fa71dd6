// The window's sounds on SDL's disk audio driver, which writes what the device would play
// to a file: a sound plays as many times as asked, sounds at once add up, a seventeenth
// at once is skipped, music loops until stopped, a sound at half the device's rate plays
// for its whole length, and a missing or unsafe name plays nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frontends/desktop/mixer_sound.h"
#include "support/temp_dir.h"

namespace kh::desktop {
namespace {

// A mono 16-bit WAV holding `frames` samples of one value.
std::string wav(int rate, int frames, std::int16_t value) {
  auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  std::string data;
  for (int i = 0; i < frames; ++i) data += u16(std::uint16_t(value));
  return "RIFF" + u32(36 + std::uint32_t(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
         u32(rate * 2) + u16(2) + u16(16) + "data" + u32(std::uint32_t(data.size())) + data;
}

// The device's output: stereo frames of 16-bit samples (left only: both sides carry the same).
std::vector<int> played(const std::filesystem::path& raw) {
  std::string bytes = test::TempDir::read(raw);
  std::vector<int> left;
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    std::int16_t l, r;
    std::memcpy(&l, bytes.data() + i, 2);
    std::memcpy(&r, bytes.data() + i + 2, 2);
    EXPECT_EQ(l, r);
    left.push_back(l);
  }
  return left;
}

// The runs of non-silent samples of one level, as (level, length) pairs. Samples within
// half a percent of a run's first one belong to it: SDL's format conversion rounds the
// last few samples of a buffer its own way (1000 may come out 999).
std::vector<std::pair<int, int>> runs(const std::vector<int>& samples) {
  std::vector<std::pair<int, int>> out;
  for (int s : samples) {
    if (s == 0) continue;
    if (!out.empty() && std::abs(out.back().first - s) * 200 <= out.back().first) ++out.back().second;
    else out.push_back({s, 1});
  }
  return out;
}

class MixerSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").c_str(), 1);
    dir.write("tone.wav", wav(44100, 4410, 1000));      // a tenth of a second
    dir.write("low.wav", wav(22050, 2205, 1000));       // the game's own rate, half the device's
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  // Lets the device play on for `ms` of sound: until that much more has reached the file
  // (on a busy machine the device's thread may fall behind the clock).
  void wait(int ms) {
    const auto raw = dir / "out.raw";
    std::error_code ec;
    const auto target = std::filesystem::file_size(raw, ec) + std::uintmax_t(ms) * 441 / 10 * 4;
    for (int i = 0; i < 2000 && std::filesystem::file_size(raw, ec) < target; ++i) SDL_Delay(5);
  }

  test::TempDir dir;
};

TEST_F(MixerSoundTest, PlaysRepeatsAndMixesChannels) {
  {
    MixerSound sound(dir.path());
    ASSERT_TRUE(sound.audible()) << SDL_GetError();
    sound.play("tone", 2);  // twice in a row
    wait(400);
    sound.play("tone");
    sound.play("tone");  // two at once add up
    wait(300);
    for (int i = 0; i < 17; ++i) sound.play("tone");  // sixteen channels: the last is skipped
    wait(300);
    sound.play("missing");
    sound.play("../tone");
    sound.play("tone", 0);
    wait(200);
  }
  auto r = runs(played(dir / "out.raw"));
  std::vector<std::pair<int, int>> want{{1000, 8820}, {2000, 4410}, {16000, 4410}};
  EXPECT_EQ(r, want);
}

TEST_F(MixerSoundTest, MusicLoopsUntilStoppedAndSlowerSoundsPlayWhole) {
  {
    MixerSound sound(dir.path());
    ASSERT_TRUE(sound.audible()) << SDL_GetError();
    sound.play("tone", 1L << 16);  // the music's count: for ever
    wait(600);
    sound.stopAll();
    wait(200);
    sound.play("low");
    wait(300);
  }
  auto samples = played(dir / "out.raw");
  auto r = runs(samples);
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r[0].first, 1000);
  EXPECT_GT(r[0].second, 3 * 4410);  // several passes without a gap
  // The slower sound, converted to the device's rate: twice its frames, give or take the
  // resampler's edges, and nothing after it.
  std::size_t last = samples.size();
  while (last > 0 && samples[last - 1] == 0) --last;
  std::size_t first = last;
  while (first > 0 && samples[first - 1] != 0) --first;
  EXPECT_NEAR(double(last - first), 4410, 64);
}

}  // namespace
}  // namespace kh::desktop
