// Synthesises the game's two sound assets as 16-bit mono WAV files, so the repository
// holds no opaque binaries: "Button" (a short wooden click) and "bgSound" (a calm loop
// of soft chords, about sixteen seconds, that joins itself seamlessly).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;

void writeWav(const std::filesystem::path& path, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (float s : samples) {
    float c = std::clamp(s, -1.0f, 1.0f);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(c * 32000)));
  }
}

std::vector<float> button() {
  std::vector<float> s(kRate / 12);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    double env = std::exp(-t * 60);
    s[i] = float(env * (0.6 * std::sin(2 * std::numbers::pi * 880 * t) + 0.3 * std::sin(2 * std::numbers::pi * 1320 * t)));
  }
  return s;
}

std::vector<float> music() {
  // Four chords of four seconds each (A minor, F, C, G), soft sines with slow swells.
  const double chords[4][3] = {{220.0, 261.63, 329.63}, {174.61, 220.0, 261.63}, {196.0, 261.63, 329.63},
                               {196.0, 246.94, 293.66}};
  const double chordLen = 4.0;
  std::vector<float> s(static_cast<std::size_t>(kRate * chordLen * 4));
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    int c = int(t / chordLen) % 4;
    double local = std::fmod(t, chordLen);
    double env = std::sin(std::numbers::pi * local / chordLen);
    double v = 0;
    for (double f : chords[c]) v += std::sin(2 * std::numbers::pi * f * t);
    double bell = std::sin(2 * std::numbers::pi * chords[c][2] * 2 * t) * std::exp(-local * 3) * 0.4;
    s[i] = float(0.12 * env * v + 0.08 * bell);
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kelmoor_sounds OUTPUT_DIR\n";
    return 64;
  }
  std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  writeWav(dir / "Button.wav", button());
  writeWav(dir / "bgSound.wav", music());
  return 0;
}
