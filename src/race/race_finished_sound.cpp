/*
 * Destroys its own object on the first update that finds its audio source missing or not playing,
 * so playback has to start before that.
 */
#include "race/race_finished_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/world/game_object.h"

void RaceFinishedSound::Update() {
  const engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
  if (!source || !source->isPlaying()) engine::Destroy(gameObject());
}
