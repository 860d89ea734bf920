#pragma once
// Font handles: Font for the 3D text label, FontAsset for the rich-text label.
// Both are compared by pointer ("is this label already in the current font").

#include <memory>
#include <string>

#include "engine/assets/texture.h"

namespace engine {

struct Font {
  std::string name;
  // The size a label with font size 0 uses.
  int fontSize = 16;
  std::shared_ptr<Texture> texture;
};

struct FontAsset {
  std::string name;
  std::shared_ptr<Texture> atlas;
};

}  // namespace engine
