#pragma once
// One sound of the scene whose loudness follows the player's volume options.
// For now it keeps whether it was played and how often; the engine audio
// source and the options join it with the menu and ambient audio.

#include <cstdint>

#include "engine/world/component.h"

class ImprovedAudioSource : public engine::Behaviour {
 public:
  void Play() {
    playing = true;
    ++playCount;
  }
  void Stop() { playing = false; }
  bool IsPlaying() const { return playing; }

  int32_t playCount = 0;

 private:
  bool playing = false;
};
