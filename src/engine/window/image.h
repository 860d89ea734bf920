#pragma once
// A picture in memory: width × height colours, row by row from the top (as a
// window shows it and image files store it).

#include <cstddef>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<ByteColor> pixels;

  Image() = default;
  Image(int w, int h, ByteColor fill = {0, 0, 0, 255})
      : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<size_t>(width) * height, fill) {}

  bool empty() const { return pixels.empty(); }
  ByteColor& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  ByteColor at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace engine
