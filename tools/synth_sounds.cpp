// Synthesises the game's sound assets as 16-bit mono WAV files, so the repository holds
// no opaque binaries: "Button" (a short wooden click), "bgSound" (a calm loop of soft
// chords, about sixteen seconds, that joins itself seamlessly) and the short effects of
// play: "PickUp" (a rising two-note chime), "Dial" (a ratchet tick), "Swap" (a soft wooden
// slide), "Unlock" (a latch clack and ring), "Door" (a low creak that opens into a chord)
// and "Solved" (a bright three-note arpeggio).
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

constexpr double kTau = 2 * std::numbers::pi;

// Decaying sine tones: each {start s, frequency Hz, decay per s, level}.
struct Tone {
  double at, freq, decay, level;
};
std::vector<float> tones(double seconds, std::initializer_list<Tone> list) {
  std::vector<float> s(static_cast<std::size_t>(kRate * seconds));
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate, v = 0;
    for (const Tone& n : list)
      if (t >= n.at) {
        double u = t - n.at;
        double attack = std::min(1.0, u * 400);  // no click at the onset
        v += n.level * attack * std::exp(-u * n.decay) * std::sin(kTau * n.freq * u);
      }
    s[i] = float(v);
  }
  return s;
}

std::vector<float> pickUp() { return tones(0.32, {{0, 988, 14, 0.45}, {0.08, 1319, 12, 0.45}}); }

std::vector<float> dial() {
  // a quick double tick, like a ratchet wheel taking one step
  return tones(0.09, {{0, 2200, 120, 0.4}, {0, 1400, 90, 0.3}, {0.035, 2600, 140, 0.3}});
}

std::vector<float> swapSlide() {
  // a soft wooden slide: filtered noise under a short low knock
  std::vector<float> s(kRate / 4);
  std::uint32_t seed = 12345;
  double lp = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    seed = seed * 1664525u + 1013904223u;
    double noise = (double(seed >> 8) / double(1u << 24)) * 2 - 1;
    lp += 0.08 * (noise - lp);
    double env = std::sin(std::numbers::pi * std::min(1.0, t / 0.22));
    s[i] = float(0.9 * env * lp + 0.25 * std::exp(-t * 30) * std::sin(kTau * 220 * t));
  }
  return s;
}

std::vector<float> unlock() {
  return tones(0.5, {{0, 420, 70, 0.5}, {0, 1700, 90, 0.25}, {0.09, 880, 9, 0.3}, {0.09, 1320, 10, 0.18}});
}

std::vector<float> door() {
  // a creak (a wavering low tone) that opens into a warm chord
  std::vector<float> s(static_cast<std::size_t>(kRate * 1.2));
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    double creak = t < 0.5 ? std::sin(std::numbers::pi * t / 0.5) * std::sin(kTau * (140 + 60 * t + 8 * std::sin(kTau * 23 * t)) * t) : 0;
    double u = std::max(0.0, t - 0.4);
    double chord = t < 0.4 ? 0 : std::min(1.0, u * 20) * std::exp(-u * 3) *
                                     (std::sin(kTau * 262 * u) + std::sin(kTau * 330 * u) + std::sin(kTau * 392 * u));
    s[i] = float(0.35 * creak + 0.15 * chord);
  }
  return s;
}

std::vector<float> solved() {
  return tones(0.8, {{0, 784, 8, 0.35}, {0.1, 988, 8, 0.35}, {0.2, 1175, 6, 0.35}, {0.2, 1568, 7, 0.12}});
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
  writeWav(dir / "PickUp.wav", pickUp());
  writeWav(dir / "Dial.wav", dial());
  writeWav(dir / "Swap.wav", swapSlide());
  writeWav(dir / "Unlock.wav", unlock());
  writeWav(dir / "Door.wav", door());
  writeWav(dir / "Solved.wav", solved());
  return 0;
}
