/*
 * Latches the first frame that finds the source playing; a later frame without playback, or
 * without a source, destroys the object.
 */
#include "race/audio/audio_autokiller.h"

#include "engine/world/game_object.h"

void AudioAutokiller::Start() { source = GetComponent<engine::AudioSource>(); }

void AudioAutokiller::Update() {
  const engine::AudioSource* s = source.Get();
  const bool playing = s && s->isPlaying();
  if (!seenPlaying) {
    seenPlaying = playing;
    return;
  }
  if (!playing) engine::Destroy(gameObject());
}
