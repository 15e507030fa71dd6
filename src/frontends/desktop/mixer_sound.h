// MixerSound: the game's sounds through SDL_mixer. Assets are WAV files named after the
// sound in one directory, loaded on first use. Without an audio device the game runs
// silently and says so once.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <SDL_mixer.h>

#include "platform/services.h"

namespace kh::desktop {

class MixerSound : public Sound {
 public:
  explicit MixerSound(std::filesystem::path soundDir);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // Plays <soundDir>/<name>.wav `loops` times in a row; very large counts loop until stopped.
  void play(const std::string& name, long loops = 1) override;
  // Halts every channel, the music too.
  void stopAll() override;
  // False when no audio device could be opened.
  bool audible() const { return open_; }

 private:
  Mix_Chunk* chunk(const std::string& name);

  std::filesystem::path dir_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null for a sound that could not be loaded
};

}  // namespace kh::desktop
