#pragma once
// The engine's front door: the frame loop, composed over every module.
//
// Engine::Step(dt) runs, in order:
//   0. outside events by kind, each kind in arrival order: focus and pause,
//      then SendMessage deliveries, then the registered outside sources (HTTP
//      and the like)
//   1. input snapshot for the frame
//   2. Start of behaviours that have not started (from a snapshot)
//   3. Update, then normal tweens, clip players and animators
//   4. due timed calls
//   5. step routines due this frame
//   6. LateUpdate, late tweens, the trigger pass, then presentation state
//      advances (audio play time, particles, rich-text layout)
//   7. pre-render hooks of enabled cameras, OnGUI
//   8. end of frame: destructions, then a pending scene load (and the
//      destructions its scene-loaded handlers asked for), then a quit or reset
//      asked for during the frame
// Every phase runs at every time scale. A step asked for from inside a frame is
// refused: the frame's lists are not re-entrant.
//
// Modules, from the bottom; each links only to those above it in this list:
//   math/       vectors, quaternion, matrix, colour, rect, bounds, ray, float helpers
//   world/      objects, components, transforms, lifecycle, time, timed calls,
//               routines, events, messages, log, random source
//   assets/     scenes, templates, resources and their handles, preferences store
//   animation/  tweens, sequences, eases, curves, clip players, animators
//   render/     cameras, screen, renderers, materials in use, text, lights, particles
//   audio/      audio sources, listener, engine-sound middleware
//   physics/    colliders, ray casts, rigid body, layers
//   input/      touches and keys, pointer hooks on colliders, the immediate-mode GUI

#include "engine/world/lifecycle.h"

namespace engine {

class Engine : public Lifecycle {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  static void Step(float unscaledDt = kFixedStep);
  // Convenience for tests: `frames` steps of `dt`.
  static void Run(int frames, float dt = kFixedStep);
};

}  // namespace engine
