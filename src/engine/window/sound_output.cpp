/*
 * Opens an audio device through SDL and keeps a short stretch of mono 16-bit samples queued on it.
 * Open must succeed before Feed does anything. Each Feed then measures what is still queued, asks
 * Voices for the middleware's current events, has the tone mix them and queues the difference.
 * Close undoes Open and may be called again.
 */
#include "engine/window/sound_output.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_middleware.h"
#include "engine/world/log.h"

namespace engine {
namespace {

// No format changes are allowed, so SDL converts for the hardware itself and the samples can be
// queued exactly as asked for here. Returns 0 on failure.
uint32_t OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = SoundOutput::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

}  // namespace

SoundOutput::~SoundOutput() { Close(); }

bool SoundOutput::Open() {
  if (device) return true;
  std::string why;
  // A driver chosen in the environment is used as it is. Otherwise the sound
  // servers are tried in SDL's order, and the kernel's devices only where
  // they exist: without a sound card their libraries fill the terminal with
  // errors. Never the file-writing and silent drivers.
  const bool chosen = std::getenv("SDL_AUDIODRIVER") != nullptr;
  std::vector<std::string> drivers;
  if (chosen) {
    // The empty name stands for the environment's choice, for which no hint is set below.
    drivers.emplace_back();
  } else {
    std::error_code error;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
      const std::string name = SDL_GetAudioDriver(i);
      if (name == "pulseaudio" || name == "pipewire" ||
          (name == "alsa" && std::filesystem::exists("/dev/snd", error)) ||
          (name == "dsp" && std::filesystem::exists("/dev/dsp", error)))
        drivers.push_back(name);
    }
  }
  for (const std::string& driver : drivers) {
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    const std::string name = driver.empty() ? "SDL_AUDIODRIVER" : driver;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why += (why.empty() ? "" : "; ") + name + ": " + SDL_GetError();
      continue;
    }
    device = OpenDevice();
    if (device) break;
    why += (why.empty() ? "" : "; ") + name + ": " + SDL_GetError();
    // Each failed driver gives back its own start of the subsystem, so the next one starts afresh
    // under its hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!device) {
    Log::Info("Window: no audio device, so the game is silent");
    Log::Debug("Window: audio: " + (why.empty() ? std::string("no sound server or card found") : why));
    return false;
  }
  subsystem = true;
  // SDL opens devices paused; without this the queue would never drain.
  SDL_PauseAudioDevice(device, 0);
  return true;
}

// The device goes before the subsystem it belongs to, and both marks are reset so that a second
// call does nothing.
void SoundOutput::Close() {
  if (device) SDL_CloseAudioDevice(device);
  device = 0;
  if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem = false;
}

std::vector<EngineTone::Voice> SoundOutput::Voices() {
  std::vector<EngineTone::Voice> voices;
  if (AudioListener::pause()) return voices;
  for (const auto& instance : AudioMiddleware::instances()) {
    if (!instance->isPlaying() || instance->isReleased()) continue;
    voices.push_back({instance.get(), instance->GetParameter("rpm"), instance->GetParameter("load"),
                      instance->volume() * AudioListener::volume()});
  }
  return voices;
}

void SoundOutput::Feed() {
  if (!device) return;
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device) / sizeof(int16_t));
  // The lead is about 3528 samples (0.08 s at 44100 a second): with 1000 still queued, 2528 are
  // rendered.
  const int wanted = static_cast<int>(kLeadSeconds * kSampleRate) - queued;
  if (wanted <= 0) return;
  mix.resize(static_cast<size_t>(wanted));
  samples.resize(static_cast<size_t>(wanted));
  tone.Render(Voices(), mix.data(), wanted);
  for (int i = 0; i < wanted; ++i) samples[static_cast<size_t>(i)] = static_cast<int16_t>(mix[static_cast<size_t>(i)] * 32767.0f);
  SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
}

}  // namespace engine
