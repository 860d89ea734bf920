#pragma once
// The clip under a path, or a stand-in of the given length registered there
// when none is: scenes and templates built before their sound assets exist
// still play something of the right length, and never replace a real clip.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"

inline std::shared_ptr<engine::AudioClip> StandInClip(std::string_view path, float seconds) {
  if (engine::Resources::HasAudioClip(path)) return engine::Resources::LoadAudioClip(path);
  return engine::Resources::RegisterAudioClip(std::string(path), {"", seconds});
}
