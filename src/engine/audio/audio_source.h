#pragma once
// A sound player on an object: a clip with volume, pitch and looping, and a
// play position that advances with the frame.
//
// Play time: each frame (after LateUpdate) a playing source advances by the
// scaled frame time × pitch, so a paused game (time scale 0) holds every
// sound where it is and slow motion slows it down. SetUsesScaledTime(false)
// makes a source follow real time instead. While AudioListener::pause() is
// set, sources stand still unless they ignore the listener pause. A source
// that does not loop stops at the end of its clip (time back to 0); a
// looping one wraps.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/world/behaviour_registry.h"
#include "engine/world/component.h"
#include "engine/world/object_copy.h"

namespace engine {

class AudioSource : public Behaviour {
  // A copy takes the settings and plays as a new source would.
  COPYABLE_COMPONENT(AudioSource)

 public:
  std::shared_ptr<AudioClip> clip() const { return clipHandle; }
  // A new clip stops the current one.
  void SetClip(std::shared_ptr<AudioClip> value);
  // 0..1. Volume and pitch ignore a value that is not a number (one log line).
  float volume() const { return level; }
  void SetVolume(float value);
  // -3..3; play time runs at max(pitch, 0).
  float pitch() const { return rate; }
  void SetPitch(float value);
  bool loop() const { return looping; }
  void SetLoop(bool value) { looping = value; }
  bool mute() const { return muted; }
  void SetMute(bool value) { muted = value; }
  // 0 (2D) .. 1 (3D).
  float spatialBlend() const { return blend; }
  void SetSpatialBlend(float value);
  // Plays whenever the source is enabled on an active object and has a clip.
  bool playOnAwake() const { return autoPlay; }
  void SetPlayOnAwake(bool value) { autoPlay = value; }
  bool ignoreListenerPause() const { return ignoresPause; }
  void SetIgnoreListenerPause(bool value) { ignoresPause = value; }
  bool usesScaledTime() const { return scaledTime; }
  void SetUsesScaledTime(bool value) { scaledTime = value; }

  // From the start of the clip; nothing without a clip.
  void Play();
  // Playing from now on, the clip starting after `delay` seconds of the
  // source's own time.
  void PlayDelayed(float delay);
  void Stop();
  void Pause();
  void Resume();
  bool isPlaying() const { return playing && !paused; }
  bool isPaused() const { return paused; }
  // Seconds into the clip.
  float time() const { return position; }
  // Clamped to the clip's length.
  void SetTime(float value);

  // One-shots overlap whatever plays and do not change isPlaying; they are
  // recorded for tests.
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    double at = 0;  // game time when asked
  };
  void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1);
  const std::vector<OneShot>& oneShots() const { return shots; }
  // Times Play or PlayDelayed started the clip.
  int playCount() const { return plays; }

  // One frame; the frame loop calls it.
  void Advance(float scaledDt, float unscaledDt);
  // Sources from their OnEnable to their OnDisable, in creation order.
  static BehaviourRegistry& Running();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void AfterCopy() override;
  BehaviourRegistry* RunningRegistry() const override { return &Running(); }

 private:
  bool Finite(float value, const char* what) const;

  std::shared_ptr<AudioClip> clipHandle;
  float level = 1;
  float rate = 1;
  bool looping = false;
  bool muted = false;
  float blend = 0;
  bool autoPlay = true;
  bool ignoresPause = false;
  bool scaledTime = true;
  bool playing = false;
  bool paused = false;
  float position = 0;
  float delayLeft = 0;
  int plays = 0;
  std::vector<OneShot> shots;
};

}  // namespace engine
