/*
 * Keeps the volume levels, the notification switch and the mute flag in static memory shared by
 * the whole program. Setters change that memory and the volume ones tell listeners through the two
 * events, while Load and Save move the stored part between memory and the preferences store.
 * Setters and Load first make sure a reset handler exists, so a lifecycle reset also clears what
 * they left behind.
 */
#include "core/options.h"

#include <cmath>

#include "core/debug.h"
#include "engine/world/lifecycle.h"
#include "engine/math/scalar.h"
#include "engine/assets/preferences.h"

using engine::Preferences;

void Options::EnsureResetRegistered() {
  // A static local is initialised once, so repeated calls from the setters add a single handler.
  static const bool registered = [] {
    engine::Lifecycle::AddResetHandler([] {
      Reset();
      // Reset leaves mute and the listeners alone, so the handler clears them itself.
      mute = false;
      MusicVolumeChangedEvent.Clear();
      SoundVolumeChangedEvent.Clear();
    });
    return true;
  }();
  (void)registered;
}

void Options::SetMute(bool value) {
  EnsureResetRegistered();
  mute = value;
  EventExtensions::Fire(MusicVolumeChangedEvent);
  EventExtensions::Fire(SoundVolumeChangedEvent);
}

void Options::SetMusicVolume(float value) {
  EnsureResetRegistered();
  // Compares with the stored level, not the muted reading, so a change made while muted is kept
  // and still fires.
  if (value == musicVolume) return;
  musicVolume = value;
  EventExtensions::Fire(MusicVolumeChangedEvent);
}

void Options::SetSoundVolume(float value) {
  EnsureResetRegistered();
  if (value == soundVolume) return;
  soundVolume = value;
  EventExtensions::Fire(SoundVolumeChangedEvent);
}

void Options::SetMusicEnabled(bool value) {
  // Switching on gives full level, not the earlier one: 0.4 switched off and on again ends at 1.
  SetMusicVolume(value ? 1.0f : 0.0f);
  Save();
}

void Options::SetSoundEnabled(bool value) {
  SetSoundVolume(value ? 1.0f : 0.0f);
  Save();
}

void Options::SetNotificationsEnabled(bool value) {
  EnsureResetRegistered();
  notificationsEnabled = value;
  Save();
}

void Options::Load() {
  EnsureResetRegistered();
  const float music = Preferences::GetFloat(kMusicVolumeKey, 1.0f);
  const float sound = Preferences::GetFloat(kSoundVolumeKey, 1.0f);
  // Both levels are checked before either is assigned, so one bad value never leaves a half-loaded
  // state.
  if (!std::isfinite(music) || !std::isfinite(sound)) {
    Debug::LogError("Options: stored volume is not a number; using the defaults");
    Reset();
    return;
  }
  musicVolume = engine::math::Clamp01(music);
  soundVolume = engine::math::Clamp01(sound);
  // Only a stored 1 means on; an absent key counts as 1.
  notificationsEnabled = Preferences::GetInt(kNotificationsKey, 1) == 1;
}

void Options::Save() {
  Preferences::SetFloat(kMusicVolumeKey, musicVolume);
  Preferences::SetFloat(kSoundVolumeKey, soundVolume);
  Preferences::SetInt(kNotificationsKey, notificationsEnabled ? 1 : 0);
  Preferences::Save();
}

void Options::Reset() {
  musicVolume = 1;
  soundVolume = 1;
  notificationsEnabled = true;
}
