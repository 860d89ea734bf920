#pragma once
// A texture as a named handle with the size the game reads. Held by
// shared_ptr and compared by pointer, like every resource handle.

#include <string>

namespace engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
};

}  // namespace engine
