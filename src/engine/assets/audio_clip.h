#pragma once
// An audio clip as a named handle: only its length matters headless.

#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

}  // namespace engine
