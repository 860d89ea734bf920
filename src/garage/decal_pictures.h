#pragma once
// The decals' pictures until packaged art replaces them: white shapes on a
// clear ground (the paint tints them with the decal colour), each drawn for
// the part of the picture its catalogue placement lays over a car's side.

#include <string_view>

#include "engine/assets/texture.h"

namespace decal_pictures {

// The names under "Decals/" the catalogue names.
inline constexpr std::string_view kNames[] = {"stripes", "flames", "checker", "lightning", "number"};

// `size` × `size` texels; an unknown name gives a picture with nothing on it.
engine::Texture Draw(std::string_view name, int size);

}  // namespace decal_pictures
