#include "frontends/desktop/mixer_sound.h"

#include <iostream>

#include <SDL.h>

namespace kh::desktop {

namespace {
constexpr int kChannels = 16;
// A sound asked to play this many times or more plays until stopped (the music asks for
// the largest count there is).
constexpr long kForever = 1L << 16;

// Opens the audio device through SDL; false (with SDL's error set) when there is none.
// On a machine without a sound card only the sound servers are tried: the drivers that
// talk to a card directly would fail anyway, after filling stderr with complaints.
bool openDevice() {
  auto open = [] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", why.c_str());
    return false;
  };
  if (SDL_getenv("SDL_AUDIODRIVER") || std::filesystem::exists("/dev/snd") || !std::filesystem::exists("/dev"))
    return open();
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    std::string name = SDL_GetAudioDriver(i);
    if (name == "alsa" || name == "sndio" || name == "disk" || name == "dummy") continue;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, name.c_str());
    bool ok = open();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (ok) return true;
  }
  SDL_SetError("no sound card and no sound server");
  return false;
}

bool safeName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}
}  // namespace

MixerSound::MixerSound(std::filesystem::path soundDir) : dir_(std::move(soundDir)) {
  if (!openDevice()) {
    std::cerr << "kelmoor: no audio device (" << SDL_GetError() << "); playing without sound\n";
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

MixerSound::~MixerSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerSound::chunk(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  if (!safeName(name)) {
    std::cerr << "kelmoor: not a sound name: \"" << name << "\"\n";
  } else {
    std::filesystem::path file = dir_ / (name + ".wav");
    c = Mix_LoadWAV(file.string().c_str());
    if (!c) std::cerr << "kelmoor: cannot load the sound " << file.string() << " (" << Mix_GetError() << ")\n";
  }
  chunks_[name] = c;  // a sound that failed is not tried again
  return c;
}

void MixerSound::play(const std::string& name, long loops) {
  if (!open_ || loops <= 0) return;
  Mix_Chunk* c = chunk(name);
  if (!c) return;
  int repeats = loops >= kForever ? -1 : int(loops - 1);
  Mix_PlayChannel(-1, c, repeats);  // all channels busy: this one is skipped
}

void MixerSound::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace kh::desktop
