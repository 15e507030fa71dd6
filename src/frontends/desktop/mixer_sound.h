// MixerSound: the game's sounds, mixed on SDL's own audio device. Assets are WAV files
// named after the sound in one directory, loaded on first use and converted once to the
// device's format; up to 16 play at a time. Without an audio device the game runs silently
// and says so once. (SDL loads and mixes WAV itself; a mixing library would bring decoders
// of music formats the game has none of, a few MB of them held in every room.)
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/services.h"

namespace kh::desktop {

class MixerSound : public Sound {
 public:
  explicit MixerSound(std::filesystem::path soundDir);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // Plays <soundDir>/<name>.wav `loops` times in a row; very large counts loop until stopped.
  // With every channel busy the sound is skipped.
  void play(const std::string& name, long loops = 1) override;
  // Halts every channel, the music too.
  void stopAll() override;
  // False when no audio device could be opened.
  bool audible() const { return device_ != 0; }

 private:
  // A sound's samples in the device's format.
  using Samples = std::vector<std::uint8_t>;
  struct Channel {
    const Samples* samples = nullptr;  // null: the channel is free
    std::size_t at = 0;                // bytes played of the current pass
    long repeats = 0;                  // passes still to come after this one; -1 for ever
  };
  static constexpr int kChannels = 16;

  const Samples* samples(const std::string& name);
  // The device's callback: mixes every busy channel into `out`.
  static void SDLCALL mix(void* self, Uint8* out, int len);

  std::filesystem::path dir_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  std::array<Channel, kChannels> channels_{};                 // touched under the device's lock
  std::map<std::string, std::unique_ptr<Samples>> sounds_;  // null for a sound that could not be loaded
};

}  // namespace kh::desktop
