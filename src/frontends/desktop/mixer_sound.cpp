#include "frontends/desktop/mixer_sound.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace kh::desktop {

namespace {
// A sound asked to play this many times or more plays until stopped (the music asks for
// the largest count there is).
constexpr long kForever = 1L << 16;

// Opens the audio device through SDL (44.1 kHz, 16-bit stereo, 1024-sample buffers), or 0
// with SDL's error set when there is none. On a machine without a sound card only the sound
// servers are tried: the drivers that talk to a card directly would fail anyway, after
// filling stderr with complaints.
SDL_AudioDeviceID openDevice(SDL_AudioSpec want, SDL_AudioSpec& got) {
  auto open = [&]() -> SDL_AudioDeviceID {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (id != 0) return id;
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", why.c_str());
    return 0;
  };
  if (SDL_getenv("SDL_AUDIODRIVER") || std::filesystem::exists("/dev/snd") || !std::filesystem::exists("/dev"))
    return open();
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    std::string name = SDL_GetAudioDriver(i);
    if (name == "alsa" || name == "sndio" || name == "disk" || name == "dummy") continue;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, name.c_str());
    SDL_AudioDeviceID id = open();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (id != 0) return id;
  }
  SDL_SetError("no sound card and no sound server");
  return 0;
}

bool safeName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}
}  // namespace

MixerSound::MixerSound(std::filesystem::path soundDir) : dir_(std::move(soundDir)) {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &MixerSound::mix;
  want.userdata = this;
  device_ = openDevice(want, spec_);
  if (device_ == 0) {
    std::cerr << "kelmoor: no audio device (" << SDL_GetError() << "); playing without sound\n";
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

MixerSound::~MixerSound() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // the callback has run for the last time
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const MixerSound::Samples* MixerSound::samples(const std::string& name) {
  auto it = sounds_.find(name);
  if (it != sounds_.end()) return it->second.get();
  std::unique_ptr<Samples> s;
  if (!safeName(name)) {
    std::cerr << "kelmoor: not a sound name: \"" << name << "\"\n";
  } else {
    std::filesystem::path file = dir_ / (name + ".wav");
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &data, &len)) {
      std::cerr << "kelmoor: cannot load the sound " << file.string() << " (" << SDL_GetError() << ")\n";
    } else {
      SDL_AudioCVT cvt;
      int built = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, spec_.format, spec_.channels, spec_.freq);
      if (built < 0) {
        std::cerr << "kelmoor: cannot play the sound " << file.string() << " (" << SDL_GetError() << ")\n";
      } else {
        s = std::make_unique<Samples>(std::size_t(len) * std::size_t(std::max(cvt.len_mult, 1)));
        std::memcpy(s->data(), data, len);
        std::size_t kept = len;
        if (built > 0) {
          cvt.buf = s->data();
          cvt.len = int(len);
          if (SDL_ConvertAudio(&cvt) == 0) {
            kept = std::size_t(cvt.len_cvt);
          } else {
            std::cerr << "kelmoor: cannot play the sound " << file.string() << " (" << SDL_GetError() << ")\n";
            s.reset();
          }
        }
        if (s) {
          // Whole sample frames only, so every pass of a loop starts on a frame.
          const std::size_t frame = std::size_t(SDL_AUDIO_BITSIZE(spec_.format) / 8) * spec_.channels;
          s->resize(kept - kept % frame);
          s->shrink_to_fit();
        }
      }
      SDL_FreeWAV(data);
    }
  }
  const Samples* out = s.get();
  sounds_[name] = std::move(s);  // a sound that failed is not tried again
  return out;
}

void MixerSound::play(const std::string& name, long loops) {
  if (device_ == 0 || loops <= 0) return;
  const Samples* s = samples(name);
  if (!s || s->empty()) return;
  SDL_LockAudioDevice(device_);
  for (Channel& c : channels_) {
    if (c.samples) continue;
    c = Channel{s, 0, loops >= kForever ? -1 : loops - 1};
    break;  // all channels busy: this one is skipped
  }
  SDL_UnlockAudioDevice(device_);
}

void MixerSound::stopAll() {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  channels_.fill(Channel{});
  SDL_UnlockAudioDevice(device_);
}

void SDLCALL MixerSound::mix(void* self, Uint8* out, int len) {
  auto& me = *static_cast<MixerSound*>(self);
  std::memset(out, me.spec_.silence, std::size_t(len));
  for (Channel& c : me.channels_) {
    std::size_t done = 0;
    while (c.samples && done < std::size_t(len)) {
      const std::size_t n = std::min(std::size_t(len) - done, c.samples->size() - c.at);
      SDL_MixAudioFormat(out + done, c.samples->data() + c.at, me.spec_.format, Uint32(n), SDL_MIX_MAXVOLUME);
      done += n;
      c.at += n;
      if (c.at < c.samples->size()) continue;
      c.at = 0;  // the end of a pass: the next one, or the channel is free
      if (c.repeats == 0) c.samples = nullptr;
      else if (c.repeats > 0) --c.repeats;
    }
  }
}

}  // namespace kh::desktop
