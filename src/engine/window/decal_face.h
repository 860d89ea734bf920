#pragma once
// The picture a paint material's decal lays over one side of a box. The
// decal's placement (x, y, z, w) tiles and offsets its texture the way a
// paint shader reads it: the texel at a face fraction (s, t) (s along the
// side, t up from its bottom) is the decal's at (s × z + x, t × w + y),
// repeating; a zero scale holds one texel across the side.

#include "engine/assets/texture.h"
#include "engine/math/vector4.h"

namespace engine {

// `width` × `height` texels, row by row from the top; empty when the decal
// has no pixels or the size is not positive.
Texture PlaceDecal(const Texture& decal, Vector4 placement, int width, int height);

}  // namespace engine
