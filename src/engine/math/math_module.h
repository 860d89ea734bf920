#pragma once
// Vectors, quaternion, matrix, colour, rect, bounds, ray and the float helpers.
// Plain values with no state of the process; uses nothing else of the engine.
// Include this header for the whole module, or its headers one by one.

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/scalar.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
