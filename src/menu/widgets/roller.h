#pragma once
// A strip of menu content that follows the finger along one axis, keeps some
// of its speed after the release and stops dead at the ends of its range. It
// moves its own object, so whatever hangs under it scrolls with it. Rollers
// take no touches themselves: a roller control laid over the strip, a menu
// button with its roller set, or a roller button on an item forwards the
// press, the drags and the release.
//
// Velocity is in position units per frame: the menus run at 60 frames a
// second, and the feel of a fling is tuned per frame. While held, each frame
// keeps three quarters of it; once let go, each frame moves by it and keeps
// nine tenths, until a bound stops it.

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

class Roller : public engine::Behaviour {
 public:
  static constexpr float kHeldDamping = 0.75f;
  static constexpr float kCoastDamping = 0.9f;

  engine::Ref<engine::Transform> cachedTransform;
  // position stays within start (lower) and end (upper).
  float start = 0;
  float end = 0;
  // The inertia a drag builds up goes the other way (the finger is still
  // followed directly).
  bool reverse = false;
  engine::Vector3 initialLocalPosition;
  float position = 0;
  float velocity = 0;
  float speedFactor = 1;
  bool isPressed = false;
  engine::Vector2 lastTouchPosition;
  float touchToPositionFactor = 1;
  bool initialised = false;

  // The one-time set-up; later calls do nothing. Owners that need the roller
  // ready before its first frame call it themselves.
  void Init();
  virtual void InternalInit();
  virtual void CalcFactors() {}
  virtual void Pressed(engine::Vector2 pointer);
  virtual void Dragged(engine::Vector2 /*pointer*/) {}
  virtual void Released() { isPressed = false; }
  virtual void ApplyMove() {}
  virtual void MoveToStart();
  virtual void MoveToEnd();

 protected:
  void Awake() override { Init(); }
  void Update() override;
  // One drag step along the roller's axis: the content follows the finger
  // twice as far as the inertia it gains, and only the inertia is turned by
  // reverse.
  void DragStep(float pointerAlong, float lastAlong, float camScale);
};
