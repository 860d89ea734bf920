#pragma once
// Tweens and sequences, eases, animation curves, clip players and animators.
// Uses world/ and math/; tweens of drawn colours live in render/.
// Include this header for the whole module, or its headers one by one.

#include "engine/animation/animation.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_sequence.h"
#include "engine/animation/tweens.h"
