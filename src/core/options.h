#pragma once
// The player's sound and notification switches, kept in the preferences store
// under their own keys (apart from the save). Audio listens to the two change
// events; a temporary mute silences both levels without touching what is stored.

#include "core/event_extensions.h"

class Options {
 public:
  static constexpr const char* kMusicVolumeKey = "OptionsMusicVol";
  static constexpr const char* kSoundVolumeKey = "OptionsSoundVol";
  static constexpr const char* kNotificationsKey = "NotifEnabled";

  static inline EventExtensions::EventDelegate<> MusicVolumeChangedEvent;
  static inline EventExtensions::EventDelegate<> SoundVolumeChangedEvent;

  static bool Mute() { return mute; }
  // Fires both events (music first), changed or not; not stored.
  static void SetMute(bool value);

  // 0 while muted.
  static float MusicVolume() { return mute ? 0.0f : musicVolume; }
  // Fires MusicVolumeChangedEvent when the level changes; not saved.
  static void SetMusicVolume(float value);
  static float SoundVolume() { return mute ? 0.0f : soundVolume; }
  static void SetSoundVolume(float value);

  static bool MusicEnabled() { return MusicVolume() != 0; }
  // Level 1 or 0, then Save.
  static void SetMusicEnabled(bool value);
  static bool SoundEnabled() { return SoundVolume() != 0; }
  static void SetSoundEnabled(bool value);

  static bool NotificationsEnabled() { return notificationsEnabled; }
  // Saves; fires nothing.
  static void SetNotificationsEnabled(bool value);

  // Levels clamped into 0..1; a stored level that is not a number resets
  // everything instead. Fires nothing.
  static void Load();
  // The stored levels (not the muted ones) and the switch, then a disk write.
  static void Save();
  // Defaults in memory; mute kept; nothing saved or fired.
  static void Reset();

 private:
  static void EnsureResetRegistered();
  static inline float musicVolume = 1;
  static inline float soundVolume = 1;
  static inline bool notificationsEnabled = true;
  static inline bool mute = false;
};
