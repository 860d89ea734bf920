#pragma once
// A texture as a named handle with the size the game reads. Held by
// shared_ptr and compared by pointer, like every resource handle.

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  // The image, width × height colours row by row from the top; empty for a
  // handle without one (a front end then draws the shape filled with its tint).
  std::vector<ByteColor> pixels = {};

  bool HasPixels() const {
    return width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
  }
};

}  // namespace engine
