#pragma once
// Removes a one-shot sound's object once its sound has played out. A source
// that never starts keeps its object.

#include "engine/audio/audio_source.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class AudioAutokiller : public engine::Behaviour {
 public:
  bool SeenPlaying() const { return seenPlaying; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::AudioSource> source;
  bool seenPlaying = false;
};
