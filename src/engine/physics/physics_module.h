#pragma once
// Colliders, ray casts, the rigid body, layers and the trigger pass.
// Uses world/ and math/.
// Include this header for the whole module, or its headers one by one.

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
